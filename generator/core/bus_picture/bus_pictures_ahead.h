#pragma once
// The bitmap bus pictures of the LSN modules ahead of the one the document run is at, drawn on
// threads of their own while the run prints the pages before them. On many cores the drawing of
// the bus pictures is what the run waits for; the pages stay the run's to print, in its order, so
// the document holds exactly the pages it holds when the run draws them itself.
#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/bus_picture/bus_picture.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/model.h"

#include <QImage>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace core {

class BusBilderVoraus {
public:
    // Drawing threads worth starting beside the compression workers the run gets: none on fewer
    // than ten cores, where the compression of the pictures keeps up with the run's own drawing,
    // two on ten to fourteen, three on more.
    static int StandardZeichner();

    // Starts up to `zeichner` threads (as many as the system lets it start) for the LSN modules of
    // `installation` in the run's order: node by node, slot 1 upwards. While it lives, the
    // installation's export lines, modules and program folder are read from those threads and
    // must not change; the library is shared with them. Modules are read and their data files
    // loaded on the calling thread, in the run's order, a few modules ahead of the one last
    // taken, so the library reads each file, and warns of each picture, as the run itself would.
    // With `orteMerken` each drawing notes where its elements land (BusBildZeichner::OrteMerken).
    BusBilderVoraus(const Installation& installation, BusElementBibliothek& bibliothek, int zeichner,
                    bool orteMerken = false);
    // Stops the threads after the module each one is drawing; pictures not taken are dropped.
    ~BusBilderVoraus();
    BusBilderVoraus(const BusBilderVoraus&) = delete;
    BusBilderVoraus& operator=(const BusBilderVoraus&) = delete;

    // The pages of the bus picture of the module in (knoten, slot), in the order they are drawn,
    // each already the 8-bit copy the page prints (BusBildPalette). The run asks for the modules
    // whose pictures it prints, in its order; a module it passes over is dropped. Waits for the
    // module's drawing; a module not drawn ahead (no threads, or one asked for out of order) is
    // drawn here. Throws what its drawing threw. With places noted, `orte` gets the module's.
    std::vector<QImage> Seiten(int knoten, int slot, BusElementOrte* orte = nullptr);

    int Zeichner() const { return int(threads.size()); }

private:
    enum class Stand { Offen, Wartet, Zeichnet, Fertig };
    struct Modul {
        int Knoten = 0, Slot = 0;
        int Start = 0, HeaderEnde = 0, Ende = 0;
        Stand stand = Stand::Offen;
        std::optional<GelesenerBus> bus;
        std::vector<QImage> seiten;
        BusElementOrte orte;
        std::exception_ptr fehler;
    };

    // Reads module i, loads what its picture needs and hands it to the threads; on this thread.
    void Freigeben(size_t i);
    void Arbeiten();
    std::vector<QImage> Zeichnen(const GelesenerBus& bus, BusElementOrte& orte) const;

    const Installation& installation;
    BusElementBibliothek& bibliothek;
    bool orteMerken;
    std::vector<Modul> module;
    size_t naechstes = 0;   // first module not yet taken or passed over
    size_t freigegeben = 0; // modules from 0 up to here are read and handed over
    size_t voraus = 0;      // modules handed over beyond the next one asked for

    std::mutex mutex;
    std::condition_variable arbeit, fertig;
    std::deque<size_t> warteschlange;
    bool stoppen = false;
    // QThreads, not std::threads: with Qt's FreeType engine, text drawn on a thread Qt did not
    // start had its font data freed twice as the thread ended (seen on Windows).
    std::vector<std::unique_ptr<QThread>> threads;
};

} // namespace core
