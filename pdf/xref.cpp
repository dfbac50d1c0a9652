/*
 * Numbers the objects, owns those still in memory and packs each one's spill place into a 64-bit
 * word. The number is the index into places, which only grows, so it stays valid after Drop.
 */
#include "pdf/xref.h"

namespace pdf {

namespace {

constexpr int kLengthBits = 24;
constexpr std::uint64_t kLengthMask = (std::uint64_t(1) << kLengthBits) - 1;
// 40 bits remain for the offset, which allows 2^40 bytes.
constexpr std::int64_t kOffsetLimit = std::int64_t(1) << (64 - kLengthBits);

} // namespace

TPdfXref::TPdfXref() {
    places.push_back(0);
}

TPdfObject& TPdfXref::AddObject(std::unique_ptr<TPdfObject> object) {
    if (object == nullptr || object->Kind() != okDirect)
        throw EPdfInvalidOperation("AddObject --wrong object type.");
    TPdfObject& added = *object;
    // The size before the push is the new number; entry 0 makes the first object 1.
    const auto number = static_cast<std::int32_t>(places.size());
    added.SetIndirect(number);
    held.emplace(number, std::move(object));
    places.push_back(0);
    return added;
}

TPdfObject* TPdfXref::ObjectByNumber(std::int32_t number) const {
    const auto found = held.find(number);
    return found == held.end() ? nullptr : found->second.get();
}

TPdfXref::SpillPlace TPdfXref::Spilled(std::size_t number) const {
    const std::uint64_t place = places.at(number);
    return {static_cast<std::int64_t>(place >> kLengthBits), static_cast<std::int64_t>(place & kLengthMask)};
}

bool TPdfXref::SetSpilled(std::size_t number, SpillPlace place) {
    // Length 0 is refused, as it would read as not spilled.
    if (place.Offset < 0 || place.Offset >= kOffsetLimit || place.Length <= 0 ||
        static_cast<std::uint64_t>(place.Length) > kLengthMask)
        return false;
    // Offset 1 with length 5 packs to 16777216 + 5.
    places.at(number) =
        (static_cast<std::uint64_t>(place.Offset) << kLengthBits) | static_cast<std::uint64_t>(place.Length);
    return true;
}

void TPdfXref::Drop(std::size_t number) {
    held.erase(static_cast<std::int32_t>(number));
}

} // namespace pdf
