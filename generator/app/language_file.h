#pragma once
// The language file: the first "*.spr" of the program folder (by name) replaces the window's
// captions, hints and messages, the fixed texts of the page templates and the run's messages.
// Line i of the file replaces entry i of the fixed table in language_file.cpp; the table's order
// is documented in data/lang/README and never changes, so old language files stay valid.
// A shorter file replaces as many entries as it has lines; an empty line keeps the German text.
#include "generator/core/pages/captions.h"
#include "platform/line_list.h"

#include <QString>
#include <array>
#include <bitset>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

constexpr int kLanguageEntries = 190;

// Where an entry goes: a text of the window, a fixed text of a page template (by object name)
// or one of the run's captions.
enum class EntryKind { Window, Template, Caption };

struct LanguageEntry {
    std::string_view Key; // window text id, template object name or caption name
    EntryKind Kind;
    std::string_view German; // UTF-8
};

const std::array<LanguageEntry, kLanguageEntries>& LanguageTable();

// The window's own texts, in the order of the table (they are its first entries).
enum class T : int {
    Caption,
    TabAllg,
    TabOptionen,
    GroupDeckblatt,
    LabelKunde,
    LabelAnlage,
    LabelDatum,
    LabelErstellt,
    LabelGeprueft,
    ButtonHeute,
    GroupKundendaten,
    GroupPdf,
    Mark0,
    Mark50,
    Mark100,
    GroupLogo,
    ButtonLogo,
    GroupUeberschriften,
    LabelUeberschrift1,
    LabelUeberschrift2,
    ButtonSpeichern,
    KeinLogo,
    MenuDatei,
    MenuOeffnen,
    MenuSpeichernDeckblatt,
    MenuBeenden,
    MenuBearbeiten,
    MenuPdf,
    MenuHilfe,
    MenuVerwenden,
    MenuHilfetext,
    MenuInfo,
    MenuDebug,
    MenuUeber,
    ToolOeffnen,
    ToolPdf,
    ToolHilfe,
    ToolBeenden,
    HintKunde,
    HintAnlage,
    HintDatum,
    HintErstellt,
    HintGeprueft,
    HintHeute,
    HintProjekt,
    HintLogo,
    HintUeberschrift1,
    HintUeberschrift2,
    HintSpeichern,
    HintHilfeDeckblatt,
    HintHilfeOptionen,
    StatusOeffnen,
    StatusSpeichernDeckblatt,
    StatusBeenden,
    StatusPdf,
    StatusVerwenden,
    StatusHilfetext,
    StatusInfo,
    StatusDebug,
    StatusUeber,
    DlgOeffnenTitel,
    DlgOeffnenFilter,
    DlgPdfTitel,
    DlgPdfFilter,
    DlgLogoTitel,
    DlgLogoFilter,
    FrageBeenden,
    FrageBeendenTitel,
    FrageOptionen,
    FrageOptionenTitel,
    DebugTitel,
    DebugPrompt,
    DebugUnbekannt,
    UeberTitel,
    UeberText,
    UeberZusatz,
    FehlerTitel,
    HinweisTitel,
    FehlerStart,
    FehlerExport,
    FehlerDeckblatt,
    FehlerOptionen,
    FehlerLogo,
    FehlerHilfe,
    FehlerDrop,
    FehlerLaeuft,
    MeldungPdfFertig,
    MeldungDeckblattGespeichert,
    MeldungOptionenGespeichert,
    MeldungExportGeladen,
    MeldungLogoGeladen,
    MeldungLaeuft,
    MeldungDebugAn,
    MeldungBereit,
    HilfeFensterTitel,
    HilfeTextTitel,
    HilfeZurueck,
    HilfeVor,
    HilfeStart,
    HilfeSchliessen,
    TabSlots,
    TabModell,
    TabLsn,
    TabDeckblatt,
    TabNetzwerk,
    TabKnoten,
    TabZModule,
    TabLsnBus,
    TabBusseite,
    ButtonPdfModule,
    ButtonLeeren,
    HintPdfModule,
    HintLeeren,
    InfoSlots,
    InfoModell,
    InfoLsn,
    InfoVorlage,
    ZeilenAnzahl,
    VorlageFehlt,
    KnopfJa,
    KnopfNein,
    KnopfOk,
    KnopfAbbrechen,
    DlgSuchenIn,
    DlgDateiname,
    DlgDateityp,
    DlgKnopfOeffnen,
    DlgKnopfSpeichern,
    FrageErsetzen,
    CaptionExport,
    UeberschriftStandard1,
    UeberschriftStandard2,
    ButtonAusblenden,
    TabEntwurf,
    Count
};

class LanguageTexts {
public:
    LanguageTexts(); // the German texts

    // Replaces entries 0..lines-1 (an empty line keeps its entry); returns how many were replaced.
    int Apply(const platform::LineList& lines);

    const std::string& Raw(int index) const { return texts[index]; } // Windows-1252
    // True when a language file replaced the entry (Qt's own German then gives way to it).
    bool FromFile(T id) const { return replacedByFile[static_cast<size_t>(id)]; }
    QString Get(T id) const;
    // With "%1", "%2" replaced by the arguments.
    QString Get(T id, const QString& a1, const QString& a2 = {}) const;

    // The run's messages as the language file gave them.
    core::Captions RunCaptions() const;

    // Template object name and text, for every template entry of the table.
    template <typename F> void ForEachTemplateText(F&& f) const {
        const auto& table = LanguageTable();
        for (int i = 0; i < kLanguageEntries; ++i)
            if (table[i].Kind == EntryKind::Template) f(table[i].Key, texts[i]);
    }

private:
    std::array<std::string, kLanguageEntries> texts;
    std::bitset<kLanguageEntries> replacedByFile;
};

// The first "*.spr" of the folder by name (compared without regard to case), if any.
std::optional<std::filesystem::path> FirstLanguageFile(const std::filesystem::path& programDir);

} // namespace app
