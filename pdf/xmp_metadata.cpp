/*
 * Assembles the packet as one string from top to bottom, in four description blocks, one for each
 * namespace. Field values pass through Escaped on their way in, while names and markup are fixed
 * text. An empty field writes nothing, so the last two blocks can end up without properties.
 */
#include "pdf/xmp_metadata.h"

namespace pdf {

namespace {

// Works byte by byte: multi-byte UTF-8 characters pass unchanged, since their bytes are 128 or
// above once cast to unsigned. Quotes are left alone, so the result suits element content, not
// attribute values.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            // XML 1.0 holds no control characters; the caller gives texts without them.
            out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
        }
    }
    return out;
}

// The name goes unescaped into both tags, and its prefix must be declared by the description block
// open at that point.
void Property(std::string& out, const char* name, const std::string& value) {
    if (value.empty()) return;
    out += "   <";
    out += name;
    out += '>';
    out += Escaped(value);
    out += "</";
    out += name;
    out += ">\n";
}

// Title and description are language alternatives in XMP; the text becomes the single x-default
// entry.
void Alternative(std::string& out, const char* name, const std::string& value) {
    if (value.empty()) return;
    out += std::string("   <") + name + "><rdf:Alt><rdf:li xml:lang=\"x-default\">" + Escaped(value) +
           "</rdf:li></rdf:Alt></" + name + ">\n";
}

} // namespace

std::string XmpPacket(const XmpFields& fields) {
    std::string out = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                      " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                      "  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
                      "   <pdfaid:part>1</pdfaid:part>\n"
                      "   <pdfaid:conformance>B</pdfaid:conformance>\n"
                      "  </rdf:Description>\n"
                      "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                      "   <dc:format>application/pdf</dc:format>\n";
    Alternative(out, "dc:title", fields.Title);
    // XMP takes creators as an ordered list. The whole author text becomes one entry, even when it
    // names several people.
    if (!fields.Author.empty())
        out += "   <dc:creator><rdf:Seq><rdf:li>" + Escaped(fields.Author) +
               "</rdf:li></rdf:Seq></dc:creator>\n";
    Alternative(out, "dc:description", fields.Subject);
    out += "  </rdf:Description>\n"
           "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n";
    Property(out, "xmp:CreateDate", fields.CreateDate);
    Property(out, "xmp:ModifyDate", fields.ModifyDate);
    Property(out, "xmp:CreatorTool", fields.Creator);
    out += "  </rdf:Description>\n"
           "  <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n";
    Property(out, "pdf:Producer", fields.Producer);
    Property(out, "pdf:Keywords", fields.Keywords);
    out += "  </rdf:Description>\n"
           " </rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end=\"w\"?>";
    return out;
}

} // namespace pdf
