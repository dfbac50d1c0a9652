#include "command_line.h"

#include <map>

namespace cli {

namespace {
std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}
} // namespace

const char* UsageText() {
    return "Aufruf: velmora-cli EXPORT.xml [-o AUSGABE.pdf] [--program-dir ORDNER]\n"
           "                   [--customer T] [--installation T] [--date T] [--author T] [--checker T]\n"
           "                   [--heading1 T] [--heading2 T] [--logo DATEI.bmp] [--show] [--quiet] "
           "[--debug]\n"
           "                   [--vector] [--element-list] [--bookmarks] [--test-plan] [--csv DATEI.csv] "
           "[--extended]\n"
           "                   [--compare FRUEHER.xml] [--changes DATEI.csv] [--version]\n";
}

const char* AdditionsHelpText() {
    return "\nZusätze zum Dokument (ohne sie bleibt es, wie es vorgesehen ist):\n"
           "  --vector        Busbilder als Vektorgrafik: druckscharf, Texte durchsuchbar, kleinere Datei\n"
           "  --element-list  Melderliste und Meldergruppenübersicht als Seiten am Ende\n"
           "  --bookmarks     Lesezeichen im PDF: Deckblatt, Anlagenverbund, Knoten mit ihren Seiten, "
           "Listen\n"
           "  --test-plan     Prüfplan für die vier Inspektionen im Jahr (jede Meldergruppe ganz in einem\n"
           "                  Quartal) nach den Listen, und weitere Hinweise in der Meldergruppenübersicht\n"
           "  --extended      alle Zusätze zugleich\n"
           "  --csv DATEI.csv die Melderliste als CSV-Datei (UTF-8, \";\"); allein ohne PDF, mit -o oder\n"
           "                  einem Zusatz neben dem PDF\n"
           "  --compare DATEI Änderungsnachweis gegenüber einem früheren Export der Anlage, nach dem\n"
           "                  Deckblatt\n"
           "  --changes DATEI die Änderungen als CSV-Datei (braucht --compare); allein ohne PDF, mit -o\n"
           "                  oder einem Zusatz neben dem PDF\n";
}

Options ParseCommandLine(const QStringList& arguments) {
    Options options;
    const std::map<QString, std::optional<QString> Options::*> valued = {
        {"-o", &Options::Output},           {"--program-dir", &Options::ProgramDir},
        {"--customer", &Options::Customer}, {"--installation", &Options::Installation},
        {"--date", &Options::Date},         {"--author", &Options::Author},
        {"--checker", &Options::Checker},   {"--heading1", &Options::Heading1},
        {"--heading2", &Options::Heading2}, {"--logo", &Options::Logo},
        {"--csv", &Options::Csv},           {"--compare", &Options::Compare},
        {"--changes", &Options::Changes},
    };
    const std::map<QString, bool Options::*> flags = {
        {"--show", &Options::Show},
        {"--quiet", &Options::Quiet},
        {"--debug", &Options::Debug},
        {"--help", &Options::Help},
        {"-h", &Options::Help},
        {"--vector", &Options::Vector},
        {"--element-list", &Options::ElementList},
        {"--bookmarks", &Options::Bookmarks},
        {"--test-plan", &Options::TestPlan},
        {"--extended", &Options::Extended},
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
        if (!onlyFiles && arg.startsWith('-') && arg.size() > 1) {
            if (auto v = valued.find(arg); v != valued.end()) {
                if (i + 1 >= arguments.size())
                    throw UsageError("Option " + Utf8(arg) + " erwartet einen Wert");
                if (options.*(v->second)) throw UsageError("Option " + Utf8(arg) + " ist doppelt angegeben");
                options.*(v->second) = arguments[++i];
                continue;
            }
            if (auto f = flags.find(arg); f != flags.end()) {
                options.*(f->second) = true;
                continue;
            }
            throw UsageError("Unbekannte Option: " + Utf8(arg));
        }
        if (haveExport) throw UsageError("Mehr als eine Exportdatei angegeben: " + Utf8(arg));
        options.Export = arg;
        haveExport = true;
    }
    if (options.Extended) options.Vector = options.ElementList = options.Bookmarks = options.TestPlan = true;
    if (options.Help || options.Version) return options;
    if (!haveExport || options.Export.isEmpty()) throw UsageError("Keine Exportdatei angegeben");
    if (options.Output && options.Output->isEmpty()) throw UsageError("Option -o erwartet einen Dateinamen");
    if (options.Compare && options.Compare->isEmpty())
        throw UsageError("Option --compare erwartet den früheren Export");
    if (options.Changes && options.Changes->isEmpty())
        throw UsageError("Option --changes erwartet einen Dateinamen");
    if (options.Changes && !options.Compare)
        throw UsageError("Option --changes braucht --compare FRUEHER.xml: ohne früheren Export gibt es keine "
                         "Änderungen");
    return options;
}

} // namespace cli
