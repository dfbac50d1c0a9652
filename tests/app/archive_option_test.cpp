// The window's check box for the archive form: off at first, kept for the next start, and the
// document it makes is PDF/A-1b with its fonts embedded.
#include "generator/core/run/document_options.h"
#include "tests/support/file_bytes.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <fstream>
#include <iterator>

using namespace velmora_test;

namespace {

using testing_support::Bytes;

TEST(ArchiveOption, TheCheckBoxKeptFromTheLastStartMakesTheArchiveForm) {
    ProgramFolder folder;
    const fs::path standard = folder.Work() / "Standard.pdf";
    const fs::path archiv = folder.Work() / "Archiv.pdf";
    {
        // The inner scope ends the first window before the options are read back and the second
        // window starts, so the choice has to come back from what was kept under folder.Root().
        WindowUnderTest w(folder.Root());
        auto* box = w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzArchiv"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Archivform PDF/A-1b (Schriften eingebettet)"));
        EXPECT_FALSE(box->isChecked());
        ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
        w.script->SaveFiles.push_back(ToQString(standard));
        w.window->GeneratePdf();
        // Ticked only after Standard.pdf is made, so that file shows the form without the option
        // and Archiv.pdf the form with it.
        box->setChecked(true);
    }
    ASSERT_TRUE(core::ReadDocumentOptions(folder.Root()).Archive);
    WindowUnderTest again(folder.Root());
    EXPECT_TRUE(again.window->findChild<QCheckBox*>(QStringLiteral("ZusatzArchiv"))->isChecked());
    ASSERT_TRUE(again.window->OpenExport(ToQString(folder.Export())));
    again.script->SaveFiles.push_back(ToQString(archiv));
    again.window->GeneratePdf();
    const std::string before = Bytes(standard), after = Bytes(archiv);
    EXPECT_TRUE(before.starts_with("%PDF-1.2 ")) << before.substr(0, 10);
    // PDF/A wants a comment of at least four bytes above 127 right after the header line; E2 E3 CF
    // D3 are four such bytes.
    EXPECT_TRUE(after.starts_with("%PDF-1.4\r\n%\xE2\xE3\xCF\xD3")) << after.substr(0, 10);
    // /FontFile2 is the key under which a PDF holds an embedded TrueType font program.
    EXPECT_NE(after.find("/FontFile2"), std::string::npos);
    EXPECT_NE(after.find("/GTS_PDFA1"), std::string::npos);
}

} // namespace
