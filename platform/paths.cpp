/*
 * Converts file names between std::filesystem and Qt strings and decides whether two names mean
 * one file. On Unix the conversion goes byte by byte and code unit by code unit, so that bytes
 * that are no UTF-8 survive the round trip; on Windows the wide text passes straight through.
 * SameTarget first compares the forms NormalTarget gives and only then asks the file system, which
 * catches hard links; SameFile also demands that both exist. No state is kept between calls: links
 * are read afresh, so an answer holds for the moment it was asked.
 */
#include "platform/paths.h"

#include "platform/printable.h"

#include <QCoreApplication>
#include <QDir>
#include <deque>
#include <optional>

#ifdef _WIN32
// windows.h first: shellapi.h uses its types without including it.
#include <windows.h>

#include <shellapi.h>
#endif

namespace platform {

namespace fs = std::filesystem;

#ifdef _WIN32

QString ToQString(const fs::path& path) {
    return QString::fromStdWString(path.native());
}

fs::path FromQString(const QString& path) {
    return fs::path(path.toStdWString());
}

QStringList ProgramArguments(int, char**) {
    QStringList arguments;
    int count = 0;
    // The narrow argv is ignored in favour of the wide command line. The array and its strings are
    // one allocation, so a single LocalFree releases it, after the strings are copied. On failure
    // the list stays empty.
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            arguments.push_back(QString::fromWCharArray(wide[i]));
        LocalFree(wide);
    }
    return arguments;
}

#else

QString ToQString(const fs::path& path) {
    const std::string& bytes = path.native();
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text.push_back(QChar(char16_t(byte)));
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) {
            // Only bytes from 0x80 up get here, so 0xE4 becomes U+DCE4 and the result stays within
            // U+DC80..U+DCFF. Valid UTF-8 cannot produce these, as Utf8SequenceLength refuses
            // surrogates; that keeps the way back unambiguous.
            text.push_back(QChar(char16_t(0xDC00 + byte)));
            ++i;
        } else {
            text.append(QString::fromUtf8(bytes.data() + i, qsizetype(length)));
            i += length;
        }
    }
    return text;
}

fs::path FromQString(const QString& path) {
    std::string bytes;
    bytes.reserve(size_t(path.size()));
    // Appends one code point as UTF-8: U+00E4 gives 0xC0 | 3 and 0x80 | 0x24, the bytes C3 A4.
    const auto put = [&](char32_t c) {
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xC0 | (c >> 6));
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += char(0xE0 | (c >> 12));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | (c >> 18));
            bytes += char(0x80 | ((c >> 12) & 0x3F));
            bytes += char(0x80 | ((c >> 6) & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t u = path[i].unicode();
        // Pairs must be taken before the lone surrogates below: U+1F4C4 is D83D DCC4, and its low
        // half alone would come out as the raw byte C4.
        if (QChar::isHighSurrogate(u) && i + 1 < path.size() &&
            QChar::isLowSurrogate(path[i + 1].unicode())) {
            put(QChar::surrogateToUcs4(u, path[i + 1].unicode()));
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            bytes += char(u - 0xDC00); // a byte that was no UTF-8, as it came
        } else if (QChar::isSurrogate(u)) {
            // The remaining lone surrogates stand for no byte and have no UTF-8 form, so they
            // become U+FFFD and do not survive the round trip.
            put(0xFFFD);
        } else {
            put(u);
        }
    }
    return fs::path(bytes);
}

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(ToQString(fs::path(argv[i])));
    return arguments;
}

#endif

QString ShownPath(const fs::path& path) {
    return QDir::toNativeSeparators(ToQString(path));
}

namespace {

#ifdef _WIN32

// The volume's serial number and the file's index on it name one file whatever path leads there;
// the handle follows links as opening does.
struct FileIdentity {
    DWORD volume = 0, high = 0, low = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
    // Access 0 asks for no right to read or write the contents, and sharing everything keeps out
    // of other users' way. Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened.
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info = {};
    const bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!known) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

bool SameExistingFile(const fs::path& a, const fs::path& b) {
    const std::optional<FileIdentity> first = IdentityOf(a);
    // Testing `first` matters: two empty optionals compare equal, and two missing files would pass
    // as one.
    return first && first == IdentityOf(b);
}

// Windows' file systems name a file without regard to case: "Doku.pdf" and "DOKU.PDF" are one
// file before either exists, and the second output written would replace the first.
bool SameName(fs::path a, fs::path b) {
    const std::wstring& x = a.make_preferred().native();
    const std::wstring& y = b.make_preferred().native();
    return CompareStringOrdinal(x.data(), int(x.size()), y.data(), int(y.size()), TRUE) == CSTR_EQUAL;
}

#else

bool SameName(const fs::path& a, const fs::path& b) {
    return a == b;
}

bool SameExistingFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

#endif

} // namespace

fs::path NormalTarget(const fs::path& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    // Walked part by part as the system walks a name, so ".." after a link leaves the folder the
    // link leads to; a link's own parts are walked in its place.
    const fs::path relative = absolute.relative_path();
    // Example: in /a/l/../x with l linking to /b/c, l is replaced by b and c and `done` goes back
    // to "/". The ".." then drops c, giving /b/x, where a purely lexical form would be /a/x.
    std::deque<fs::path> parts(relative.begin(), relative.end());
    fs::path done = absolute.root_path();
    bool exists = true;
    int links = 0;
    while (!parts.empty()) {
        const fs::path part = parts.front();
        parts.pop_front();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // At the root parent_path returns the root itself, so surplus ".." parts change
            // nothing.
            done = done.parent_path();
            continue;
        }
        const fs::path next = done / part;
        if (exists) {
            const fs::file_status status = fs::symlink_status(next, ec);
            // The limit ends link cycles: after 40 followed links a further one is kept as an
            // ordinary name, and the loop runs out of parts.
            if (!ec && fs::is_symlink(status) && links < 40) {
                const fs::path to = fs::read_symlink(next, ec);
                if (!ec) {
                    ++links;
                    const fs::path inside = to.relative_path();
                    parts.insert(parts.begin(), inside.begin(), inside.end());
                    // A relative link target is walked from the folder holding the link, which
                    // `done` still names; an absolute one starts again at its own root.
                    if (to.has_root_path()) done = to.root_path();
                    continue;
                }
            }
            exists = !ec && fs::exists(status);
        }
        done = next;
    }
    return done;
}

bool SameTarget(const fs::path& a, const fs::path& b) {
    // NormalTarget leaves an empty path empty, so without this two unset names would count as the
    // same target.
    if (a.empty() || b.empty()) return false;
    if (SameName(NormalTarget(a), NormalTarget(b))) return true;
    return SameExistingFile(a, b);
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec1, ec2;
    return fs::exists(a, ec1) && fs::exists(b, ec2) && SameTarget(a, b);
}

fs::path ExecutableDir() {
#ifdef __linux__
    // Qt gives the folder as a QString, which loses a name that is no UTF-8.
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && self.is_absolute()) return self.parent_path();
#endif
    // applicationDirPath needs an application object, hence the test and the current folder as
    // last resort.
    if (QCoreApplication::instance()) return FromQString(QCoreApplication::applicationDirPath());
    return fs::current_path();
}

} // namespace platform
