// "PDF erzeugen": the save dialog, the document run with the window's progress, and the viewer.
#include "generator/app/debug_view.h"
#include "generator/app/main_window.h"
#include "generator/app/run_progress.h"
#include "generator/app/window_messages.h"
#include "generator/app/window_text.h"
#include "generator/core/pages/cover_page.h"
#include "generator/core/run/output_target.h"
#include "generator/core/run/project_files.h"
#include "generator/core/run/typed_output_name.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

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

std::optional<fs::path> MainWindow::ChooseOutput() {
    // "Nein" at the question about an existing file leads back to the dialog for another name.
    for (;;) {
        const QString chosen =
            dialogs->SaveFileName(this, texts.Get(T::DlgPdfTitel), texts.Get(T::DlgPdfFilter), pdfPreset);
        if (chosen.isEmpty()) return std::nullopt;
        const fs::path output = core::TypedOutputName(platform::FromQString(chosen));
        pdfPreset = platform::ToQString(output);
        if (const auto refused = OutputRefused(messages::kPdfAusgabe, output)) {
            ReportError(platform::FromCp1252(captions.FehlerPdf), Utf8(*refused));
            return std::nullopt;
        }
        if (!platform::IsRegularFile(output) ||
            dialogs->Ask(this, texts.Get(T::DlgPdfTitel),
                         texts.Get(T::FrageErsetzen, platform::ShownPath(output)), Dialogs::Buttons::YesNo))
            return output;
    }
}

std::optional<std::string> MainWindow::OutputRefused(const std::string& name, const fs::path& output) const {
    // The earlier export of the Änderungsnachweis is an input too.
    std::vector<core::RunInput> inputs = {{messages::kDieExportdatei, platform::FromQString(exportFile)}};
    if (earlier) inputs.push_back({messages::kDerFruehereExport, earlier->Pfad});
    if (auto refused = core::OutputsCollide({{name, output}}, inputs)) return refused;
    try {
        platform::CheckOutputTarget(output);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::vector<int> MainWindow::NodesOfTheRun() const {
    std::vector<int> nodes;
    for (int n = 0; n <= core::kMaxKnoten; ++n) {
        const auto& steckplaetze = installation->Module[size_t(n)];
        const bool modules = std::any_of(steckplaetze.begin(), steckplaetze.end(),
                                         [](const core::TModul& modul) { return modul.Start != 0; });
        if (installation->KnotenTyp[size_t(n)] != 0 || modules) nodes.push_back(n);
    }
    return nodes;
}

void MainWindow::GeneratePdf() {
    if (running || !ExportGeladen()) return;
    ui.openFolder->setVisible(false);
    const std::optional<fs::path> output = ChooseOutput();
    if (!output) {
        ui.progressGroup->setVisible(false);
        return;
    }
    if (!templates) {
        ReportError(platform::FromCp1252(captions.FehlerPdf), texts.Get(T::VorlageFehlt));
        return;
    }

    core::DocumentOptions additions = CollectAdditions();
    additions.LsnSpur = debugView != nullptr && debugView->Visible();
    if (earlier) {
        try {
            additions.Aenderungen = std::make_shared<core::Aenderungsnachweis>(
                core::NachweisErstellen(*earlier, *installation, platform::FromQString(exportFile)));
        } catch (const std::exception& e) {
            ReportError(platform::FromCp1252(captions.FehlerPdf), Utf8(e.what()));
            return;
        }
    }
    core::CoverData cover = CollectCover();
    // Measured before the run fills an empty date, as the command line measures it.
    std::vector<std::string> zuLang;
    for (const core::DeckblattUeberlauf& ueberlauf : core::DeckblattUeberlaeufe(*templates, cover))
        zuLang.push_back(core::UeberlaufMeldung(ueberlauf));
    const std::string exportName = platform::ToCp1252(QFileInfo(exportFile).fileName());
    RunProgress observer(RunView{ui.progressGroup, ui.progress, ui.runNode, ui.runWhole}, NodesOfTheRun());
    core::RunOutcome outcome;
    running = true;
    activeRun = &observer;
    UpdateEnabled();
    ui.progress->setValue(0);
    Status(texts.Get(T::MeldungLaeuft));
    {
        WaitCursor wait;
        outcome = core::DocumentRun(*installation, *templates, captions, cover, exportName, *output, observer,
                                    additions);
    }
    activeRun = nullptr;
    running = false;
    ui.progressGroup->setVisible(false);
    UpdateEnabled();
    ui.datum->setText(platform::FromCp1252(cover.Datum)); // the run fills an empty date with today's
    debugView->Refresh(*installation);

    if (outcome.Cancelled) {
        Status(messages::Abgebrochen());
        return;
    }
    if (!outcome.Ok) {
        Status(QString());
        ReportError(platform::FromCp1252(outcome.Message.empty() ? captions.FehlerPdf : outcome.Message),
                    Utf8(outcome.Cause));
        return;
    }
    // A cover text cut on the page is something otherwise than asked for too.
    outcome.Warnungen.insert(outcome.Warnungen.begin(), zuLang.begin(), zuLang.end());
    // Otherwise only on a page of the document, which may not be read before it is handed over.
    if (additions.Aenderungen && !additions.Aenderungen->Ergebnis.GemeinsamerKnoten)
        outcome.Warnungen.insert(outcome.Warnungen.begin(), core::kFremdeAnlage);
    lastOutput = outcome.Output.empty() ? *output : outcome.Output;
    dialogFolders.PdfWritten(lastOutput);
    QString fertig =
        texts.Get(T::MeldungPdfFertig, platform::ShownPath(lastOutput), QString::number(outcome.Pages));
    // Findings, not errors: the document is written; the hints stand on its last pages.
    if (!outcome.Hinweise.empty())
        fertig +=
            messages::StatusZusatz() + messages::HinweiseInDerUebersicht(qsizetype(outcome.Hinweise.size()));
    if (!outcome.Warnungen.empty())
        fertig += messages::StatusZusatz() + messages::Warnungen(int(outcome.Warnungen.size()));
    Status(fertig);
    // What stands in the document otherwise than asked for would not be seen among its pages.
    if (!outcome.Warnungen.empty()) {
        QStringList zeilen;
        for (const std::string& warnung : outcome.Warnungen)
            zeilen << Utf8(warnung);
        dialogs->Tell(this, Dialogs::Level::Warning, texts.Get(T::HinweisTitel),
                      messages::NichtWieVorgesehen(int(outcome.Warnungen.size())),
                      zeilen.join(QLatin1Char('\n')));
    }
    ui.openFolder->setToolTip(platform::ShownPath(lastOutput.parent_path()));
    ui.openFolder->setVisible(true);
    ShowInViewer(lastOutput, true);
}

void MainWindow::CancelRun() {
    if (activeRun) activeRun->RequestCancel();
}

void MainWindow::OpenOutputFolder() {
    if (!lastOutput.empty()) ShowInViewer(lastOutput.parent_path(), false);
}

void MainWindow::ShowInViewer(const fs::path& file, bool isDocument) {
    platform::ViewerOutcome shown;
    {
        WaitCursor wait;
        shown = dialogs->ShowDocument(file);
    }
    if (shown.Ok) return;
    QString cause = Utf8(shown.Cause);
    // The document is there all the same; the installer may open it by hand.
    if (isDocument) cause += QLatin1Char('\n') + messages::PdfGeschrieben(platform::ShownPath(file));
    ReportError(platform::FromCp1252(captions.FehlerAnzeige), cause);
}

} // namespace app
