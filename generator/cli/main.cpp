// velmora-cli: the documentation of an export as a PDF, without a window.
// Exit status 0 on success, 1 when the document run fails, 2 for a wrong command line or an
// export that cannot be read. Messages go to standard error, --debug output to standard output.
#include "command_line.h"

#include "generator/core/changes/change_csv.h"
#include "generator/core/changes/change_record.h"
#include "generator/core/lists/element_list_csv.h"
#include "generator/core/lists/test_plan_csv.h"
#include "generator/core/model/export_check.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/pages/cover_page.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/run/additions.h"
#include "generator/core/run/document_run.h"
#include "generator/core/run/output_target.h"
#include "generator/core/run/project_files.h"
#include "generator/core/run/route_cards_export.h"
#include "pdf/source_date_epoch.h"
#include "platform/cp1252.h"
#include "platform/data_folders.h"
#include "platform/errors.h"
#include "platform/interrupts.h"
#include "platform/paths.h"
#include "platform/printable.h"
#include "platform/shipped_fonts.h"
#include "platform/terminal.h"
#include "platform/viewer.h"

#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace cli {
namespace {

constexpr int kOk = 0;
constexpr int kRunFailed = 1;
constexpr int kBadInput = 2;

namespace fs = std::filesystem;

// Messages quote input (labels, file names): its control characters are shown, not obeyed.
void Error(const std::string& utf8) {
    std::cerr << "velmora-cli: " << platform::PrintableLines(utf8) << '\n';
}

void RunFailed(const std::string& cause) {
    std::cerr << platform::Cp1252ToUtf8(core::Captions().FehlerPdf) << '\n'
              << platform::PrintableLines(cause) << '\n';
}

void OutOfMemory(const fs::path& file) {
    Error(platform::NotEnoughMemoryToRead(file));
}

// The cover prints Windows-1252; a character it cannot hold becomes "?", which the user is told
// here rather than finding it on paper.
void CoverText(const std::optional<QString>& value, const char* option, std::string& field) {
    if (!value) return;
    field = platform::ToCp1252(*value);
    if (platform::FromCp1252(field) != *value)
        Error(std::string(option) + ": Zeichen außerhalb von Windows-1252 werden als \"?\" gedruckt");
}

// Progress on standard error while it is a terminal: one line, rewritten in place.
class TerminalProgress : public core::RunObserver {
public:
    TerminalProgress(bool enabled, int knotenAnzahl) : enabled(enabled), knotenAnzahl(knotenAnzahl) {}
    ~TerminalProgress() override { Finish(); }
    void CoverPrinted() override { Show(); }
    void NodeStarted(int n) override {
        // The run looks at every node of the table; past the export's last one nothing is left.
        if (n > knotenAnzahl) {
            enabled = false;
            return;
        }
        node = n;
        position = 0;
        Show();
    }
    void Progress(int p) override {
        if (p == position) return;
        position = p;
        Show();
    }
    void Finish() {
        if (shown) std::cerr << '\n' << std::flush;
        shown = false;
    }

private:
    void Show() {
        if (!enabled) return;
        constexpr int width = 20;
        const int filled = position * width / 100;
        std::string bar(size_t(filled), '#');
        bar.append(size_t(width - filled), '-');
        std::fprintf(stderr, "\rPDF erzeugen: Knoten %2d/%d [%s] %3d%%", node < 0 ? 0 : node, knotenAnzahl,
                     bar.c_str(), position);
        std::fflush(stderr);
        shown = true;
    }

    bool enabled;
    int knotenAnzahl;
    bool shown = false;
    int node = -1;
    int position = 0;
};

// A cover text the cover cannot show whole is printed cut; the user learns it here, with how
// much fits, rather than on paper.
void WarnAboutCoverOverflows(const core::PageTemplates& templates, const core::CoverData& cover) {
    for (const auto& ueberlauf : core::DeckblattUeberlaeufe(templates, cover))
        Error(core::UeberlaufMeldung(ueberlauf));
}

void PrintMemo(const platform::LineList& memo) {
    for (const auto& line : memo)
        std::cout << platform::Cp1252ToUtf8(line) << '\n';
}

void PrintDebug(const core::Installation& installation, bool withLsn) {
    PrintMemo(installation.Debug.SlotLog);
    PrintMemo(installation.Debug.ModelDump);
    if (withLsn) PrintMemo(installation.Debug.LsnTrace);
    std::cout << std::flush;
}

// What the list files of a run are made from.
struct ListSources {
    core::Installation& installation;
    const core::Aenderungsnachweis* changes; // with --compare
    const core::CoverData& cover;
};

// The long lists hand on each row as it is made, so that no list file is held whole.
void MelderlisteRows(const ListSources& sources, platform::CsvWriter& csv) {
    core::MelderlisteZeilen(sources.installation, csv);
}

void TestPlanRows(const ListSources& sources, platform::CsvWriter& csv) {
    core::PruefplanZeilen(sources.installation, csv);
}

void ChangeRows(const ListSources& sources, platform::CsvWriter& csv) {
    for (const platform::CsvRow& row : core::AenderungsTabelle(sources.changes->Ergebnis))
        csv.Row(row);
}

void RouteCardRows(const ListSources& sources, platform::CsvWriter& csv) {
    for (const platform::CsvRow& row : core::LaufkartenZeilen(
             sources.installation, core::LaufkartenStand(sources.installation, sources.cover.Datum),
             sources.changes))
        csv.Row(row);
}

// The CSV files written beside the PDF, or alone. A new list joins with one line here: its
// option, its name in messages (a feminine noun), the heading of its failure, its rows and, where
// the message counts them, what its rows are called.
struct ListOutput {
    const char* Flag;
    std::optional<QString> Options::*Option;
    const char* Name;
    const char* Failure;
    void (*Rows)(const ListSources&, platform::CsvWriter&);
    const char* One = nullptr;
    const char* Many = nullptr;
};

const ListOutput kListOutputs[] = {
    {"--csv", &Options::Csv, "Melderliste (--csv)", "Fehler beim Schreiben der Melderliste!",
     MelderlisteRows},
    {"--changes", &Options::Changes, "Änderungsliste (--changes)", "Fehler beim Schreiben der Änderungen!",
     ChangeRows, "Änderung", "Änderungen"},
    {"--route-cards-csv", &Options::RouteCardsCsv, "Laufkartenliste (--route-cards-csv)",
     "Fehler beim Schreiben der Laufkarten-Daten!", RouteCardRows, "Laufkarte", "Laufkarten"},
    {"--test-plan-csv", &Options::TestPlanCsv, "Prüfplanliste (--test-plan-csv)",
     "Fehler beim Schreiben des Prüfplans!", TestPlanRows},
};

// A list file asked for, with its save once the run's files are opened.
struct ListFile {
    const ListOutput* kind;
    fs::path path;
    platform::AtomicFile* save = nullptr;
    size_t rows = 0;
};

void FileFailed(const char* heading, const std::string& cause) {
    std::cerr << heading << '\n' << platform::PrintableLines(cause) << '\n';
}

int Run(const Options& options) {
    core::Installation installation;
    const fs::path programDir =
        options.ProgramDir ? platform::FromQString(*options.ProgramDir) : platform::ExecutableDir();
    const fs::path exportFile = platform::FromQString(options.Export);
    std::error_code ec;
    if (options.ProgramDir && !fs::is_directory(programDir, ec)) {
        Error("Programmordner nicht gefunden: " + platform::DisplayPath(programDir));
        return kBadInput;
    }
    // The data an installed program's user edited with the windows; read only, nothing made.
    installation.ProgrammPfad = platform::DataFoldersOf(programDir);

    try {
        pdf::SourceDateEpoch();
    } catch (const pdf::MalformedSourceDateEpoch& e) {
        Error(e.what());
        return kBadInput;
    }

    const fs::path output = core::OutputFor(
        exportFile, options.Output ? std::optional(platform::FromQString(*options.Output)) : std::nullopt);
    std::vector<ListFile> lists;
    for (const ListOutput& kind : kListOutputs) {
        const auto& chosen = options.*(kind.Option);
        if (!chosen) continue;
        // An empty name is no file; found out only at the end, it would fail a finished run.
        if (chosen->isEmpty()) {
            Error(std::string("Option ") + kind.Flag + " erwartet einen Dateinamen");
            return kBadInput;
        }
        lists.push_back({&kind, platform::FromQString(*chosen)});
    }
    // A list option on its own asks for its CSV file only; an output or an addition to the pages
    // asks for the PDF as well.
    const bool pdf = lists.empty() || options.Output || core::AnyAddition(options.Additions);

    // Every output against every input and against each other, before anything is read or written.
    std::vector<core::OutputTarget> targets;
    if (pdf) targets.push_back({"PDF-Ausgabe", output});
    for (const ListFile& list : lists)
        targets.push_back({list.kind->Name, list.path});
    std::vector<core::RunInput> inputs = {{"die Exportdatei", exportFile}};
    if (options.Compare) inputs.push_back({"der frühere Export", platform::FromQString(*options.Compare)});
    if (options.Logo) inputs.push_back({"das Logo", platform::FromQString(*options.Logo)});
    if (const auto refused = core::OutputsCollide(targets, inputs)) {
        Error(*refused);
        return kBadInput;
    }

    try {
        installation.ExportZeilen = platform::TrimmedLines::Load(exportFile);
        installation.ResetModel();
        core::ExportLesen(installation);
        core::ExportPruefen(installation, exportFile);
    } catch (const std::bad_alloc&) {
        // A good file too big for the memory left is no wrong input: the run could not be made.
        installation.ExportZeilen = {};
        OutOfMemory(exportFile);
        return kRunFailed;
    } catch (const std::exception& e) {
        if (options.Debug) PrintDebug(installation, false);
        Error(std::string("Export nicht lesbar: ") + e.what());
        return kBadInput;
    }

    std::shared_ptr<const core::Aenderungsnachweis> changes;
    if (options.Compare) {
        core::FruehererExport earlier;
        try {
            earlier = core::FruehererExportLesen(platform::FromQString(*options.Compare));
        } catch (const std::bad_alloc&) {
            OutOfMemory(platform::FromQString(*options.Compare));
            return kRunFailed;
        } catch (const std::exception& e) {
            Error(std::string("Früherer Export nicht lesbar: ") + e.what());
            return kBadInput;
        }
        try {
            changes = std::make_shared<core::Aenderungsnachweis>(
                core::NachweisErstellen(earlier, installation, exportFile));
        } catch (const std::exception& e) {
            Error(std::string("Fehler beim Vergleich der Exporte: ") + e.what());
            return kRunFailed;
        }
        if (!changes->Ergebnis.GemeinsamerKnoten) Error(std::string("Warnung: ") + core::kFremdeAnlage);
    }

    // The program folder's logo and project file are part of the run: a broken one fails it, as a
    // broken picture of the folder would; a logo named on the command line is a wrong argument.
    core::CoverData cover;
    try {
        try {
            core::OptionenLesen(installation.ProgrammPfad, cover);
        } catch (const platform::PictureError&) {
            // A logo given on the command line replaces the folder's, which then need not load.
            if (!options.Logo) throw;
        }
        core::ProjektDateiLesen(core::ProjektDatei(installation.ProgrammPfad, exportFile), cover);
    } catch (const std::exception& e) {
        RunFailed(e.what());
        return kRunFailed;
    }
    try {
        if (options.Logo) {
            cover.LogoDatei = platform::FromQString(*options.Logo);
            cover.Logo = core::LogoLaden(cover.LogoDatei);
        }
    } catch (const std::exception& e) {
        Error(e.what());
        return kBadInput;
    }
    CoverText(options.Customer, "--customer", cover.Kundenname);
    CoverText(options.Installation, "--installation", cover.Anlagenname);
    CoverText(options.Date, "--date", cover.Datum);
    CoverText(options.Author, "--author", cover.Erstellt);
    CoverText(options.Checker, "--checker", cover.Geprueft);
    CoverText(options.Heading1, "--heading1", cover.Ueberschrift1);
    CoverText(options.Heading2, "--heading2", cover.Ueberschrift2);

    const std::string exportName = platform::ToCp1252(platform::ToQString(exportFile.filename()));

    // Every file of the run opened before the run: a target that cannot be written stops it before
    // anything is drawn, and none replaces its earlier version until all are written.
    core::StagedOutputs staged;
    platform::AtomicFile* pdfFile = nullptr;
    try {
        if (pdf) pdfFile = &staged.Open(output);
    } catch (const std::exception& e) {
        RunFailed(e.what());
        return kRunFailed;
    }
    for (ListFile& list : lists) {
        try {
            list.save = &staged.Open(list.path);
        } catch (const std::exception& e) {
            FileFailed(list.kind->Failure, e.what());
            return kRunFailed;
        }
    }

    core::RunOutcome outcome;
    if (pdf) {
        core::PageTemplates templates(installation.ProgrammPfad);
        WarnAboutCoverOverflows(templates, cover);
        core::Captions captions;
        TerminalProgress progress(!options.Quiet && platform::StandardErrorIsTerminal(),
                                  installation.KnotenAnzahl);
        core::DocumentOptions additions = options.Additions;
        additions.Aenderungen = changes;
        additions.LsnSpur = options.Debug;
        // Only the list files read the export again after the run.
        additions.ExportLoslassen = lists.empty();
        outcome = core::DocumentRun(installation, templates, captions, cover, exportName, *pdfFile, progress,
                                    additions);
        progress.Finish();
    }
    if (options.Debug) PrintDebug(installation, pdf);
    if (pdf && !outcome.Ok) {
        std::cerr << platform::Cp1252ToUtf8(outcome.Message) << '\n'
                  << platform::PrintableLines(outcome.Cause) << '\n';
        return kRunFailed;
    }
    const ListSources sources{installation, changes.get(), cover};
    for (ListFile& list : lists) {
        try {
            platform::CsvWriter csv([&list](std::string_view bytes) { list.save->Write(bytes); });
            list.kind->Rows(sources, csv);
            list.rows = csv.Rows() == 0 ? 0 : csv.Rows() - 1; // the heading is no row of the list
        } catch (const std::exception& e) {
            FileFailed(list.kind->Failure, e.what());
            return kRunFailed;
        }
    }
    try {
        staged.Commit();
    } catch (const std::exception& e) {
        FileFailed("Fehler beim Schreiben der Ausgaben!", e.what());
        return kRunFailed;
    }

    if (pdf) {
        for (const std::string& warning : outcome.Warnungen)
            Error("Warnung: " + warning);
        if (!options.Quiet)
            std::cerr << "Geschrieben: " << platform::DisplayPath(outcome.Output) << " (" << outcome.Pages
                      << (outcome.Pages == 1 ? " Seite)\n" : " Seiten)\n");
        if (!options.Quiet) {
            try {
                outcome.Hinweise.ForEach([](std::string_view hinweis) {
                    std::cerr << "Hinweis: " << platform::Printable(platform::Cp1252ToUtf8(hinweis)) << '\n';
                });
            } catch (const std::exception& e) {
                // The document is written; what could not be told is told as missing.
                Error(e.what());
                return kRunFailed;
            }
        }
    }
    if (!options.Quiet)
        for (const ListFile& list : lists) {
            std::cerr << "Geschrieben: " << platform::DisplayPath(list.path);
            if (list.kind->One)
                std::cerr << " (" << list.rows << ' ' << (list.rows == 1 ? list.kind->One : list.kind->Many)
                          << ')';
            std::cerr << '\n';
        }
    if (pdf && options.Show) {
        // The document is written all the same, so the run succeeded: the status stays 0.
        const auto shown = platform::OpenInViewer(outcome.Output);
        if (!shown.Ok)
            std::cerr << platform::Cp1252ToUtf8(core::Captions().FehlerAnzeige) << '\n'
                      << shown.Cause << '\n'
                      << "Die PDF-Datei wurde geschrieben: " << platform::DisplayPath(outcome.Output) << '\n';
    }
    return kOk;
}

// A run without a window needs no display: a stale forwarded DISPLAY or a CI runner without an X
// server would otherwise end the program before it starts. Only --show wants the desktop, for its
// viewer; when the desktop cannot be reached it falls back to offscreen, and then the viewer step
// alone fails with its own message.
void ChoosePlatform(bool show) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!show) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty())
        platforms = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb";
    if (!platforms.split(';').contains("offscreen")) platforms += ";offscreen";
    qputenv("QT_QPA_PLATFORM", platforms);
#else
    (void)show;
#endif
}

// A platform that could not connect was followed by the next: its complaint is no failure; the
// offscreen platform's note that it has no viewer comes before the viewer message says so.
bool FallbackNote(const QString& message) {
    return message.contains("could not connect to display") ||
           message.startsWith("Could not load the Qt platform plugin") ||
           message.startsWith("Failed to create wl_display") ||
           message.startsWith("SetProcessDpiAwarenessContext") || // Windows' plugin, of a display
           message.startsWith("This plugin does not support QPlatformServices"); // our viewer message follows
}

// Qt's note that it picked a runtime folder itself says nothing to the user of a command line.
void QuietQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtWarningMsg && message.startsWith("QStandardPaths:")) || FallbackNote(message)) return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

// Standard output that cannot take what was written (a full disk, a closed pipe) is a failure:
// a script must not take a cut-off --debug listing for the whole.
bool StandardOutputWritten() {
    std::cout.flush();
    if (std::cout) return true;
    std::cerr << "velmora-cli: Fehler beim Schreiben der Standardausgabe\n";
    return false;
}

} // namespace
} // namespace cli

int main(int argc, char** argv) {
    // An interrupt during the save removes its temporary file before the program ends.
    platform::InstallInterruptHandlers();
    platform::UseBinaryStandardStreams();
    // Our own arguments are taken before Qt sees argv, so a value such as "-title" stays ours.
    // As the system gives them: a file name that is no UTF-8 must name the same file to us.
    const QStringList arguments = platform::ProgramArguments(argc, argv);
    cli::Options options;
    try {
        options = cli::ParseCommandLine(arguments);
    } catch (const cli::UsageError& e) {
        cli::Error(e.what());
        std::cerr << cli::UsageText();
        return cli::kBadInput;
    }
    if (options.Help) {
        std::cout << cli::UsageText() << cli::AdditionsHelpText();
        return cli::StandardOutputWritten() ? cli::kOk : cli::kRunFailed;
    }
    if (options.Version) {
        std::cout << "velmora-cli " VELMORA_VERSION "\n";
        return cli::StandardOutputWritten() ? cli::kOk : cli::kRunFailed;
    }
    cli::ChoosePlatform(options.Show);
    platform::ChooseFontEngine();
    qInstallMessageHandler(cli::QuietQtNotes);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    platform::LoadShippedFonts(platform::ExecutableDir());
    const int status = cli::Run(options);
    const bool written = cli::StandardOutputWritten();
    return written || status != cli::kOk ? status : cli::kRunFailed;
}
