#include "generator/core/bus_picture/bus_pictures_ahead.h"

#include "generator/core/bus_picture/bus_picture.h"
#include "generator/core/bus_picture/bus_picture_palette.h"
#include "generator/core/bus_picture/qpainter_bus_canvas.h"
#include "generator/core/model/lsn_module_kind.h"
#include "generator/core/model/lsn_modules.h"
#include "pdf/image_deflate_pool.h"

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {

// Keeps each finished page as the 8-bit copy it is printed as: a quarter of the memory while it
// waits for its turn, and the copy made here rather than on the run's thread.
class SeitenSammler : public BusSeitenDrucker, BusBildSeite {
public:
    explicit SeitenSammler(std::vector<QImage>& seiten) : seiten(seiten) {}
    void SeiteDrucken(BusCanvas& canvas) override { canvas.AufSeite(*this); }
    void BildDrucken(const QImage& bild) override { seiten.push_back(BusBildPalette(bild)); }
    // Only bitmaps are drawn ahead.
    void InhaltDrucken(const pdf::PdfContent&) override {
        throw std::logic_error("BusBilderVoraus: a drawing that is no bitmap");
    }

private:
    std::vector<QImage>& seiten;
};

} // namespace

int BusBilderVoraus::StandardZeichner() {
    // Sized from the compression workers, which already keep to a bound on the address space; the
    // run gives the compression that many workers fewer, so the threads stay one per core. The
    // drawing with its palette copies is about a fifth of the run's work: a fifth of the cores,
    // at most three. A single drawing thread, which makes the palette copies too, is no faster
    // than the run's own thread without them, so it takes two at least or none.
    const int zeichner = pdf::ImageDeflatePool::DefaultWorkers() / 5;
    return zeichner < 2 ? 0 : std::min(zeichner, 3);
}

BusBilderVoraus::BusBilderVoraus(const Installation& installation, BusElementBibliothek& bibliothek,
                                 int zeichner, bool orteMerken)
    : installation(installation), bibliothek(bibliothek), orteMerken(orteMerken) {
    for (int knoten = 0; knoten <= kMaxKnoten; ++knoten)
        for (const LsnSteckplatz& platz : LsnModule(installation, knoten)) {
            Modul& eintrag = module.emplace_back();
            eintrag.Knoten = knoten;
            eintrag.Slot = platz.Slot;
            eintrag.Start = platz.Modul->Start;
            eintrag.HeaderEnde = platz.Modul->HeaderEnde;
            eintrag.Ende = platz.Modul->Ende;
        }
    // As for the compression workers: a process that cannot start a thread still gets its
    // pictures, drawn when they are asked for.
    try {
        threads.reserve(size_t(std::max(zeichner, 0)));
        for (int i = 0; i < zeichner; ++i) {
            std::unique_ptr<QThread> thread(QThread::create([this] { Arbeiten(); }));
            thread->start();
            if (!thread->isRunning()) break; // Arbeiten only ends when told to stop
            threads.push_back(std::move(thread));
        }
    } catch (const std::exception&) {
    }
    // Two modules for each thread: one to draw, one to start on when it is done.
    voraus = 2 * threads.size();
    for (size_t i = 0; i < std::min(voraus, module.size()); ++i)
        Freigeben(i);
}

BusBilderVoraus::~BusBilderVoraus() {
    {
        std::lock_guard lock(mutex);
        stoppen = true;
    }
    arbeit.notify_all();
    for (auto& thread : threads)
        thread->wait();
    // Qt joins its threads in code the thread checker cannot see; taking the mutex each thread
    // released last shows it that whatever they did is over before this object's memory is reused.
    std::lock_guard lock(mutex);
}

void BusBilderVoraus::Freigeben(size_t i) {
    // In order only: the library must load the files of the modules in the run's order.
    if (i != freigegeben || i >= module.size()) return;
    Modul& modul = module[i];
    try {
        modul.bus = BusLesen(installation, modul.Start, modul.HeaderEnde, modul.Ende);
    } catch (...) {
        // The run reads the module itself and stops there with that error; nothing after it is
        // drawn ahead.
        freigegeben = module.size();
        return;
    }
    ++freigegeben;
    if (!BusBildGezeichnet(modul.bus->Modul)) {
        std::lock_guard lock(mutex);
        modul.stand = Stand::Fertig;
        return;
    }
    // What the drawing asks the library for, in the order it asks; a file that fails here
    // fails again in the drawing, which reports it.
    try {
        bibliothek.Klemme();
        bibliothek.Positionen();
        for (int k = 1; k <= kMaxElemente && !modul.bus->Elemente[size_t(k)].Name.empty(); ++k)
            bibliothek.Bild(bibliothek.Layout(modul.bus->Elemente[size_t(k)].Name).Bitmap);
    } catch (...) {
    }
    {
        std::lock_guard lock(mutex);
        modul.stand = Stand::Wartet;
        warteschlange.push_back(i);
    }
    arbeit.notify_one();
}

std::vector<QImage> BusBilderVoraus::Zeichnen(const GelesenerBus& bus, BusElementOrte& orte) const {
    std::vector<QImage> seiten;
    // A canvas of its own for each module, as the run draws each on a fresh one.
    QPainterBusCanvas canvas(kBusBildBreite, kBusBildHoehe, &bibliothek.Breiten());
    SeitenSammler sammler(seiten);
    BusBildZeichner zeichner(installation, bus.Elemente, bibliothek, canvas, sammler);
    if (orteMerken) zeichner.OrteMerken(orte);
    zeichner.BusBild(bus.Modul.Topologie);
    return seiten;
}

void BusBilderVoraus::Arbeiten() {
    for (;;) {
        size_t i = 0;
        {
            std::unique_lock lock(mutex);
            arbeit.wait(lock, [this] { return stoppen || !warteschlange.empty(); });
            if (stoppen) return;
            i = warteschlange.front();
            warteschlange.pop_front();
            module[i].stand = Stand::Zeichnet;
        }
        Modul& modul = module[i];
        std::vector<QImage> seiten;
        BusElementOrte orte;
        std::exception_ptr fehler;
        try {
            seiten = Zeichnen(*modul.bus, orte);
        } catch (...) {
            fehler = std::current_exception();
        }
        {
            std::lock_guard lock(mutex);
            modul.seiten = std::move(seiten);
            modul.orte = std::move(orte);
            modul.fehler = fehler;
            modul.stand = Stand::Fertig;
        }
        fertig.notify_all();
    }
}

std::vector<QImage> BusBilderVoraus::Seiten(int knoten, int slot, BusElementOrte* orte) {
    size_t i = naechstes;
    while (i < module.size() && (module[i].Knoten != knoten || module[i].Slot != slot))
        ++i;
    if (i == module.size()) throw std::logic_error("BusBilderVoraus: kein LSN-Modul an dieser Stelle");
    // Read in order, the modules passed over too; then those not drawn, or whose pictures are not
    // wanted, and that still wait are taken off the queue.
    for (size_t j = freigegeben; j < std::min(i + 1 + voraus, module.size()); ++j)
        Freigeben(j);
    {
        std::lock_guard lock(mutex);
        for (size_t j = naechstes; j < i; ++j) {
            if (module[j].stand == Stand::Wartet)
                warteschlange.erase(std::find(warteschlange.begin(), warteschlange.end(), j));
            if (module[j].stand != Stand::Zeichnet) {
                module[j].seiten.clear();
                module[j].orte = {};
                module[j].bus.reset();
            }
        }
    }
    naechstes = i + 1;

    Modul& modul = module[i];
    std::unique_lock lock(mutex);
    if (modul.stand == Stand::Wartet) {
        // Not started yet: drawn here rather than waited for.
        warteschlange.erase(std::find(warteschlange.begin(), warteschlange.end(), i));
        modul.stand = Stand::Offen;
    }
    if (modul.stand == Stand::Offen) {
        lock.unlock();
        const GelesenerBus bus = modul.bus
                                     ? std::move(*modul.bus)
                                     : BusLesen(installation, modul.Start, modul.HeaderEnde, modul.Ende);
        modul.bus.reset();
        if (!BusBildGezeichnet(bus.Modul)) return {};
        BusElementOrte eigene;
        return Zeichnen(bus, orte != nullptr ? *orte : eigene);
    }
    fertig.wait(lock, [&] { return modul.stand == Stand::Fertig; });
    modul.bus.reset();
    if (modul.fehler) std::rethrow_exception(modul.fehler);
    if (orte != nullptr) *orte = std::move(modul.orte);
    return std::move(modul.seiten);
}

} // namespace core
