// "Melderliste exportieren…", "Prüfplan exportieren…" and "Laufkarten-Daten exportieren…": the
// list of every addressed point, its plan for the four inspections, or a row per route card, as a
// CSV file for a spreadsheet, read from the open export as the run reads it, without writing a PDF.
#include "generator/app/main_window.h"
#include "generator/app/window_messages.h"
#include "generator/app/window_text.h"
#include "generator/core/lists/element_list_csv.h"
#include "generator/core/lists/test_plan_csv.h"
#include "generator/core/run/route_cards_export.h"
#include "platform/data_files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <optional>

namespace app {

namespace fs = std::filesystem;

struct MainWindow::ListExport {
    QString Titel;    // of the dialogs
    QString Fehler;   // heading of a failure
    QString Endung;   // "anlage.xml" -> "anlage" + this, beside it
    const char* Name; // in the refusals of the output rule and the status line
    std::function<void(const core::Installation&, const fs::path&)> Schreiben;
};

void MainWindow::ExportList(const ListExport& list) {
    if (running || !ExportGeladen()) return;
    const QFileInfo info(exportFile);
    QString chosen = dialogs->SaveFileName(this, list.Titel, messages::CsvFilter(),
                                           info.dir().filePath(info.completeBaseName() + list.Endung));
    if (chosen.isEmpty()) return;
    if (!chosen.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) chosen += QStringLiteral(".csv");
    const fs::path csv = platform::FromQString(chosen);
    if (const auto refused = OutputRefused(list.Name, csv)) {
        ReportError(list.Fehler, Utf8(*refused));
        return;
    }
    if (platform::IsRegularFile(csv) &&
        !dialogs->Ask(this, list.Titel, messages::FrageErsetzen(chosen), Dialogs::Buttons::YesNo))
        return;
    try {
        list.Schreiben(*installation, csv);
    } catch (const std::exception& e) {
        ReportError(list.Fehler, Utf8(e.what()));
        return;
    }
    Status(messages::ListeGeschrieben(QString::fromUtf8(list.Name), chosen));
}

void MainWindow::ExportElementList() {
    static const ListExport melderliste{messages::MelderlisteExportieren(), messages::MelderlisteFehler(),
                                        QStringLiteral("-melderliste.csv"), messages::kMelderliste,
                                        core::MelderlisteExportieren};
    ExportList(melderliste);
}

void MainWindow::ExportTestPlan() {
    static const ListExport pruefplan{messages::PruefplanExportieren(), messages::PruefplanFehler(),
                                      QStringLiteral("-pruefplan.csv"), messages::kPruefplan,
                                      core::PruefplanExportieren};
    ExportList(pruefplan);
}

void MainWindow::ExportRouteCards() {
    // With an earlier export chosen, the cards its findings touch are marked, as in the PDF.
    const ListExport laufkarten{
        messages::LaufkartenExportieren(), messages::LaufkartenFehler(), QStringLiteral("-laufkarten.csv"),
        messages::kLaufkartenDaten, [this](const core::Installation& inst, const fs::path& csv) {
            std::optional<core::Aenderungsnachweis> nachweis;
            if (earlier)
                nachweis = core::NachweisErstellen(*earlier, inst, platform::FromQString(exportFile));
            core::LaufkartenExportieren(inst, csv, core::LaufkartenStand(inst, CollectCover().Datum),
                                        nachweis ? &*nachweis : nullptr);
        }};
    ExportList(laufkarten);
}

} // namespace app
