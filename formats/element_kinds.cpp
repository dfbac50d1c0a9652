/*
 * Reads a table of "element type:kind" lines and answers which kind an element type has. AusZeilen
 * checks each kind with Gueltig, stops with an exception at the first faulty line and files the
 * kind under the type in lower case. Art and Kennt fold their argument with the same Klein, so
 * lookups ignore case.
 */
#include "formats/element_kinds.h"

#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"

#include <algorithm>
#include <cctype>

namespace formats {

namespace {

constexpr const char* kDatei = "LSN\\elementarten.kon";

std::string Klein(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes from 0x80 up may have as char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// The kind as written; "-" is accepted for the dash, since a plain editor types that one.
std::string Gueltig(std::string_view art) {
    if (art == "-" || art == art::OhneMeldefunktion) return art::OhneMeldefunktion;
    // Compared exactly as written, case included; an empty result tells AusZeilen that the kind is
    // unknown.
    for (const char* bekannt : {art::Automatisch, art::Handmelder, art::Steuerung, art::Eingang})
        if (art == bekannt) return bekannt;
    return {};
}

[[noreturn]] void Fehler(const std::filesystem::path& file, int zeile, const std::string& was,
                         std::string_view wert) {
    throw platform::PlatformError(platform::DisplayPath(file) + ", Zeile " + std::to_string(zeile + 1) +
                                  ": " + was + " \"" + platform::Cp1252ToUtf8(wert) + "\"");
}

} // namespace

ElementArten ElementArten::Lesen(const platform::DataFolders& folders) {
    const std::filesystem::path file = platform::RequireDataFile(folders, kDatei);
    return AusZeilen(platform::LineList::Load(file), file);
}

ElementArten ElementArten::AusZeilen(const platform::LineList& lines, const std::filesystem::path& file) {
    ElementArten result;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view t = platform::Trim(lines[size_t(i)]);
        if (t.empty() || t.starts_with(';')) continue;
        const size_t doppelpunkt = t.find(':');
        if (doppelpunkt == std::string_view::npos || doppelpunkt == 0)
            Fehler(file, i, "keine Zeile \"Elementtyp:Art\"", t);
        const std::string_view typ = platform::Trim(t.substr(0, doppelpunkt));
        const std::string_view wert = platform::Trim(t.substr(doppelpunkt + 1));
        const std::string art = Gueltig(wert);
        if (art.empty()) Fehler(file, i, "unbekannte Art (erlaubt: A, M, St, E, -)", wert);
        // emplace leaves an existing entry alone and reports false, so a type given twice, even in
        // another case, is an error and not an overwrite.
        if (!result.arten.emplace(Klein(typ), art).second) Fehler(file, i, "Elementtyp doppelt", typ);
    }
    return result;
}

// An unlisted type yields art::Unbekannt, while one listed with "-" yields art::OhneMeldefunktion.
std::string ElementArten::Art(std::string_view elementTyp) const {
    auto it = arten.find(Klein(elementTyp));
    return it == arten.end() ? art::Unbekannt : it->second;
}

bool ElementArten::Kennt(std::string_view elementTyp) const {
    return arten.contains(Klein(elementTyp));
}

} // namespace formats
