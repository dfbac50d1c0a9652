#pragma once
// Program folders for tests, below a folder the test chooses. Written in code, they hold just
// what a document run or a bus picture reads, so those tests do not depend on the shipped data;
// copied from the shipped data, they are the folder as installed, for runs over the examples and
// for tests that break one of its files. A test adds or changes files of either with the writers.
// Qt Gui and platform/ only, so that every program's tests can use it.
#include "platform/line_list.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

// The program folder's data as shipped; the build copies them next to the programs.
inline const fs::path kShippedData = fs::path(VELMORA_SOURCE_DIR) / "data";

inline fs::path ShippedExample(const std::string& name) {
    return kShippedData / "examples" / name;
}

// ---- Writers. Each makes the folders on the way.

// Lines as every data file holds them: Windows-1252, CR LF.
inline void Lines(const fs::path& file, std::vector<std::string> lines) {
    fs::create_directories(file.parent_path());
    platform::LineList(std::move(lines)).Save(file);
}

enum class PictureLook {
    Framed, // white, a frame of the colour 2 pixels wide: its size shows on a rendered page
    Filled, // the colour all over
};

inline void Picture(const fs::path& file, int w, int h, QColor color,
                    PictureLook look = PictureLook::Framed) {
    fs::create_directories(file.parent_path());
    if (look == PictureLook::Filled) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        image.save(QString::fromStdString(file.string()), "BMP");
        return;
    }
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(color, 2));
    painter.drawRect(1, 1, w - 3, h - 3);
    painter.end();
    image.save(QString::fromStdString(file.string()), "BMP");
}

// An element layout file (LSN\*.dat), by its parts; each of its 37 lines not given is "#".
struct LayoutParts {
    std::string bitmap;
    std::string flags = ";;;;"; // the four options after the description, each closed by ";"
    std::string heading = "Melder";
    std::string number = "Nr.";
    std::vector<std::pair<int, std::string>> infos{}; // line 4..36 -> "text#key"
    std::string description = "Beschreibung";
    std::string editorLine = "."; // line 3, which only the editor shows
};

inline void Layout(const fs::path& file, const LayoutParts& parts) {
    std::vector<std::string> lines(37, "#");
    lines[0] = parts.bitmap + ";" + parts.description + ";" + parts.flags;
    lines[1] = parts.heading + "#";
    lines[2] = parts.number + "#";
    lines[3] = parts.editorLine + "#";
    for (const auto& [line, text] : parts.infos)
        lines[size_t(line)] = text;
    Lines(file, std::move(lines));
}

// ---- Written in code.

// Every picture, module text and LSN data file a document run reads, below `root`; returns it.
// Every element type falls back to the one layout, whose picture 60 high leaves room for its texts.
inline fs::path WriteProgramFolder(const fs::path& root) {
    for (const char* name : {"Geh6Start", "OPC"})
        Picture(root / "Bilder" / (std::string(name) + ".bmp"), 193, 273, Qt::darkGray);
    for (const char* name : {"Z1", "B1", "OPC1", "leer"})
        Picture(root / "Bilder" / (std::string(name) + ".bmp"), 40, 60, Qt::red);
    Picture(root / "Module" / "BE.bmp", 193, 273, Qt::blue);
    for (const char* name : {"LSNAnschlRing", "LSNAnschl2Stich", "LSNAnschlTTap", "LSNAnschlTTapStich"})
        Picture(root / "Module" / (std::string(name) + ".bmp"), 313, 313, Qt::darkGreen);
    for (const char* name : {"Display2", "IOP0008", "LSN", "RML0008"})
        Picture(root / "Module" / (std::string(name) + ".bmp"), 233, 329, Qt::darkBlue);

    Lines(root / "Module" / "Panel.txt",
          {"Panel", "Panel", "1;Adr.;Netzadresse;", "2;IP;IP-Adresse;", "3;Spr.;Sprache;", "4;FW;Firmware;",
           "5;SN;Seriennummer;", "6;Rel 1;Relais Zentrale;", "7;Rel 2;Relais Zentrale;"});
    std::vector<std::string> io = {"IOP 0008 A", "IOP0008"};
    for (int i = 1; i <= 8; ++i)
        io.push_back(std::to_string(i) + ";E/A " + std::to_string(i) + ";Ein-/Ausgang;");
    Lines(root / "Module" / "ModIOP0008.txt", io);
    Lines(root / "Module" / "ModLSN0300.txt",
          {"LSN 0300 A", "LSN.bmp", "1;a1/b1;LSN Anschluss 1;", "2;a2/b2;LSN Anschluss 2;"});
    Lines(root / "Module" / "ModLSN1500.txt",
          {"LSN 1500 A", "LSN", "1;a1/b1;LSN Anschluss 1;", "2;a2/b2;LSN Anschluss 2;"});
    Lines(root / "Module" / "ModRML0008.txt",
          {"RML 0008 A", "RML0008.bmp", "1;K1;Relais 1;", "2;K2;Relais 2;"});

    Lines(root / "LSN" / "namen.kon", {"KLEMME:unbekannt.dat"});
    Layout(root / "LSN" / "unbekannt.dat", {.bitmap = "unbekannt.bmp",
                                            .heading = "Element",
                                            .number = "Nr.: ",
                                            .description = "Element",
                                            .editorLine = ""});
    Picture(root / "LSN" / "unbekannt.bmp", 30, 60, Qt::black);
    Picture(root / "LSN" / "Klemme.bmp", 45, 30, Qt::black);

    std::vector<std::string> posi;
    for (int x : {100, 250, 400, 550, 700}) {
        std::vector<int> ys;
        for (int y = 30; y + 60 <= 482; y += 70)
            ys.push_back(y);
        if (x % 100 != 0) std::reverse(ys.begin(), ys.end());
        for (int y : ys)
            posi.push_back(std::to_string(x) + "," + std::to_string(y));
    }
    posi.push_back("850,30");
    Lines(root / "posi.ini", posi);
    fs::create_directories(root / "Projekte");
    fs::create_directories(root / "Velm");
    return root;
}

// The position list of the bus picture's tests: columns 100..700, the downward ones (X a multiple
// of 100) from Y 30 to 440, the upward ones back, every 10 pixels; then the end-of-page row.
inline void WriteBusPositions(const fs::path& root) {
    std::vector<std::string> lines;
    for (int x : {100, 250, 400, 550, 700}) {
        for (int i = 0; i <= 41; ++i) {
            const int y = x % 100 == 0 ? 30 + 10 * i : 440 - 10 * i;
            lines.push_back(std::to_string(x) + ", " + std::to_string(y));
        }
    }
    lines.push_back("850,30");
    Lines(root / "posi.ini", lines);
}

// What the bus picture reads, below `root`: terminal, fallback, a detector 30x100, a small one
// 30x40, a coupler that opens a side line, one that opens a dotted side line, modules with
// ports, the names table of them and the position list. Returns `root`.
inline fs::path WriteBusFolder(const fs::path& root) {
    const fs::path lsn = root / "LSN";
    const QColor blue(90, 90, 200);
    Picture(lsn / "Klemme.bmp", 40, 45, QColor(120, 120, 120), PictureLook::Filled);
    Picture(lsn / "unbekannt.bmp", 30, 60, QColor(200, 0, 0), PictureLook::Filled);
    Picture(lsn / "Melder.bmp", 30, 100, blue, PictureLook::Filled);
    Picture(lsn / "Klein.bmp", 30, 40, blue, PictureLook::Filled);
    Layout(lsn / "unbekannt.dat", {"unbekannt.bmp", ";;;;", "Unbekannt", "Nr.", {}});
    Layout(lsn / "melder.dat", {"Melder.bmp", ";;;;", "Melder", "Nr.", {}});
    Layout(lsn / "klein.dat", {"Klein.bmp", ";;;;", "Klein", "Nr.", {}});
    Layout(lsn / "koppler.dat", {"Klein.bmp", ";a;;;", "Koppler", "Nr.", {}});
    Layout(lsn / "stichx.dat", {"Klein.bmp", ";a;;X;", "Stich", "Nr.", {}});
    Layout(lsn / "modul.dat",
           {"Melder.bmp",
            ";;;;",
            "Modul",
            "Nr.",
            {{4, "Eingang 1#INPUT;1"}, {6, "Eingang 2#INPUT;2"}, {8, "Eingang 3#INPUT;3"}}});
    Layout(lsn / "modulg.dat",
           {"Melder.bmp", ";;g;;", "Modul", "Nr.", {{4, "E1#INPUT;1"}, {5, "E2#INPUT;2"}}});
    Layout(lsn / "kopf.dat", {"Melder.bmp", "e;;;;", "Kopf", "Nr.", {{4, "Eingang 1#INPUT;1"}}});
    Lines(lsn / "namen.kon", {"MELDER:melder.dat", "KLEIN:klein.dat", "KOPPLER:koppler.dat",
                              "STICHX:stichx.dat", "MODUL:modul.dat", "MODULG:modulg.dat", "KOPF:kopf.dat"});
    WriteBusPositions(root);
    return root;
}

// ---- Copied.

// The shipped data below `root` (made when missing) with the empty Projekte the build adds: the
// program folder as installed, without its programs and without anything a user of the build
// folder left there. Returns `root`.
inline fs::path CopyShippedProgramFolder(const fs::path& root) {
    fs::create_directories(root);
    fs::copy(kShippedData, root, fs::copy_options::recursive);
    fs::create_directories(root / "Projekte");
    return root;
}

} // namespace testing_support
