/*
 * Loads a font file through HarfBuzz and produces subsets of it for embedding. The constructor
 * reads the whole file, opens a face on those bytes and takes the metrics once; glyph lookups,
 * advances and subsets then work from the open face and font. A build without the subsetter has
 * the same interface, but its constructor throws.
 */
#include "pdf/font_program.h"

#include <fstream>
#include <iterator>

#ifdef VELMORA_HAVE_HB_SUBSET
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#endif

namespace pdf {

namespace {

// Text for error messages; u8string yields char8_t, hence the cast to plain char.
std::string Describe(const std::filesystem::path& file) {
    return file.u8string().empty() ? std::string("(no file)")
                                   : std::string(reinterpret_cast<const char*>(file.u8string().c_str()));
}

} // namespace

#ifdef VELMORA_HAVE_HB_SUBSET

// The destructor's body runs before the members go, so the bytes outlive the blob that points into
// them. HarfBuzz's destroy functions accept null, so a constructor that throws halfway is cleaned
// up too.
struct FontProgram::HarfBuzz {
    std::string bytes; // the blob points into it
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    ~HarfBuzz() {
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
};

namespace {

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw EPdfFontProgram("font file not found: " + Describe(file));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw EPdfFontProgram("font file cannot be read: " + Describe(file));
    return bytes;
}

// Font tables are big-endian and these values signed: bytes FF 38 give 65336, which becomes -200.
// The caller must make sure that offset + 1 lies inside the data.
int Int16At(const char* data, unsigned offset) {
    const auto hi = static_cast<unsigned char>(data[offset]);
    const auto lo = static_cast<unsigned char>(data[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((hi << 8) | lo));
}

} // namespace

FontProgram::FontProgram(const std::filesystem::path& file) : file(file), hb(std::make_unique<HarfBuzz>()) {
    hb->bytes = ReadWhole(file);
    // The blob does not copy the bytes, so they must not be changed or moved from this point on.
    hb->blob = hb_blob_create(hb->bytes.data(), static_cast<unsigned>(hb->bytes.size()),
                              HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb->face = hb_face_create(hb->blob, 0);
    // hb_face_create does not return null for bad data; a face without glyphs is the sign that the
    // file was no usable font.
    if (hb_face_get_glyph_count(hb->face) == 0) throw EPdfFontProgram("no TrueType font: " + Describe(file));
    hb->font = hb_font_create(hb->face); // scaled to the font's units
    unitsPerEm = hb_face_get_upem(hb->face);

    hb_blob_t* head = hb_face_reference_table(hb->face, HB_TAG('h', 'e', 'a', 'd'));
    unsigned length = 0;
    const char* data = hb_blob_get_data(head, &length);
    // The four box values are two bytes each from offset 36, so the last one ends at 44. A shorter
    // table leaves the box at zeros.
    if (length >= 44) box = {Int16At(data, 36), Int16At(data, 38), Int16At(data, 40), Int16At(data, 42)};
    hb_blob_destroy(head);

    hb_position_t value = 0;
    if (hb_ot_metrics_get_position(hb->font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &value)) ascender = value;
    if (hb_ot_metrics_get_position(hb->font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &value))
        descender = value;
    // Falls back to the ascender, which therefore has to be read first.
    capHeight = hb_ot_metrics_get_position(hb->font, HB_OT_METRICS_TAG_CAP_HEIGHT, &value) ? value : ascender;
    italicAngle = hb_style_get_value(hb->font, HB_STYLE_TAG_SLANT_ANGLE);

    // Goes in as the buffer's size, terminator included, so a longer name is cut to fit.
    unsigned size = 128;
    char name[128] = {};
    hb_ot_name_get_utf8(hb->face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    postScriptName = name;
    if (postScriptName.empty()) postScriptName = Describe(file.stem());
}

FontProgram::~FontProgram() = default;

std::optional<std::uint32_t> FontProgram::Glyph(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // A character the font lacks gives no value rather than glyph 0, so callers can tell the two
    // apart.
    if (!hb_font_get_nominal_glyph(hb->font, character, &glyph)) return std::nullopt;
    return glyph;
}

int FontProgram::Advance(std::uint32_t glyph) const {
    return hb_font_get_glyph_h_advance(hb->font, glyph);
}

// The subsetter renumbers glyphs by default, so numbers from Glyph and Advance belong to the full
// font, not to the bytes returned here.
std::string FontProgram::Subset(const std::set<char32_t>& characters) const {
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (input == nullptr) throw EPdfFontProgram("font subset: out of memory");
    // The set belongs to the input and is freed with it.
    hb_set_t* unicodes = hb_subset_input_unicode_set(input);
    for (const char32_t c : characters)
        hb_set_add(unicodes, c);
    hb_face_t* subset = hb_subset_or_fail(hb->face, input);
    hb_subset_input_destroy(input);
    if (subset == nullptr) throw EPdfFontProgram("font cannot be subset: " + Describe(file));
    hb_blob_t* blob = hb_face_reference_blob(subset);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    // Copied now because the data belongs to the blob, which is released next.
    std::string bytes(data, length);
    hb_blob_destroy(blob);
    hb_face_destroy(subset);
    if (bytes.empty()) throw EPdfFontProgram("font cannot be subset: " + Describe(file));
    return bytes;
}

#else

// Built without HarfBuzz's subsetter: the archive form is refused when it asks for a font.
struct FontProgram::HarfBuzz {};

// Since construction always throws, the members below are never reached on a live object; they
// only complete the interface.
FontProgram::FontProgram(const std::filesystem::path& file) : file(file) {
    throw EPdfFontProgram("fonts cannot be embedded: built without HarfBuzz's subsetter (" + Describe(file) +
                          ")");
}
FontProgram::~FontProgram() = default;
std::optional<std::uint32_t> FontProgram::Glyph(char32_t) const {
    return std::nullopt;
}
int FontProgram::Advance(std::uint32_t) const {
    return 0;
}
std::string FontProgram::Subset(const std::set<char32_t>&) const {
    return {};
}

#endif

} // namespace pdf
