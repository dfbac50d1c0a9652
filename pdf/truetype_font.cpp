/*
 * Builds an embedded font in two stages. The constructor measures the codes from 32 to 255 and
 * registers the dictionary with their widths; Shown then marks the codes of each text passed to
 * it, and BeforeSave turns the marks into a subset program, a descriptor and a tagged name. The
 * used table links the stages: a code that never went through Shown is not requested from the
 * subsetter, so BeforeSave has to run after the last Shown.
 */
#include "pdf/truetype_font.h"

#include "platform/cp1252.h"

#include <cmath>
#include <set>

namespace pdf {

char32_t WinAnsiCharacter(unsigned char code) {
    constexpr char32_t bullet = 0x2022;
    if (code < 32) return 0;
    if (code == 127) return bullet;
    if (code >= 0x80 && code <= 0x9F) {
        // The table starts at code 0x80, so 0x80 reads entry 0; a zero entry marks a code without
        // a character of its own.
        const char16_t high = platform::cp1252_table::kHigh[code - 0x80];
        return high != 0 ? high : bullet;
    }
    if (code == 160) return U' ';
    if (code == 173) return U'-';
    return code;
}

namespace {

constexpr int kFirstChar = 32, kLastChar = 255;

// Thousandths of the em, as the width array and the font descriptor give them.
int Thousandths(int units, unsigned unitsPerEm) {
    // The double factor avoids integer overflow and truncation: 1229 units at 2048 per em give
    // 600.1, rounded to 600.
    return static_cast<int>(std::lround(units * 1000.0 / unitsPerEm));
}

// "ABCDEF+": six capitals that tell this subset from other subsets of the font, the same for
// the same glyphs in every run.
std::string SubsetTag(const std::array<bool, 256>& used, const std::string& fontName) {
    // A 64-bit FNV-1a hash over the font name and all 256 flags. It depends on nothing else,
    // neither on time nor on addresses, which keeps the tag repeatable.
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const char c : fontName)
        add(static_cast<unsigned char>(c));
    for (std::size_t code = 0; code < used.size(); ++code)
        add(used[code] ? 1 : 0);
    std::string tag;
    for (int i = 0; i < 6; ++i) {
        // Takes base 26 digits from the low end: remainder 0 gives A, 25 gives Z.
        tag += static_cast<char>('A' + hash % 26);
        hash /= 26;
    }
    return tag + "+";
}

} // namespace

TPdfTrueTypeFont::TPdfTrueTypeFont(TPdfObjectMgr& registry, std::string name,
                                   std::unique_ptr<FontProgram> program, std::uint32_t flags, bool bold)
    : TPdfFont(registry, std::move(name)), program(std::move(program)), flags(flags), bold(bold) {
    // The parameter of the same name hides the member and is empty after the move, hence this->.
    const FontProgram& font = *this->program;
    // A code whose character has no glyph in the program keeps the width 0.
    for (int code = kFirstChar; code <= kLastChar; ++code)
        if (const char32_t c = WinAnsiCharacter(static_cast<unsigned char>(code)))
            if (const auto glyph = font.Glyph(c))
                widths[code] =
                    static_cast<std::uint16_t>(Thousandths(font.Advance(*glyph), font.UnitsPerEm()));

    auto& dictionary = registry.Register(std::make_unique<TPdfDictionary>(&registry));
    dictionary.Reserve(9);
    static const TPDF_STR_TBL names[] = {
        {"Type", "Font"}, {"Subtype", "TrueType"}, {"Encoding", "WinAnsiEncoding"}};
    static const TPDF_INT_TBL integers[] = {{"FirstChar", kFirstChar}, {"LastChar", kLastChar}};
    AddNameTable(dictionary, names);
    AddIntegerTable(dictionary, integers);
    dictionary.PutName("BaseFont", font.PostScriptName()); // tagged when the subset is made
    auto widthArray = std::make_unique<TPdfArray>(&registry);
    widthArray->Reserve(kLastChar - kFirstChar + 1);
    for (int code = kFirstChar; code <= kLastChar; ++code)
        widthArray->Add(std::make_unique<TPdfNumber>(widths[code]));
    dictionary.Put("Widths", std::move(widthArray));
    SetData(&dictionary);
    used[' '] = true; // a font the pages select but never show with still gets a program
}

std::int32_t TPdfTrueTypeFont::CharWidth(std::string_view text, std::int32_t position) const {
    // Positions count from 1; one outside the text has the width 0.
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return 0;
    return widths[static_cast<unsigned char>(text[static_cast<std::size_t>(position - 1)])];
}

// Returns the given view itself unless a control code occurs; only then is the text copied to
// kept, and the result is valid only while that string stays unchanged. "A", tab, "B" yields "AB".
// The tab is marked in used as well: BeforeSave skips it for the subset, but it does count in the
// hash of the tag.
std::string_view TPdfTrueTypeFont::Shown(std::string_view text, std::string& kept) {
    bool control = false;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        used[code] = true;
        control = control || code < kFirstChar;
    }
    if (!control) return text;
    kept.clear();
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= kFirstChar) kept += c;
    return kept;
}

void TPdfTrueTypeFont::BeforeSave() {
    // A set, because codes can share a character: 127 and 149 both show the bullet.
    std::set<char32_t> characters;
    for (int code = kFirstChar; code <= kLastChar; ++code) {
        if (!used[code]) continue;
        characters.insert(WinAnsiCharacter(static_cast<unsigned char>(code)));
        // A viewer that maps the no-break space and the soft hyphen by their own characters
        // finds them too.
        if (code == 160 || code == 173) characters.insert(static_cast<char32_t>(code));
    }
    const FontProgram& font = *program;
    std::string subset = font.Subset(characters);
    const std::string fontName = SubsetTag(used, font.PostScriptName()) + font.PostScriptName();

    auto& file = registry->Register(std::make_unique<TPdfStream>(registry));
    // Length1 is the size of the uncompressed program, so it has to be taken before the next line
    // moves subset away.
    file.Attributes().PutNumber("Length1", static_cast<std::int32_t>(subset.size()));
    file.Data() = std::move(subset);
    file.AddFilter("FlateDecode");

    const unsigned upem = font.UnitsPerEm();
    const FontProgram::Box box = font.BoundingBox();
    auto& descriptor = registry->Register(std::make_unique<TPdfDictionary>(registry));
    descriptor.Reserve(11);
    descriptor.PutName("Type", "FontDescriptor");
    descriptor.PutName("FontName", fontName);
    descriptor.PutNumber("Flags", static_cast<std::int32_t>(flags));
    descriptor.Put("FontBBox", TPdfArray::CreateFromIntegers(
                                   registry, {Thousandths(box.XMin, upem), Thousandths(box.YMin, upem),
                                              Thousandths(box.XMax, upem), Thousandths(box.YMax, upem)}));
    descriptor.Put("ItalicAngle", std::make_unique<TPdfReal>(font.ItalicAngle()));
    descriptor.PutNumber("Ascent", Thousandths(font.Ascender(), upem));
    descriptor.PutNumber("Descent", Thousandths(font.Descender(), upem));
    descriptor.PutNumber("CapHeight", Thousandths(font.CapHeight(), upem));
    // Not in the program; the usual estimates for a regular and a bold weight.
    descriptor.PutNumber("StemV", bold ? 120 : 80);
    descriptor.Put("FontFile2", file);

    // The constructor put BaseFont there, so the lookup finds it. It must equal the descriptor's
    // FontName, tag included.
    Data()->FindName("BaseFont")->SetValue(fontName);
    Data()->Put("FontDescriptor", descriptor);
}

} // namespace pdf
