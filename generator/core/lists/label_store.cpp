#include "generator/core/lists/label_store.h"

#include <limits>
#include <stdexcept>

namespace core {

namespace {
// Large enough that a large list's labels take a handful of blocks, small enough that a small
// one's do not waste much (untouched pages of a block take no memory anyway).
constexpr std::size_t kBlock = std::size_t(1) << 20;
} // namespace

Vorratstext Zeichenvorrat::Text(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Text zu lang");
    const auto laenge = std::uint32_t(text.size());
    const std::size_t noetig = sizeof laenge + text.size();
    char* ziel = nullptr;
    if (noetig > kBlock / 4) {
        // A text this long gets a block of its own; the standard block goes on being filled.
        bloecke.push_back(std::make_unique_for_overwrite<char[]>(noetig));
        ziel = bloecke.back().get();
    } else {
        if (noetig > rest) {
            bloecke.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
            frei = bloecke.back().get();
            rest = kBlock;
        }
        ziel = frei;
        frei += noetig;
        rest -= noetig;
    }
    std::memcpy(ziel, &laenge, sizeof laenge);
    std::memcpy(ziel + sizeof laenge, text.data(), text.size());
    return Vorratstext(ziel);
}

} // namespace core
