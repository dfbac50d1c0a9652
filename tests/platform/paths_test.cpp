#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Identity is the file, not its name: every way of reaching the one file is the same file, and a
// copy with the same bytes is another.
TEST(SameFile, TellsTheOneFileFromItsCopiesWhateverItIsCalled) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const fs::path dir = tmp.path().toStdString();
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

} // namespace
