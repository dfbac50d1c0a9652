// draw_assets <data folder>: draws every shipped picture and writes the element layouts, the
// names table and the position list into the given folder (normally the source tree's data/).
#include "tools/draw_assets/bus_structure_pictures.h"
#include "tools/draw_assets/device_pictures.h"
#include "tools/draw_assets/element_files.h"
#include "tools/draw_assets/module_pictures.h"

#include <QGuiApplication>
#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: draw_assets <Datenordner>\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const std::filesystem::path ordner(argv[1]);
        tools::ElementeSchreiben(ordner);
        tools::ModulBilderSchreiben(ordner);
        tools::GeraeteBilderSchreiben(ordner);
        tools::BusstrukturBilderSchreiben(ordner);
    } catch (const std::exception& e) {
        std::cerr << "draw_assets: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
