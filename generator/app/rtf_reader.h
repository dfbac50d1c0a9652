#pragma once
// A reader for the small RTF files this program ships (Help.rtf): paragraphs, bold, italic,
// underline, font sizes and "\'xx" characters of the Windows-1252 code page. Font, colour and
// style tables, pictures and other destinations are skipped; unknown control words are ignored,
// so a file written by any word processor shows at least its text.
#include <QString>
#include <string_view>
#include <vector>

class QTextDocument;

namespace app {

struct RtfRun {
    QString Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int HalfPoints = 24; // "\fs": font size in half points
};

struct RtfParagraph {
    std::vector<RtfRun> Runs;
};

std::vector<RtfParagraph> ParseRtf(std::string_view bytes);

// Replaces the document's contents with the paragraphs.
void FillDocument(QTextDocument& document, const std::vector<RtfParagraph>& paragraphs);

} // namespace app
