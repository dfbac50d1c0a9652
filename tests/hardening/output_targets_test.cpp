// Where velmora-cli may write: special files are written into and never replaced, no output
// replaces an input or another output however it is spelled, a write-protected file stays as it
// was, links are written through, and every target is checked before the run and committed only
// when all are written, so a run that fails has replaced nothing. Run as root, too: the mode bits
// decide what is write-protected, not what root could do.
#include "hardening_support.h"
#include "tests/support/sanitizer_build.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

namespace {

using namespace hardening;

// Earlier() puts this text into a target before the run; finding the same bytes afterwards shows
// that the program neither replaced nor truncated the file.
const std::string kEarlier = "die frühere Fassung\n";

// Everything a FIFO receives while a program writes into it; the reader waits for the program's
// end before it takes the end of the data for the end of the file.
class FifoReader {
public:
    // The read end has to be opened first: a non-blocking open for writing fails with ENXIO while
    // a FIFO has no reader. Both ends are open before the thread starts, so a program that opens
    // the FIFO for writing later finds a reader waiting and does not block.
    explicit FifoReader(const fs::path& fifo) {
        if (mkfifo(fifo.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
        reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        keeper = open(fifo.c_str(), O_WRONLY | O_NONBLOCK); // no end of file before Finish()
        // The FIFO is drained while the program still runs. A pipe holds only a limited amount, so
        // a longer output read only after the program's end would leave the program blocked in its
        // write.
        thread = std::thread([this] {
            char block[65536];
            for (;;) {
                pollfd p{reader, POLLIN, 0};
                poll(&p, 1, 100);
                // Three outcomes: data is appended; -1, as when the FIFO is empty but still has a
                // writer, goes round again after at most 100 ms of poll; 0 means that no writer is
                // left and ends the loop. As long as keeper is open, 0 cannot occur, not even
                // before the program has opened the FIFO.
                const ssize_t n = read(reader, block, sizeof block);
                if (n > 0) received.append(block, size_t(n));
                if (n == 0) break;
            }
        });
    }
    ~FifoReader() { Finish(); }
    // Closing keeper lets the thread see the end of the data, and the join comes before reader is
    // closed and received is handed out, so the thread no longer uses either. Call it after the
    // program has ended. A second call, such as the destructor's, finds both descriptors at -1 and
    // the thread joined, and just returns the same text.
    const std::string& Finish() {
        if (keeper >= 0) close(keeper);
        keeper = -1;
        if (thread.joinable()) thread.join();
        if (reader >= 0) close(reader);
        reader = -1;
        return received;
    }

private:
    int reader = -1, keeper = -1;
    std::string received;
    std::thread thread;
};

// What a case's prepare function can change before the program starts; the defaults suit a case
// that needs nothing special. The test body copies these values into the Child it launches.
struct Scene {
    fs::path work;
    std::unique_ptr<FifoReader> fifo; // the FIFO a case reads back, if any
    fs::path output = "/dev/null";    // the program's standard output
    bool appendOutput = false;        // ... opened for appending
    // In bytes; cases that want no limit leave it at 0.
    std::uint64_t fileSize = 0;
    // Entries have the form NAME=value, as the LD_PRELOAD case below shows.
    std::vector<std::string> environment;
    std::string programDir = VELMORA_PROGRAM_DIR;
};

// What the test body hands to a case's check once the program has ended; fifo stays empty in a
// case without a FIFO.
struct Outcome {
    int exitCode;
    std::string errors;
    std::string fifo; // what the FIFO received
};

// One row of the table. prepare and check may both be null: the test body then skips that step,
// and the exit code, the message and the unchanged inputs are still tested.
struct OutputCase {
    const char* what;
    std::function<void(Scene&)> prepare;
    std::vector<std::string> arguments; // after the export; relative names are in the work folder
    int exitCode;
    std::string message; // a part of standard error; empty: nothing asked
    // Runs last, after the checks common to all cases, with the work folder as the program left
    // it.
    std::function<void(const fs::path& work, const Outcome&)> check;
};

// Looks at the name itself and does not follow links: a link to a FIFO counts as a symlink here,
// not as a FIFO. A missing file has the type not_found and gives false rather than an exception.
bool Is(const fs::path& file, fs::file_type type) {
    return fs::symlink_status(file).type() == type;
}

void Earlier(const fs::path& file) {
    Write(file, kEarlier);
}

// The content has to be written before the write bits go. The mode ends up as 0444, which the case
// of the write-protected PDF compares afterwards.
void ReadOnly(const fs::path& file) {
    Earlier(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// The CSV as the program writes it to an ordinary file, which is what the FIFO and standard output
// cases must receive byte for byte. The static initializer runs the program once per test process,
// on first use, and later calls return the kept text. The text is read before the scratch folder
// goes away.
std::string ReferenceCsv() {
    static const std::string csv = [] {
        const testing_support::ScratchDir scratch;
        const fs::path list = scratch.Path() / "liste.csv";
        RunProgram(VELMORA_CLI, {{kKleinanlage.string(), "--program-dir", VELMORA_PROGRAM_DIR, "--quiet",
                                  "--csv", list.string()}});
        return Bytes(list);
    }();
    return csv;
}

// The folder holds exactly these names: nothing was written beside them, no temporary file left.
void OnlyThese(const fs::path& work, std::vector<std::string> names) {
    // The three files present in each case are added here: both exports and the file that takes
    // standard error. The sort is by bytes, so {"x.pdf"} becomes Anlage.xml, alt.xml, err.txt,
    // x.pdf, with the capital letter first. The vectors are compared in order, so one extra or
    // missing name fails the case.
    names.push_back("Anlage.xml");
    names.push_back("alt.xml");
    names.push_back("err.txt");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(Entries(work), names);
}

// Nothing but the inputs in the folder.
void NothingWritten(const fs::path& work, const Outcome&) {
    OnlyThese(work, {});
}

// The earlier PDF is all the folder holds beside the inputs, as it was.
void PdfAsItWas(const fs::path& work, const Outcome&) {
    EXPECT_EQ(Bytes(work / "x.pdf"), kEarlier);
    OnlyThese(work, {"x.pdf"});
}

// Exit code 2 stands for a command line that cannot be right in itself: an output that names an
// input or another output, or an empty name. Exit code 1 stands for a run stopped by what it meets
// on disk, such as a missing folder, a write-protected file or a size limit. A case's position
// becomes part of its test name, so inserting one renames those after it.
const OutputCase kCases[] = {
    // Special files: written into, never replaced.
    {"a FIFO gets the whole CSV and stays a FIFO",
     [](Scene& s) { s.fifo = std::make_unique<FifoReader>(s.work / "liste.fifo"); },
     {"--csv", "liste.fifo"},
     0,
     "",
     [](const fs::path& work, const Outcome& o) {
         EXPECT_EQ(o.fifo, ReferenceCsv());
         EXPECT_TRUE(Is(work / "liste.fifo", fs::file_type::fifo));
         // Anlage.pdf is absent from the list on purpose: a run with --csv alone is expected to
         // make no PDF.
         OnlyThese(work, {"liste.fifo"});
     }},
    {"standard output as a pipe gets the whole CSV through /dev/stdout",
     [](Scene& s) {
         // The same FIFO is both what the program gets as standard output and what the reader
         // drains, so the CSV takes the way through /dev/stdout.
         s.fifo = std::make_unique<FifoReader>(s.work / "aus.fifo");
         s.output = s.work / "aus.fifo";
     },
     {"--csv", "/dev/stdout"},
     0,
     "",
     [](const fs::path& work, const Outcome& o) {
         EXPECT_EQ(o.fifo, ReferenceCsv());
         EXPECT_TRUE(Is(work / "aus.fifo", fs::file_type::fifo));
         // A save that renamed a finished file over its target would have turned this link into a
         // regular file.
         EXPECT_TRUE(Is("/dev/stdout", fs::file_type::symlink));
     }},
    {"standard output appended to a file keeps what the file holds",
     [](Scene& s) {
         Earlier(s.work / "aus.txt");
         s.output = s.work / "aus.txt";
         s.appendOutput = true;
     },
     {"--csv", "/dev/stdout"},
     0,
     "",
     [](const fs::path& work, const Outcome&) {
         // The earlier text in front shows that opening /dev/stdout neither truncated the file nor
         // wrote from its start.
         EXPECT_EQ(Bytes(work / "aus.txt"), kEarlier + ReferenceCsv());
         OnlyThese(work, {"aus.txt"});
     }},
    {"a FIFO named for the PDF gets it under its own name, no .pdf added",
     [](Scene& s) { s.fifo = std::make_unique<FifoReader>(s.work / "aus"); },
     {"-o", "aus"},
     0,
     "",
     [](const fs::path& work, const Outcome& o) {
         // The header and the end marker together show that the PDF arrived from its beginning to
         // its end; the exact bytes are not compared.
         EXPECT_TRUE(o.fifo.starts_with("%PDF-1.")) << o.fifo.substr(0, 20);
         EXPECT_NE(o.fifo.rfind("%%EOF"), std::string::npos);
         OnlyThese(work, {"aus"});
     }},
    {"a link to a FIFO is written into",
     [](Scene& s) {
         s.fifo = std::make_unique<FifoReader>(s.work / "liste.fifo");
         // The target is relative and so is resolved from the link's own folder, not from the
         // folder the test runs in.
         fs::create_symlink("liste.fifo", s.work / "liste.csv");
     },
     {"--csv", "liste.csv"},
     0,
     "",
     [](const fs::path& work, const Outcome& o) {
         EXPECT_EQ(o.fifo, ReferenceCsv());
         EXPECT_TRUE(Is(work / "liste.csv", fs::file_type::symlink));
         EXPECT_TRUE(Is(work / "liste.fifo", fs::file_type::fifo));
     }},
    {"a device is written into and stays a device",
     [](Scene& s) {
         // Major 1, minor 3 is the null device on Linux. Making a node needs privileges, so the
         // case is skipped where mknod fails. GTEST_SKIP only returns from this lambda; the test
         // body has to ask IsSkipped() afterwards.
         if (mknod((s.work / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
     },
     {"-o", "null.pdf", "--csv", "null"},
     0,
     "",
     [](const fs::path& work, const Outcome&) {
         EXPECT_TRUE(Is(work / "null", fs::file_type::character));
         EXPECT_TRUE(Bytes(work / "null.pdf").starts_with("%PDF"));
     }},
    {"a socket takes no file and is refused, staying a socket",
     [](Scene& s) {
         // bind creates the socket file, and closing the descriptor does not remove it, so the
         // name is still there as a socket when the program runs.
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string name = (s.work / "sock").string();
         std::strncpy(address.sun_path, name.c_str(), sizeof address.sun_path - 1);
         bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         close(fd);
         Earlier(s.work / "x.pdf");
     },
     {"-o", "x.pdf", "--csv", "sock"},
     1,
     "sock",
     [](const fs::path& work, const Outcome&) {
         EXPECT_TRUE(Is(work / "sock", fs::file_type::socket));
         // The PDF target is fine in itself; it must still hold the earlier text because the other
         // output was refused.
         EXPECT_EQ(Bytes(work / "x.pdf"), kEarlier);
     }},

    // The earlier export is an input too, by any name.
    {"--csv naming the earlier export",
     nullptr,
     {"--compare", "alt.xml", "--csv", "alt.xml"},
     2,
     "der frühere Export",
     nullptr},
    {"--csv naming the earlier export through a link",
     [](Scene& s) { fs::create_symlink("alt.xml", s.work / "verweis.csv"); },
     {"--compare", "alt.xml", "--csv", "./verweis.csv"},
     2,
     "der frühere Export",
     nullptr},
    {"--changes naming a hard link of the earlier export",
     [](Scene& s) { fs::create_hard_link(s.work / "alt.xml", s.work / "hart.csv"); },
     {"--compare", "alt.xml", "--changes", "hart.csv"},
     2,
     "der frühere Export",
     nullptr},
    {"-o naming the earlier export spelled otherwise",
     [](Scene& s) {
         // The folder has to exist, since the system walks through sub when it resolves
         // sub/../alt.pdf.
         fs::create_directories(s.work / "sub");
         fs::copy_file(s.work / "alt.xml", s.work / "alt.pdf");
     },
     {"--compare", "sub/../alt.pdf", "-o", "alt.pdf"},
     2,
     "der frühere Export",
     nullptr},

    // Two outputs on one file, however spelled, existing or not.
    {"the PDF and the CSV as x.pdf and ./x.pdf",
     nullptr,
     {"-o", "x.pdf", "--csv", "./x.pdf"},
     2,
     "ist die PDF-Ausgabe",
     NothingWritten},
    {"the PDF and the CSV as x.pdf and sub/../x.pdf",
     [](Scene& s) { fs::create_directories(s.work / "sub"); },
     {"-o", "x.pdf", "--csv", "sub/../x.pdf"},
     2,
     "ist die PDF-Ausgabe",
     [](const fs::path& work, const Outcome&) { OnlyThese(work, {"sub"}); }},
    {"the CSV as a dangling link to the PDF",
     [](Scene& s) { fs::create_symlink("x.pdf", s.work / "zeiger.csv"); },
     {"-o", "x.pdf", "--csv", "zeiger.csv"},
     2,
     "ist die PDF-Ausgabe",
     [](const fs::path& work, const Outcome&) { OnlyThese(work, {"zeiger.csv"}); }},
    {"the CSV as the default name of the PDF",
     nullptr,
     {"--element-list", "--csv", "Anlage.pdf"},
     2,
     "ist die PDF-Ausgabe",
     NothingWritten},
    {"both CSV files on one file",
     nullptr,
     {"--compare", "alt.xml", "--csv", "a.csv", "--changes", "./a.csv"},
     2,
     "ist die Melderliste",
     NothingWritten},

    {"the test plan on the route cards' file",
     nullptr,
     {"--test-plan-csv", "karten.csv", "--route-cards-csv", "sub/../karten.csv"},
     2,
     "ist die Laufkartenliste",
     NothingWritten},
    {"the route cards in a folder that does not exist",
     [](Scene& s) { Earlier(s.work / "x.pdf"); },
     {"-o", "x.pdf", "--route-cards-csv", "fehlt/karten.csv"},
     1,
     "Ordner fehlt",
     PdfAsItWas},

    // Write-protected files stay as they were, also for root.
    {"a write-protected PDF",
     [](Scene& s) { ReadOnly(s.work / "x.pdf"); },
     {"-o", "x.pdf"},
     1,
     "schreibgeschützt",
     [](const fs::path& work, const Outcome&) {
         EXPECT_EQ(Bytes(work / "x.pdf"), kEarlier);
         EXPECT_EQ(fs::status(work / "x.pdf").permissions() & fs::perms::all,
                   fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         OnlyThese(work, {"x.pdf"});
     }},
    {"a write-protected CSV beside a new PDF",
     [](Scene& s) { ReadOnly(s.work / "liste.csv"); },
     {"-o", "x.pdf", "--csv", "liste.csv"},
     1,
     "schreibgeschützt",
     [](const fs::path& work, const Outcome&) {
         EXPECT_EQ(Bytes(work / "liste.csv"), kEarlier);
         // x.pdf is missing from the list: the refused CSV must also keep the new PDF from
         // appearing.
         OnlyThese(work, {"liste.csv"});
     }},

    // Every target checked before the run: a failing one has the PDF left as it was.
    {"a CSV in a folder that does not exist",
     [](Scene& s) { Earlier(s.work / "x.pdf"); },
     {"-o", "x.pdf", "--csv", "fehlt/liste.csv"},
     1,
     "Ordner fehlt",
     PdfAsItWas},
    {"a CSV that is a folder",
     [](Scene& s) {
         Earlier(s.work / "x.pdf");
         fs::create_directories(s.work / "ordner");
     },
     {"-o", "x.pdf", "--csv", "ordner"},
     1,
     "ist ein Ordner",
     [](const fs::path& work, const Outcome&) { EXPECT_EQ(Bytes(work / "x.pdf"), kEarlier); }},
    {"an empty CSV name",
     [](Scene& s) { Earlier(s.work / "x.pdf"); },
     {"-o", "x.pdf", "--csv", ""},
     2,
     "erwartet einen Dateinamen",
     [](const fs::path& work, const Outcome&) { EXPECT_EQ(Bytes(work / "x.pdf"), kEarlier); }},
    {"the changes in a folder that does not exist",
     [](Scene& s) { Earlier(s.work / "x.pdf"); },
     {"--compare", "alt.xml", "-o", "x.pdf", "--changes", "fehlt/a.csv"},
     1,
     "Ordner fehlt",
     [](const fs::path& work, const Outcome&) { EXPECT_EQ(Bytes(work / "x.pdf"), kEarlier); }},
    {"a kinds file the list needs is missing",
     [](Scene& s) {
         Earlier(s.work / "x.pdf");
         // The file is removed from a copy in the work folder, so the program folder shared by the
         // other cases stays complete.
         testing_support::CopyShippedProgramFolder(s.work / "Programm");
         fs::remove(s.work / "Programm" / "LSN" / "elementarten.kon");
         s.programDir = (s.work / "Programm").string();
     },
     {"-o", "x.pdf", "--csv", "liste.csv"},
     1,
     "elementarten.kon",
     [](const fs::path& work, const Outcome&) {
         EXPECT_EQ(Bytes(work / "x.pdf"), kEarlier);
         OnlyThese(work, {"Programm", "x.pdf"});
     }},

    // Links: written through; a dangling one gets its target.
    {"a link to a PDF is written through",
     [](Scene& s) {
         Earlier(s.work / "echt.pdf");
         fs::create_symlink("echt.pdf", s.work / "link.pdf");
     },
     {"-o", "link.pdf"},
     0,
     "",
     [](const fs::path& work, const Outcome&) {
         EXPECT_TRUE(Is(work / "link.pdf", fs::file_type::symlink));
         EXPECT_TRUE(Bytes(work / "echt.pdf").starts_with("%PDF"));
         OnlyThese(work, {"echt.pdf", "link.pdf"});
     }},
    {"a dangling link gets the file it points to",
     [](Scene& s) { fs::create_symlink("neu.pdf", s.work / "ziel.pdf"); },
     {"-o", "ziel.pdf"},
     0,
     "",
     [](const fs::path& work, const Outcome&) {
         EXPECT_TRUE(Is(work / "ziel.pdf", fs::file_type::symlink));
         EXPECT_TRUE(Bytes(work / "neu.pdf").starts_with("%PDF"));
         OnlyThese(work, {"neu.pdf", "ziel.pdf"});
     }},
    {"a dangling link into a missing folder is refused naming its target",
     [](Scene& s) { fs::create_symlink("fehlt/neu.pdf", s.work / "ziel.pdf"); },
     {"-o", "ziel.pdf"},
     1,
     "Ordner fehlt",
     [](const fs::path& work, const Outcome& o) {
         // The message has to give the full path of the missing target, ending in fehlt/neu.pdf;
         // the link's name ziel.pdf would not tell the user which folder is missing.
         EXPECT_NE(o.errors.find((work / "fehlt" / "neu.pdf").string()), std::string::npos) << o.errors;
         EXPECT_TRUE(Is(work / "ziel.pdf", fs::file_type::symlink));
         OnlyThese(work, {"ziel.pdf"});
     }},

    {"a loop of links is refused and stays as it was",
     [](Scene& s) {
         // Each link names the other, so following either one never reaches a file. A symlink can
         // be made before its target exists, which allows the first of the two.
         fs::create_symlink("schleife2", s.work / "schleife");
         fs::create_symlink("schleife", s.work / "schleife2");
     },
     {"--csv", "schleife"},
     1,
     "Verknüpfungen im Kreis",
     [](const fs::path& work, const Outcome&) {
         EXPECT_TRUE(Is(work / "schleife", fs::file_type::symlink));
         OnlyThese(work, {"schleife", "schleife2"});
     }},

    // A file size limit: no SIGXFSZ, the cause named, no temporary file left.
    {"a PDF past the file size limit",
     [](Scene& s) {
         Earlier(s.work / "x.pdf");
         // 16 KiB, less than the PDF needs, so the limit is hit while the file is being written
         // and not at the check of the targets beforehand.
         s.fileSize = 16384;
     },
     {"-o", "x.pdf"},
     1,
     "Datei zu groß",
     PdfAsItWas},
    {"a PDF past the file size limit where no anonymous file can be made",
     [](Scene& s) {
         Earlier(s.work / "x.pdf");
         s.fileSize = 16384;
         // AddressSanitizer's runtime must be the first library of the process.
         if (testing_support::kAddressSanitizer)
             GTEST_SKIP() << "a preloaded library cannot come before ASan";
         // With the shim loaded, opening with O_TMPFILE fails and the save has to use a temporary
         // file with a name. Such a file would show up in the folder listing if the failed save
         // left it behind. The case sets no VELMORA_SHIM_SIGNAL, so the size limit is the only
         // disturbance it asks for.
         s.environment.push_back(std::string("LD_PRELOAD=") + NO_TMPFILE_SHIM);
     },
     {"-o", "x.pdf"},
     1,
     "Datei zu groß",
     PdfAsItWas},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutputCase. Without it a failing case would be printed as raw bytes instead of its description.
void PrintTo(const OutputCase& c, std::ostream* out) {
    *out << c.what;
}

class OutputTargets : public ::testing::TestWithParam<OutputCase> {};

// Builds the work folder, lets the case change it, runs the program there and compares the result.
// The scene is declared after the scratch folder and so is destroyed first, which ends the FIFO's
// reader before the folder is removed.
TEST_P(OutputTargets, AreWrittenOnlyWhereTheyBelong) {
    const OutputCase& c = GetParam();
    const testing_support::ScratchDir scratch;
    Scene scene;
    scene.work = scratch.Path();
    fs::copy_file(kKleinanlage, scene.work / "Anlage.xml");
    fs::copy_file(kKleinanlage, scene.work / "alt.xml");
    const std::string before = Bytes(scene.work / "alt.xml");
    if (c.prepare) c.prepare(scene);
    // A skip inside prepare leaves only that function; without this line the program would run on
    // a half-prepared scene.
    if (::testing::Test::IsSkipped()) return;

    Child child;
    // The export comes first and the case's own arguments are appended. Relative names in them
    // work because the program is started with the work folder as its current folder.
    child.arguments = {"Anlage.xml", "--program-dir", scene.programDir, "--quiet"};
    child.arguments.insert(child.arguments.end(), c.arguments.begin(), c.arguments.end());
    child.errors = scene.work / "err.txt";
    child.output = scene.output;
    child.appendOutput = scene.appendOutput;
    child.folder = scene.work;
    child.fileSize = scene.fileSize;
    child.environment = scene.environment;
    const int status = WaitFor(StartProgram(VELMORA_CLI, child), std::chrono::seconds(120));
    Outcome outcome{ExitCode(status), Bytes(scene.work / "err.txt"), {}};
    // Only after WaitFor: once keeper is closed, the reader takes a FIFO without a writer for the
    // end of the data, which would be wrong while the program has yet to open it.
    if (scene.fifo) outcome.fifo = scene.fifo->Finish();

    EXPECT_EQ(outcome.exitCode, c.exitCode) << "wait status " << status << "\n" << outcome.errors;
    if (!c.message.empty()) {
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
    }
    // The inputs are never written.
    EXPECT_EQ(Bytes(scene.work / "alt.xml"), before);
    // One saved text serves both inputs, as both were copied from the same export.
    EXPECT_EQ(Bytes(scene.work / "Anlage.xml"), before);
    if (c.check) c.check(scene.work, outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputTargets, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutputCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // everything else in the description is dropped. The first case
                             // becomes 0_aFIFOgetsthewholeCSVandstaysaFIFO.
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             // The index keeps names unique even where two descriptions agree in
                             // their first 40 letters and digits.
                             return std::to_string(info.index) + "_" + name.substr(0, 40);
                         });

} // namespace
