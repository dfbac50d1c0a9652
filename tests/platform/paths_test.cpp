#include "platform/paths.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Identity is the file, not its name: every way of reaching the one file is the same file, and a
// copy with the same bytes is another.
TEST(SameFile, TellsTheOneFileFromItsCopiesWhateverItIsCalled) {
    const testing_support::ScratchDir scratch;
    const fs::path dir = scratch.Path();
    const fs::path file = dir / "anlage.xml";
    std::ofstream(file) << "<export/>";
    fs::copy_file(file, dir / "kopie.xml");
    fs::create_symlink(file, dir / "link.pdf");
    fs::create_symlink(dir / "link.pdf", dir / "link2.pdf");
    fs::create_hard_link(file, dir / "hart.pdf");
    fs::create_directories(dir / "sub");
    struct Case {
        fs::path other;
        bool same;
    } cases[] = {
        {file, true},
        {dir / "sub" / ".." / "anlage.xml", true},
        {dir / "link.pdf", true},
        {dir / "link2.pdf", true},
        {dir / "hart.pdf", true},
        {dir / "kopie.xml", false},
        {dir / "fehlt.pdf", false},
        {dir / "sub", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::SameFile(file, c.other), c.same) << c.other;
        EXPECT_EQ(platform::SameFile(c.other, file), c.same) << c.other;
    }
    EXPECT_FALSE(platform::SameFile(dir / "fehlt.pdf", dir / "fehlt.pdf")) << "nothing is no file";
}

// Outputs are compared before they exist: every spelling of one name is the same target, and a
// dangling link is the file it would create.
TEST(SameTarget, IsOneNormalFormWhetherTheFileExistsOrNot) {
    const testing_support::ScratchDir scratch;
    const fs::path dir = scratch.Path();
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / "woanders");
    fs::create_symlink(dir / "x.pdf", dir / "zeiger.pdf");        // dangling, absolute
    fs::create_symlink("zeiger.pdf", dir / "zeiger2.pdf");        // to a dangling one, relative
    fs::create_symlink(dir / "woanders", dir / "sub" / "ordner"); // a folder link, for ".." after it
    const fs::path x = dir / "x.pdf";
    struct Case {
        fs::path other;
        bool same;
    } cases[] = {
        {x, true},
        {dir / "." / "x.pdf", true},
        {dir / "sub" / ".." / "x.pdf", true},
        {dir / "zeiger.pdf", true},
        {dir / "zeiger2.pdf", true},
        {dir / "sub" / "ordner" / ".." / "x.pdf", true}, // ".." leaves the folder the link leads to
        {dir / "sub" / "x.pdf", false},
        {dir / "sub" / "ordner" / ".." / ".." / "x.pdf", false},
        {fs::path(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::SameTarget(x, c.other), c.same) << c.other;
        EXPECT_EQ(platform::SameTarget(c.other, x), c.same) << c.other;
    }
    const fs::path here = fs::current_path();
    fs::current_path(dir / "sub");
    EXPECT_TRUE(platform::SameTarget("../x.pdf", x));
    EXPECT_TRUE(platform::SameTarget("ordner/../x.pdf", x));
    fs::current_path(here);
}

// On Windows two outputs whose names differ in case alone are one file, before either exists.
TEST(SameTarget, TellsCaseAsTheSystemDoes) {
    const testing_support::ScratchDir scratch;
    const fs::path dir = scratch.Path();
#ifdef _WIN32
    const bool oneFile = true;
#else
    const bool oneFile = false;
#endif
    EXPECT_EQ(platform::SameTarget(dir / "Doku.pdf", dir / "DOKU.PDF"), oneFile);
    EXPECT_EQ(platform::SameTarget(dir / fs::path(u8"B\u00FCro.csv"), dir / fs::path(u8"B\u00DCRO.csv")),
              oneFile);
    EXPECT_FALSE(platform::SameTarget(dir / "Doku.pdf", dir / "Doku2.pdf"));
}

// A folder from Qt's dialog ("/") with a name joined on ("\\" on Windows) is shown in one form.
TEST(PathConversion, AShownPathHasOneSeparator) {
    const fs::path joined = platform::FromQString(QStringLiteral("C:/Benutzer/Anlage")) / "Verbund.pdf";
#ifdef _WIN32
    EXPECT_EQ(platform::ShownPath(joined), QStringLiteral("C:\\Benutzer\\Anlage\\Verbund.pdf"));
#else
    EXPECT_EQ(platform::ShownPath(joined), QStringLiteral("C:/Benutzer/Anlage/Verbund.pdf"));
#endif
}

#ifndef _WIN32
// A name is bytes: one that is no UTF-8 comes back from a QString as it went in, and matches no
// text, so a search by name passes it by.
TEST(PathConversion, NamesThatAreNoUtf8TravelThroughQStringUnchanged) {
    const std::string names[] = {
        "Anlage.xml",
        "B\xC3\xBCro/Pl\xC3\xA4ne",       // UTF-8
        "Anl\xFCge.xml",                  // Latin-1
        "\xC4rger/\xFC\xFC.bmp",          // Latin-1 in two parts
        "a\xC3\xBC\xFC\xF0\x9F\x94\xA5z", // both, and a character past U+FFFF
        "\xED\xA0\x80\xC0\xAF\xFF",       // a surrogate, an overlong form, a byte no UTF-8 has
    };
    for (const auto& name : names) {
        const QString text = platform::ToQString(fs::path(name));
        EXPECT_EQ(platform::FromQString(text).native(), name) << name;
    }
    EXPECT_EQ(platform::ToQString(fs::path("B\xC3\xBCro")), QStringLiteral("B\u00FCro"));
    EXPECT_NE(platform::ToQString(fs::path("\xE4rger.bmp"))
                  .compare(QStringLiteral("\u00C4RGER.BMP"), Qt::CaseInsensitive),
              0);
}
#endif

} // namespace
