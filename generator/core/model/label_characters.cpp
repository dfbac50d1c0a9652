#include "generator/core/model/label_characters.h"

#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "platform/cp1252.h"

#include <QString>

namespace core {

namespace {

// Whether every character has a byte in Windows-1252, so the label prints as it reads. German
// labels hold ASCII and two-byte characters only, told here without Qt; the rest goes to Qt's
// decoder as before.
bool HaeltNurCp1252(std::string_view utf8) {
    bool einfach = true;
    for (size_t i = 0; i < utf8.size() && einfach; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) continue;
        const auto d = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        einfach = c >= 0xC2 && c <= 0xDF && (d & 0xC0) == 0x80;
        if (einfach && platform::cp1252_table::FromUnicode(char32_t((c & 0x1F) << 6 | (d & 0x3F))) < 0)
            return false;
        ++i;
    }
    if (einfach) return true;
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    return platform::FromCp1252(platform::ToCp1252(text)) == text;
}

bool IstAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The element a label line belongs to: the nearest line above that opens an element (a tag
// without its closing tag on the same line), with the address read between the two.
std::string ElementVon(const platform::TrimmedLines& zeilen, int labelZeile) {
    std::string si, sub;
    for (int i = labelZeile - 1; i >= 0; --i) {
        const std::string_view t = platform::Trim(zeilen[size_t(i)]);
        if (t.starts_with("<siNumber>") && si.empty()) si = WertAusZeile(t);
        if (t.starts_with("<subNumber>") && sub.empty()) sub = WertAusZeile(t);
        if (!t.starts_with('<') || t.starts_with("</") || t.find("</") != std::string_view::npos) continue;
        std::string text = platform::Cp1252ToUtf8(TagName(t));
        if (!si.empty()) text += " " + platform::Cp1252ToUtf8(sub.empty() ? si : si + "/" + sub);
        return text;
    }
    return "Export";
}

} // namespace

std::vector<std::string> BezeichnungenAusserhalbCp1252(const Installation& installation) {
    const platform::TrimmedLines& zeilen = installation.ExportZeilen;
    std::vector<std::string> warnungen;
    size_t weitere = 0;
    for (int i = 0; i < zeilen.Count(); ++i) {
        const std::string_view t = platform::Trim(zeilen[size_t(i)]);
        if (!t.starts_with("<label>") || IstAscii(t)) continue;
        // A label that is no UTF-8 is Windows-1252 already.
        const std::string bezeichnung = Utf8WertAusZeile(t);
        if (HaeltNurCp1252(bezeichnung)) continue;
        if (warnungen.size() == kMaxGenannteBezeichnungen) {
            ++weitere;
            continue;
        }
        warnungen.push_back("Zeile " + std::to_string(i + 1) + ", " + ElementVon(zeilen, i) + " „" +
                            bezeichnung + "“: Zeichen außerhalb von Windows-1252 werden als \"?\" gedruckt");
    }
    if (weitere > 0)
        warnungen.push_back("und " + std::to_string(weitere) +
                            (weitere == 1 ? " weitere Bezeichnung" : " weitere Bezeichnungen") +
                            " mit Zeichen außerhalb von Windows-1252");
    return warnungen;
}

} // namespace core
