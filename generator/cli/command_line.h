#pragma once
// The command line of velmora-cli:
//   velmora-cli EXPORT.xml [-o OUT.pdf] [--program-dir DIR]
//               [--customer T] [--installation T] [--date T] [--author T] [--checker T]
//               [--heading1 T] [--heading2 T] [--logo FILE.bmp] [--show] [--quiet] [--debug]
//               [--vector] [--element-list] [--bookmarks] [--archive] [--csv FILE.csv] [--extended]
//               [--compare EARLIER.xml] [--changes FILE.csv] [--version]
#include "generator/core/run/document_options.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <string>

namespace cli {

struct Options {
    QString Export;
    std::optional<QString> Output;
    std::optional<QString> ProgramDir;
    std::optional<QString> Customer, Installation, Date, Author, Checker;
    std::optional<QString> Heading1, Heading2;
    std::optional<QString> Logo;
    std::optional<QString> Csv;           // the Melderliste as CSV
    std::optional<QString> Compare;       // the earlier export of the Änderungsnachweis
    std::optional<QString> Changes;       // the Änderungsnachweis as CSV
    std::optional<QString> TestPlanCsv;   // the Prüfplan as CSV
    std::optional<QString> RouteCardsCsv; // the route cards' data as CSV
    core::DocumentOptions Additions;      // the flags of additions.h's rows; never Aenderungen
    bool Extended = false;                // every addition to the document; sets all of Additions
    bool Version = false;
    bool Show = false;
    bool Quiet = false;
    bool Debug = false;
    bool Help = false;
};

// A command line that cannot be taken; the message says why (UTF-8).
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `arguments` without the program name. Throws UsageError.
Options ParseCommandLine(const QStringList& arguments);

std::string UsageText();
// What the additions do, for --help after the usage (UTF-8).
std::string AdditionsHelpText();

} // namespace cli
