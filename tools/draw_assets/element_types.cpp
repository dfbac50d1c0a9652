/*
 * Turns short string arguments into ElementTyp rows and keeps them for the life of the program:
 * the table of known types and one fallback row. Tabelle runs once, on the first call of
 * ElementTypen, and builds its rows through Typ; types with ports also pass in info lines that
 * Ports has numbered. Those line numbers are the link to the geometry, since BildHoehe works out
 * an element's height from the largest one. A port added to a row therefore makes its picture
 * taller without a height being stored in the row.
 */
#include "tools/draw_assets/element_types.h"

#include <algorithm>

namespace tools {

namespace {

std::vector<InfoZeile> Ports(std::initializer_list<std::pair<const char*, const char*>> ports) {
    // One port every second line: its value on the line, its label in green on the next.
    std::vector<InfoZeile> infos;
    int zeile = 4;
    for (const auto& [text, port] : ports) {
        infos.push_back({zeile, QString::fromUtf8(text), port});
        zeile += 2;
    }
    return infos;
}

// One name yields both file names: "MelderO" becomes MelderO.dat and MelderO.bmp, so the two must
// be renamed together. The flags nak and gestrichelt keep their default false; a caller that needs
// them sets them on the returned row.
ElementTyp Typ(const char* tag, const char* name, Symbol symbol, const char* ueberschrift,
               const char* beschreibung, const char* zeile3, std::vector<InfoZeile> infos = {}) {
    ElementTyp t;
    t.tag = tag;
    t.layout = std::string(name) + ".dat";
    t.bild = std::string(name) + ".bmp";
    t.symbol = symbol;
    // The literals contain umlauts and are decoded as UTF-8, so this source has to stay saved in
    // that encoding.
    t.ueberschrift = QString::fromUtf8(ueberschrift);
    t.beschreibung = QString::fromUtf8(beschreibung);
    t.zeile3 = QString::fromUtf8(zeile3);
    t.infos = std::move(infos);
    return t;
}

std::vector<ElementTyp> Tabelle() {
    std::vector<ElementTyp> t;
    t.push_back(Typ("OPTICAL_DETECTOR", "MelderO", Symbol::Optisch, "Rauchmelder", "Optischer Rauchmelder",
                    "Streulichtprinzip"));
    t.push_back(Typ("HEAT_DETECTOR", "MelderT", Symbol::Waerme, "Wärmemelder",
                    "Thermischer Melder (Maximal/Differential)", "Wärme"));
    t.push_back(Typ("MULTI_OT_DETECTOR", "MelderOT", Symbol::OptischWaerme, "OT-Melder",
                    "Mehrkriterienmelder optisch/thermisch", "Rauch und Wärme"));
    t.push_back(Typ("MULTI_OTC_DETECTOR", "MelderOTC", Symbol::OptischWaermeGas, "OTC-Melder",
                    "Mehrkriterienmelder optisch/thermisch/CO", "Rauch, Wärme und Brandgas"));
    t.push_back(Typ("DUCT_DETECTOR", "Kanalmelder", Symbol::Kanal, "Kanalmelder",
                    "Rauchmelder im Lüftungskanal", "Luftprobe aus dem Kanal"));
    t.push_back(Typ("FLAME_DETECTOR", "Flammenmelder", Symbol::Flamme, "Flammenmelder",
                    "Infrarot-Flammenmelder", "Flammenstrahlung"));
    t.push_back(Typ("BEAM_DETECTOR", "Linienmelder", Symbol::Linienmelder, "Linienmelder",
                    "Linienförmiger Rauchmelder (Sender/Reflektor)", "Lichtstrahl"));
    t.push_back(Typ("MANUAL_CALL_POINT", "Handmelder", Symbol::Handmelder, "Handmelder",
                    "Nichtautomatischer Brandmelder", "Druckknopf hinter Glas"));
    t.push_back(Typ("ALARM_SOUNDER", "Signalgeber", Symbol::Signalgeber, "Signalgeber",
                    "Akustischer Signalgeber", "Alarmton"));
    t.push_back(Typ("ALARM_BEACON", "Blitzleuchte", Symbol::Blitzleuchte, "Blitzleuchte",
                    "Optischer Signalgeber", "Blitzlicht"));
    t.push_back(Typ("SOUNDER_BEACON_COMBI", "SignalBlitz", Symbol::SignalgeberBlitz, "Signal + Blitz",
                    "Akustischer Signalgeber mit Blitzleuchte", "Alarmton und Blitzlicht"));
    t.push_back(Typ("BASE_SOUNDER", "Sockelsirene", Symbol::Sockelsirene, "Sockelsirene",
                    "Meldersockel mit Signalgeber", "Signalgeber im Sockel"));
    t.push_back(Typ("INPUT_MODULE_2", "Eingabe2", Symbol::Eingabe, "Eingabemodul",
                    "Eingabemodul mit 2 überwachten Eingängen", "2 Eingänge",
                    Ports({{"Eingang 1:", "INPUT;1"}, {"Eingang 2:", "INPUT;2"}})));
    t.push_back(Typ("OUTPUT_MODULE_2", "Relais2", Symbol::Ausgabe, "Relaismodul", "Ausgabemodul mit 2 Relais",
                    "2 Relais", Ports({{"Relais 1:", "RELAY;1"}, {"Relais 2:", "RELAY;2"}})));
    t.push_back(Typ("IO_MODULE_4", "EA4", Symbol::EinAusgabe, "E/A-Modul",
                    "Ein-/Ausgabemodul, 2 Eingänge und 2 Relais", "2 Eingänge, 2 Relais",
                    Ports({{"Eingang 1:", "INPUT;1"},
                           {"Eingang 2:", "INPUT;2"},
                           {"Relais 1:", "RELAY;1"},
                           {"Relais 2:", "RELAY;2"}})));
    t.push_back(Typ("RELAY_INTERFACE", "Koppelrelais", Symbol::Relais, "Koppelrelais",
                    "Relaisschnittstelle mit Überwachung der Hilfsenergie", "Steuerung",
                    Ports({{"Relais:", "RELAY;1"}, {"Hilfsenergie:", "AUXPOWER;1"}})));
    // Held in a variable because Typ has no parameter for the side-line flags. They must be set
    // before push_back, which copies the row.
    ElementTyp konv = Typ("CONV_ZONE_INTERFACE", "KonvLinie", Symbol::KonvSchnittstelle, "Konv. Linie",
                          "Schnittstelle für eine konventionelle Meldergruppe", "Nebenlinie ohne LSN",
                          Ports({{"Linie:", "ZONE;1"}}));
    konv.nak = true;
    konv.gestrichelt = true;
    t.push_back(konv);
    t.push_back(Typ("CONV_DETECTOR", "KonvMelder", Symbol::KonvMelder, "Konv. Melder",
                    "Konventioneller Melder an der Nebenlinie", "Meldergruppe"));
    t.push_back(Typ("ISOLATOR_ELEMENT", "Trennelement", Symbol::Trennelement, "Trennelement",
                    "Kurzschluss-Trennelement", "trennt den Bus bei Kurzschluss"));
    ElementTyp abzweig = Typ("BRANCH_COUPLER", "Abzweig", Symbol::Abzweig, "LSN-Abzweig",
                             "Abzweig für einen LSN-Stich", "Stichleitung mit LSN");
    // Only nak is set here: this side line carries LSN, so it is not drawn dotted.
    abzweig.nak = true;
    t.push_back(abzweig);
    t.push_back(Typ("REMOTE_INDICATOR", "Parallelanzeige", Symbol::Parallelanzeige, "Parallelanzeige",
                    "Parallelanzeige für verdeckt eingebaute Melder", "Anzeige"));
    return t;
}

} // namespace

// The local static is built on the first call and never changed afterwards, so references to the
// table and its rows stay valid until the program ends.
const std::vector<ElementTyp>& ElementTypen() {
    static const std::vector<ElementTyp> typen = Tabelle();
    return typen;
}

// Kept out of the table, so a loop over ElementTypen does not meet it; whoever needs its files has
// to handle it separately.
const ElementTyp& UnbekanntTyp() {
    static const ElementTyp typ = Typ("", "unbekannt", Symbol::Unbekannt, "Unbekannt",
                                      "Element ohne Eintrag in namen.kon", "unbekannter Elementtyp");
    return typ;
}

int BildHoehe(const ElementTyp& typ) {
    int letzte = 0;
    // Takes the largest line number, so the result does not depend on the order of the info lines.
    for (const InfoZeile& info : typ.infos)
        letzte = std::max(letzte, info.zeile);
    // Port lines start at 4, so 0 can only mean that there are none. The 34 pixels plus 2 for the
    // next heading make 36, rounded up to 40.
    if (letzte == 0) return 40; // heading, number and label end 34 pixels below the top
    const int hoehe = 11 * letzte + 16;
    return (hoehe + 4) / 5 * 5; // the position list runs in steps of 5
}

} // namespace tools
