/*
 * Holds the built-in German texts in one fixed table and serves them, with a language file laid
 * over them by position. LanguageTexts starts as a Windows-1252 copy of the table, Apply replaces
 * entries line by line, and the getters read the result: window texts leave as QString, while
 * template texts and captions stay Windows-1252 bytes. FirstLanguageFile only finds a file;
 * loading it and passing it to Apply is left to the caller. Whatever was fetched before Apply
 * keeps the German text, so Apply has to come first.
 */
#include "generator/app/language_file.h"

#include "platform/cp1252.h"
#include "platform/paths.h"

#include <QDir>
#include <QStringList>
#include <stdexcept>

namespace app {

namespace {

// One letter for each kind, used in the second column of the table below.
constexpr auto W = EntryKind::Window;
constexpr auto P = EntryKind::Template;
constexpr auto C = EntryKind::Caption;

// The fixed order of the language file. Insert nothing in the middle: a language file's line i
// always means entry i. The German texts are written here in UTF-8 and held as Windows-1252.
// They keep their form, spacing and odd spelling included: installers know them as they read,
// and the language files in lang/ were translated from them line by line.
constexpr std::array<LanguageEntry, kLanguageEntries> kTable{{
    // Main window, tab "Allg. Angaben"
    {"Caption", W, "Velmora"},
    {"TabAllg", W, "Allg. Angaben"},
    {"TabOptionen", W, "Optionen"},
    {"GroupDeckblatt", W, " Deckblatt : "},
    {"LabelKunde", W, "Kundenname:"},
    {"LabelAnlage", W, "Anlagenname:"},
    {"LabelDatum", W, "Datum:"},
    {"LabelErstellt", W, "Erstellt:"},
    {"LabelGeprueft", W, "Geprüft:"},
    {"ButtonHeute", W, "Heute"},
    {"GroupKundendaten", W, " Kundendaten : "},
    {"GroupPdf", W, " PDF erzeugen : "},
    {"Mark0", W, "0%"},
    {"Mark50", W, "50%"},
    {"Mark100", W, "100%"},
    // Tab "Optionen"
    {"GroupLogo", W, " Logo : "},
    {"ButtonLogo", W, "Logo laden"},
    {"GroupUeberschriften", W, " Überschriften : "},
    {"LabelUeberschrift1", W, "Überschrift 1:"},
    {"LabelUeberschrift2", W, "Überschrift 2:"},
    {"ButtonSpeichern", W, "Speichern"},
    {"KeinLogo", W, "(kein Logo)"},
    // Menus
    {"MenuDatei", W, "Datei"},
    {"MenuOeffnen", W, "Öffnen"},
    {"MenuSpeichernDeckblatt", W, "Speichern Deckblatt"},
    {"MenuBeenden", W, "Beenden"},
    {"MenuBearbeiten", W, "Bearbeiten"},
    {"MenuPdf", W, "PDF erzeugen"},
    {"MenuHilfe", W, "Hilfe"},
    {"MenuVerwenden", W, "Verwenden"},
    {"MenuHilfetext", W, "Hilfetext"},
    {"MenuInfo", W, "Info"},
    {"MenuDebug", W, "Debug"},
    {"MenuUeber", W, "über"},
    // Tool bar: caption and hint of the four buttons
    {"ToolOeffnen", W, "Datei öffnen"},
    {"ToolPdf", W, "PDF erzeugen"},
    {"ToolHilfe", W, "Hilfe anzeigen"},
    {"ToolBeenden", W, "Beenden"},
    // Hints of the controls
    {"HintKunde", W, "Name des Kunden für das Deckblatt"},
    {"HintAnlage", W, "Name der Anlage für das Deckblatt"},
    {"HintDatum", W, "Datum des Dokuments; leer bleibt: das heutige Datum"},
    {"HintErstellt", W, "Wer die Dokumentation erstellt hat"},
    {"HintGeprueft", W, "Wer die Dokumentation geprüft hat"},
    {"HintHeute", W, "Das heutige Datum eintragen"},
    {"HintProjekt", W, "Die Projektdatei, aus der die Deckblattdaten geladen wurden"},
    {"HintLogo", W, "Eine Bitmap als Logo des Deckblatts laden"},
    {"HintUeberschrift1", W, "Erste Überschrift des Deckblatts"},
    {"HintUeberschrift2", W, "Zweite Überschrift des Deckblatts"},
    {"HintSpeichern", W, "Logo und Überschriften für alle Dokumente speichern"},
    {"HintHilfeDeckblatt", W, "Hilfe zum Deckblatt"},
    {"HintHilfeOptionen", W, "Hilfe zu den Optionen"},
    // Status line texts of the menu items
    {"StatusOeffnen", W, "Einen XML-Export der Anlage öffnen"},
    {"StatusSpeichernDeckblatt", W, "Die Deckblattdaten in der Projektdatei speichern"},
    {"StatusBeenden", W, "Velmora beenden"},
    {"StatusPdf", W, "Die Anlagendokumentation als PDF erzeugen"},
    {"StatusVerwenden", W, "Die Hilfe zur Verwendung anzeigen"},
    {"StatusHilfetext", W, "Den Hilfetext anzeigen"},
    {"StatusInfo", W, "Informationen zu Velmora"},
    {"StatusDebug", W, "Ein Debug-Kommando eingeben"},
    {"StatusUeber", W, "Name und Version des Programms"},
    // Dialogs and questions
    {"DlgOeffnenTitel", W, "Export öffnen"},
    {"DlgOeffnenFilter", W, "XML (*.xml)"},
    {"DlgPdfTitel", W, "PDF speichern"},
    {"DlgPdfFilter", W, "PDF-File [*.pdf] (*.pdf)"},
    {"DlgLogoTitel", W, "Logo-Bitmap laden"},
    {"DlgLogoFilter", W, "Bitmaps (*.bmp)"},
    {"FrageBeenden", W, "Velmora jetzt beenden?"},
    {"FrageBeendenTitel", W, "Bestätigung"},
    {"FrageOptionen", W, "Sollen die vorhandene Optionen überschrieben werden?"},
    {"FrageOptionenTitel", W, "Information!"},
    {"DebugTitel", W, "Debug"},
    {"DebugPrompt", W, "Command:"},
    {"DebugUnbekannt", W, "Unbekanntes Kommando."},
    {"UeberTitel", W, "Über Velmora"},
    {"UeberText", W, "Velmora, Version %1"},
    {"UeberZusatz", W, "Anlagendokumentation vernetzter Brandmeldezentralen als PDF"},
    // Messages
    {"FehlerTitel", W, "Fehler"},
    {"HinweisTitel", W, "Hinweis"},
    {"FehlerStart", W, "Eine Datei des Programmordners fehlt oder ist nicht lesbar:"},
    {"FehlerExport", W, "Der Export kann nicht gelesen werden!"},
    {"FehlerDeckblatt", W, "Das Deckblatt konnte nicht gespeichert werden!"},
    {"FehlerOptionen", W, "Die Optionen konnten nicht gespeichert werden!"},
    {"FehlerLogo", W, "Das Logo kann nicht geladen werden!"},
    {"FehlerHilfe", W, "Die Hilfeseite wurde nicht gefunden:"},
    {"FehlerDrop", W, "Nur XML-Exporte (*.xml) können geöffnet werden."},
    {"FehlerLaeuft", W, "Die PDF-Erzeugung läuft noch."},
    {"MeldungPdfFertig", W, "PDF erzeugt: %1 (%2 Seiten)"},
    {"MeldungDeckblattGespeichert", W, "Deckblatt gespeichert: %1"},
    {"MeldungOptionenGespeichert", W, "Optionen gespeichert."},
    {"MeldungExportGeladen", W, "Export geladen: %1 Knoten"},
    {"MeldungLogoGeladen", W, "Logo geladen: %1"},
    {"MeldungLaeuft", W, "PDF wird erzeugt ..."},
    {"MeldungDebugAn", W, "Debug- und Entwurfsansicht eingeschaltet"},
    {"MeldungBereit", W, "Bereit"},
    // Help windows
    {"HilfeFensterTitel", W, "Velmora - Hilfe"},
    {"HilfeTextTitel", W, "Velmora - Hilfetext"},
    {"HilfeZurueck", W, "Zurück"},
    {"HilfeVor", W, "Vor"},
    {"HilfeStart", W, "Inhalt"},
    {"HilfeSchliessen", W, "Schließen"},
    // Debug and design tabs
    {"TabSlots", W, "Slots"},
    {"TabModell", W, "Modell"},
    {"TabLsn", W, "LSN-Busse"},
    {"TabDeckblatt", W, "Deckblatt"},
    {"TabNetzwerk", W, "Netzwerk"},
    {"TabKnoten", W, "Knoten"},
    {"TabZModule", W, "Z.Module"},
    {"TabLsnBus", W, "LSN Busmodul"},
    {"TabBusseite", W, "PDF Busseite"},
    {"ButtonPdfModule", W, "PDF Module"},
    {"ButtonLeeren", W, "Leeren"},
    {"HintPdfModule", W, "Einen Export öffnen und lesen"},
    {"HintLeeren", W, "Die Debug-Memos leeren"},
    {"InfoSlots", W, "Slots, die der Export-Leser fand:"},
    {"InfoModell", W, "Das Modell nach dem Lesen:"},
    {"InfoLsn", W, "LSN-Busse der letzten PDF-Erzeugung:"},
    {"InfoVorlage", W, "Seitenvorlage %1, wie sie gedruckt wird (Platzhalter grau)"},
    {"ZeilenAnzahl", W, "%1 Zeilen"},
    {"VorlageFehlt", W, "Die Seitenvorlagen sind nicht verfügbar."},

    // Buttons and labels of the standard dialogs, in the window's language
    {"KnopfJa", W, "Ja"},
    {"KnopfNein", W, "Nein"},
    {"KnopfOk", W, "OK"},
    {"KnopfAbbrechen", W, "Abbrechen"},
    {"DlgSuchenIn", W, "Suchen in:"},
    {"DlgDateiname", W, "Dateiname:"},
    {"DlgDateityp", W, "Dateityp:"},
    {"DlgKnopfOeffnen", W, "Öffnen"},
    {"DlgKnopfSpeichern", W, "Speichern"},
    {"FrageErsetzen", W, "Die Datei %1 ist schon vorhanden. Soll sie ersetzt werden?"},
    {"CaptionExport", W, "%1  [%2]"},
    {"UeberschriftStandard1", W, "Anlagendokumentation"},
    {"UeberschriftStandard2", W, "Brandmeldeanlage"},
    {"ButtonAusblenden", W, "Ausblenden"},
    {"TabEntwurf", W, "Entwurf"},
    // Fixed texts of the page templates, by object name. Cover page:
    {"PRLabel22", P, "Kunde:"},
    {"PRLabel23", P, "Anlage:"},
    {"PRLabel41", P, "Datum:"},
    {"PRLabel42", P, "Erstellt:"},
    {"PRLabel43", P, "Geprüft:"},
    {"PRLabel99", P, "Erstellt mit : Velmora, Version 2.1"},
    // Network overview page
    {"PRLabel93", P, "Seite:"},
    {"PRLabel95", P, "Anlagenverbund"},
    {"PRLabel96", P, "Anlagenverbund  (Prinzipdarstellung)"},
    // Node page
    {"PRLabel48", P, "Netzwerkknoten"},
    {"PRLabel50", P, "Enthaltene Anlagenmodule:"},
    {"PRLabel51", P, "Seite:"},
    {"PRLabel53", P, "Verbundkomponente:"},
    {"PRLabel54", P, "Nr."},
    {"PRLabel55", P, "Typ"},
    {"PRLabel56", P, "Bezeichnung"},
    {"PRLabel57", P, "Nr."},
    {"PRLabel58", P, "Typ"},
    {"PRLabel59", P, "Bezeichnung"},
    // Central-module page
    {"PRLabel1", P, "Nr."},
    {"PRLabel2", P, "Funktion"},
    {"PRLabel3", P, "Adresse"},
    {"PRLabel4", P, "KurzInfo"},
    {"PRLabel5", P, "Bez."},
    {"PRLabel6", P, "Zentralenmodule"},
    {"PRLabel7", P, "Nummer:"},
    {"PRLabel9", P, "Typ:"},
    {"PRLabel10", P, "Kurzinfo:"},
    {"PRLabel15", P, "Bemerkungen:"},
    {"PRLabel27", P, "Seite:"},
    {"PRLabel33", P, "Zentralenmodule"},
    // LSN bus module page
    {"PRLabel8", P, "Busmodul"},
    {"PRLabel12", P, "Nummer:"},
    {"PRLabel16", P, "Typ:"},
    {"PRLabel17", P, "Kurzinfo:"},
    {"PRLabel18", P, "Busparameter:"},
    {"PRLabel26", P, "Busstruktur:"},
    {"PRLabel28", P, "Seite:"},
    {"PRLabel37", P, "Busmodul"},
    {"PRLabel44", P, "LSN-Betriebsart:"},
    {"PRLabel45", P, "Bustyp:"},
    {"PRLabel46", P, "Anzahl der Elemente:"},
    {"PRLabel47", P, "Redundanz mit Modul:"},
    // Bus element page
    {"PRLabel29", P, "Seite:"},
    {"PRLabel38", P, "Buselemente, Modul:"},

    // The run's messages and the texts it puts on the pages
    {"Zentrale", C, "Zentrale"},
    {"Bedienfeld", C, "Bedienfeld"},
    {"OpcServer", C, "OPC-Server"},
    {"LsnClassic", C, "LSN-Classic"},
    {"LsnTTapp", C, "LSN-TTapp"},
    {"LsnImproved", C, "LSN- Improved"},
    {"LsnRing", C, "LSN-Ring"},
    {"LsnStich", C, "LSN-Stich"},
    {"TTapHinweis", C, "Die Darstellung dieser Betriebsart wird momentan nicht unterstützt !"},
    {"FehlerPdf", C, "Fehler bei der PDF-Erstellung!"},
    {"FehlerAnzeige", C, "Error bei PDF-Anzeige!"},
}};

// Evaluated while compiling, for the checks below; a table that breaks them does not build.
constexpr int CountKind(EntryKind kind) {
    int n = 0;
    for (const auto& e : kTable)
        n += e.Kind == kind ? 1 : 0;
    return n;
}

// Get uses a T value directly as table index, so the window's entries must fill the indices 0 to
// T::Count - 1 without a gap. T::Count is 134: entry 133 is "TabEntwurf", and entry 134,
// "PRLabel22", must already be of another kind.
constexpr bool WindowEntriesFirst() {
    for (int i = 0; i < static_cast<int>(T::Count); ++i)
        if (kTable[i].Kind != EntryKind::Window) return false;
    return kTable[static_cast<int>(T::Count)].Kind != EntryKind::Window;
}

// The check sees kinds, not keys. Two window rows that changed places would still compile and show
// each other's text, so a new row needs its enumerator at the same position in app::T.
static_assert(WindowEntriesFirst(), "the window's texts lead the table, in the order of app::T");
// This also notices a table with too few rows. The array fills up with zeroed entries, whose kind
// is Window, the first enumerator; one row short would give 135 window entries instead of 134.
static_assert(CountKind(EntryKind::Window) == static_cast<int>(T::Count));
// 134 window texts, 45 template texts and these 11 captions make up kLanguageEntries, 190. A
// further caption needs a row at the end of the table, a line in CaptionField, and both numbers
// raised.
static_assert(CountKind(EntryKind::Caption) == 11, "every field of core::Captions has an entry");

// Finds the member of the given captions object that belongs to a table key. The spelling must
// match exactly, case included; an unknown key gives nullptr. The pointer leads into the caller's
// object and is good only as long as that lives.
std::string* CaptionField(core::Captions& c, std::string_view key) {
    if (key == "Zentrale") return &c.Zentrale;
    if (key == "Bedienfeld") return &c.Bedienfeld;
    if (key == "OpcServer") return &c.OpcServer;
    if (key == "LsnClassic") return &c.LsnClassic;
    if (key == "LsnTTapp") return &c.LsnTTapp;
    if (key == "LsnImproved") return &c.LsnImproved;
    if (key == "LsnRing") return &c.LsnRing;
    if (key == "LsnStich") return &c.LsnStich;
    if (key == "TTapHinweis") return &c.TTapHinweis;
    if (key == "FehlerPdf") return &c.FehlerPdf;
    if (key == "FehlerAnzeige") return &c.FehlerAnzeige;
    return nullptr;
}

} // namespace

// The table is a constant of the whole run, so callers may keep the reference and the string views
// in it.
const std::array<LanguageEntry, kLanguageEntries>& LanguageTable() {
    return kTable;
}

// The German texts are brought into the encoding of the language file's lines once, so that Apply
// can assign a line as it is and the getters need not know where a text came from. No entry counts
// as replaced yet.
LanguageTexts::LanguageTexts() {
    for (int i = 0; i < kLanguageEntries; ++i)
        texts[i] = platform::Utf8ToCp1252(kTable[i].German);
}

// The loop ends with the shorter of table and file: lines beyond entry 189 are ignored, entries
// beyond the last line stay as they were. Lines "A", "" and "C" replace entries 0 and 2, leave
// entry 1 at "Allg. Angaben" and return 2. A second call adds to the first; it does not bring the
// German back.
int LanguageTexts::Apply(const platform::LineList& lines) {
    int replaced = 0;
    for (int i = 0; i < kLanguageEntries && i < lines.Count(); ++i) {
        if (lines[i].empty()) continue;
        texts[i] = lines[i];
        // The mark says that the file supplied the line, even where its text equals the German
        // one.
        replacedByFile.set(size_t(i));
        ++replaced;
    }
    return replaced;
}

// The id must be one of the real texts. T::Count is an index inside the array too, but the entry
// there belongs to a page template.
QString LanguageTexts::Get(T id) const {
    return platform::FromCp1252(texts[static_cast<int>(id)]);
}

QString LanguageTexts::Get(T id, const QString& a1, const QString& a2) const {
    // One pass over the template: an argument (a file name) may itself contain "%2".
    const QString pattern = Get(id);
    // For "PDF erzeugt: %1 (%2 Seiten)" with "Plan%2.pdf" and "12" this gives "PDF erzeugt:
    // Plan%2.pdf (12 Seiten)". Replacing %1 first and %2 in a second pass would put the 12 into
    // the file name as well.
    QString text;
    // Room enough when each placeholder occurs at most once; a translation that repeats one only
    // makes the string grow.
    text.reserve(pattern.size() + a1.size() + a2.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A percent sign counts only with a 1 or 2 behind it, and the length is tested before
        // looking there, since a text may end in one, as "100%" does. Other percent signs are
        // copied as they stand.
        if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() &&
            (pattern[i + 1] == QLatin1Char('1') || pattern[i + 1] == QLatin1Char('2'))) {
            // The increment moves onto the digit and the loop's own step moves past it, so neither
            // character is copied. Without a second argument, %2 becomes nothing.
            text += pattern[++i] == QLatin1Char('1') ? a1 : a2;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

// Gives a copy: a later Apply does not reach captions handed out before, so it is to be fetched
// once the language file is in.
core::Captions LanguageTexts::RunCaptions() const {
    core::Captions captions;
    for (int i = 0; i < kLanguageEntries; ++i) {
        if (kTable[i].Kind != EntryKind::Caption) continue;
        std::string* field = CaptionField(captions, kTable[i].Key);
        // Reached only when the table has a caption row that CaptionField does not know, which is
        // a mistake in the program and not in a language file.
        if (!field) throw std::logic_error("caption without a field: " + std::string(kTable[i].Key));
        *field = texts[i];
    }
    return captions;
}

std::optional<std::filesystem::path> FirstLanguageFile(const std::filesystem::path& programDir) {
    QDir dir(platform::ToQString(programDir));
    // QDir matches name filters without regard to case unless told otherwise, so "DEUTSCH.SPR" is
    // found too.
    dir.setNameFilters({QStringLiteral("*.spr")});
    // A folder named like a language file, or a file the user may not read, is passed over and the
    // next name gets its turn.
    dir.setFilter(QDir::Files | QDir::Readable);
    // Several language files may lie side by side, and this order decides between them: of "b.spr"
    // and "A.spr" the latter is taken. Comparing with case would put "Z.spr" before "a.spr".
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QStringList names = dir.entryList();
    // A folder that does not exist gives an empty list as well, and so the same answer as one
    // without language files.
    if (names.isEmpty()) return std::nullopt;
    // The list holds bare file names, so the folder has to be put in front again.
    return programDir / platform::FromQString(names.first());
}

} // namespace app
