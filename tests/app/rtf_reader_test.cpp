// The help text reader: what the shipped Help.rtf uses must come out as the user should read it.
#include "generator/app/rtf_reader.h"
#include "platform/data_files.h"
#include "platform/line_list.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// Runs are joined without a separator and paragraphs with a line feed, so an empty paragraph shows
// as an empty line. Formatting is dropped; the tests that care for it look at the runs.
QString Plain(const std::vector<app::RtfParagraph>& paragraphs) {
    QStringList lines;
    for (const auto& p : paragraphs) {
        QString line;
        for (const auto& run : p.Runs)
            line += run.Text;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

TEST(RtfReader, TextParagraphsAndCharactersAsTheShippedHelpUsesThem) {
    struct Case {
        const char* name;
        const char* rtf;
        const char* text; // UTF-8, paragraphs separated by \n
    };
    const Case cases[] = {
        {"tables skipped",
         R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\f0 Hallo\par})", "Hallo"},
        {"paragraphs", R"({\rtf1 Eins\par Zwei\par\par Vier})", "Eins\nZwei\n\nVier"},
        {"umlauts", R"({\rtf1 Gepr\'fcft, Gr\'f6\'dfe, \'c4nderung})", "Geprüft, Größe, Änderung"},
        {"escapes", R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        {"optional destination", R"({\rtf1 {\*\generator Writer;}Text})", "Text"},
        {"unicode with fallback", R"({\rtf1\uc1 Stra\u223?e})", "Straße"},
        {"control word delimiter", R"({\rtf1\b Fett\b0  normal})", "Fett normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Plain(app::ParseRtf(c.rtf)), QString::fromUtf8(c.text));
    }
}

TEST(RtfReader, BoldItalicAndSizeFollowTheGroups) {
    // "\fs" counts half points. A closing brace brings back the state from before its group, so
    // bold and italic are both off after "c" and "d" is italic by its own "\i". "\i0" ends that
    // without a group.
    const auto paragraphs = app::ParseRtf(R"({\rtf1\fs20 a{\b b{\i c}}\i d\i0 e\par\fs32\b Titel})");
    ASSERT_EQ(paragraphs.size(), 2u);
    const auto& runs = paragraphs[0].Runs;
    // The loop below runs over the runs and indexes the expected list of five, so the counts must
    // agree first.
    ASSERT_EQ(runs.size(), 5u);
    struct Expected {
        const char* text;
        bool bold, italic;
    };
    const Expected expected[] = {
        {"a", false, false}, {"b", true, false}, {"c", true, true}, {"d", false, true}, {"e", false, false}};
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].Text, QString::fromLatin1(expected[i].text)) << i;
        EXPECT_EQ(runs[i].Bold, expected[i].bold) << i;
        EXPECT_EQ(runs[i].Italic, expected[i].italic) << i;
        EXPECT_EQ(runs[i].HalfPoints, 20) << i;
    }
    ASSERT_EQ(paragraphs[1].Runs.size(), 1u);
    EXPECT_TRUE(paragraphs[1].Runs[0].Bold);
    EXPECT_EQ(paragraphs[1].Runs[0].HalfPoints, 32);
}

// A window program runs in the user's locale (QApplication sets it). In an 8-bit locale the C
// library counts "\xfc" among the letters; an RTF control word is ASCII all the same, so "\b"
// before a raw umlaut still switches bold on and the umlaut stays text.
TEST(RtfReader, ControlWordsEndAtTheFirstNonAsciiLetterInEveryLocale) {
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // destructor does this also when an ASSERT leaves the function early.
    struct RestoreLocale {
        // Copied into a string, as a later setlocale() may overwrite the text the returned pointer
        // refers to.
        std::string saved = std::setlocale(LC_ALL, nullptr);
        ~RestoreLocale() { std::setlocale(LC_ALL, saved.c_str()); }
    } restore;
    // Split after "\xfc" because a hex escape takes all hex digits that follow, and the "be" of
    // "ber" would be among them. "\xc4" is followed by "n" and needs no split.
    const char* rtf = "{\\rtf1 Gr\\'f6\\'dfe: \\b\xfc"
                      "ber\\b0  alles\\par\\i\xc4nderung}";
    for (const char* locale : {"C", "de_DE.ISO-8859-1", "de_DE.iso88591", "de_DE@euro", "de_DE",
                               "en_US.ISO-8859-1", "de_DE.UTF-8"}) {
        // The names differ between systems and a locale may not be installed; those are passed
        // over. "C" exists everywhere, so at least one round is checked.
        if (!std::setlocale(LC_ALL, locale)) continue;
        SCOPED_TRACE(locale);
        const auto paragraphs = app::ParseRtf(rtf);
        EXPECT_EQ(Plain(paragraphs), QString::fromUtf8("Größe: über alles\n"
                                                       "Änderung"));
        ASSERT_EQ(paragraphs.size(), 2u);
        // The runs are "Größe: ", "über" and " alles"; the middle one is the bold one.
        ASSERT_EQ(paragraphs[0].Runs.size(), 3u);
        EXPECT_TRUE(paragraphs[0].Runs[1].Bold);
        EXPECT_TRUE(paragraphs[1].Runs.at(0).Italic);
    }
}

TEST(RtfReader, TheShippedHelpTextReadsAsGermanText) {
    const auto file = platform::FindDataFile(VELMORA_SOURCE_DIR "/data", "Help.rtf");
    if (!file) GTEST_SKIP() << "data/Help.rtf is not there yet";
    // Qt keeps references to argc and argv, so they are locals that outlive the application
    // object.
    int argc = 1;
    char name[] = "rtf_test";
    char* argv[] = {name, nullptr};
    // QTextDocument needs fonts for its layout, which require a QGuiApplication to exist.
    QGuiApplication application(argc, argv);
    const auto paragraphs = app::ParseRtf(platform::LineList::Load(*file).Text());
    QTextDocument document;
    app::FillDocument(document, paragraphs);
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Velmora")));
    // Backslashes of folder names belong to the text; control words and tables do not.
    for (const char* leak : {"\\par", "\\fs", "\\b ", "\\'", "\\rtf", "Arial;", "{", "}"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(leak))) << leak;
    // A backslash of the text is doubled in RTF and must come out once, as in this path.
    EXPECT_TRUE(text.contains(QString::fromUtf8("Projekte\\Beispielanlage.velm")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Velmora – Anlagendokumentation für")));
    EXPECT_GT(document.blockCount(), 3);
}

} // namespace
