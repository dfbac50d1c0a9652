// The window's check box for the vector bus pictures: what it is set to at the next start is
// what the next document is drawn with.
#include "generator/core/run/document_options.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QProcess>
#include <QStandardPaths>

using namespace velmora_test;

namespace {

std::string Text(const fs::path& pdf) {
    QProcess p;
    p.start("pdftotext", {ToQString(pdf), "-"});
    if (!p.waitForFinished(60000)) return {};
    return p.readAllStandardOutput().toStdString();
}

TEST(VectorOption, TheCheckBoxKeptFromTheLastStartDrawsTheBusPagesAsVectors) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    ProgramFolder folder;
    const fs::path bitmap = folder.Work() / "Bitmap.pdf";
    const fs::path vektor = folder.Work() / "Vektor.pdf";
    {
        WindowUnderTest w(folder.Root());
        ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
        w.script->SaveFiles.push_back(ToQString(bitmap));
        w.window->GeneratePdf();
        auto* box = w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzVektor"));
        ASSERT_NE(box, nullptr);
        box->setChecked(true);
    }
    ASSERT_EQ(core::ReadDocumentOptions(folder.Root()).BusBilder, core::BusBildForm::Vektor);
    WindowUnderTest again(folder.Root());
    ASSERT_TRUE(again.window->OpenExport(ToQString(folder.Export())));
    again.script->SaveFiles.push_back(ToQString(vektor));
    again.window->GeneratePdf();
    ASSERT_TRUE(fs::exists(bitmap) && fs::exists(vektor));
    // Element labels are text only on vector bus pages ("Heizungsraum" is a detector's).
    EXPECT_EQ(Text(bitmap).find("Heizungsraum"), std::string::npos);
    EXPECT_NE(Text(vektor).find("Heizungsraum"), std::string::npos);
}

} // namespace
