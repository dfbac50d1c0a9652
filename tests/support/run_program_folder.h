/*
 * Builds a complete program folder on disk from code: framed bitmaps, semicolon-separated text
 * files and the position list posi.ini. WriteProgramFolder does the work through two helpers,
 * Picture and Lines, which both create the parent folder first, so the files can be written in any
 * order. The caller chooses the root and gets it back, which lets a test build the folder and name
 * it in one expression.
 */
#pragma once
// A small program folder written for a test: every picture, module text and LSN data file the
// document run reads, made in code so that the run's tests do not depend on the shipped data.
#include "platform/line_list.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_run {

namespace fs = std::filesystem;

// By default a QTemporaryDir deletes its folder when destroyed, so dir has to outlive every use of
// the returned path.
inline fs::path Path(const QTemporaryDir& dir) {
    return fs::path(dir.path().toStdString());
}

inline void Picture(const fs::path& file, int w, int h, QColor color) {
    fs::create_directories(file.parent_path());
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(color, 2));
    // The 2 pixel pen is centred on the outline; starting one pixel in and taking 3 off each side
    // keeps the whole stroke inside the image.
    painter.drawRect(1, 1, w - 3, h - 3);
    painter.end();
    image.save(QString::fromStdString(file.string()), "BMP");
}

inline void Lines(const fs::path& file, std::vector<std::string> lines) {
    fs::create_directories(file.parent_path());
    platform::LineList(std::move(lines)).Save(file);
}

// Writes the folder below `root` and returns it.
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
    // Appends eight entries to the two heading lines, from "1;E/A 1;Ein-/Ausgang;" to "8;E/A
    // 8;Ein-/Ausgang;".
    for (int i = 1; i <= 8; ++i)
        io.push_back(std::to_string(i) + ";E/A " + std::to_string(i) + ";Ein-/Ausgang;");
    Lines(root / "Module" / "ModIOP0008.txt", io);
    Lines(root / "Module" / "ModLSN0300.txt",
          {"LSN 0300 A", "LSN.bmp", "1;a1/b1;LSN Anschluss 1;", "2;a2/b2;LSN Anschluss 2;"});
    // The second line says "LSN" here and "LSN.bmp" in ModLSN0300.txt, while the one picture
    // written under that name is Module/LSN.bmp.
    Lines(root / "Module" / "ModLSN1500.txt",
          {"LSN 1500 A", "LSN", "1;a1/b1;LSN Anschluss 1;", "2;a2/b2;LSN Anschluss 2;"});
    Lines(root / "Module" / "ModRML0008.txt",
          {"RML 0008 A", "RML0008.bmp", "1;K1;Relais 1;", "2;K2;Relais 2;"});

    // Every element type falls back to the one layout; a picture 60 high leaves room for its texts.
    Lines(root / "LSN" / "namen.kon", {"KLEMME:unbekannt.dat"});
    std::vector<std::string> layout = {"unbekannt.bmp;Element;;;;;", "Element#", "Nr.: #", "#"};
    // Four lines are given above, so this adds 33 to reach 37.
    while (layout.size() < 37)
        layout.push_back("#");
    Lines(root / "LSN" / "unbekannt.dat", layout);
    Picture(root / "LSN" / "unbekannt.bmp", 30, 60, Qt::black);
    Picture(root / "LSN" / "Klemme.bmp", 45, 30, Qt::black);

    std::vector<std::string> posi;
    for (int x : {100, 250, 400, 550, 700}) {
        std::vector<int> ys;
        // Steps of 70 while 60 more still fit within 482 give Y 30, 100, 170, 240, 310 and 380;
        // 450 would end at 510.
        for (int y = 30; y + 60 <= 482; y += 70)
            ys.push_back(y);
        // Columns 100, 400 and 700 run downward, 250 and 550 upward, so the list winds: 100,380 is
        // followed by 250,380.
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

} // namespace testing_run
