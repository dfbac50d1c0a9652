/*
 * Turns the arguments of velmora-cli into an Options value and writes the usage and help texts.
 * ParseCommandLine goes through the arguments once, then checks what depends on several of them,
 * and reports a refusal by throwing UsageError, which main answers with the usage text and status
 * 2. The document's additions come from core::Additions() in the parser and in both texts, so a
 * row there needs no change here. Valued options and plain flags are listed by hand in the parser
 * and in the texts, and these must be kept in step.
 */
#include "command_line.h"

#include "generator/core/run/additions.h"

#include <algorithm>
#include <map>

namespace cli {

namespace {
std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}
} // namespace

std::string UsageText() {
    constexpr const char* kEinzug = "                   ";
    std::string text = "Aufruf: velmora-cli EXPORT.xml [-o AUSGABE.pdf] [--program-dir ORDNER]\n";
    text += kEinzug;
    text += "[--customer T] [--installation T] [--date T] [--author T] [--checker T]\n";
    text += kEinzug;
    text += "[--heading1 T] [--heading2 T] [--logo DATEI.bmp] [--show] [--quiet] [--debug]\n";
    // The additions' own line, wrapped before it runs past the others.
    std::string line = kEinzug;
    // The break comes before an item that would take the line past 100 bytes: at 90, an item of 9
    // still fits with its space, one of 10 starts a new line. An item too long for any line stands
    // alone, without an empty line before it.
    const auto add = [&](const std::string& item) {
        if (line.size() > std::string(kEinzug).size() && line.size() + 1 + item.size() > 100) {
            text += line + "\n";
            line = kEinzug;
        }
        if (line.size() > std::string(kEinzug).size()) line += ' ';
        line += item;
    };
    for (const core::Addition& a : core::Additions())
        add(std::string("[") + a.Option + "]");
    add("[--csv DATEI.csv]");
    add("[--test-plan-csv DATEI.csv]");
    add("[--route-cards-csv DATEI.csv]");
    add("[--extended]");
    // The last line is still pending here, since add hands over a line only when the next item
    // overflows it.
    text += line + "\n";
    text += kEinzug;
    text += "[--compare FRUEHER.xml] [--changes DATEI.csv] [--version]\n";
    return text;
}

std::string AdditionsHelpText() {
    // Option and text in two columns; an option as wide as the first column gets a space.
    const auto row = [](const std::string& option, const char* help) {
        std::string line = "  " + option;
        // "--extended" has 10 characters and gets 6 spaces, so its help starts after 18 columns,
        // where the hand-aligned texts below continue.
        line.append(option.size() < 16 ? 16 - option.size() : 1, ' ');
        return line + help + "\n";
    };
    std::string text = "\nZusätze zum Dokument (ohne sie bleibt es, wie es vorgesehen ist):\n";
    for (const core::Addition& a : core::Additions())
        text += row(a.Option, a.Help);
    text += row("--extended", "alle Zusätze zugleich");
    text += "  --csv DATEI.csv die Melderliste als CSV-Datei (UTF-8, \";\"); allein ohne PDF, mit -o oder\n"
            "                  einem Zusatz neben dem PDF\n"
            "  --compare DATEI Änderungsnachweis gegenüber einem früheren Export der Anlage, nach dem\n"
            "                  Deckblatt\n"
            "  --changes DATEI die Änderungen als CSV-Datei (braucht --compare); allein ohne PDF, mit -o\n"
            "                  oder einem Zusatz neben dem PDF\n"
            "  --test-plan-csv DATEI.csv\n"
            "                  der Prüfplan als CSV-Datei (wie --csv, dazu die Spalte Quartal); allein\n"
            "                  ohne PDF, mit -o oder einem Zusatz neben dem PDF\n"
            "  --route-cards-csv DATEI.csv\n"
            "                  die Daten der Laufkarten als CSV-Datei, eine Zeile je Karte; allein ohne\n"
            "                  PDF, mit -o oder einem Zusatz neben dem PDF\n";
    return text;
}

Options ParseCommandLine(const QStringList& arguments) {
    Options options;
    // Member pointers let one branch store every valued option. The optional keeps "not given"
    // apart from "given empty".
    const std::map<QString, std::optional<QString> Options::*> valued = {
        {"-o", &Options::Output},
        {"--program-dir", &Options::ProgramDir},
        {"--customer", &Options::Customer},
        {"--installation", &Options::Installation},
        {"--date", &Options::Date},
        {"--author", &Options::Author},
        {"--checker", &Options::Checker},
        {"--heading1", &Options::Heading1},
        {"--heading2", &Options::Heading2},
        {"--logo", &Options::Logo},
        {"--csv", &Options::Csv},
        {"--compare", &Options::Compare},
        {"--changes", &Options::Changes},
        {"--test-plan-csv", &Options::TestPlanCsv},
        {"--route-cards-csv", &Options::RouteCardsCsv},
    };
    const std::map<QString, bool Options::*> flags = {
        {"--show", &Options::Show},       {"--quiet", &Options::Quiet}, {"--debug", &Options::Debug},
        {"--help", &Options::Help},       {"-h", &Options::Help},       {"--extended", &Options::Extended},
        {"--version", &Options::Version},
    };
    bool onlyFiles = false;
    bool haveExport = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!onlyFiles && arg == "--") {
            onlyFiles = true;
            continue;
        }
        // A lone "-" counts as a file name, as does everything after "--".
        if (!onlyFiles && arg.startsWith('-') && arg.size() > 1) {
            if (auto v = valued.find(arg); v != valued.end()) {
                if (i + 1 >= arguments.size())
                    throw UsageError("Option " + Utf8(arg) + " erwartet einen Wert");
                // The next argument is taken whatever it looks like: "--customer --show" makes
                // "--show" the customer. A repeated valued option is refused even if its first
                // value was empty; repeated flags do no harm.
                if (options.*(v->second)) throw UsageError("Option " + Utf8(arg) + " ist doppelt angegeben");
                options.*(v->second) = arguments[++i];
                continue;
            }
            if (auto f = flags.find(arg); f != flags.end()) {
                options.*(f->second) = true;
                continue;
            }
            if (auto a =
                    std::find_if(core::Additions().begin(), core::Additions().end(),
                                 [&](const core::Addition& a) { return arg == QLatin1String(a.Option); });
                a != core::Additions().end()) {
                a->Set(options.Additions, true);
                continue;
            }
            throw UsageError("Unbekannte Option: " + Utf8(arg));
        }
        // haveExport is kept apart from the name, so an empty argument also counts as the one
        // export and is refused after the loop.
        if (haveExport) throw UsageError("Mehr als eine Exportdatei angegeben: " + Utf8(arg));
        options.Export = arg;
        haveExport = true;
    }
    // Done after the loop, so the position of --extended does not matter.
    if (options.Extended)
        for (const core::Addition& a : core::Additions())
            a.Set(options.Additions, true);
    // Help and version need no export, but an unknown option beside them has already thrown.
    if (options.Help || options.Version) return options;
    if (!haveExport || options.Export.isEmpty()) throw UsageError("Keine Exportdatei angegeben");
    // Empty cover texts pass on purpose: they blank the stored ones. Empty names of the other CSV
    // lists are refused in Run.
    if (options.Output && options.Output->isEmpty()) throw UsageError("Option -o erwartet einen Dateinamen");
    if (options.Compare && options.Compare->isEmpty())
        throw UsageError("Option --compare erwartet den früheren Export");
    if (options.Changes && options.Changes->isEmpty())
        throw UsageError("Option --changes erwartet einen Dateinamen");
    // ChangeRows in main.cpp dereferences the comparison unchecked and relies on this refusal.
    if (options.Changes && !options.Compare)
        throw UsageError("Option --changes braucht --compare FRUEHER.xml: ohne früheren Export gibt es keine "
                         "Änderungen");
    return options;
}

} // namespace cli
