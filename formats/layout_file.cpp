#include "formats/layout_file.h"

#include "formats/layout_encoding.h"
#include "platform/data_files.h"
#include "platform/errors.h"

namespace formats {

namespace {

// Gives one field more than there are ";", so "a;b;" yields "a", "b" and an empty field, and an
// empty line yields one empty field. KopfFuerVelmora relies on the result never being empty. The
// fields are views into the caller's text and must not outlive it.
std::vector<std::string_view> Felder(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t sep = line.find(';');
        if (sep == std::string_view::npos) {
            fields.push_back(line);
            return fields;
        }
        fields.push_back(line.substr(0, sep));
        line.remove_prefix(sep + 1);
    }
}

std::string_view Feld(const std::vector<std::string_view>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
}

std::string_view Before(std::string_view text, char c) {
    auto p = text.find(c);
    return p == std::string_view::npos ? text : text.substr(0, p);
}

// Older files separate text and key with "," instead of "#"; a line with neither has no text.
std::string TextOf(std::string_view line) {
    // "#" is looked for first, so a comma before it stays part of the text: "Zone, Nr#A;B" gives
    // "Zone, Nr".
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

template <class HasLetter>
LayoutKopf KopfAus(const std::vector<std::string_view>& fields, HasLetter hasLetter) {
    LayoutKopf kopf;
    kopf.Bitmap = std::string(Feld(fields, 0));
    kopf.Beschreibung = std::string(Feld(fields, 1));
    kopf.NurKopf = hasLetter(Feld(fields, 2), 'e');
    kopf.OeffnetNak = hasLetter(Feld(fields, 3), 'a');
    kopf.GleicheZeile = hasLetter(Feld(fields, 4), 'g');
    kopf.NakGestrichelt = hasLetter(Feld(fields, 5), 'X');
    return kopf;
}

} // namespace

LayoutKopf KopfFuerVelmora(std::string_view zeile0) {
    std::vector<std::string_view> fields = Felder(zeile0);
    // In "a.bmp;Text;e" the "e" goes here and NurKopf stays false; in "a.bmp;Text;e;" only the
    // empty rest goes and NurKopf is set.
    fields.pop_back(); // not closed by ";"
    return KopfAus(fields, [](std::string_view field, char letter) { return field.starts_with(letter); });
}

LayoutKopf KopfFuerEditor(std::string_view zeile0) {
    return KopfAus(Felder(platform::Trim(zeile0)), [](std::string_view field, char letter) {
        return field.find(letter) != std::string_view::npos;
    });
}

std::string KopfZeile(const LayoutKopf& kopf) {
    std::string head(platform::Trim(kopf.Bitmap));
    head += ';';
    head += platform::Trim(kopf.Beschreibung);
    // The first ";" closes the description, the second the "e" field. With NurKopf and
    // GleicheZeile set, the line becomes "a.bmp;Text;e;;g;;", six fields and six ";".
    head += kopf.NurKopf ? ";e;" : ";;";
    head += kopf.OeffnetNak ? "a;" : ";";
    head += kopf.GleicheZeile ? "g;" : ";";
    head += kopf.NakGestrichelt ? "X;" : ";";
    return head;
}

ElementLayout LayoutLesen(platform::LineList lines) {
    ElementLayout layout;
    // Moved before anything is parsed, because `z` and the views below refer to the lines inside
    // `layout`; the parameter holds nothing usable afterwards.
    layout.Zeilen = std::move(lines);
    const auto& z = layout.Zeilen;
    auto line = [&z](int i) -> std::string_view { return i < z.Count() ? std::string_view(z[i]) : ""; };

    static_cast<LayoutKopf&>(layout) = KopfFuerVelmora(line(0));
    // A heading typed by hand without its "#" is still the heading.
    layout.Ueberschrift = std::string(Before(line(1), '#'));
    std::string_view nummer = line(2);
    // The last character goes whatever it is, so "Nr.:#" becomes "Nr.:". An empty or missing line
    // must skip this, as remove_suffix on an empty view is undefined.
    if (!nummer.empty()) nummer.remove_suffix(1);
    layout.NummerText = std::string(nummer);

    // Placed after heading and number, so a head-only layout still carries both and just has no
    // Infos.
    if (layout.NurKopf) return layout;
    for (int t = ErsteInfoZeile; t < z.Count(); ++t) {
        std::string_view text = z[t];
        auto hash = text.find('#');
        if (hash == std::string_view::npos) continue;
        std::string_view key = platform::Trim(text.substr(hash + 1));
        if (key.empty()) continue;
        // Cut after trimming, so leading blanks do not use up the limit; a key of 300 characters
        // keeps its first 255.
        if (key.size() > SchluesselMax) key = key.substr(0, SchluesselMax);
        layout.Infos.push_back({t, std::string(text.substr(0, hash)), std::string(key)});
    }
    return layout;
}

ElementLayout LayoutDateiLesen(const std::filesystem::path& file) {
    if (!platform::IsRegularFile(file)) throw platform::FileError("Layout-Datei nicht gefunden", file);
    platform::LineList lines = platform::LineList::Load(file);
    // Has to happen before parsing, or a byte-order mark would become the start of the picture
    // name.
    if (LayoutInUtf8(lines)) lines = LayoutAusUtf8(lines);
    return LayoutLesen(std::move(lines));
}

LayoutGrid LayoutGrid::Einlesen(const platform::LineList& fileView) {
    LayoutGrid grid;
    const int count = fileView.Count();
    if (count > 0) static_cast<LayoutKopf&>(grid) = KopfFuerEditor(fileView[0]);
    for (int line = 1; line < ZeilenAnzahl && line < count; ++line) {
        grid.Text(line) = TextOf(fileView[line]);
        if (line >= ErsteInfoZeile) grid.Schluessel(line) = KeyOf(fileView[line]);
    }
    return grid;
}

platform::LineList LayoutGrid::Zusammenstellen() const {
    using platform::Trim;
    platform::LineList view;
    view.push_back(KopfZeile(*this));
    // Empty rows are written too, as a bare "#", so each row keeps its line index when the file is
    // read back.
    for (int line = 1; line < ZeilenAnzahl; ++line) {
        std::string text(Trim(Text(line)));
        text += '#';
        if (line >= ErsteInfoZeile) text += Trim(Schluessel(line));
        view.push_back(std::move(text));
    }
    return view;
}

LayoutGrid LayoutGrid::Getrimmt() const {
    LayoutGrid grid = *this;
    auto trim = [](std::string& text) { text = platform::TrimmedCopy(text); };
    trim(grid.Bitmap);
    trim(grid.Beschreibung);
    for (auto& text : grid.texte)
        trim(text);
    for (auto& key : grid.schluessel)
        trim(key);
    return grid;
}

} // namespace formats
