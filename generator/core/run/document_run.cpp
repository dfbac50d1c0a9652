#include "generator/core/run/document_run.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/bus_picture/bus_pictures_ahead.h"
#include "generator/core/changes/change_pages.h"
#include "generator/core/changes/changed_groups.h"
#include "generator/core/lists/element_list.h"
#include "generator/core/lists/element_list_beside.h"
#include "generator/core/lists/element_list_pages.h"
#include "generator/core/lists/route_card_pages.h"
#include "generator/core/lists/test_plan.h"
#include "generator/core/lists/test_plan_pages.h"
#include "generator/core/model/export_header.h"
#include "generator/core/model/label_characters.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/lsn_modules.h"
#include "generator/core/pages/bus_element_pages.h"
#include "generator/core/pages/bus_module_page.h"
#include "generator/core/pages/central_module_page.h"
#include "generator/core/pages/cover_page.h"
#include "generator/core/pages/network_page.h"
#include "generator/core/pages/node_page.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/pages/template_objects.h"
#include "generator/core/run/additions.h"
#include "generator/core/run/document_links.h"
#include "generator/core/run/document_outline.h"
#include "generator/core/run/document_properties.h"
#include "generator/core/run/list_links.h"
#include "generator/core/run/route_cards_export.h"
#include "pdf/image_deflate_pool.h"
#include "pdf/report.h"
#include "platform/atomic_file.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

#include <QImage>
#include <cctype>
#include <map>
#include <new>
#include <optional>
#include <vector>

namespace core {

using namespace platform::literals;

namespace fs = std::filesystem;

fs::path OutputName(const fs::path& chosen) {
    std::u16string name = platform::ToQString(chosen.filename()).toStdU16String();
    std::u16string lower = name;
    for (auto& c : lower)
        if (c < 128) c = char16_t(std::tolower(int(c)));
    if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, u".pdf") == 0) return chosen;
    const size_t dot = name.find(u'.');
    if (dot == std::u16string::npos)
        name += u".pdf";
    else
        name = name.substr(0, dot + 1) + u"pdf";
    return chosen.parent_path() / platform::FromQString(QString::fromStdU16String(name));
}

fs::path DefaultOutputName(const fs::path& exportFile) {
    std::u16string name = platform::ToQString(exportFile.filename()).toStdU16String();
    // The last three characters are an extension only behind a "."; "anlage" must not become
    // "anlpdf".
    if (name.size() >= 4 && name[name.size() - 4] == u'.')
        name = name.substr(0, name.size() - 3) + u"pdf";
    else
        name += u".pdf";
    return exportFile.parent_path() / platform::FromQString(QString::fromStdU16String(name));
}

namespace {

// What the fillers change on the templates, kept from before the run and put back after it, so
// every run starts from the templates as designed (their own pictures included) and a window's
// design view shows them so again.
class VorlagenStand {
public:
    explicit VorlagenStand(PageTemplates& templates) : templates(templates) {
        for (const auto& page : PageTemplates::PageNames()) {
            for (const TemplateObject& object : templates.Objects(page)) {
                switch (object.Kind) {
                case TemplateKind::Label:
                    captions[object.Name] = templates.Label(object.Name).Caption();
                    break;
                case TemplateKind::Text:
                    lines[object.Name] = templates.Text(object.Name).Lines();
                    break;
                case TemplateKind::Image: {
                    const auto& image = templates.Image(object.Name);
                    pictures[object.Name] = {image.Picture(), image.Printable()};
                    break;
                }
                default:
                    break;
                }
            }
        }
    }
    ~VorlagenStand() {
        for (const auto& [name, caption] : captions)
            templates.Label(name).SetCaption(caption);
        for (const auto& [name, text] : lines)
            templates.Text(name).Lines() = text;
        for (const auto& [name, picture] : pictures) {
            templates.Image(name).SetPicture(picture.first);
            templates.Image(name).SetPrintable(picture.second);
        }
    }
    VorlagenStand(const VorlagenStand&) = delete;
    VorlagenStand& operator=(const VorlagenStand&) = delete;

    QImage Bild(const std::string& name) const {
        auto it = pictures.find(name);
        return it == pictures.end() ? QImage() : it->second.first;
    }

private:
    PageTemplates& templates;
    std::map<std::string, std::string> captions;
    std::map<std::string, std::vector<std::string>> lines;
    std::map<std::string, std::pair<QImage, bool>> pictures;
};

struct RunCancelled {};

// A window handles its events here, a click on its cancel button among them.
void KeepResponsive(RunObserver& observer) {
    observer.KeepResponsive();
    if (observer.CancelRequested()) throw RunCancelled{};
}

// Where the run stood when it failed, for the cause shown to the installer.
std::string Stelle(int knoten, int slot, const std::string& typ) {
    if (knoten < 0) return {};
    std::string stelle = " (Knoten " + std::to_string(knoten);
    if (slot >= 0) stelle += ", Steckplatz " + std::to_string(slot) + " " + typ;
    return stelle + ")";
}

std::string KnotenTitel(int knoten) {
    return "Knoten " + std::to_string(knoten);
}

std::string ModulTitel(const char* vorne, int slot, const std::string& typ, const std::string& kurzinfo) {
    std::string titel = vorne + std::to_string(slot) + ": " + typ;
    const std::string info = platform::TrimmedCopy(kurzinfo);
    return info.empty() ? titel : titel + " " + info;
}

// "Anlage.xml – Klinikum Nord": the file and, where the export names itself, that name.
std::string ExportBenannt(const platform::TrimmedLines& zeilen, const std::string& dateiName) {
    const std::string name = ExportKopfWert(zeilen, "exportName");
    return name.empty() ? dateiName : dateiName + " – "_cp1252 + name;
}

// A list printed page by page as it is set, under its title in the outline.
template <class Drucken>
void ListeAnhaengen(pdf::TPReport& report, Gliederung& gliederung, int& seitenNr, const std::string& titel,
                    Drucken drucken) {
    const int erste = report.PageCount();
    seitenNr += drucken(seitenNr);
    gliederung.Oben(titel, erste);
}

// The route cards after the lists; after a comparison the page of the cards to renew first.
// Without one they are made one at a time as they are printed: a large list's cards together
// hold megabytes.
void LaufkartenAnhaengen(pdf::TPReport& report, Gliederung& gliederung, Verweise& verweise,
                         const Installation& installation, int& seitenNr, const Melderliste& melderliste,
                         const formats::Bereichsnamen& bereiche, const DocumentOptions& options,
                         const std::string& stand, const std::string& dateiName) {
    const bool mehrereKnoten = installation.KnotenAnzahl > 1;
    std::vector<Laufkarte> karten;
    if (options.Aenderungen) {
        karten = Laufkarten(melderliste, bereiche, stand, mehrereKnoten,
                            GeaenderteGruppen(options.Aenderungen->Ergebnis));
        ListeAnhaengen(report, gliederung, seitenNr, "Zu erneuernde Laufkarten",
                       [&](int ab) { return ErneuerungsSeitenDrucken(report, karten, dateiName, ab); });
    }
    const int erste = report.PageCount();
    // The outline's entries after every card's pages, so their objects follow the pages' as before.
    std::vector<std::pair<std::string, int>> eintraege;
    const auto gedruckt = [&](const Laufkarte& karte, int anfang) {
        verweise.Ziel(LaufkartenZiel(karte.Knoten, karte.Gruppe), erste + anfang);
        eintraege.emplace_back(karte.Titel() + " – "_cp1252 + karte.Meldebereich, erste + anfang);
    };
    if (options.Aenderungen) {
        const Laufkartenseiten gesetzt =
            LaufkartenDrucken(report, karten, dateiName, seitenNr, ElementZellenVerweise(verweise));
        for (size_t i = 0; i < karten.size() && i < gesetzt.Anfang.size(); ++i)
            gedruckt(karten[i], gesetzt.Anfang[i]);
        seitenNr += gesetzt.Seiten;
    } else {
        seitenNr += LaufkartenDrucken(report, melderliste, bereiche, stand, mehrereKnoten, dateiName,
                                      seitenNr, ElementZellenVerweise(verweise), gedruckt);
    }
    gliederung.Oben("Laufkarten", erste);
    for (const auto& [titel, seite] : eintraege)
        gliederung.Unter(titel, seite);
}

// A run that failed: the run's message and its cause.
RunOutcome Gescheitert(const Captions& captions, const fs::path& output, std::string cause) {
    RunOutcome outcome;
    outcome.Output = output;
    outcome.Message = captions.FehlerPdf;
    outcome.Cause = std::move(cause);
    return outcome;
}

} // namespace

RunOutcome DocumentRun(Installation& installation, PageTemplates& templates, const Captions& captions,
                       CoverData& cover, const std::string& exportFileName, const fs::path& output,
                       RunObserver& observer, const DocumentOptions& options) {
    fs::path name = output;
    // Opened first, so a target that cannot be written stops the run before its first page.
    std::optional<platform::AtomicFile> file;
    try {
        name = OutputName(output);
        file.emplace(name);
    } catch (const std::exception& e) {
        return Gescheitert(captions, name, e.what());
    }
    RunOutcome outcome =
        DocumentRun(installation, templates, captions, cover, exportFileName, *file, observer, options);
    if (!outcome.Ok) return outcome;
    try {
        file->Commit();
    } catch (const std::exception& e) {
        outcome.Ok = false;
        outcome.Message = captions.FehlerPdf;
        outcome.Cause = e.what();
    }
    return outcome;
}

namespace {

RunOutcome DokumentLauf(Installation& installation, PageTemplates& templates, const Captions& captions,
                        CoverData& cover, const std::string& exportFileName, platform::AtomicFile& output,
                        RunObserver& observer, const DocumentOptions& options) {
    RunOutcome outcome;
    outcome.Output = output.Target();
    VorlagenStand vorlagen(templates);
    // The pictures of finished pages are compressed on the other cores while this thread draws
    // the next ones; on many cores the bitmap bus pictures are drawn ahead on threads of their
    // own, which take their cores from the compression. The file gets the same bytes either way,
    // written in page order at the save.
    const int zeichner = options.BusBilder != BusBildForm::Bitmap ? 0 : BusBilderVoraus::StandardZeichner();
    pdf::ImageDeflatePool deflate(pdf::ImageDeflatePool::DefaultWorkers() - zeichner);
    pdf::TPReport report;
    // The designed document writes each page's pictures anew; the vector form, made to be
    // small, writes each picture of the program folder once and shows it on every page.
    report.SetReusePictures(options.BusBilder == BusBildForm::Vektor);
    if (options.Bookmarks) {
        report.SetUseOutlines(true);
        report.SetPageMode(pdf::pmUseOutlines); // the viewer opens with its side panel showing them
    }
    // The program folder's fonts first: where the system has no Liberation fonts (Windows), the
    // program brings them.
    if (options.Archive) report.SetArchive(true, {installation.ProgrammPfad.Program() / "fonts"});
    int knoten = -1, slot = -1;
    std::string typ;
    // The number the next page gets: the cover has none, the first page after it is 1.
    int seitenNr = 0;
    try {
        const platform::DataFolders& programDir = installation.ProgrammPfad;
        // Each picture and module text of the program folder is read once for the whole run;
        // the pictures go once the last page that shows one is printed.
        std::optional<Programmbilder> programmbilder(std::in_place, programDir);
        Programmbilder& bilder = *programmbilder;
        ModulTexte modulTexte(programDir);
        const std::string dateiName = DateiNameOhneOrdner(exportFileName);
        const QImage modulVorlage = vorlagen.Bild(ZentralmodulObjekte::Bild);
        installation.Debug.LsnTrace.clear();
        report.SetFileName(outcome.Output);
        // Beside the output, as the document keeps its finished pages.
        outcome.Hinweise = platform::TextSpill(platform::ScratchFolderBeside(outcome.Output), outcome.Output);
        // Read first, so a faulty kinds file stops the run before any page is drawn.
        const bool liste = options.ElementList || options.TestPlan || options.RouteCards;
        const formats::ElementArten arten =
            liste ? formats::ElementArten::Lesen(programDir) : formats::ElementArten();
        const formats::Bereichsnamen bereiche = options.TestPlan || options.RouteCards
                                                    ? formats::Bereichsnamen::Lesen(programDir)
                                                    : formats::Bereichsnamen();
        Melderliste melderliste;
        Textvorrat listenTexte; // what the points share

        DeckblattFuellen(templates, cover, dateiName);
        // The designed document keeps its empty properties; one with additions is new anyway and
        // says what it is (the archive form's metadata needs it most).
        if (AnyAddition(options) || options.Aenderungen)
            EigenschaftenSetzen(report, EigenschaftenAusDeckblatt(cover, dateiName));
        report.BeginDocument();
        Gliederung gliederung(report);
        Verweise verweise(report, options.Links);
        seitenNr = 1;
        report.PrintPage(templates.Deckblatt());
        gliederung.Oben("Deckblatt");
        observer.CoverPrinted();

        if (options.Aenderungen) {
            const int erste = report.PageCount();
            seitenNr += AenderungsSeitenDrucken(report, *options.Aenderungen, seitenNr, dateiName,
                                                AenderungsVerweise(verweise, options.Aenderungen->Ergebnis));
            gliederung.Oben("Änderungsnachweis"_cp1252, erste);
        }

        if (installation.KnotenAnzahl > 1) {
            NetzwerkSeiteFuellen(templates, installation, bilder, seitenNr, dateiName);
            report.PrintPage(templates.Netzwerk());
            gliederung.Oben("Anlagenverbund");
            for (int n = 1; n <= std::min(installation.KnotenAnzahl, kNetzPositionen); ++n)
                verweise.Verweis(NetzPositionBereich(templates, n), KnotenZiel(n));
            seitenNr += 1;
        }

        BusElementBibliothek bibliothek(programDir);
        // The points of the lists are read beside the drawing, from each bus as it is drawn. What
        // failed there is told with the module it failed at.
        std::optional<MelderlisteNebenher> nebenher;
        if (liste) nebenher.emplace(installation, bibliothek, arten, listenTexte, melderliste);
        const auto amOrt = [&](const auto& schritt) {
            MelderlisteNebenher::Stelle stelle;
            try {
                schritt(stelle);
            } catch (...) {
                if (stelle.Knoten >= 0) {
                    knoten = stelle.Knoten;
                    slot = stelle.Slot;
                    typ = stelle.Typ;
                }
                throw;
            }
        };
        std::optional<BusBilderVoraus> voraus;
        if (zeichner > 0) voraus.emplace(installation, bibliothek, zeichner, verweise.An());
        for (knoten = 0; knoten <= kMaxKnoten; ++knoten) {
            slot = -1;
            observer.NodeStarted(knoten);
            if (auto inhalt = KnotenSeite(installation, knoten, captions)) {
                KnotenSeiteFuellen(templates, bilder, *inhalt, knoten, seitenNr, dateiName);
                report.PrintPage(templates.Knoten());
                gliederung.Knoten(knoten, KnotenTitel(knoten) + ": " + inhalt->ArtText);
                verweise.Ziel(KnotenZiel(knoten));
                // A used slot's row leads to its bus module page for an LSN module, else to its
                // module page.
                if (verweise.An())
                    for (const auto& [s, bereich] : KnotenZeilenBereiche(templates, *inhalt)) {
                        const TModul& m = installation.Module[size_t(knoten)][size_t(s)];
                        if (m.Start == 0) continue;
                        verweise.Verweis(bereich, s >= 1 && IstLsnModul(m.Typ) ? BusmodulZiel(knoten, s)
                                                                               : ModulZiel(knoten, s));
                    }
                seitenNr += 1;
                KeepResponsive(observer);
            }
            auto& module = installation.Module[size_t(knoten)];
            for (slot = 0; slot <= kMaxSlot; ++slot) {
                observer.Progress(slot);
                const TModul& modul = module[size_t(slot)];
                if (modul.Start == 0) continue;
                typ = modul.Typ;
                const ModulText& text = modulTexte.Text(modul.Typ);
                const ZentralmodulInhalt inhalt = ZentralmodulSeite(installation, knoten, slot, text);
                ZentralmodulSeiteFuellen(templates, bilder, inhalt, seitenNr, dateiName, modulVorlage);
                report.PrintPage(templates.Zentralmodul());
                gliederung.Knoten(knoten, KnotenTitel(knoten));
                verweise.Ziel(KnotenZiel(knoten)); // a node without a page of its own starts here
                verweise.Ziel(ModulZiel(knoten, slot));
                gliederung.Modul(ModulTitel("Steckplatz ", slot, TypOhneMod(modul.Typ), modul.Kurzinfo));
                seitenNr += 1;
                KeepResponsive(observer);
            }
            // The bar moves through every slot, LSN module or not, before that slot's pages.
            int fortschritt = 1;
            const auto fortschrittBis = [&](int bis) {
                for (; fortschritt <= bis; ++fortschritt)
                    observer.Progress(fortschritt + 50);
            };
            for (const LsnSteckplatz& platz : LsnModule(installation, knoten)) {
                slot = platz.Slot;
                fortschrittBis(slot);
                const TModul& modul = *platz.Modul;
                typ = modul.Typ;
                platform::LineList* spur = options.LsnSpur ? &installation.Debug.LsnTrace : nullptr;
                GelesenerBus bus = BusLesen(installation, modul.Start, modul.HeaderEnde, modul.Ende, spur);
                if (spur != nullptr) ElementeAuflisten(*spur, bus.Elemente);
                const TLSNModul& lsn = bus.Modul;
                const BusmodulInhalt inhalt =
                    BusmodulSeite(lsn, slot, LsnTypText(modul.Typ), modul.Kurzinfo, captions);
                BusmodulSeiteFuellen(templates, bilder, inhalt, seitenNr, dateiName);
                report.PrintPage(templates.Busmodul());
                verweise.Ziel(BusmodulZiel(knoten, slot));
                gliederung.Modul(
                    ModulTitel("Busmodul, Steckplatz ", slot, LsnTypText(modul.Typ), modul.Kurzinfo));
                seitenNr += 1;
                if (BusBildGezeichnet(lsn)) {
                    const int erste = report.PageCount(), ersteNummer = seitenNr;
                    verweise.Verweis(
                        PageTemplates::PlatzAufSeite(templates.Image(BusmodulObjekte::Busstruktur)),
                        BusseitenZiel(knoten, slot));
                    // Where the drawing put each element, noted as it draws, for the links to it.
                    BusElementOrte orte;
                    BusElementOrte* merken = verweise.An() ? &orte : nullptr;
                    if (voraus)
                        seitenNr +=
                            BusElementSeitenDrucken(templates, report, voraus->Seiten(knoten, slot, merken),
                                                    exportFileName, inhalt.Nummer, seitenNr);
                    else
                        seitenNr += BusElementSeitenDrucken(
                            installation, bus.Elemente, bibliothek, templates, report, lsn.Topologie,
                            exportFileName, inhalt.Nummer, seitenNr, options.BusBilder, merken);
                    gliederung.Seiten("Buselemente", erste, ersteNummer);
                    verweise.Ziel(BusseitenZiel(knoten, slot), erste);
                    ElementZiele(verweise, knoten, slot, bus.Elemente, &orte, erste,
                                 PageTemplates::PlatzAufSeite(templates.Image(BuselementeObjekte::BusBild)));
                } else {
                    ElementZiele(verweise, knoten, slot, bus.Elemente, nullptr, report.PageCount() - 1);
                }
                // T-tap buses too: their elements are read although no picture is drawn.
                if (nebenher)
                    amOrt([&](auto& stelle) { nebenher->Lesen(knoten, slot, typ, std::move(bus), stelle); });
                KeepResponsive(observer);
            }
            slot = -1;
            fortschrittBis(kMaxSlot);
        }
        if (nebenher) amOrt([&](auto& stelle) { nebenher->Ende(stelle); });
        knoten = slot = -1;
        voraus.reset();
        nebenher.reset();
        // What the rest of the run takes from the export's lines, taken while they are there.
        std::vector<std::string> bezeichnungsWarnungen = BezeichnungenAusserhalbCp1252(installation);
        const PruefplanKopf pruefplanKopf =
            options.TestPlan ? PruefplanKopf{cover.Kundenname, cover.Anlagenname,
                                             ExportBenannt(installation.ExportZeilen, dateiName),
                                             ExportDatum(installation.ExportZeilen)}
                             : PruefplanKopf{};
        const std::string kartenStand = options.RouteCards ? LaufkartenStand(installation, cover.Datum) : "";
        if (options.ExportLoslassen) installation.ExportZeilen.clear();
        programmbilder.reset();
        deflate.ForgetKept(); // the bus pages' pictures: the lists show few of their own
        if (options.ElementList) {
            ListeAnhaengen(report, gliederung, seitenNr, "Melderliste", [&](int ab) {
                return MelderlisteDrucken(
                    report, melderliste, dateiName, ab,
                    ElementZellenVerweise(verweise, MelderlisteZiele(verweise, melderliste)));
            });
            // With the Prüfplan the groups get the hints of an inspection too. Told where the
            // overview that shows them is printed, as the window counts them there; each group's
            // own go as soon as its row is set, as on a large export they are megabytes.
            std::vector<Meldergruppe> gruppen; // for the links of the rows, without their hints
            std::string hinweis;
            const auto gesetzt = [&](Meldergruppe& g) {
                for (const std::string& h : g.Hinweise) {
                    hinweis.assign("Knoten ").append(std::to_string(g.Knoten)).append(", MG ");
                    hinweis.append(g.Gruppe).append(": ").append(h);
                    outcome.Hinweise.push_back(hinweis);
                }
                std::vector<std::string>().swap(g.Hinweise);
                gruppen.push_back(std::move(g));
            };
            ListeAnhaengen(report, gliederung, seitenNr, "Meldergruppenübersicht"_cp1252, [&](int ab) {
                return MeldergruppenDrucken(report, melderliste, options.TestPlan ? &bereiche : nullptr,
                                            dateiName, ab, GruppenVerweise(verweise, gruppen), gesetzt);
            });
        }
        if (options.TestPlan) {
            const Pruefplan plan(melderliste);
            ListeAnhaengen(report, gliederung, seitenNr, "Prüfplan"_cp1252, [&](int ab) {
                return PruefplanDrucken(report, melderliste, plan, pruefplanKopf, dateiName, ab,
                                        ElementZellenVerweise(verweise));
            });
        }
        if (options.RouteCards) {
            LaufkartenAnhaengen(report, gliederung, verweise, installation, seitenNr, melderliste, bereiche,
                                options, kartenStand, dateiName);
        }
        // Every list is printed, and nothing after them reads a point again: let the points go
        // before the links are written and the file is saved, where the run needs the most.
        Melderliste().swap(melderliste);
        listenTexte = Textvorrat();
        outcome.Pages = report.PageCount();
        outcome.SeitenNr = seitenNr;
        outcome.Warnungen = std::move(bezeichnungsWarnungen);
        for (std::string& warnung : bibliothek.Warnungen())
            outcome.Warnungen.push_back(std::move(warnung));
        verweise.Schreiben();
        report.EndDocument(output);
        outcome.Ok = true;
    } catch (const RunCancelled&) {
        report.DiscardDocument();
        outcome.Cancelled = true;
    } catch (const std::bad_alloc&) {
        // What failed to get its memory says nothing to the installer; that memory ran out does.
        report.DiscardDocument();
        outcome.Message = captions.FehlerPdf;
        outcome.Cause = "Nicht genug Arbeitsspeicher" + Stelle(knoten, slot, typ);
    } catch (const std::exception& e) {
        report.DiscardDocument();
        outcome.Message = captions.FehlerPdf;
        outcome.Cause = e.what() + Stelle(knoten, slot, typ);
    } catch (...) {
        report.DiscardDocument();
        outcome.Message = captions.FehlerPdf;
        outcome.Cause = "Unbekannter Fehler" + Stelle(knoten, slot, typ);
    }
    return outcome;
}

} // namespace

RunOutcome DocumentRun(Installation& installation, PageTemplates& templates, const Captions& captions,
                       CoverData& cover, const std::string& exportFileName, platform::AtomicFile& output,
                       RunObserver& observer, const DocumentOptions& options) {
    // Also what fails while the run is set up ends in the outcome, so no caller needs a catch of
    // its own around the run.
    try {
        return DokumentLauf(installation, templates, captions, cover, exportFileName, output, observer,
                            options);
    } catch (const std::bad_alloc&) {
        return Gescheitert(captions, output.Target(), "Nicht genug Arbeitsspeicher");
    } catch (const std::exception& e) {
        return Gescheitert(captions, output.Target(), e.what());
    } catch (...) {
        return Gescheitert(captions, output.Target(), "Unbekannter Fehler");
    }
}

} // namespace core
