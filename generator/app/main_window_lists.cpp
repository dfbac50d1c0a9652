// "Melderliste exportieren…": the list of every addressed point as a CSV file for a spreadsheet,
// read from the open export as the run reads it, without writing a PDF.
#include "generator/app/main_window.h"
#include "generator/app/window_text.h"
#include "generator/core/lists/element_list_csv.h"
#include "platform/data_files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace fs = std::filesystem;

namespace {

const QString kTitel = QStringLiteral("Melderliste exportieren");
const QString kFehler = QStringLiteral("Fehler beim Schreiben der Melderliste!");

// "anlage.xml" -> "anlage-melderliste.csv" beside it.
QString Vorschlag(const QString& exportFile) {
    const QFileInfo info(exportFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-melderliste.csv"));
}

} // namespace

void MainWindow::ExportElementList() {
    if (running || !ExportGeladen()) return;
    QString chosen =
        dialogs->SaveFileName(this, kTitel, QStringLiteral("CSV-Datei (*.csv)"), Vorschlag(exportFile));
    if (chosen.isEmpty()) return;
    if (!chosen.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) chosen += QStringLiteral(".csv");
    const fs::path csv = platform::FromQString(chosen);
    if (const auto refused = OutputRefused("Melderliste", csv)) {
        ReportError(kFehler, Utf8(*refused));
        return;
    }
    if (platform::IsRegularFile(csv) &&
        !dialogs->Ask(this, kTitel, QStringLiteral("%1 ersetzen?").arg(chosen), Dialogs::Buttons::YesNo))
        return;
    try {
        core::MelderlisteExportieren(*installation, csv);
    } catch (const std::exception& e) {
        ReportError(kFehler, Utf8(e.what()));
        return;
    }
    Status(QStringLiteral("Melderliste geschrieben: %1").arg(chosen));
}

} // namespace app
