#pragma once
// The twelve standard Type 1 fonts every viewer has built in; no font program is embedded.
#include "pdf/font.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pdf {

class TPdfType1Font : public TPdfFont {
public:
    // Builds and registers the font dictionary: Type, Subtype, Encoding, FirstChar, LastChar,
    // BaseFont, Widths (codes 32 to 255 of widthTable), in that order.
    TPdfType1Font(TPdfObjectMgr& registry, std::string name, std::string_view baseFont,
                  const std::uint16_t (&widthTable)[224]);

    // Fills Widths from the dictionary's "FirstChar" and "Widths" ("MissingWidth" elsewhere).
    void SetData(TPdfDictionary* dictionary) override;
    std::int32_t CharWidth(std::string_view text, std::int32_t position) const override;
    const std::uint16_t* CodeWidths() const override { return widths.data(); }
    std::uint16_t WidthOfCode(unsigned char code) const { return widths[code]; }

    std::uint8_t FirstChar() const { return firstChar; }
    std::uint8_t LastChar() const { return lastChar; }

private:
    std::uint8_t firstChar = 0;
    std::uint8_t lastChar = 0;
    std::array<std::uint16_t, 256> widths{};
};

#define VELMORA_TYPE1_FONT(ClassName)                                                                        \
    class ClassName final : public TPdfType1Font {                                                           \
    public:                                                                                                  \
        ClassName(TPdfObjectMgr& registry, std::string name);                                                \
    };
VELMORA_TYPE1_FONT(TPdfFixedWidth)
VELMORA_TYPE1_FONT(TPdfFixedWidthBold)
VELMORA_TYPE1_FONT(TPdfFixedWidthItalic)
VELMORA_TYPE1_FONT(TPdfFixedWidthBoldItalic)
VELMORA_TYPE1_FONT(TPdfArial)
VELMORA_TYPE1_FONT(TPdfArialBold)
VELMORA_TYPE1_FONT(TPdfArialItalic)
VELMORA_TYPE1_FONT(TPdfArialBoldItalic)
VELMORA_TYPE1_FONT(TPdfTimesRoman)
VELMORA_TYPE1_FONT(TPdfTimesBold)
VELMORA_TYPE1_FONT(TPdfTimesItalic)
VELMORA_TYPE1_FONT(TPdfTimesBoldItalic)
#undef VELMORA_TYPE1_FONT

using FontFactory = std::unique_ptr<TPdfFont> (*)(TPdfObjectMgr& registry, const std::string& name);

// The font classes by registered name ("Arial") and by class name ("TPdfArial"); nullptr for
// an unknown name.
FontFactory FindFontClass(std::string_view name);

} // namespace pdf
