// "PDF erzeugen": the save dialog, the document run with the window's progress, and the viewer.
#include "generator/app/debug_view.h"
#include "generator/app/main_window.h"
#include "generator/app/run_progress.h"
#include "generator/app/window_text.h"
#include "generator/core/cover_data.h"
#include "generator/core/output_target.h"
#include "platform/data_files.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>

namespace app {

namespace fs = std::filesystem;

namespace {

// Restores the cursor however the run ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void MainWindow::GeneratePdf() {
    if (running || !ExportGeladen()) return;
    const QString chosen =
        dialogs->SaveFileName(this, texts.Get(T::DlgPdfTitel), texts.Get(T::DlgPdfFilter), pdfPreset);
    if (chosen.isEmpty()) {
        ui.progressGroup->setVisible(false);
        return;
    }
    const fs::path output = core::OutputName(platform::FromQString(chosen));
    const QString outputName = platform::ToQString(output);
    pdfPreset = outputName;
    if (const auto refused = core::OutputOverwritesExport(platform::FromQString(exportFile), output)) {
        ReportError(Q(captions.FehlerPdf), Utf8(*refused));
        return;
    }
    if (platform::IsRegularFile(output) &&
        !dialogs->Ask(this, texts.Get(T::DlgPdfTitel), texts.Get(T::FrageErsetzen, outputName),
                      Dialogs::Buttons::YesNo))
        return;
    if (!templates) {
        ReportError(Q(captions.FehlerPdf), texts.Get(T::VorlageFehlt));
        return;
    }

    core::CoverData cover = CollectCover();
    const std::string exportName = Cp(QFileInfo(exportFile).fileName());
    RunProgress observer(*ui.progressGroup, *ui.progress);
    core::RunOutcome outcome;
    running = true;
    UpdateEnabled();
    ui.progress->setValue(0);
    Status(texts.Get(T::MeldungLaeuft));
    {
        WaitCursor wait;
        try {
            outcome = core::DocumentRun(*installation, *templates, captions, cover, exportName, output,
                                        observer, CollectAdditions());
        } catch (const std::exception& e) {
            outcome.Ok = false;
            outcome.Message = captions.FehlerPdf;
            outcome.Cause = e.what();
        }
    }
    running = false;
    ui.progressGroup->setVisible(false);
    UpdateEnabled();
    ui.datum->setText(Q(cover.Datum)); // the run fills an empty date with today's
    debugView->Refresh(*installation);

    if (!outcome.Ok) {
        Status(QString());
        ReportError(Q(outcome.Message.empty() ? captions.FehlerPdf : outcome.Message), Utf8(outcome.Cause));
        return;
    }
    Status(texts.Get(T::MeldungPdfFertig, outputName, QString::number(outcome.Pages)));
    bool shown = false;
    {
        WaitCursor wait;
        shown = dialogs->ShowDocument(outcome.Output.empty() ? output : outcome.Output);
    }
    if (!shown) ReportError(Q(captions.FehlerAnzeige), outputName);
}

} // namespace app
