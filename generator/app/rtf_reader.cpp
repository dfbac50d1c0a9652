/*
 * Turns RTF bytes into paragraphs of equally formatted runs and writes such paragraphs into a
 * QTextDocument. The parser goes through the bytes once: braces save and restore the formatting
 * state, a backslash hands over to ControlWord, and other bytes become text through AddText. Skip
 * is part of the saved state, so a hidden destination ends with its group and needs no bookkeeping
 * of its own. A Parser serves for one Run, which moves the paragraphs out of it. FillDocument
 * knows nothing of the parser and works from the paragraphs alone.
 */
#include "generator/app/rtf_reader.h"

#include "platform/cp1252.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

namespace app {

namespace {

// What a brace group can change without effect on the text after it: "{" pushes a copy and "}"
// brings it back, so in "{\b x} y" only the x is bold.
struct State {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int HalfPoints = 24;
    bool Skip = false;   // inside a destination whose text is not shown
    int UnicodeSkip = 1; // "\ucN": characters that follow a "\u" as its fallback
};

// Compares the whole word, case included. It is asked only about a word that directly follows an
// opening brace.
bool IsSkippedDestination(std::string_view word) {
    static constexpr std::string_view kSkipped[] = {"fonttbl",
                                                    "colortbl",
                                                    "stylesheet",
                                                    "info",
                                                    "pict",
                                                    "header",
                                                    "footer",
                                                    "footnote",
                                                    "object",
                                                    "listtable",
                                                    "listoverridetable",
                                                    "generator",
                                                    "themedata",
                                                    "xmlnstbl",
                                                    "rsidtbl",
                                                    "mmathPr",
                                                    "latentstyles",
                                                    "datastore",
                                                    "pgdsctbl",
                                                    "filetbl"};
    for (auto s : kSkipped)
        if (word == s) return true;
    return false;
}

// Control words are ASCII whatever the locale; <cctype> follows the one the application set,
// which in an 8-bit locale would take a raw umlaut after "\b" into the word.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for a character that is no hex digit; the caller then adds no text.
int HexValue(char c) {
    if (IsAsciiDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    // Keeps a view, not a copy: the bytes must stay alive until Run has returned.
    explicit Parser(std::string_view bytes) : in(bytes) {}

    std::vector<RtfParagraph> Run() {
        // AddText writes into the last paragraph, so there must be one from the start. Empty input
        // therefore yields one empty paragraph, not an empty list.
        paragraphs.emplace_back();
        while (pos < in.size()) {
            char c = in[pos++];
            if (c == '{') {
                stack.push_back(state);
                groupStart = true;
                continue;
            }
            if (c == '}') {
                // A surplus closing brace has nothing to restore and leaves the state as it is.
                if (!stack.empty()) {
                    state = stack.back();
                    stack.pop_back();
                }
                groupStart = false;
                continue;
            }
            if (c == '\\') {
                ControlWord();
                // Cleared only after the call, because ControlWord must still see whether its word
                // opens the group.
                groupStart = false;
                continue;
            }
            groupStart = false;
            // Raw line breaks only lay out the source. They are dropped before the fallback count
            // below, so they do not use it up.
            if (c == '\r' || c == '\n') continue;
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            AddText(c == '\t' ? QStringLiteral("    ") : platform::FromCp1252(std::string_view(&c, 1)));
        }
        // Closing "\par" words leave empty paragraphs at the end. The first paragraph stays even
        // when empty, so the result has at least one.
        while (paragraphs.size() > 1 && paragraphs.back().Runs.empty())
            paragraphs.pop_back();
        return std::move(paragraphs);
    }

private:
    // Reads what follows a backslash: either a single symbol or a word of letters with an optional
    // signed number. It leaves pos on the first byte after it; a backslash at the very end of the
    // input is ignored.
    void ControlWord() {
        if (pos >= in.size()) return;
        char c = in[pos];
        if (!IsAsciiLetter(c)) {
            ++pos;
            switch (c) {
            case '\'': {
                if (pos + 1 < in.size()) {
                    int hi = HexValue(in[pos]), lo = HexValue(in[pos + 1]);
                    pos += 2;
                    if (pendingSkip > 0) {
                        --pendingSkip;
                        return;
                    }
                    if (hi >= 0 && lo >= 0) {
                        // For "\'e4" this is 14 * 16 + 4 = 228, the code of "ä" in Windows-1252.
                        char byte = static_cast<char>(hi * 16 + lo);
                        AddText(platform::FromCp1252(std::string_view(&byte, 1)));
                    }
                }
                return;
            }
            case '*':
                // "{\*\dest ...}": an optional destination a reader may ignore.
                state.Skip = true;
                return;
            case '~':
                AddText(QString(QChar(0xA0)));
                return;
            case '-':
                return; // optional hyphen
            case '_':
                AddText(QStringLiteral("-"));
                return;
            case '\r':
            case '\n':
                // An escaped line break acts like "\par". Of a "\r\n" pair only the first
                // character is taken here; Run drops the other as a raw break.
                NewParagraph();
                return;
            default:
                AddText(QString(QChar(c)));
                return; // "\\", "\{", "\}"
            }
        }
        size_t start = pos;
        while (pos < in.size() && IsAsciiLetter(in[pos]))
            ++pos;
        std::string_view word = in.substr(start, pos - start);
        bool hasParam = false;
        int param = 0;
        bool negative = false;
        if (pos < in.size() && in[pos] == '-') {
            negative = true;
            ++pos;
        }
        while (pos < in.size() && IsAsciiDigit(in[pos])) {
            hasParam = true;
            param = param * 10 + (in[pos] - '0');
            // Keeps any length of digits within an int: the largest value before the cap is
            // 100000000 * 10 + 9, well below the limit of about 2.1 billion.
            if (param > 100000000) param = 100000000;
            ++pos;
        }
        if (negative) param = -param;
        if (pos < in.size() && in[pos] == ' ') ++pos; // the delimiter belongs to the word

        if (groupStart && IsSkippedDestination(word)) {
            state.Skip = true;
            return;
        }
        // A toggle without a number switches on, as "\b" does; "\b0" switches off.
        const bool on = !hasParam || param != 0;
        if (word == "par" || word == "sect" || word == "page")
            NewParagraph();
        else if (word == "line")
            AddText(QString(QChar(QChar::LineSeparator)));
        else if (word == "tab")
            AddText(QStringLiteral("    "));
        else if (word == "b")
            state.Bold = on;
        else if (word == "i")
            state.Italic = on;
        else if (word == "ul")
            state.Underline = on;
        else if (word == "ulnone")
            state.Underline = false;
        else if (word == "fs" && hasParam && param > 0)
            state.HalfPoints = param;
        else if (word == "plain") {
            // The same values as a fresh State; the two must be changed together.
            state.Bold = state.Italic = state.Underline = false;
            state.HalfPoints = 24;
        } else if (word == "uc" && hasParam)
            state.UnicodeSkip = param;
        else if (word == "u" && hasParam) {
            AddText(QString(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param))));
            pendingSkip = state.UnicodeSkip;
        } else if (word == "emdash")
            AddText(QString(QChar(0x2014)));
        else if (word == "endash")
            AddText(QString(QChar(0x2013)));
        else if (word == "bullet")
            AddText(QString(QChar(0x2022)));
        else if (word == "lquote")
            AddText(QString(QChar(0x2018)));
        else if (word == "rquote")
            AddText(QString(QChar(0x2019)));
        else if (word == "ldblquote")
            AddText(QString(QChar(0x201C)));
        else if (word == "rdblquote")
            AddText(QString(QChar(0x201D)));
    }

    // Extends the last run while all four attributes match and starts a new one otherwise: "ab\b
    // c" gives a plain run "ab" and a bold run "c". A change of format without text after it
    // leaves no run behind.
    void AddText(const QString& text) {
        if (state.Skip) return;
        auto& runs = paragraphs.back().Runs;
        if (!runs.empty() && runs.back().Bold == state.Bold && runs.back().Italic == state.Italic &&
            runs.back().Underline == state.Underline && runs.back().HalfPoints == state.HalfPoints) {
            runs.back().Text += text;
            return;
        }
        runs.push_back({text, state.Bold, state.Italic, state.Underline, state.HalfPoints});
    }

    // A "\par" inside a hidden destination must not break the visible text, hence the same check
    // as in AddText.
    void NewParagraph() {
        if (state.Skip) return;
        paragraphs.emplace_back();
    }

    std::string_view in;
    size_t pos = 0;
    State state;
    std::vector<State> stack;
    bool groupStart = false;
    // Fallback characters still to be dropped, counted down by Run for plain characters and by
    // ControlWord for hex escapes.
    int pendingSkip = 0;
    std::vector<RtfParagraph> paragraphs;
};

} // namespace

std::vector<RtfParagraph> ParseRtf(std::string_view bytes) {
    return Parser(bytes).Run();
}

void FillDocument(QTextDocument& document, const std::vector<RtfParagraph>& paragraphs) {
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const auto& paragraph : paragraphs) {
        // A cleared document already has one block, which takes the first paragraph; inserting one
        // here too would leave an empty line on top.
        if (!first) cursor.insertBlock(QTextBlockFormat());
        first = false;
        for (const auto& run : paragraph.Runs) {
            QTextCharFormat format;
            format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.Italic);
            format.setFontUnderline(run.Underline);
            // Halves are kept: 24 gives 12 points, 21 gives 10.5.
            format.setFontPointSize(run.HalfPoints / 2.0);
            cursor.insertText(run.Text, format);
        }
    }
}

} // namespace app
