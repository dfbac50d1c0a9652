#pragma once
// The command line of velmora-cli:
//   velmora-cli EXPORT.xml [-o OUT.pdf] [--program-dir DIR]
//               [--customer T] [--installation T] [--date T] [--author T] [--checker T]
//               [--heading1 T] [--heading2 T] [--logo FILE.bmp] [--show] [--quiet] [--debug]
//               [--vector] [--element-list] [--bookmarks] [--test-plan] [--csv FILE.csv] [--extended]
//               [--compare EARLIER.xml] [--changes FILE.csv] [--version]
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace cli {

struct Options {
    QString Export;
    std::optional<QString> Output;
    std::optional<QString> ProgramDir;
    std::optional<QString> Customer, Installation, Date, Author, Checker;
    std::optional<QString> Heading1, Heading2;
    std::optional<QString> Logo;
    std::optional<QString> Csv;     // the Melderliste as CSV
    std::optional<QString> Compare; // the earlier export of the Änderungsnachweis
    std::optional<QString> Changes; // the Änderungsnachweis as CSV
    bool Vector = false;
    bool ElementList = false;
    bool Bookmarks = false;
    bool TestPlan = false;
    bool Extended = false; // every addition to the document; sets the flags above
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

const char* UsageText();
// What the additions do, for --help after the usage (UTF-8).
const char* AdditionsHelpText();

} // namespace cli
