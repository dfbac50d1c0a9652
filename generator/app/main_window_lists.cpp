// "Melderliste exportieren…" and "Prüfplan exportieren…": the list of every addressed point, or
// its plan for the four inspections, as a CSV file for a spreadsheet, read from the open export
// as the run reads it, without writing a PDF.
#include "generator/app/main_window.h"
#include "generator/app/window_text.h"
#include "generator/core/lists/element_list_csv.h"
#include "generator/core/lists/test_plan_csv.h"
#include "platform/data_files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace fs = std::filesystem;

struct MainWindow::ListExport {
    QString Titel;    // of the dialogs
    QString Fehler;   // heading of a failure
    QString Endung;   // "anlage.xml" -> "anlage" + this, beside it
    const char* Name; // in the refusals of the output rule and the status line
    void (*Schreiben)(core::Installation&, const fs::path&);
};

void MainWindow::ExportList(const ListExport& list) {
    if (running || !ExportGeladen()) return;
    const QFileInfo info(exportFile);
    QString chosen = dialogs->SaveFileName(this, list.Titel, QStringLiteral("CSV-Datei (*.csv)"),
                                           info.dir().filePath(info.completeBaseName() + list.Endung));
    if (chosen.isEmpty()) return;
    if (!chosen.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) chosen += QStringLiteral(".csv");
    const fs::path csv = platform::FromQString(chosen);
    if (const auto refused = OutputRefused(list.Name, csv)) {
        ReportError(list.Fehler, Utf8(*refused));
        return;
    }
    if (platform::IsRegularFile(csv) &&
        !dialogs->Ask(this, list.Titel, QStringLiteral("%1 ersetzen?").arg(chosen), Dialogs::Buttons::YesNo))
        return;
    try {
        list.Schreiben(*installation, csv);
    } catch (const std::exception& e) {
        ReportError(list.Fehler, Utf8(e.what()));
        return;
    }
    Status(QStringLiteral("%1 geschrieben: %2").arg(QString::fromUtf8(list.Name), chosen));
}

void MainWindow::ExportElementList() {
    static const ListExport melderliste{QStringLiteral("Melderliste exportieren"),
                                        QStringLiteral("Fehler beim Schreiben der Melderliste!"),
                                        QStringLiteral("-melderliste.csv"), "Melderliste",
                                        [](core::Installation& installation, const fs::path& csv) {
                                            core::MelderlisteExportieren(installation, csv);
                                        }};
    ExportList(melderliste);
}

void MainWindow::ExportTestPlan() {
    static const ListExport pruefplan{
        QStringLiteral("Prüfplan exportieren"), QStringLiteral("Fehler beim Schreiben des Prüfplans!"),
        QStringLiteral("-pruefplan.csv"), "Prüfplan", core::PruefplanExportieren};
    ExportList(pruefplan);
}

} // namespace app
