// The window's file commands: opening an export, the project and options files, the logo, and
// quitting, which saves the project file.
#include "generator/app/debug_view.h"
#include "generator/app/main_window.h"
#include "generator/app/window_messages.h"
#include "generator/app/window_text.h"
#include "generator/core/model/export_check.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/pages/cover_page.h"
#include "generator/core/run/document_options.h"
#include "generator/core/run/project_files.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/paths.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <new>

namespace app {

namespace fs = std::filesystem;

void MainWindow::OpenExportDialog() {
    if (running) return;
    const QString start = exportFile.isEmpty() ? platform::ToQString(dialogFolders.ExportStart())
                                               : QFileInfo(exportFile).absolutePath();
    const QString file =
        dialogs->OpenFileName(this, texts.Get(T::DlgOeffnenTitel), texts.Get(T::DlgOeffnenFilter), start);
    if (file.isEmpty()) return;
    OpenExport(file);
}

void MainWindow::ResetToNoExport() {
    DropEarlierExport();
    exportGeladen = false;
    exportFile.clear();
    anlage.clear();
    pdfPreset.clear();
    ui.projekt->clear();
    ui.projekt->setToolTip(texts.Get(T::HintProjekt));
    setWindowTitle(texts.Get(T::Caption));
    UpdateEnabled();
}

bool MainWindow::MayLeaveCover() {
    if (!ExportGeladen() || !CoverChanged()) return true;
    switch (dialogs->AskYesNoCancel(this, texts.Get(T::Caption),
                                    messages::FrageDeckblattSpeichern(QFileInfo(exportFile).fileName()))) {
    case Dialogs::Answer::Yes:
        return SaveCoverData(); // a save that fails keeps the export and what was typed
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

bool MainWindow::OpenExport(const QString& file) {
    if (running) return false;
    // What was typed for the open export is not dropped unasked.
    if (!MayLeaveCover()) return false;
    const QFileInfo info(file);
    const QString name = info.fileName();
    const fs::path path = platform::FromQString(info.absoluteFilePath());

    // Read beside the open export, which stays, with its comparison, until the new one is taken.
    auto read = std::make_unique<core::Installation>();
    read->ProgrammPfad = folders;
    read->Debug = installation->Debug;
    read->Debug.SlotLog.clear();
    read->Debug.ModelDump.clear();
    read->ResetModel();
    const fs::path project = core::ProjektDatei(folders, path);
    core::CoverData cover = CollectCover();
    bool hasProject = false;
    std::string projectAnlage;
    try {
        read->ExportZeilen = platform::TrimmedLines::Load(path);
        hasProject = core::ProjektDateiLesen(project, cover, &projectAnlage);
        core::ExportLesen(*read);
        core::ExportVollstaendigPruefen(read->ExportZeilen, path);
    } catch (const std::exception& e) {
        // Nothing half-read stays open: the commands that need an export are off again.
        *installation = std::move(*read); // the debug view shows how far the reading came
        installation->ResetModel();
        installation->ExportZeilen.clear();
        coverCarriedOver = false;
        ResetToNoExport();
        debugView->Refresh(*installation);
        // Memory that ran out says nothing against the file.
        if (dynamic_cast<const std::bad_alloc*>(&e))
            ReportError(messages::NichtGenugArbeitsspeicher(), Utf8(platform::NotEnoughMemoryToRead(path)));
        else
            ReportError(texts.Get(T::FehlerExport), Utf8(e.what()));
        return false;
    }
    // Any text file named .xml reads without error; without a node it is no export.
    if (read->KnotenAnzahl == 0 &&
        !dialogs->Ask(this, texts.Get(T::DlgOeffnenTitel), messages::KeinKnotenGefunden(name),
                      Dialogs::Buttons::YesNo)) {
        Status(texts.Get(T::MeldungBereit));
        return false;
    }

    // An earlier export belongs to the export it was chosen for.
    DropEarlierExport();
    *installation = std::move(*read);
    setWindowTitle(texts.Get(T::CaptionExport, texts.Get(T::Caption), name));
    // As the command line names it; in the folder the last PDF went to, once there is one.
    const fs::path besideExport = core::DefaultOutputName(path);
    const fs::path pdfFolder = dialogFolders.PdfFolder();
    pdfPreset = platform::ToQString(pdfFolder.empty() ? besideExport : pdfFolder / besideExport.filename());
    exportGeladen = true;
    exportFile = info.absoluteFilePath();
    anlage = core::AnlagenKennung(installation->ExportZeilen, path);
    ui.projekt->clear();
    ui.projekt->setToolTip(texts.Get(T::HintProjekt));
    coverCarriedOver = false;
    if (hasProject) {
        ShowProjectFile(platform::ShownPath(project));
        ShowCover(cover);
        // A project file of the same name saved for another installation is shown, not trusted.
        if (!projectAnlage.empty() && projectAnlage != anlage)
            ui.projekt->setText(messages::AndereAnlage(platform::FromCp1252(projectAnlage)));
    } else if (CoverFieldsFilled()) {
        // Kept, since an installer may want them for a sister export, but never silently.
        coverCarriedOver = true;
        ui.projekt->setText(messages::UebernommeneAngaben());
    }
    coverSaved = CoverFields();
    UpdateEnabled();
    debugView->Refresh(*installation);
    dialogFolders.ExportOpened(path);
    Status(texts.Get(T::MeldungExportGeladen, QString::number(installation->KnotenAnzahl)));
    return true;
}

void MainWindow::ChooseEarlierExportDialog() {
    if (running || !ExportGeladen()) return;
    const QString start = QFileInfo(earlier ? platform::ToQString(earlier->Pfad) : exportFile).absolutePath();
    const QString file = dialogs->OpenFileName(this, messages::VergleichenMitFrueheremExport(),
                                               texts.Get(T::DlgOeffnenFilter), start);
    if (file.isEmpty()) return;
    ChooseEarlierExport(file);
}

bool MainWindow::ChooseEarlierExport(const QString& file) {
    if (running || !ExportGeladen()) return false;
    try {
        earlier = std::make_shared<core::FruehererExport>(
            core::FruehererExportLesen(platform::FromQString(QFileInfo(file).absoluteFilePath())));
    } catch (const std::bad_alloc&) {
        ReportError(messages::NichtGenugArbeitsspeicher(),
                    Utf8(platform::NotEnoughMemoryToRead(platform::FromQString(file))));
        return false;
    } catch (const std::exception& e) {
        ReportError(messages::FruehererExportUnlesbar(), Utf8(e.what()));
        return false;
    }
    ShowEarlierExport();
    Status(messages::VergleichGewaehlt(platform::FromCp1252(earlier->Datei.Name)));
    return true;
}

void MainWindow::DropEarlierExport() {
    earlier.reset();
    ShowEarlierExport();
}

void MainWindow::ShowEarlierExport() {
    ui.earlierExport->setVisible(earlier != nullptr);
    ui.dropEarlierExport->setVisible(earlier != nullptr);
    if (!earlier) {
        ui.earlierExport->clear();
        ui.earlierExport->setToolTip(QString());
        return;
    }
    QString text = messages::VergleichMit(platform::FromCp1252(earlier->Datei.Name));
    text += platform::FromCp1252(earlier->Datei.DatumZusatz());
    ui.earlierExport->setText(text);
    ui.earlierExport->setToolTip(platform::ShownPath(earlier->Pfad));
}

bool MainWindow::SaveCoverData() {
    if (!ExportGeladen()) return true;
    const fs::path project = core::ProjektDatei(folders.ForWriting(), platform::FromQString(exportFile));
    try {
        // A program folder unpacked without its empty Projekte/ must not keep the program open.
        std::error_code ignored;
        fs::create_directories(project.parent_path(), ignored);
        core::ProjektDateiSchreiben(project, CollectCover(), anlage);
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerDeckblatt), Utf8(e.what()));
        return false;
    }
    coverCarriedOver = false;
    coverSaved = CoverFields();
    ShowProjectFile(platform::ShownPath(project));
    Status(texts.Get(T::MeldungDeckblattGespeichert, platform::ShownPath(project)));
    return true;
}

std::array<QString, 5> MainWindow::CoverFields() const {
    return {ui.kunde->text(), ui.anlage->text(), ui.datum->text(), ui.erstellt->text(), ui.geprueft->text()};
}

bool MainWindow::CoverChanged() const {
    return CoverFields() != coverSaved;
}

bool MainWindow::CoverFieldsFilled() const {
    for (const QLineEdit* field : {ui.kunde, ui.anlage, ui.datum, ui.erstellt, ui.geprueft})
        if (!field->text().trimmed().isEmpty()) return true;
    return false;
}

bool MainWindow::SaveCoverAtQuit() {
    if (!ExportGeladen()) return true;
    const fs::path project = core::ProjektDatei(folders.ForWriting(), platform::FromQString(exportFile));
    // The previous export's customer must not become this export's without a word.
    if (coverCarriedOver && !platform::IsRegularFile(project) &&
        !dialogs->Ask(this, texts.Get(T::FrageBeendenTitel),
                      messages::FrageUebernommeneSpeichern(platform::ShownPath(project)),
                      Dialogs::Buttons::YesNo))
        return true;
    // Rewriting what is on disk unchanged would undo what another window saved meanwhile.
    if (!coverCarriedOver && !CoverChanged()) return true;
    if (SaveCoverData()) return true;
    return dialogs->Ask(this, texts.Get(T::FrageBeendenTitel), messages::FrageOhneSpeichernBeenden(),
                        Dialogs::Buttons::YesNo);
}

void MainWindow::SaveOptions() {
    if (!dialogs->Ask(this, texts.Get(T::FrageOptionenTitel), texts.Get(T::FrageOptionen),
                      Dialogs::Buttons::OkCancel))
        return;
    try {
        core::OptionenSchreiben(folders, CollectCover());
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerOptionen), Utf8(e.what()));
        return;
    }
    Status(texts.Get(T::MeldungOptionenGespeichert));
}

void MainWindow::SaveAdditions() {
    try {
        core::WriteDocumentOptions(folders, CollectAdditions());
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerOptionen), Utf8(e.what()));
    }
}

core::DocumentOptions MainWindow::CollectAdditions() const {
    return ui.CheckedAdditions();
}

void MainWindow::LoadLogo() {
    const QString start = platform::ToQString(platform::DataFilePath(folders, "Velm"));
    const QString file =
        dialogs->OpenFileName(this, texts.Get(T::DlgLogoTitel), texts.Get(T::DlgLogoFilter), start);
    if (file.isEmpty()) return;
    try {
        logo = core::LogoLaden(platform::FromQString(file));
        logoFile = platform::FromQString(file);
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerLogo), Utf8(e.what()));
        return;
    }
    ShowLogo();
    Status(texts.Get(T::MeldungLogoGeladen, file));
}

void MainWindow::FillToday() {
    // The very form the run puts into an empty date field, so both read alike on the cover.
    ui.datum->setText(platform::FromCp1252(core::HeutigesDatum()));
}

bool MainWindow::ConfirmQuit() {
    if (running) {
        Status(texts.Get(T::FehlerLaeuft));
        return false;
    }
    // "Nein" by default: Ctrl+X is Cut elsewhere, and an Enter typed after it must not quit.
    if (!dialogs->Ask(this, texts.Get(T::FrageBeendenTitel), texts.Get(T::FrageBeenden),
                      Dialogs::Buttons::YesNoDefaultNo))
        return false;
    return SaveCoverAtQuit();
}

void MainWindow::Quit() {
    if (!ConfirmQuit()) return;
    quitConfirmed = true;
    close();
}

void MainWindow::OpenArguments(const QStringList& arguments) {
    if (!arguments.isEmpty() && !arguments.first().isEmpty()) OpenExport(arguments.first());
}

bool MainWindow::OpenDropped(const QMimeData& data) {
    const auto urls = data.urls();
    if (running || urls.size() != 1 || !urls.first().isLocalFile()) return false;
    const QString file = urls.first().toLocalFile();
    if (!file.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)) {
        Status(texts.Get(T::FehlerDrop));
        return false;
    }
    return OpenExport(file);
}

} // namespace app
