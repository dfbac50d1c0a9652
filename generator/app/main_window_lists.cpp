// "Melderliste exportieren…" and "Laufkarten-Daten exportieren…": the list of every addressed
// point, or a row per route card, as a CSV file for a spreadsheet, read from the open export as
// the run reads it, without writing a PDF.
#include "generator/app/main_window.h"
#include "generator/app/window_text.h"
#include "generator/core/changes/change_record.h"
#include "generator/core/lists/element_list_csv.h"
#include "generator/core/run/route_cards_export.h"
#include "platform/data_files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace fs = std::filesystem;

namespace {

// "anlage.xml" -> "anlage-melderliste.csv" beside it.
QString Vorschlag(const QString& exportFile, const QString& endung) {
    const QFileInfo info(exportFile);
    return info.dir().filePath(info.completeBaseName() + endung);
}

} // namespace

void MainWindow::ExportCsv(const CsvExport& art) {
    if (running || !ExportGeladen()) return;
    QString chosen = dialogs->SaveFileName(this, art.Titel, QStringLiteral("CSV-Datei (*.csv)"),
                                           Vorschlag(exportFile, art.Endung));
    if (chosen.isEmpty()) return;
    if (!chosen.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) chosen += QStringLiteral(".csv");
    const fs::path csv = platform::FromQString(chosen);
    if (const auto refused = OutputRefused(art.Name, csv)) {
        ReportError(art.Fehler, Utf8(*refused));
        return;
    }
    if (platform::IsRegularFile(csv) &&
        !dialogs->Ask(this, art.Titel, QStringLiteral("%1 ersetzen?").arg(chosen), Dialogs::Buttons::YesNo))
        return;
    try {
        art.Schreiben(csv);
    } catch (const std::exception& e) {
        ReportError(art.Fehler, Utf8(e.what()));
        return;
    }
    Status(art.Geschrieben.arg(chosen));
}

void MainWindow::ExportElementList() {
    ExportCsv({QStringLiteral("Melderliste exportieren"),
               QStringLiteral("Fehler beim Schreiben der Melderliste!"), QStringLiteral("-melderliste.csv"),
               "Melderliste", QStringLiteral("Melderliste geschrieben: %1"),
               [&](const fs::path& csv) { core::MelderlisteExportieren(*installation, csv); }});
}

void MainWindow::ExportRouteCards() {
    ExportCsv(
        {QStringLiteral("Laufkarten-Daten exportieren"),
         QStringLiteral("Fehler beim Schreiben der Laufkarten-Daten!"), QStringLiteral("-laufkarten.csv"),
         "Laufkartenliste", QStringLiteral("Laufkarten-Daten geschrieben: %1"), [&](const fs::path& csv) {
             // With an earlier export chosen, the cards its findings touch are marked, as in the PDF.
             std::optional<core::Aenderungsnachweis> nachweis;
             if (earlier)
                 nachweis =
                     core::NachweisErstellen(*earlier, *installation, platform::FromQString(exportFile));
             core::LaufkartenExportieren(*installation, csv,
                                         core::LaufkartenStand(*installation, CollectCover().Datum),
                                         nachweis ? &*nachweis : nullptr);
         }});
}

} // namespace app
