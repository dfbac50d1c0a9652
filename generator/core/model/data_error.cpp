/*
 * Stores the place of a fault beside the message that std::runtime_error keeps.
 */
#include "generator/core/model/data_error.h"

namespace core {

DataError::DataError(const std::string& message, std::filesystem::path file, int line, std::string element)
    : std::runtime_error(message), file(std::move(file)), line(line), element(std::move(element)) {}

} // namespace core
