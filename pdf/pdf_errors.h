#pragma once
// The writer's failures. Messages are fixed English texts naming the operation, so that a
// failed document run can be traced to the call that refused. They are kept exactly as they
// have always read, odd spelling and all ("documant is nil", "Can not chenge width",
// "dupulicate name", a font size refused as "SetCharSpace"): people search for them as they
// stand, so they are not to be corrected.
#include <stdexcept>
#include <string>

namespace pdf {

// The general failure of the writer; the two classes below narrow it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A value handed to the writer that it cannot take.
class EPdfInvalidValue : public Exception {
public:
    explicit EPdfInvalidValue(const std::string& message) : Exception(message) {}
};

// An operation called in a state that does not allow it.
class EPdfInvalidOperation : public Exception {
public:
    explicit EPdfInvalidOperation(const std::string& message) : Exception(message) {}
};

} // namespace pdf
