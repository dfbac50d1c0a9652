#pragma once
// The labels of a list's points, nearly every one of them different: each is kept once in a few
// large blocks of characters for as long as the list lives, so that a point holds a pointer in
// place of a string of its own (a quarter of its size) and a long label costs no allocation.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A text kept in a Zeichenvorrat; valid as long as that is. Once made, it does not change.
class Vorratstext {
public:
    Vorratstext() = default;

    std::string_view view() const {
        if (!daten) return {};
        std::uint32_t laenge = 0;
        std::memcpy(&laenge, daten, sizeof laenge);
        return {daten + sizeof laenge, laenge};
    }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }
    bool empty() const { return daten == nullptr; }
    std::size_t size() const { return view().size(); }

    friend bool operator==(const Vorratstext& a, const Vorratstext& b) { return a.view() == b.view(); }
    friend bool operator==(const Vorratstext& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const Vorratstext& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const Vorratstext& a, const char* b) { return a.view() == b; }
    friend std::string operator+(const Vorratstext& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const Vorratstext& b) {
        return a + std::string(b.view());
    }
    friend std::string operator+(std::string&& a, const Vorratstext& b) {
        return std::move(a).append(b.view());
    }
    friend std::ostream& operator<<(std::ostream& out, const Vorratstext& t) { return out << t.view(); }

private:
    friend class Zeichenvorrat;
    explicit Vorratstext(const char* daten) : daten(daten) {}
    const char* daten = nullptr; // its length, then its characters; none for the empty text
};

// Texts only added, never changed or freed one by one: a block once filled stays where it is, so
// a text read on another thread after it was handed over there (as a Textvorrat's) stays valid
// while more are added. Adding is for one thread at a time.
class Zeichenvorrat {
public:
    Vorratstext Text(std::string_view text);

private:
    std::vector<std::unique_ptr<char[]>> bloecke;
    char* frei = nullptr; // in the last block of the standard size
    std::size_t rest = 0;
};

} // namespace core
