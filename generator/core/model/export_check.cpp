/*
 * Rejects input that cannot be a whole export, by throwing DataError with a German message.
 * ExportPruefen needs the node count, so it runs after the reader; it ends with the check that the
 * root element is closed, which needs only the lines.
 */
#include "generator/core/model/export_check.h"

#include "generator/core/model/data_error.h"
#include "platform/errors.h"

#include <string_view>

namespace core {

namespace {

// The characters that can follow an element name, so that "</NODE" matches "</NODE>" but not
// "</NODES>".
bool EndetName(char c) {
    return c == ' ' || c == '\t' || c == '>' || c == '/' || c == '\r';
}

// Whether the trimmed line opens or closes (with `schluss` "</NAME") the element NAME, not one
// whose name only begins so.
bool Schliesst(std::string_view zeile, std::string_view schluss) {
    return zeile.starts_with(schluss) && (zeile.size() == schluss.size() || EndetName(zeile[schluss.size()]));
}

} // namespace

void ExportPruefen(const Installation& installation, const std::filesystem::path& exportFile) {
    const auto& zeilen = installation.ExportZeilen;
    if (!zeilen.empty()) {
        const std::string_view first = zeilen[0];
        // Tested before the node count, since UTF-16 text would otherwise be reported as having no
        // nodes.
        if (first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF"))
            throw DataError(platform::DisplayPath(exportFile) +
                                " ist als UTF-16 gespeichert; der Export wird als 8-Bit-Text "
                                "(UTF-8 oder Windows-1252) gelesen",
                            exportFile, 0);
    }
    if (installation.KnotenAnzahl == 0)
        throw DataError(platform::DisplayPath(exportFile) +
                            " enthält keinen Knoten – ist es ein Export der Anlage?",
                        exportFile);
    ExportVollstaendigPruefen(zeilen, exportFile);
}

void ExportVollstaendigPruefen(const platform::TrimmedLines& zeilen,
                               const std::filesystem::path& exportFile) {
    int wurzel = 0;
    std::string_view name;
    for (; wurzel < zeilen.Count(); ++wurzel) {
        std::string_view t = platform::Trim(zeilen[size_t(wurzel)]);
        // A UTF-8 byte order mark would hide the "<" and end the check unjudged.
        if (wurzel == 0 && t.starts_with("\xEF\xBB\xBF")) t = platform::Trim(t.substr(3));
        if (t.empty() || t.starts_with("<?") || t.starts_with("<!")) continue;
        if (!t.starts_with('<') || t.starts_with("</")) return;
        size_t ende = 1;
        while (ende < t.size() && !EndetName(t[ende]))
            ++ende;
        name = t.substr(1, ende - 1);
        // A root closed in its own tag needs no closing line; the test below covers one closed
        // later on the same line.
        if (name.empty() || t.ends_with("/>")) return;
        const std::string schluss = "</" + std::string(name);
        if (t.find(schluss) != std::string_view::npos) return;
        // A complete export closes its root on its last line: looked for from the end.
        for (int i = zeilen.Count() - 1; i > wurzel; --i)
            if (Schliesst(platform::Trim(zeilen[size_t(i)]), schluss)) return;
        const std::string fehler = "Export unvollständig: endet vor " + schluss + ">";
        // Without a path the message ends after the missing tag.
        throw DataError(exportFile.empty() ? fehler : fehler + ": " + platform::DisplayPath(exportFile),
                        exportFile);
    }
}

} // namespace core
