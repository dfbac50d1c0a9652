/*
 * Builds the record of changes between an earlier export and the installation already loaded. The
 * earlier file is read into an installation of its own, reduced to a comparable state and
 * described by name and date. The current installation is reduced in the same way, element types
 * of both are named from one library, and the two states are compared. Errors in reading the
 * earlier export are made to name its file, because two exports are in play.
 */
#include "generator/core/changes/change_record.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/model/data_error.h"
#include "generator/core/model/export_check.h"
#include "generator/core/model/export_header.h"
#include "generator/core/model/export_reader.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "platform/paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimeZone>
#include <cstdlib>
#include <new>

namespace core {

namespace fs = std::filesystem;

namespace {

// An entry in the list is not enough: nodes can be listed without being present.
bool HatKnoten(const AnlagenStand& stand) {
    for (const KnotenStand& knoten : stand.Knoten)
        if (knoten.Vorhanden) return true;
    return false;
}

// The headings of every element type either export holds, from the current program folder: the
// earlier export is named as the layout files read now, like the current one.
Elementtypen ElementtypenBenennen(const std::filesystem::path& programmPfad,
                                  std::initializer_list<const AnlagenStand*> staende) {
    BusElementBibliothek bibliothek(programmPfad);
    // Each type is looked up once, however many elements of it the two exports hold.
    Elementtypen namen;
    for (const AnlagenStand* stand : staende)
        for (const KnotenStand& knoten : stand->Knoten)
            for (const auto& [slot, modul] : knoten.Module)
                if (modul.Bus)
                    for (const BusElementStand& element : modul.Bus->Elemente)
                        if (!namen.count(element.Typ))
                            namen.emplace(element.Typ, bibliothek.Elementtyp(element.Typ));
    return namen;
}

} // namespace

// The wording tells the reader whether the date comes from the export itself or only from the
// file's time stamp. The text brings its own leading space.
std::string ExportDatei::DatumZusatz() const {
    if (Datum.empty()) return {};
    return (Dateizeit ? " (Datei vom " : " (Export vom ") + Datum + ")";
}

ExportDatei ExportAngaben(const fs::path& file, const platform::TrimmedLines& zeilen) {
    ExportDatei datei;
    datei.Name = platform::ToCp1252(platform::ToQString(file.filename()));
    datei.Datum = ExportDatum(zeilen);
    // An export without a date of its own falls back to the file's time, marked as such.
    if (datei.Datum.empty()) {
        datei.Datum = DateiDatum(file);
        datei.Dateizeit = true;
    }
    return datei;
}

std::string DateiDatum(const fs::path& file) {
    const QFileInfo info(platform::ToQString(file));
    QDateTime datum = info.lastModified();
    if (!datum.isValid()) return {};
    // With a valid SOURCE_DATE_EPOCH the time is shown in UTC and capped at that moment, so a
    // repeated run does not depend on the time zone or on when the file was copied. An empty or
    // non-numeric value leaves the local file time.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        bool ok = false;
        const qint64 seconds = QByteArray(epoch).trimmed().toLongLong(&ok);
        if (ok) {
            datum = datum.toUTC();
            const QDateTime grenze = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
            if (datum > grenze) datum = grenze;
        }
    }
    return datum.toString("dd.MM.yyyy HH:mm").toStdString();
}

FruehererExport FruehererExportLesen(const fs::path& file) {
    FruehererExport frueher;
    frueher.Pfad = file;
    Installation installation;
    try {
        installation.ExportZeilen = platform::TrimmedLines::Load(file);
        installation.ResetModel();
        ExportLesen(installation);
        frueher.Stand = StandLesen(installation);
        // Comes after the reading, so an error found by the reader is reported first.
        ExportVollstaendigPruefen(installation.ExportZeilen, file);
    } catch (const platform::FileError&) {
        throw; // names the file already
    } catch (const std::bad_alloc&) {
        // Must be caught before std::exception, which would turn a lack of memory into a complaint
        // about the file's data.
        throw; // says nothing against the file
    } catch (const DataError& e) {
        if (!e.File().empty()) throw; // names the file already
        // The reader knows the line, not which of the two exports it read.
        throw DataError(platform::DisplayPath(file) + ": " + e.what(), file, e.Line(), e.Element());
    } catch (const std::exception& e) {
        throw DataError(platform::DisplayPath(file) + ": " + e.what(), file);
    }
    // A text file that is no export can pass the reading without an error; without a present node
    // there is nothing to compare with.
    if (!HatKnoten(frueher.Stand))
        throw DataError(platform::DisplayPath(file) + ": kein Knoten gefunden, kein Export einer Anlage",
                        file);
    frueher.Datei = ExportAngaben(file, installation.ExportZeilen);
    return frueher;
}

Aenderungsnachweis NachweisErstellen(const FruehererExport& frueher, const Installation& jetzt,
                                     const fs::path& jetzigeDatei) {
    const AnlagenStand jetzigerStand = StandLesen(jetzt);
    // Both states go in, so a type that occurs only in the earlier export gets its name too.
    const Elementtypen namen = ElementtypenBenennen(jetzt.ProgrammPfad, {&frueher.Stand, &jetzigerStand});
    return {frueher.Datei, ExportAngaben(jetzigeDatei, jetzt.ExportZeilen),
            Vergleichen(frueher.Stand, jetzigerStand, namen)};
}

} // namespace core
