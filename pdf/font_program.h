#pragma once
// A TrueType font program read from its file, as the archive form embeds it: the metrics the
// font descriptor and the width table need, and subsets made with HarfBuzz's subsetter. All
// values are in the font's own units (UnitsPerEm to the em).
#include "pdf/pdf_errors.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace pdf {

// A font file that cannot be read or subset; the message names the file.
class EPdfFontProgram : public Exception {
public:
    using Exception::Exception;
};

class FontProgram {
public:
    struct Box {
        int XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    };

    // Throws EPdfFontProgram when the file is missing, unreadable or holds no TrueType font.
    explicit FontProgram(const std::filesystem::path& file);
    ~FontProgram();
    FontProgram(const FontProgram&) = delete;
    FontProgram& operator=(const FontProgram&) = delete;

    const std::filesystem::path& File() const { return file; }
    unsigned UnitsPerEm() const { return unitsPerEm; }
    // The glyph the font's Unicode map gives the character, if any.
    std::optional<std::uint32_t> Glyph(char32_t character) const;
    int Advance(std::uint32_t glyph) const;
    Box BoundingBox() const { return box; } // of all glyphs, from the font header
    int Ascender() const { return ascender; }
    int Descender() const { return descender; } // below the baseline: negative
    int CapHeight() const { return capHeight; }
    double ItalicAngle() const { return italicAngle; } // degrees, negative when slanted right
    const std::string& PostScriptName() const { return postScriptName; }

    // A font program holding only the glyphs of these characters (and the glyph for none), with
    // a Unicode map for them. Throws EPdfFontProgram when the subsetter refuses.
    std::string Subset(const std::set<char32_t>& characters) const;

private:
    struct HarfBuzz;
    std::filesystem::path file;
    std::unique_ptr<HarfBuzz> hb;
    unsigned unitsPerEm = 1000;
    Box box;
    int ascender = 0, descender = 0, capHeight = 0;
    double italicAngle = 0;
    std::string postScriptName;
};

} // namespace pdf
