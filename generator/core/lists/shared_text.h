#pragma once
// A text that many points of a list share: its copies hold one buffer between them, so a list of
// a hundred thousand points holds each element type, kind, module type, group and number once
// (through one Textvorrat) instead of once per point, in a field a quarter of a string's size. Once made, a
// text does not change; assigning another text makes the field name that one.
#include "generator/core/lists/label_store.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace core {

class GeteilterText {
public:
    GeteilterText() = default;
    explicit GeteilterText(std::string text)
        : geteilt(text.empty() ? nullptr : std::make_unique<Geteilt>(1, std::move(text)).release()) {}
    GeteilterText(const char* text) : GeteilterText(std::string(text)) {}
    GeteilterText(const GeteilterText& other) noexcept : geteilt(other.geteilt) {
        if (geteilt) geteilt->Halter.fetch_add(1, std::memory_order_relaxed);
    }
    GeteilterText(GeteilterText&& other) noexcept : geteilt(std::exchange(other.geteilt, nullptr)) {}
    GeteilterText& operator=(GeteilterText other) noexcept {
        std::swap(geteilt, other.geteilt);
        return *this;
    }
    // A text of its own, shared with no other.
    GeteilterText& operator=(std::string text) { return *this = GeteilterText(std::move(text)); }
    GeteilterText& operator=(const char* text) { return *this = GeteilterText(text); }
    ~GeteilterText() {
        // The last holder frees it.
        if (geteilt && geteilt->Halter.fetch_sub(1, std::memory_order_acq_rel) == 1)
            std::unique_ptr<Geteilt> letzter(geteilt);
    }

    const std::string& str() const { return geteilt ? geteilt->Text : Leer(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    bool empty() const { return geteilt == nullptr; }
    void clear() { *this = GeteilterText(); }
    std::size_t size() const { return str().size(); }

    friend bool operator==(const GeteilterText& a, const GeteilterText& b) {
        return a.geteilt == b.geteilt || a.str() == b.str();
    }
    friend bool operator==(const GeteilterText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const GeteilterText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const GeteilterText& a, const char* b) { return a.str() == b; }
    friend std::string operator+(const GeteilterText& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const GeteilterText& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const GeteilterText& b) { return a + b.str(); }
    friend std::string operator+(std::string&& a, const GeteilterText& b) { return std::move(a) + b.str(); }
    friend std::string operator+(const char* a, const GeteilterText& b) { return a + b.str(); }
    friend std::ostream& operator<<(std::ostream& out, const GeteilterText& t) { return out << t.str(); }

private:
    struct Geteilt {
        Geteilt(long halter, std::string text) : Halter(halter), Text(std::move(text)) {}
        std::atomic<long> Halter; // the texts that hold it
        const std::string Text;
    };
    static const std::string& Leer() {
        static const std::string leer;
        return leer;
    }
    Geteilt* geteilt = nullptr; // none for the empty text
};

// The texts already made, so that the same text read again is shared with the first. It holds
// each of them as long as it lives. The texts of one point alone (its label) are kept, not looked
// up, in a store that whoever holds the points holds as well (EigeneTexte).
class Textvorrat {
public:
    Vorratstext EigenerText(std::string_view text) { return eigene->Text(text); }
    std::shared_ptr<const Zeichenvorrat> EigeneTexte() const { return eigene; }

    GeteilterText Text(std::string text) {
        if (text.empty()) return {};
        const auto it = texte.find(text);
        if (it != texte.end()) return it->second;
        GeteilterText geteilt(text);
        texte.emplace(std::move(text), geteilt);
        return geteilt;
    }

private:
    std::unordered_map<std::string, GeteilterText> texte;
    std::shared_ptr<Zeichenvorrat> eigene = std::make_shared<Zeichenvorrat>();
};

} // namespace core
