/*
 * Brings the information dictionary and the XMP packet into agreement and hangs the packet on the
 * catalog, next to the output intent. The dictionary's texts are cleaned in place first and then
 * read back into the XMP fields, so that both come from the same stored values. The file
 * identifier is built separately, from a digest the caller supplies.
 */
#include "pdf/archive_form.h"

#include "pdf/output_intent.h"
#include "pdf/pdf_date.h"
#include "pdf/text_string.h"
#include "pdf/xmp_metadata.h"
#include "platform/cp1252.h"

#include <algorithm>

namespace pdf {

namespace {

std::string Utf8Entry(TPdfDictionary& info, std::string_view key) {
    const TPdfText* text = info.FindText(key);
    return text != nullptr ? PdfTextStringToUtf8(text->Value()) : std::string();
}

std::string DateEntry(TPdfDictionary& info, std::string_view key) {
    const TPdfText* text = info.FindText(key);
    return text != nullptr ? XmpDateOfPdfDate(text->Value()) : std::string();
}

} // namespace

void PrepareArchiveForm(TPdfCatalog& root, TPdfInfo& info,
                        const std::vector<std::unique_ptr<TPdfFont>>& fonts, TPdfObjectMgr& registry) {
    for (const auto& font : fonts)
        font->BeforeSave();

    TPdfDictionary& entries = *info.Data();
    for (const char* key : {"Title", "Author", "Subject", "Keywords", "Creator", "Producer"}) {
        TPdfText* text = entries.FindText(key);
        if (text == nullptr) continue;
        // Once removed, the key is not found by Utf8Entry further down, which then gives an empty
        // field.
        if (text->Value().empty()) {
            entries.Remove(key);
            continue;
        }
        // XML holds no control characters (and reads a line break back as another one), so the
        // two would disagree: both get a space instead.
        std::string utf8 = PdfTextStringToUtf8(text->Value());
        // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would
        // be negative there and count as below 32.
        if (std::none_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
            continue;
        std::replace_if(
            utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }, ' ');
        // Only a text that had to be changed goes back through code page 1252; the others keep
        // their stored bytes.
        text->SetValue(PdfTextString(platform::Utf8ToCp1252(utf8)));
    }
    XmpFields fields;
    fields.Title = Utf8Entry(entries, "Title");
    fields.Author = Utf8Entry(entries, "Author");
    fields.Subject = Utf8Entry(entries, "Subject");
    fields.Keywords = Utf8Entry(entries, "Keywords");
    fields.Creator = Utf8Entry(entries, "Creator");
    fields.Producer = Utf8Entry(entries, "Producer");
    fields.CreateDate = DateEntry(entries, "CreationDate");
    fields.ModifyDate = DateEntry(entries, "ModDate");

    // Readers that do not know XMP find the packet too: it is never compressed.
    auto& metadata = registry.Register(std::make_unique<TPdfStream>(&registry));
    metadata.Attributes().Remove("Filter");
    metadata.Attributes().PutName("Type", "Metadata");
    metadata.Attributes().PutName("Subtype", "XML");
    metadata.Data() = XmpPacket(fields);

    TPdfDictionary& catalog = *root.Data();
    AddSrgbOutputIntent(catalog, registry);
    catalog.Put("Metadata", metadata);
}

std::unique_ptr<TPdfObject> FileIdentifier(const std::string& hexDigest) {
    auto id = std::make_unique<TPdfArray>();
    // Angle brackets make a PDF hexadecimal string, so the digest has to consist of hex digits
    // already.
    id->Add(std::make_unique<TPdfBinary>("<" + hexDigest + ">"));
    id->Add(std::make_unique<TPdfBinary>("<" + hexDigest + ">"));
    return id;
}

} // namespace pdf
