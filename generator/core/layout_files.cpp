/*
 * Turns the three kinds of drawing data into values: the names table maps an element type to a
 * layout file name, the layout text becomes an ElementLayout, and the position list becomes
 * coordinates. The functions share no state, and a caller goes from LayoutDateiName to
 * LeseLayoutDatei, which checks the path and hands the loaded lines to ParseLayout. Short or
 * incomplete layout text yields empty fields, while a missing layout file or a position line
 * without a comma throws.
 */
#include "generator/core/layout_files.h"

#include "platform/convert.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"

namespace core {

namespace {

// Element types are tag names, but the names table is typed by hand: fold the Windows-1252
// letters as well as ASCII.
unsigned char Fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // In Windows-1252 the capitals from 0xC0 to 0xDE lie 32 below their small letters, so 0xC4 (Ä)
    // becomes 0xE4 (ä). 0xD7 is the multiplication sign inside that range and has to stay as it
    // is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

bool SameText(std::string_view a, std::string_view b) {
    // Folding maps one byte to one byte, so texts of different length cannot match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The result is a view into `text` and lives only as long as the text behind it.
std::string_view Before(std::string_view text, char c) {
    auto p = text.find(c);
    return p == std::string_view::npos ? text : text.substr(0, p);
}

} // namespace

std::string LayoutDateiName(const platform::LineList& namenKon, std::string_view elementTyp) {
    for (const auto& line : namenKon) {
        std::string_view t = platform::Trim(line);
        auto colon = t.find(':');
        if (colon == std::string_view::npos) continue;
        // Only the line as a whole is trimmed: a blank before the colon belongs to the type and
        // prevents a match, and a blank after it stays in the file name.
        if (SameText(t.substr(0, colon), elementTyp)) return std::string(t.substr(colon + 1));
    }
    return "unbekannt.dat";
}

ElementLayout ParseLayout(platform::LineList lines) {
    ElementLayout layout;
    layout.Zeilen = std::move(lines);
    const auto& z = layout.Zeilen;
    // Lines past the end read as empty, so a layout of fewer than three lines still parses.
    auto line = [&z](int i) -> std::string_view { return i < z.Count() ? std::string_view(z[i]) : ""; };

    // Line 0: each field counts only when a ";" closes it.
    std::string* fields[] = {&layout.Bitmap, &layout.Beschreibung, &layout.F2,
                             &layout.F3,     &layout.F4,           &layout.F5};
    std::string_view head = line(0);
    for (std::string* field : fields) {
        auto semicolon = head.find(';');
        // The rest without a ";" is dropped: "a.bmp;Text;e" fills Bitmap and Beschreibung but
        // leaves F2 empty, so NurKopf() stays false.
        if (semicolon == std::string_view::npos) break;
        *field = std::string(head.substr(0, semicolon));
        head.remove_prefix(semicolon + 1);
    }

    // A heading typed by hand without its "#" is still the heading.
    layout.Ueberschrift = std::string(Before(line(1), '#'));
    std::string_view nummer = line(2);
    if (!nummer.empty()) nummer.remove_suffix(1);
    layout.NummerText = std::string(nummer);

    if (layout.NurKopf()) return layout;
    for (int t = 4; t < z.Count(); ++t) {
        std::string_view text = z[t];
        auto hash = text.find('#');
        if (hash == std::string_view::npos) continue;
        std::string_view key = platform::Trim(text.substr(hash + 1));
        if (key.empty()) continue;
        if (key.size() > 255) key = key.substr(0, 255);
        // The line index is stored with the entry because lines without a key are skipped, so an
        // entry's place in Infos does not tell its row.
        layout.Infos.push_back({t, std::string(text.substr(0, hash)), std::string(key)});
    }
    return layout;
}

ElementLayout LeseLayoutDatei(const std::filesystem::path& file) {
    if (!platform::IsRegularFile(file)) throw platform::FileError("Layout-Datei nicht gefunden", file);
    return ParseLayout(platform::LineList::Load(file));
}

std::vector<Position> LesePositionsliste(const platform::LineList& posi, const std::filesystem::path& file) {
    std::vector<Position> positions;
    positions.reserve(posi.size());
    for (int i = 0; i < posi.Count(); ++i) {
        std::string_view line = posi[i];
        // A blank line (often one typed at the end) holds no position; skipping it is harmless.
        if (platform::Trim(line).empty()) continue;
        auto comma = line.find(',');
        // The raw line is Windows-1252 and is converted for the error message; `i` counts from 0
        // and includes the blank lines skipped before.
        if (comma == std::string_view::npos)
            throw platform::ConversionError(platform::Cp1252ToUtf8(line), file, i);
        Position p;
        p.X = platform::StrToInt(platform::Trim(line.substr(0, comma)), file, i);
        p.Y = platform::StrToInt(platform::Trim(line.substr(comma + 1)), file, i);
        positions.push_back(p);
    }
    return positions;
}

} // namespace core
