#pragma once
// A simple TrueType font with its program embedded as a subset of the glyphs the pages show,
// in WinAnsiEncoding like the standard fonts it stands in for. Widths, font descriptor and
// program all come from the one font file, so they agree with each other.
#include "pdf/font.h"
#include "pdf/font_program.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pdf {

// The character a WinAnsiEncoding code shows, as viewers read the encoding (160 the space, 173
// the hyphen, the codes it leaves free from 127 on the bullet); 0 for the control codes below 32,
// which show nothing.
char32_t WinAnsiCharacter(unsigned char code);

class TPdfTrueTypeFont final : public TPdfFont {
public:
    // Font descriptor flags.
    static constexpr std::uint32_t FixedPitch = 1, Serif = 2, Nonsymbolic = 32, Italic = 64;

    // Builds and registers the font dictionary: Type, Subtype, Encoding, FirstChar, LastChar,
    // BaseFont, Widths (codes 32 to 255, the program's advances in thousandths).
    TPdfTrueTypeFont(TPdfObjectMgr& registry, std::string name, std::unique_ptr<FontProgram> program,
                     std::uint32_t flags, bool bold);

    std::int32_t CharWidth(std::string_view text, std::int32_t position) const override;
    const std::uint16_t* CodeWidths() const override { return widths.data(); }
    // Notes the codes for the subset; drops the control codes, which have no glyph.
    std::string_view Shown(std::string_view text, std::string& kept) override;
    // Adds the subset of the codes shown (FontFile2) and the font descriptor, and gives BaseFont
    // the subset's tag. Throws EPdfFontProgram when the subsetter refuses.
    void BeforeSave() override;

    std::uint16_t WidthOfCode(unsigned char code) const { return widths[code]; }
    bool Used(unsigned char code) const { return used[code]; }

private:
    std::unique_ptr<FontProgram> program;
    std::uint32_t flags;
    bool bold;
    std::array<std::uint16_t, 256> widths{};
    std::array<bool, 256> used{};
};

} // namespace pdf
