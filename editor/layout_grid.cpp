#include "editor/layout_grid.h"

#include <string_view>
#include <vector>

namespace editor {

namespace {

// Keeps empty fields and returns at least one, even for an empty line, so fields[0] exists. The
// views point into the characters of line, which must outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        size_t sep = line.find(';', start);
        if (sep == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, sep - start));
        start = sep + 1;
    }
}

bool FieldHas(const std::vector<std::string_view>& fields, size_t index, char letter) {
    return index < fields.size() && fields[index].find(letter) != std::string_view::npos;
}

// Older files separate text and key with "," instead of "#"; a line with neither has no text.
std::string TextOf(std::string_view line) {
    size_t hash = line.find('#');
    if (hash != std::string_view::npos) return std::string(line.substr(0, hash));
    size_t comma = line.find(',');
    if (comma != std::string_view::npos) return std::string(line.substr(0, comma));
    return {};
}

std::string KeyOf(std::string_view line) {
    size_t hash = line.find('#');
    if (hash == std::string_view::npos) return {};
    return std::string(line.substr(hash + 1));
}

} // namespace

LayoutGrid LayoutGrid::Einlesen(const platform::LineList& fileView) {
    LayoutGrid grid;
    const int count = fileView.Count();
    if (count > 0) {
        const auto fields = Fields(platform::Trim(fileView[0]));
        grid.BitmapName = std::string(fields[0]);
        if (fields.size() > 1) grid.Beschreibung = std::string(fields[1]);
        grid.NurKopf = FieldHas(fields, 2, 'e');
        grid.Nak = FieldHas(fields, 3, 'a');
        grid.InfoInZeile = FieldHas(fields, 4, 'g');
        grid.KeinLsnBeiNak = FieldHas(fields, 5, 'X');
    }
    for (int line = 1; line < ZeilenAnzahl && line < count; ++line) {
        grid.Text(line) = TextOf(fileView[line]);
        if (line >= ErsteInfoZeile) grid.Schluessel(line) = KeyOf(fileView[line]);
    }
    return grid;
}

platform::LineList LayoutGrid::Zusammenstellen() const {
    using platform::Trim;
    platform::LineList view;
    std::string head(Trim(BitmapName));
    head += ';';
    head += Trim(Beschreibung);
    // The first ";" ends the description. "a.bmp", "Melder", NurKopf and KeinLsnBeiNak give
    // "a.bmp;Melder;e;;;X;": an option that is off keeps its empty field, so the later ones stay
    // at their index.
    head += NurKopf ? ";e;" : ";;";
    head += Nak ? "a;" : ";";
    head += InfoInZeile ? "g;" : ";";
    head += KeinLsnBeiNak ? "X;" : ";";
    view.push_back(std::move(head));
    for (int line = 1; line < ZeilenAnzahl; ++line) {
        std::string text(Trim(Text(line)));
        text += '#';
        if (line >= ErsteInfoZeile) text += Trim(Schluessel(line));
        view.push_back(std::move(text));
    }
    return view;
}

// Two grids that differ only in outer blanks compare equal with operator== once both are trimmed.
LayoutGrid LayoutGrid::Getrimmt() const {
    LayoutGrid grid = *this;
    auto trim = [](std::string& text) { text = platform::TrimmedCopy(text); };
    trim(grid.BitmapName);
    trim(grid.Beschreibung);
    for (auto& text : grid.texte)
        trim(text);
    for (auto& key : grid.schluessel)
        trim(key);
    return grid;
}

} // namespace editor
