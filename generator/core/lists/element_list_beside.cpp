#include "generator/core/lists/element_list_beside.h"

#include "generator/core/bus_picture/bus_element_library.h"

#include <system_error>
#include <utility>

namespace core {

namespace {
// Modules waiting to be read: a few, so the buses held stay a few as well.
constexpr std::size_t kWartende = 4;
} // namespace

MelderlisteNebenher::MelderlisteNebenher(const Installation& installation, BusElementBibliothek& bibliothek,
                                         const formats::ElementArten& arten, Textvorrat& vorrat,
                                         Melderliste& liste)
    : installation(installation), bibliothek(bibliothek), arten(arten), vorrat(vorrat), liste(liste) {
    try {
        thread = std::thread([this] { Arbeiten(); });
    } catch (const std::system_error&) {
        // No thread: each module is read as it is handed on.
    }
}

MelderlisteNebenher::~MelderlisteNebenher() {
    {
        std::lock_guard lock(mutex);
        schluss = true;
        auftraege.clear();
    }
    arbeit.notify_one();
    if (thread.joinable()) thread.join();
}

void MelderlisteNebenher::Lesen(int knoten, int slot, const std::string& typ, GelesenerBus bus,
                                Stelle& stelle) {
    for (int k = 1; k <= kMaxElemente && !bus.Elemente[size_t(k)].Name.empty(); ++k)
        bibliothek.Layout(bus.Elemente[size_t(k)].Name);
    if (!thread.joinable()) {
        liste.push_back(MelderlisteModulLesen(installation, knoten, slot, bus, bibliothek, arten, vorrat));
        return;
    }
    std::unique_lock lock(mutex);
    fertig.wait(lock, [&] { return fehler || auftraege.size() < kWartende; });
    if (fehler) {
        lock.unlock();
        FehlerWerfen(stelle);
    }
    auftraege.push_back({{knoten, slot, typ}, std::move(bus)});
    lock.unlock();
    arbeit.notify_one();
    Abholen();
}

void MelderlisteNebenher::Abholen() {
    std::deque<MelderlisteModul> fertige;
    {
        std::lock_guard lock(mutex);
        fertige.swap(gelesen);
    }
    // Copied here, so the list's memory comes from this thread's heap, as when this thread read
    // it: what the reader made goes back to the reader's heap, where the next modules take it.
    // Held on the reader's heap, the whole list's memory would be lost to this thread once the
    // list is freed, and a large run's peak grew by it.
    for (const MelderlisteModul& modul : fertige)
        liste.push_back(modul);
}

void MelderlisteNebenher::Ende(Stelle& stelle) {
    if (!thread.joinable()) return;
    {
        std::unique_lock lock(mutex);
        fertig.wait(lock, [&] { return fehler || (auftraege.empty() && !liest); });
    }
    FehlerWerfen(stelle);
    Abholen();
}

void MelderlisteNebenher::FehlerWerfen(Stelle& stelle) {
    std::exception_ptr f;
    {
        std::lock_guard lock(mutex);
        f = fehler;
        if (f) stelle = fehlerStelle;
    }
    if (f) std::rethrow_exception(f);
}

void MelderlisteNebenher::Arbeiten() {
    std::unique_lock lock(mutex);
    while (true) {
        arbeit.wait(lock, [&] { return schluss || !auftraege.empty(); });
        if (schluss) return;
        Auftrag auftrag = std::move(auftraege.front());
        auftraege.pop_front();
        liest = true;
        lock.unlock();
        fertig.notify_one();
        std::exception_ptr f;
        try {
            MelderlisteModul modul = MelderlisteModulLesen(installation, auftrag.Wo.Knoten, auftrag.Wo.Slot,
                                                           auftrag.Bus, bibliothek, arten, vorrat);
            std::lock_guard gelesenLock(mutex);
            gelesen.push_back(std::move(modul));
        } catch (...) {
            f = std::current_exception();
        }
        lock.lock();
        liest = false;
        if (f) {
            fehler = f;
            fehlerStelle = std::move(auftrag.Wo);
            auftraege.clear();
        }
        fertig.notify_one();
        if (fehler) {
            // Nothing after a module that failed is read: the run stops at it.
            arbeit.wait(lock, [&] { return schluss; });
            return;
        }
    }
}

} // namespace core
