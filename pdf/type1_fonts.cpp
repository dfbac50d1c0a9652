/*
 * Makes the dictionaries of the standard fonts and reads character widths back out of a
 * dictionary. The base constructor fills a dictionary from a static width table and hands it to
 * SetData, which derives the 256-entry lookup table from the dictionary alone, so a dictionary set
 * later takes the same path. One macro produces the constructors of the concrete classes, and
 * FindFontClass maps a name to the factory that creates the matching class.
 */
#include "pdf/type1_fonts.h"

#include "pdf/font_widths.h"

#include <array>

namespace pdf {

// The array reference lets the compiler refuse a table without exactly 224 entries, one for each
// code from 32 to 255.
TPdfType1Font::TPdfType1Font(TPdfObjectMgr& registry, std::string name, std::string_view baseFont,
                             const std::uint16_t (&widthTable)[224])
    : TPdfFont(registry, std::move(name)) {
    auto& dictionary = registry.Register(std::make_unique<TPdfDictionary>(&registry));
    dictionary.Reserve(8);
    static const TPDF_STR_TBL names[] = {
        {"Type", "Font"}, {"Subtype", "Type1"}, {"Encoding", "WinAnsiEncoding"}};
    static const TPDF_INT_TBL integers[] = {{"FirstChar", 32}, {"LastChar", 255}};
    AddNameTable(dictionary, names);
    AddIntegerTable(dictionary, integers);
    dictionary.PutName("BaseFont", std::string(baseFont));
    auto widthArray = std::make_unique<TPdfArray>(&registry);
    widthArray->Reserve(224);
    for (const auto w : widthTable)
        widthArray->Add(std::make_unique<TPdfNumber>(w));
    dictionary.Put("Widths", std::move(widthArray));
    // Comes last because SetData reads FirstChar, LastChar and Widths back. Inside this
    // constructor the call reaches this class's version, never an override further down.
    SetData(&dictionary);
}

void TPdfType1Font::SetData(TPdfDictionary* dictionary) {
    TPdfFont::SetData(dictionary);
    const TPdfNumber* missing = dictionary->FindNumber("MissingWidth");
    // Overwrites every slot first, so no width of an earlier dictionary survives; without
    // MissingWidth the fill value is 0.
    widths.fill(static_cast<std::uint16_t>(missing != nullptr ? missing->Value() : 0));
    const TPdfNumber* first = dictionary->FindNumber("FirstChar");
    const TPdfNumber* last = dictionary->FindNumber("LastChar");
    // The mask keeps the low byte only: 255 stays 255, 256 would become 0.
    firstChar = static_cast<std::uint8_t>(first != nullptr ? first->Value() & 0xFF : 0);
    lastChar = static_cast<std::uint8_t>(last != nullptr ? last->Value() & 0xFF : 0);
    // Entry i belongs to code FirstChar + i: with FirstChar 32, entry 33 is the width of "A", code
    // 65. LastChar does not bound the loop, and an item that is no TPdfNumber leaves its code at
    // the fill value.
    const TPdfArray* table = dictionary->FindArray("Widths");
    if (table == nullptr) return;
    // Never more entries than codes from FirstChar on.
    for (std::size_t i = 0; i < table->Count() && firstChar + i < widths.size(); ++i)
        if (const auto* w = dynamic_cast<const TPdfNumber*>(table->Items(i)))
            widths[firstChar + i] = static_cast<std::uint16_t>(w->Value());
}

std::int32_t TPdfType1Font::CharWidth(std::string_view text, std::int32_t position) const {
    // Position 1 is the first byte. The cast to unsigned char below keeps bytes from 128 on from
    // becoming negative indexes where char is signed.
    if (position < 1 || static_cast<std::size_t>(position) > text.size()) return 0;
    return widths[static_cast<unsigned char>(text[static_cast<std::size_t>(position - 1)])];
}

// The oblique Helvetica faces reuse the upright tables, as slanting leaves the advances unchanged,
// and all Courier faces share one. Each Times face has its own.
#define VELMORA_TYPE1_FONT_BODY(ClassName, BaseFont, Table)                                                  \
    ClassName::ClassName(TPdfObjectMgr& registry, std::string name)                                          \
        : TPdfType1Font(registry, std::move(name), BaseFont, Table) {}
VELMORA_TYPE1_FONT_BODY(TPdfFixedWidth, "Courier", CourierWidths)
VELMORA_TYPE1_FONT_BODY(TPdfFixedWidthBold, "Courier-Bold", CourierWidths)
VELMORA_TYPE1_FONT_BODY(TPdfFixedWidthItalic, "Courier-Oblique", CourierWidths)
VELMORA_TYPE1_FONT_BODY(TPdfFixedWidthBoldItalic, "Courier-BoldOblique", CourierWidths)
VELMORA_TYPE1_FONT_BODY(TPdfArial, "Helvetica", HelveticaWidths)
VELMORA_TYPE1_FONT_BODY(TPdfArialBold, "Helvetica-Bold", HelveticaBoldWidths)
VELMORA_TYPE1_FONT_BODY(TPdfArialItalic, "Helvetica-Oblique", HelveticaWidths)
VELMORA_TYPE1_FONT_BODY(TPdfArialBoldItalic, "Helvetica-BoldOblique", HelveticaBoldWidths)
VELMORA_TYPE1_FONT_BODY(TPdfTimesRoman, "Times-Roman", TimesRomanWidths)
VELMORA_TYPE1_FONT_BODY(TPdfTimesBold, "Times-Bold", TimesBoldWidths)
VELMORA_TYPE1_FONT_BODY(TPdfTimesItalic, "Times-Italic", TimesItalicWidths)
VELMORA_TYPE1_FONT_BODY(TPdfTimesBoldItalic, "Times-BoldItalic", TimesBoldItalicWidths)
#undef VELMORA_TYPE1_FONT_BODY

namespace {

// Gives every class a function of the one type FontFactory, as a constructor has no address to
// store in the table.
template <class Font> std::unique_ptr<TPdfFont> Make(TPdfObjectMgr& registry, const std::string& name) {
    return std::make_unique<Font>(registry, name);
}

struct FontClass {
    const char* alias;
    const char* className;
    FontFactory factory;
};

// Both the registered name and the class name resolve to the class.
const FontClass fontClasses[] = {
    {"FixedWidth", "TPdfFixedWidth", Make<TPdfFixedWidth>},
    {"FixedWidth-Bold", "TPdfFixedWidthBold", Make<TPdfFixedWidthBold>},
    {"FixedWidth-Italic", "TPdfFixedWidthItalic", Make<TPdfFixedWidthItalic>},
    {"FixedWidth-BoldItalic", "TPdfFixedWidthBoldItalic", Make<TPdfFixedWidthBoldItalic>},
    {"Arial", "TPdfArial", Make<TPdfArial>},
    {"Arial-Bold", "TPdfArialBold", Make<TPdfArialBold>},
    {"Arial-Italic", "TPdfArialItalic", Make<TPdfArialItalic>},
    {"Arial-BoldItalic", "TPdfArialBoldItalic", Make<TPdfArialBoldItalic>},
    {"Times-Roman", "TPdfTimesRoman", Make<TPdfTimesRoman>},
    {"Times-Bold", "TPdfTimesBold", Make<TPdfTimesBold>},
    {"Times-Italic", "TPdfTimesItalic", Make<TPdfTimesItalic>},
    {"Times-BoldItalic", "TPdfTimesBoldItalic", Make<TPdfTimesBoldItalic>},
};

} // namespace

// Compares exactly, case included: "Arial-Bold" and "TPdfArialBold" find the same factory, "arial"
// finds none.
FontFactory FindFontClass(std::string_view name) {
    for (const auto& c : fontClasses)
        if (name == c.alias || name == c.className) return c.factory;
    return nullptr;
}

} // namespace pdf
