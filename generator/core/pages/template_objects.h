#pragma once
// The objects of the page templates that the fillers set, one struct a page. The values are
// the designer's names, as the template tables build them and the debug view shows them; the
// constants say what each object holds. An object that only carries a fixed text or a frame has
// no constant: nothing sets it.
#include <array>

namespace core {

struct VorlagenSeiten {
    static constexpr const char* Deckblatt = "PRPage4";
    static constexpr const char* Netzwerk = "PRPage6";
    static constexpr const char* Knoten = "PRPage5";
    static constexpr const char* Zentralmodul = "PRPage1";
    static constexpr const char* Busmodul = "PRPage3";
    static constexpr const char* Buselemente = "PRPage2";
};

struct DeckblattObjekte {
    static constexpr const char* Logo = "PRImage5";
    static constexpr const char* Ueberschrift1 = "PRLabel24";
    static constexpr const char* Ueberschrift2 = "PRLabel25";
    static constexpr const char* Kunde = "PRText11";
    static constexpr const char* Anlage = "PRText12";
    static constexpr const char* DatumErstelltGeprueft = "PRText10"; // one value a row beside its label
    static constexpr const char* DateiName = "PRLabel40";
};

struct NetzwerkObjekte {
    // Picture and caption of network position n (1..32) at index n - 1, round the ellipse.
    static constexpr std::array<const char*, 32> KnotenBild = {
        "PRImage7",  "PRImage8",  "PRImage9",  "PRImage10", "PRImage11", "PRImage12", "PRImage13",
        "PRImage14", "PRImage15", "PRImage16", "PRImage17", "PRImage18", "PRImage19", "PRImage20",
        "PRImage21", "PRImage22", "PRImage23", "PRImage24", "PRImage25", "PRImage26", "PRImage27",
        "PRImage28", "PRImage29", "PRImage30", "PRImage31", "PRImage32", "PRImage33", "PRImage34",
        "PRImage35", "PRImage36", "PRImage37", "PRImage38"};
    static constexpr std::array<const char*, 32> KnotenText = {
        "PRLabel61", "PRLabel62", "PRLabel63", "PRLabel64", "PRLabel65", "PRLabel66", "PRLabel67",
        "PRLabel68", "PRLabel69", "PRLabel70", "PRLabel71", "PRLabel72", "PRLabel73", "PRLabel74",
        "PRLabel75", "PRLabel76", "PRLabel77", "PRLabel78", "PRLabel79", "PRLabel80", "PRLabel81",
        "PRLabel82", "PRLabel83", "PRLabel84", "PRLabel85", "PRLabel86", "PRLabel87", "PRLabel88",
        "PRLabel89", "PRLabel90", "PRLabel91", "PRLabel92"};
    static constexpr const char* SeitenNr = "PRLabel94";
    static constexpr const char* DateiName = "PRLabel97";
};

struct KnotenObjekte {
    static constexpr const char* KnotenArt = "PRLabel60"; // "Zentrale", "Bedienfeld", ...
    static constexpr const char* KnotenNr = "PRLabel49";
    static constexpr const char* Bild = "PRImage6";
    // The module list runs in two tables side by side: [0] left, [1] right.
    static constexpr std::array<const char*, 2> NrSpalte = {"PRText7", "PRText15"};
    static constexpr std::array<const char*, 2> TypSpalte = {"PRText9", "PRText16"};
    static constexpr std::array<const char*, 2> BezeichnungSpalte = {"PRText14", "PRText17"};
    static constexpr const char* SeitenNr = "PRLabel52";
    static constexpr const char* DateiName = "PRLabel98";
};

struct ZentralmodulObjekte {
    static constexpr const char* Nummer = "PRLabel11";
    static constexpr const char* Typ = "PRLabel13";
    static constexpr const char* Kurzinfo = "PRLabel14";
    static constexpr const char* Bild = "PRImage1";
    static constexpr const char* NrSpalte = "PRText1";
    static constexpr const char* BezSpalte = "PRText2";
    static constexpr const char* FunktionSpalte = "PRText3";
    static constexpr const char* AdresseSpalte = "PRText4";
    static constexpr const char* KurzinfoSpalte = "PRText5";
    static constexpr const char* Bemerkungen = "PRText6";
    static constexpr const char* SeitenNr = "PRLabel30";
    static constexpr const char* DateiName = "PRLabel34";
};

struct BusmodulObjekte {
    static constexpr const char* Nummer = "PRLabel19";
    static constexpr const char* Typ = "PRLabel20";
    static constexpr const char* Kurzinfo = "PRLabel21";
    static constexpr const char* Parameter =
        "PRText8"; // values beside "LSN-Betriebsart:" .. "Redundanz mit Modul:"
    static constexpr const char* Hinweis = "PRText13";
    static constexpr const char* Busstruktur = "PRImage3";
    static constexpr const char* SeitenNr = "PRLabel32";
    static constexpr const char* DateiName = "PRLabel35";
};

struct BuselementeObjekte {
    static constexpr const char* BusBild = "PRImage2";
    static constexpr const char* ModulNummer = "PRLabel39"; // after "Buselemente, Modul:"
    static constexpr const char* SeitenNr = "PRLabel31";
    static constexpr const char* DateiName = "PRLabel36";
};

} // namespace core
