/*
 * Keeps the cover data in small line files and one bitmap below the program folder. ProjektDatei
 * finds the path for an export; ProjektDateiLesen and ProjektDateiSchreiben share one line layout
 * in which position alone tells the five fields apart, so the two must change together.
 * OptionenLesen and OptionenSchreiben do the same for the logo and headings common to all
 * documents.
 */
#include "generator/core/run/project_files.h"

#include "generator/core/model/export_header.h"
#include "platform/atomic_file.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/line_list.h"
#include "platform/paths.h"
#include "platform/picture_file.h"

#include <QBuffer>
#include <QByteArray>

namespace core {

namespace fs = std::filesystem;

namespace {
constexpr const char* kProjektOrdner = "Projekte";
constexpr const char* kKennung = "#KDaten";
constexpr const char* kAnlage = "#Anlage";
// Counted from zero: the marker line and five fields take 0 to 5, so "#Anlage" stands at 6 and its
// value at 7.
constexpr int kAnlageZeile = 6; // after the six designed lines
constexpr const char* kLogoBild = "Velm\\Logo1.bmp";
constexpr const char* kLogoText = "Velm\\Logo1.txt";

// An existing entry of dir whose name matches whatever its case, else dir / name.
fs::path EntryIgnoringCase(const fs::path& dir, const fs::path& name) {
    std::error_code ec;
    fs::path exact = dir / name;
    if (fs::exists(exact, ec)) return exact;
    const QString wanted = platform::ToQString(name);
    // A missing folder sets the error code, the loop ends without throwing and the exact path is
    // returned. Where several names differ only in case, the first one listed is taken, in no
    // fixed order.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (platform::ToQString(it->path().filename()).compare(wanted, Qt::CaseInsensitive) == 0)
            return it->path();
    }
    return exact;
}
} // namespace

fs::path ProjektName(const fs::path& exportFile) {
    const QString name = platform::ToQString(exportFile.filename());
    // Without a dot indexOf gives -1, and left(-1) returns the whole name: "anlage" stays
    // "anlage".
    return platform::FromQString(name.left(name.indexOf(u'.')));
}

fs::path ProjektDatei(const fs::path& programDir, const fs::path& exportFile) {
    fs::path name = ProjektName(exportFile);
    name += ".velm";
    return EntryIgnoringCase(platform::DataFilePath(programDir, kProjektOrdner), name);
}

std::string AnlagenKennung(const platform::TrimmedLines& exportZeilen, const fs::path& exportFile) {
    std::string name = ExportKopfWert(exportZeilen, "exportName");
    if (!name.empty()) return name;
    std::error_code ec;
    const fs::path absolute = fs::absolute(exportFile, ec);
    // When no absolute path can be formed, the path is used as given. Normalizing works on the
    // text alone: "a/../b.xml" and "b.xml" give the same value in one folder, but links are not
    // resolved.
    return platform::ToCp1252(platform::ToQString((ec ? exportFile : absolute).lexically_normal()));
}

bool ProjektDateiLesen(const fs::path& file, CoverData& cover, std::string* anlage) {
    if (!platform::IsRegularFile(file)) return false;
    const platform::LineList lines = platform::LineList::Load(file);
    std::string* fields[] = {&cover.Kundenname, &cover.Anlagenname, &cover.Datum, &cover.Erstellt,
                             &cover.Geprueft};
    // A file of three lines fills only customer and installation; the other fields keep what cover
    // held.
    for (int i = 0; i < 5 && i + 1 < lines.Count(); ++i)
        *fields[i] = lines[size_t(i) + 1];
    if (anlage) {
        // Cleared first, so a file without the marker cannot leave the caller an older value.
        anlage->clear();
        if (lines.Count() > kAnlageZeile + 1 && lines[kAnlageZeile] == kAnlage)
            *anlage = lines[kAnlageZeile + 1];
    }
    return true;
}

void ProjektDateiSchreiben(const fs::path& file, const CoverData& cover, const std::string& anlage) {
    // An empty field still gets its line, or the later ones would move up and be read into the
    // wrong fields.
    std::vector<std::string> lines{kKennung,    cover.Kundenname, cover.Anlagenname,
                                   cover.Datum, cover.Erstellt,   cover.Geprueft};
    if (!anlage.empty()) {
        lines.push_back(kAnlage);
        lines.push_back(anlage);
    }
    platform::LineList(std::move(lines)).Save(file);
}

QImage LogoLaden(const fs::path& file) {
    return platform::LoadPicture(file);
}

void OptionenLesen(const fs::path& programDir, CoverData& cover) {
    // The heading lines first: a logo that does not load must not cost them as well.
    if (auto text = platform::FindDataFile(programDir, kLogoText); text && platform::IsRegularFile(*text)) {
        const platform::LineList lines = platform::LineList::Load(*text);
        if (lines.Count() > 0) cover.Ueberschrift1 = lines[0];
        if (lines.Count() > 1) cover.Ueberschrift2 = lines[1];
    }
    if (auto logo = platform::FindDataFile(programDir, kLogoBild); logo && platform::IsRegularFile(*logo)) {
        // If loading throws, neither Logo nor LogoDatei has been changed.
        cover.Logo = LogoLaden(*logo);
        cover.LogoDatei = *logo;
    }
}

void OptionenSchreiben(const fs::path& programDir, const CoverData& cover) {
    if (!cover.Logo.isNull()) {
        // Encoded in memory first, so a picture that cannot be written never touches the old file.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const fs::path target = platform::DataFilePath(programDir, kLogoBild);
        if (!cover.Logo.save(&buffer, "BMP")) throw platform::PictureError("Logo nicht speicherbar", target);
        platform::WriteFileAtomically(target, std::string_view(bytes.constData(), size_t(bytes.size())));
    }
    // Written last: when saving the logo throws, the heading file is left alone too.
    platform::LineList({cover.Ueberschrift1, cover.Ueberschrift2})
        .Save(platform::DataFilePath(programDir, kLogoText));
}

} // namespace core
