#pragma once
// The Melderliste read beside the document run: each LSN module's points are read on a thread of
// their own from the bus the run has just read and drawn, while the run draws the next one. The
// list gets the very modules, in the same order, that the run reading them itself would make.
#include "formats/element_kinds.h"
#include "generator/core/lists/element_list.h"
#include "generator/core/lists/shared_text.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/model.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

namespace core {

class BusElementBibliothek;

class MelderlisteNebenher {
public:
    // Where a module that failed to be read sits, as the run names it.
    struct Stelle {
        int Knoten = -1, Slot = -1;
        std::string Typ;
    };

    // Appends to `liste`, sharing texts through `vorrat`; none of them may be touched, nor the
    // installation's export lines changed, until Ende has returned or the object is gone. Reads
    // on this thread where no thread is to be had.
    MelderlisteNebenher(const Installation& installation, BusElementBibliothek& bibliothek,
                        const formats::ElementArten& arten, Textvorrat& vorrat, Melderliste& liste);
    // Drops the modules not read yet.
    ~MelderlisteNebenher();
    MelderlisteNebenher(const MelderlisteNebenher&) = delete;
    MelderlisteNebenher& operator=(const MelderlisteNebenher&) = delete;

    // The module in that slot, whose bus BusLesen read. Its layouts are looked up here, so that a
    // missing layout file fails here, in the run's order, as the reading itself would fail. Waits
    // while a few modules are waiting. Throws what reading an earlier module threw, `stelle`
    // telling which one.
    void Lesen(int knoten, int slot, const std::string& typ, GelesenerBus bus, Stelle& stelle);
    // Waits until every module handed on is in the list; throws as Lesen does.
    void Ende(Stelle& stelle);

private:
    struct Auftrag {
        Stelle Wo;
        GelesenerBus Bus;
    };
    void Arbeiten();
    // Moves the modules read so far into the list, see Abholen in the source.
    void Abholen();
    void FehlerWerfen(Stelle& stelle);

    const Installation& installation;
    BusElementBibliothek& bibliothek;
    const formats::ElementArten& arten;
    Textvorrat& vorrat;
    Melderliste& liste;

    std::mutex mutex;
    std::condition_variable arbeit, fertig;
    std::deque<Auftrag> auftraege;
    std::deque<MelderlisteModul> gelesen; // read, not yet in the list
    bool liest = false;                   // a module taken and not yet in the list
    bool schluss = false;
    std::exception_ptr fehler;
    Stelle fehlerStelle;
    std::thread thread;
};

} // namespace core
