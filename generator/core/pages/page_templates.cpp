/*
 * Builds the report's page templates from constant tables and hands out their objects by name. A
 * row describes one object; the constructor walks the page tables, has MakeObject turn each row
 * into a drawing object on the page's layout panel, and records it both in page order and in a map
 * by name. The page fillers then fetch objects through the typed accessors and set texts and
 * pictures on them, so the objects keep what was last filled in. Names must be unique across all
 * pages, because a lookup by name does not say which page is meant.
 */
#include "generator/core/pages/page_templates.h"

#include "generator/core/pages/page_frame.h"
#include "generator/core/pages/template_objects.h"

#include "pdf/panels.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/paths.h"

#include <QImageReader>
#include <stdexcept>

namespace core {

using namespace platform::literals;

namespace {

using pdf::clGreen;
using pdf::clLime;
using pdf::clMaroon;
using pdf::TPenStyle;

// The same size as kSeitenBreite and kSeitenHoehe in page_frame.h; the frame drawn from that
// header fits only while both agree.
constexpr int PageWidth = 937;
constexpr int PageHeight = 609;
constexpr int PageMargin = 32;

// Stored names with a backslash, as the data files write them. LoadTemplatePicture has
// FindDataFile turn them into a real path.
constexpr const char* DevicePicture = "Bilder\\Vorlage_Geraet.bmp";
constexpr const char* ModulePicture = "Module\\Vorlage_Modul.bmp";
constexpr const char* BusStructurePicture = "Module\\Vorlage_Busstruktur.bmp";

// These enumerations let the tables below say Bold, Own or Unstretched where a bare true or false
// would not tell what it switches.
enum FontStyle { Plain, Bold };
enum Sharing { Own, Shared };
enum Placement { Stretched, Unstretched };

// One object of a template: kind, name, place and size, then the settings that differ from the
// component defaults. Fonts are Arial; rectangles are solid and unfilled.
struct Row {
    // The helper functions fill the leading fields by position, so their order here matters. Which
    // fields count depends on the kind: the line settings for rectangles and ellipses, sharing,
    // stretching and picture for images, the font settings for labels and texts. Leading and word
    // wrap are applied to texts alone, so setting them on a label changes nothing.
    TemplateKind kind;
    const char* name;
    int left, top, width, height;
    float lineWidth = 0;
    pdf::TColor lineColor = pdf::clBlack;
    TPenStyle lineStyle = TPenStyle::psSolid;
    bool shared = true;
    bool stretch = true;
    const char* picture = nullptr;
    float size = 12;
    bool bold = false;
    pdf::TColor fontColor = pdf::clBlack;
    float charSpace = 0;
    float leading = 14;
    bool wordWrap = false;
    const char* text = nullptr; // fixed text; none: the filler sets it

    // This and the functions after it return a changed copy, so calls can be chained inside a
    // constant table. The kind picks the target of the colour: the font for labels and texts, the
    // line otherwise. The ellipse of the network page gets a lime line, the note of the bus module
    // page a maroon font.
    constexpr Row Color(pdf::TColor value) const {
        Row r = *this;
        (kind == TemplateKind::Label || kind == TemplateKind::Text ? r.fontColor : r.lineColor) = value;
        return r;
    }
    constexpr Row Style(TPenStyle value) const {
        Row r = *this;
        r.lineStyle = value;
        return r;
    }
    constexpr Row CharSpace(float value) const {
        Row r = *this;
        r.charSpace = value;
        return r;
    }
    constexpr Row WordWrap() const {
        Row r = *this;
        r.wordWrap = true;
        return r;
    }
    // Keeps the pointer and does not copy the characters, so the name must live as long as the
    // tables; string constants do.
    constexpr Row Picture(const char* storedName) const {
        Row r = *this;
        r.picture = storedName;
        return r;
    }
};

// Takes width and height, not right and bottom edges. A rectangle 1 wide serves as a vertical
// rule, as PRRect22 does on the cover.
constexpr Row Rect(const char* name, int l, int t, int w, int h, float lineWidth = 0) {
    return {TemplateKind::Rect, name, l, t, w, h, lineWidth};
}
// The house frame of every page and the footer band of those after the cover (page_frame.h).
constexpr Row Seitenrahmen(const char* name) {
    // pdf::TRect holds edges while a row holds sizes, hence the subtractions: 921 - 16 = 905 wide
    // and 593 - 24 = 569 high.
    const pdf::TRect& r = kSeitenRahmen;
    return Rect(name, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, kSeitenRahmenLinie);
}
// The band ends at 560 + 33 = 593, the bottom edge of the page frame, so the two lines meet. The
// line width can be given because the network page passes 0 where the others take the default.
constexpr Row Fussrahmen(const char* name, float lineWidth = kFussRahmenLinie) {
    const pdf::TRect& r = kFussRahmen;
    return Rect(name, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, lineWidth);
}
constexpr Row Ellipse(const char* name, int l, int t, int w, int h, float lineWidth) {
    return {TemplateKind::Ellipse, name, l, t, w, h, lineWidth};
}
// The sharing argument has no default, so a row has to choose. Rows whose picture should not be
// stretched to the box must say Unstretched.
constexpr Row Image(const char* name, int l, int t, int w, int h, Sharing sharing,
                    Placement placement = Stretched) {
    Row r{TemplateKind::Image, name, l, t, w, h};
    r.shared = sharing == Shared;
    r.stretch = placement == Stretched;
    return r;
}
// Giving a text makes the label a fixed one, which FixedTextLabels will list. Without it the label
// belongs to a page filler and shows its own object name until filled.
constexpr Row Label(const char* name, int l, int t, int w, int h, float size, FontStyle style,
                    const char* text = nullptr) {
    Row r{TemplateKind::Label, name, l, t, w, h};
    r.size = size;
    r.bold = style == Bold;
    r.text = text;
    return r;
}
// There is no parameter for a fixed text: text blocks start empty and are filled later. Lines are
// not wrapped unless the row adds WordWrap().
constexpr Row Text(const char* name, int l, int t, int w, int h, float size, float leading) {
    Row r{TemplateKind::Text, name, l, t, w, h};
    r.size = size;
    r.leading = leading;
    return r;
}

// clang-format off
const Row CoverRows[] = {
    Seitenrahmen("PRRect21"),
    Image  (DeckblattObjekte::Logo, 528,  48, 340, 150, Own),
    Rect   ("PRRect22", 464,  24,   1, 569, 1),
    Image  ("PRImage4", 152, 136, 193, 281, Shared, Unstretched).Picture(DevicePicture),
    Label  (DeckblattObjekte::Ueberschrift1, 568, 224, 281,  41, 24, Bold),
    Label  (DeckblattObjekte::Ueberschrift2, 616, 264, 177,  30, 20, Plain),
    Text   (DeckblattObjekte::DatumErstelltGeprueft, 644, 487, 229,  82, 12, 14),
    Label  ("PRLabel22", 571, 342,  80,  20, 14, Bold, "Kunde:"),
    Label  ("PRLabel23", 571, 383,  70,  21, 14, Bold, "Anlage:"),
    // Wrapped, unlike the other texts: a long customer or installation name would otherwise be
    // cut at the frame, and the box has room for a second line.
    Text   (DeckblattObjekte::Kunde, 644, 342, 229,  36, 14, 14).WordWrap(),
    Text   (DeckblattObjekte::Anlage, 644, 383, 229,  37, 14, 14).WordWrap(),
    Label  (DeckblattObjekte::DateiName, 665, 575, 123,  21, 10, Plain),
    Label  ("PRLabel41", 571, 487,  70,  21, 12, Bold, "Datum:"),
    Label  ("PRLabel42", 571, 516,  60,  21, 12, Bold, "Erstellt:"),
    Label  ("PRLabel43", 571, 544,  60,  21, 12, Bold, "Geprüft:"_cp1252),
    // "Version 2.1" is the version of this document's design, not of the build that prints it;
    // the language files translate this very text, so it stays as it is.
    Label  ("PRLabel99",  24, 575, 169,  20, 10, Plain, "Erstellt mit : Velmora, Version 2.1"),
};

// Index n - 1 belongs to node n. The positions start left of the top centre and run anticlockwise:
// down the left side, along the bottom, up the right side, and back to the top with node 32 beside
// node 1. A picture and its text are separate objects with the same index, so moving a position
// means changing two rows. NetzPositionBereich follows by itself, since it reads the places from
// the objects.
const Row NetworkRows[] = {
    Ellipse("PREllipse1", 120, 72, 689, 457, 3).Color(clLime).Style(TPenStyle::psDot),
    Fussrahmen("PRRect35", 0),
    Seitenrahmen("PRRect34"),
    Image  (NetzwerkObjekte::KnotenBild[0],  416,  32, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[1],  360,  40, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[2],  304,  48, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[3], 248,  64, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[4], 200,  88, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[5], 152, 120, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[6], 104, 176, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[7],  88, 240, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[8],  88, 304, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[9], 104, 368, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[10], 152, 400, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[11], 200, 432, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[12], 248, 448, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[13], 304, 464, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[14], 360, 480, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[15], 416, 480, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[16], 480, 480, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[17], 536, 480, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[18], 592, 464, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[19], 640, 448, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[20], 688, 432, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[21], 736, 400, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[22], 784, 368, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[23], 800, 304, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[24], 800, 240, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[25], 784, 176, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[26], 736, 120, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[27], 688,  88, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[28], 640,  64, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[29], 584,  48, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[30], 528,  40, 40, 60, Shared),
    Image  (NetzwerkObjekte::KnotenBild[31], 472,  32, 40, 60, Shared),
    Label  (NetzwerkObjekte::KnotenText[0], 416,  96, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[1], 360, 104, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[2], 304, 112, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[3], 248, 128, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[4], 200, 152, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[5], 152, 184, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[6], 152, 224, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[7], 128, 288, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[8], 128, 352, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[9], 104, 432, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[10], 152, 464, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[11], 200, 496, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[12], 248, 512, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[13], 304, 528, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[14], 360, 544, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[15], 416, 544, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[16], 480, 544, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[17], 536, 544, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[18], 592, 528, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[19], 640, 512, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[20], 688, 496, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[21], 736, 464, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[22], 784, 432, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[23], 752, 352, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[24], 752, 288, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[25], 744, 224, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[26], 736, 184, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[27], 688, 152, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[28], 640, 128, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[29], 584, 112, 57, 25, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[30], 528, 104, 40, 15, 10, Plain),
    Label  (NetzwerkObjekte::KnotenText[31], 472,  96, 40, 15, 10, Plain),
    Label  ("PRLabel93", 832, 568,  49, 30, 12, Plain, "Seite:"),
    Label  (NetzwerkObjekte::SeitenNr, 873, 568, 100, 30, 12, Plain),
    Label  ("PRLabel95", 320, 272, 305, 65, 30, Bold, "Anlagenverbund").Color(clGreen).CharSpace(4),
    Label  ("PRLabel96",  41, 568, 280, 30, 12, Bold, "Anlagenverbund  (Prinzipdarstellung)"),
    Label  (NetzwerkObjekte::DateiName, 416, 568, 100, 30, 10, Plain),
};

// Neighbouring column boxes overlap by one pixel so that their borders fall on one line: the
// number column covers 312 to 353 and the type column starts at 352. The header box spans the
// three columns, 312 + 281 = 440 + 153 = 593. The text columns of a table share top 152 and
// leading 14, which is what keeps number, type and label of a module on one line; a change to one
// column must be made to the others too.
const Row NodeRows[] = {
    Seitenrahmen("PRRect20"),
    Rect   ("PRRect32",  40, 112, 225,  33, 1),
    Rect   ("PRRect33",  40, 152, 225, 353, 1),
    Rect   ("PRRect26", 440, 112, 153, 433, 1),
    Rect   ("PRRect25", 352, 112,  89, 433, 1),
    Rect   ("PRRect24", 312, 112,  41, 433, 1),
    Fussrahmen("PRRect23"),
    Image  (KnotenObjekte::Bild,  56, 192, 193, 273, Own, Unstretched).Picture(DevicePicture),
    Label  ("PRLabel48",  33, 568, 104,  25, 12, Bold, "Netzwerkknoten"),
    Text   (KnotenObjekte::NrSpalte[0],  320, 152,  25, 377, 12, 14),
    Label  (KnotenObjekte::KnotenNr, 136, 568,  81,  30, 12, Bold),
    Label  ("PRLabel50", 320,  72, 225,  25, 14, Bold, "Enthaltene Anlagenmodule:"),
    Text   (KnotenObjekte::TypSpalte[0],  360, 152,  73, 377, 12, 14),
    Label  ("PRLabel51", 832, 568,  49,  25, 12, Plain, "Seite:"),
    Label  (KnotenObjekte::SeitenNr, 873, 568, 100,  30, 12, Plain),
    Label  ("PRLabel53",  48,  72, 169,  30, 14, Bold, "Verbundkomponente:"),
    Text   (KnotenObjekte::BezeichnungSpalte[0], 456, 152, 129, 377, 12, 14),
    Rect   ("PRRect27", 312, 112, 281,  33, 1),
    Label  ("PRLabel54", 320, 120,  25,  17, 12, Bold, "Nr."),
    Label  ("PRLabel55", 376, 120,  33,  25, 12, Bold, "Typ"),
    Label  ("PRLabel56", 480, 120, 100,  25, 12, Bold, "Bezeichnung"),
    Rect   ("PRRect28", 608, 112,  41, 433, 1),
    Rect   ("PRRect29", 648, 112,  89, 433, 1),
    Rect   ("PRRect30", 736, 112, 153, 433, 1),
    Rect   ("PRRect31", 608, 112, 281,  33, 1),
    Label  ("PRLabel57", 616, 120,  33,  25, 12, Bold, "Nr."),
    Label  ("PRLabel58", 680, 120,  41,  25, 12, Bold, "Typ"),
    Label  ("PRLabel59", 768, 120,  89,  25, 12, Bold, "Bezeichnung"),
    Text   (KnotenObjekte::NrSpalte[1], 616, 152,  25, 377, 12, 14),
    Text   (KnotenObjekte::TypSpalte[1], 656, 152,  73, 377, 12, 14),
    Text   (KnotenObjekte::BezeichnungSpalte[1], 752, 152, 129, 377, 12, 14),
    Label  (KnotenObjekte::KnotenArt,  88, 120,  97,  25, 12, Bold),
    Label  (KnotenObjekte::DateiName, 416, 568, 100,  30, 10, Plain),
};

// The five text columns of the table start at 82 with a leading of 14, so line i of each column
// belongs to the same row. Changing the top, the font size or the leading of just one of them
// would shift its cells against the others. The picture starts out as the template's own and stays
// until a filler sets another.
const Row CentralModuleRows[] = {
    Seitenrahmen("PRRect1"),
    Rect   ("PRRect7",  714,  40, 193, 497, 1),
    Rect   ("PRRect8",   69,  40, 233,  73, 1),
    Rect   ("PRRect5",   69,  40, 233,  25, 1),
    Rect   ("PRRect9",   69,  64, 233,  25, 1),
    Rect   ("PRRect12", 416,  40, 492, 497, 1),
    Rect   ("PRRect2",  376,  40, 531,  37, 1),
    Rect   ("PRRect3",  480,  40, 161, 497, 1),
    Text   (ZentralmodulObjekte::FunktionSpalte,  489,  82, 145, 447, 10, 14),
    Text   (ZentralmodulObjekte::AdresseSpalte,  654,  82,  49, 447, 10, 14),
    Rect   ("PRRect11", 168,  64, 134,  25, 1),
    Rect   ("PRRect4",  376,  40,  41, 497, 1),
    Image  (ZentralmodulObjekte::Bild,  69, 136, 233, 329, Own).Picture(ModulePicture),
    Text   (ZentralmodulObjekte::NrSpalte,  386,  82,  25, 447, 10, 14),
    Text   (ZentralmodulObjekte::BezSpalte,  426,  82,  49, 447, 10, 14),
    Label  ("PRLabel1", 386,  51,  31,  21, 12, Bold, "Nr."),
    Label  ("PRLabel2", 528,  51,  90,  21, 12, Bold, "Funktion"),
    Label  ("PRLabel3", 654,  51,  70,  21, 12, Bold, "Adresse"),
    Label  ("PRLabel4", 767,  51, 120,  21, 12, Bold, "KurzInfo"),
    Fussrahmen("PRRect6"),
    Label  ("PRLabel5", 434,  51,  60,  21, 12, Bold, "Bez."),
    Text   (ZentralmodulObjekte::KurzinfoSpalte,  724,  82, 177, 447, 10, 14),
    Label  ("PRLabel6",  79,  46, 218,  21, 14, Bold, "Zentralenmodule"),
    Label  ("PRLabel7",  79,  71,  60,  21, 10, Bold, "Nummer:"),
    Label  ("PRLabel9", 179,  71,  41,  21, 10, Bold, "Typ:"),
    Label  ("PRLabel10", 79,  95,  80,  21, 10, Bold, "Kurzinfo:"),
    Label  (ZentralmodulObjekte::Nummer, 130, 70,  31,  21, 12, Bold),
    Label  (ZentralmodulObjekte::Typ, 210, 70,  87,  21, 12, Bold),
    Label  (ZentralmodulObjekte::Kurzinfo, 135, 94, 162,  21, 12, Plain),
    Label  ("PRLabel15",  49, 486, 198, 21, 12, Bold, "Bemerkungen:"),
    Text   (ZentralmodulObjekte::Bemerkungen,    49, 504, 304, 41, 10, 14),
    Label  ("PRLabel27", 832, 568,  50, 21, 12, Plain, "Seite:"),
    Label  (ZentralmodulObjekte::SeitenNr, 873, 568,  61, 31, 12, Plain),
    Label  ("PRLabel33",  33, 568, 307, 21, 12, Bold, "Zentralenmodule"),
    Label  (ZentralmodulObjekte::DateiName, 416, 568, 123, 21, 10, Plain),
};

// The parameter block has a leading of 17 and starts at 224, while its fixed labels stand at 224,
// 258, 292 and 326, which is 34 or two lines apart. A value on every second line of the block
// therefore stands beside its label. Moving a label or changing the leading breaks this match.
const Row BusModuleRows[] = {
    Seitenrahmen("PRRect14"),
    Rect   ("PRRect17",  56,  40, 233,  73, 1),
    Fussrahmen("PRRect15"),
    Rect   ("PRRect16",  56,  40, 233,  25, 1),
    Rect   ("PRRect18",  56,  88, 233,  25, 1),
    Label  ("PRLabel8",  64,  46, 149,  21, 14, Bold, "Busmodul"),
    Rect   ("PRRect19", 144,  64, 145,  25, 1),
    Label  ("PRLabel12", 64,  72,  60,  21, 10, Bold, "Nummer:"),
    Label  ("PRLabel16", 155, 72,  31,  21, 10, Bold, "Typ:"),
    Label  ("PRLabel17", 64,  94,  80,  21, 10, Bold, "Kurzinfo:"),
    Image  (BusmodulObjekte::Busstruktur, 136, 192, 313, 313, Own, Unstretched).Picture(BusStructurePicture),
    Text   (BusmodulObjekte::Parameter,  677, 224, 193, 129, 12, 17),
    Label  ("PRLabel18", 530, 167, 188,  31, 14, Bold, "Busparameter:"),
    Label  (BusmodulObjekte::Nummer, 114,  72,  31,  21, 12, Bold),
    Label  (BusmodulObjekte::Typ, 186,  72, 103,  21, 12, Bold),
    Label  (BusmodulObjekte::Kurzinfo, 111,  93, 123,  21, 12, Plain),
    Label  ("PRLabel26", 144, 168, 169,  21, 14, Bold, "Busstruktur:"),
    Label  ("PRLabel28", 832, 568,  50,  21, 12, Plain, "Seite:"),
    Label  (BusmodulObjekte::SeitenNr, 873, 568,  41,  21, 12, Plain),
    Label  (BusmodulObjekte::DateiName, 416, 568, 123,  21, 10, Plain),
    Label  ("PRLabel37",  41, 568, 336,  21, 12, Bold, "Busmodul"),
    Text   (BusmodulObjekte::Hinweis, 528, 384, 361,  73, 12, 14).Color(clMaroon).WordWrap(),
    Label  ("PRLabel44", 530, 224, 168,  21, 12, Bold, "LSN-Betriebsart:"),
    Label  ("PRLabel45", 530, 258, 168,  21, 12, Bold, "Bustyp:"),
    Label  ("PRLabel46", 530, 292, 168,  21, 12, Bold, "Anzahl der Elemente:"),
    Label  ("PRLabel47", 530, 326, 178,  26, 12, Bold, "Redundanz mit Modul:"),
};

// The picture area ends at 32 + 521 = 553, above the footer band that starts at 560. It is not
// stretched, so a picture is not pulled to the shape of the box.
const Row BusElementRows[] = {
    Seitenrahmen("PRRect10"),
    Image  (BuselementeObjekte::BusBild,  22,  32, 889, 521, Own, Unstretched),
    Fussrahmen("PRRect13"),
    Label  ("PRLabel29", 832, 568,  50, 21, 12, Plain, "Seite:"),
    Label  (BuselementeObjekte::SeitenNr, 873, 568,  51, 21, 12, Plain),
    Label  (BuselementeObjekte::DateiName, 416, 568, 123, 21, 10, Plain),
    Label  ("PRLabel38",  33, 568, 159, 21, 12, Bold, "Buselemente, Modul:"),
    Label  (BuselementeObjekte::ModulNummer, 167, 568,  70, 21, 12, Bold),
};
// clang-format on

struct PageTable {
    // One page of the report: the name it is looked up by, the caption of its tab, the name of its
    // layout panel, and its rows. The rows are pointed to, not copied, so the table must outlive
    // this entry; the tables here are static.
    const char* name;
    const char* tab;
    const char* panel;
    const Row* rows;
    size_t count;
};

// Takes the array by reference so that its length is deduced; adding or removing a row cannot
// leave a wrong count behind.
template <size_t N>
constexpr PageTable Table(const char* name, const char* tab, const char* panel, const Row (&rows)[N]) {
    return {name, tab, panel, rows, N};
}

// In document order.
const PageTable Pages[] = {
    Table(VorlagenSeiten::Deckblatt, "Deckblatt", "PRLayoutPanel4", CoverRows),
    Table(VorlagenSeiten::Netzwerk, "Netzwerk", "PRLayoutPanel6", NetworkRows),
    Table(VorlagenSeiten::Knoten, "Knoten", "PRLayoutPanel5", NodeRows),
    Table(VorlagenSeiten::Zentralmodul, "Z.Module", "PRLayoutPanel1", CentralModuleRows),
    Table(VorlagenSeiten::Busmodul, "LSN Busmodul", "PRLayoutPanel3", BusModuleRows),
    Table(VorlagenSeiten::Buselemente, "PDF Busseite", "PRLayoutPanel2", BusElementRows),
};

// A picture that is missing, or whose name belongs to something other than a regular file, is no
// error here: the result is a null image and the template is still built.
QImage LoadTemplatePicture(const platform::DataFolders& programDir, const char* storedName) {
    auto file = platform::FindDataFile(programDir, storedName);
    if (!file || !platform::IsRegularFile(*file)) return {};
    QImageReader reader(platform::ToQString(*file));
    return reader.read(); // a picture that does not load leaves the image empty
}

// The place is relative to the panel. As the constructor puts the panel at 0,0 of the page, the
// numbers in the tables are page coordinates as well.
template <class T> T& MakeItem(pdf::TPRPanel& panel, const Row& row) {
    T& item = panel.Add<T>(row.name);
    item.SetBounds(row.left, row.top, row.width, row.height);
    return item;
}

// Works on the common base of labels and text blocks, so both kinds get their font from the same
// fields of a row.
void ApplyFont(pdf::TPRCustomLabel& label, const Row& row) {
    label.SetFontName(pdf::TPRFontName::fnArial);
    label.SetFontSize(row.size);
    label.SetFontBold(row.bold);
    label.SetFontColor(row.fontColor);
    label.SetCharSpace(row.charSpace);
}

void ApplyLine(pdf::TPRShape& shape, const Row& row) {
    shape.SetLineWidth(row.lineWidth);
    shape.SetLineColor(row.lineColor);
    shape.SetLineStyle(row.lineStyle);
}

// The kind decides the concrete class, and the typed accessors of PageTemplates later cast by that
// same kind. A new kind needs a case here and an accessor that casts to exactly the class created
// here.
pdf::TPRItem& MakeObject(pdf::TPRPanel& panel, const Row& row, const platform::DataFolders& programDir) {
    switch (row.kind) {
    case TemplateKind::Rect: {
        auto& rect = MakeItem<pdf::TPRRect>(panel, row);
        ApplyLine(rect, row);
        return rect;
    }
    case TemplateKind::Ellipse: {
        auto& ellipse = MakeItem<pdf::TPREllipse>(panel, row);
        ApplyLine(ellipse, row);
        return ellipse;
    }
    case TemplateKind::Image: {
        auto& image = MakeItem<pdf::TPRImage>(panel, row);
        image.SetSharedImage(row.shared);
        image.SetStretch(row.stretch);
        // Without a stored name the image has no picture until a page filler sets one.
        if (row.picture) image.SetPicture(LoadTemplatePicture(programDir, row.picture));
        return image;
    }
    case TemplateKind::Label: {
        auto& label = MakeItem<pdf::TPRLabel>(panel, row);
        ApplyFont(label, row);
        // A filled label holds its name until the filler replaces it.
        label.SetCaption(row.text ? row.text : row.name);
        return label;
    }
    case TemplateKind::Text: {
        auto& text = MakeItem<pdf::TPRText>(panel, row);
        ApplyFont(text, row);
        text.SetLeading(row.leading);
        text.SetWordWrap(row.wordWrap);
        return text;
    }
    }
    // Reached only by a kind the switch does not handle, which is a mistake in the tables and not
    // in the input.
    throw std::logic_error("unknown template object kind");
}

} // namespace

// Creates the pages in the order of the tables, with their objects in row order. The data folders
// are needed just for the template pictures. An exception on the way leaves no half-built object
// behind, since the members already made are released.
PageTemplates::PageTemplates(const platform::DataFolders& programDir) {
    for (const PageTable& table : Pages) {
        PageEntry entry;
        // The page lives on the heap, so its address stays the same when its entry is moved into
        // the vector and when the vector grows. The object pointers stored below rely on that.
        entry.Page = std::make_unique<pdf::TPRPage>(table.name);
        entry.Page->SetBounds(0, 0, PageWidth, PageHeight);
        entry.Page->SetMarginTop(PageMargin);
        entry.Page->SetMarginLeft(PageMargin);
        entry.Page->SetMarginRight(PageMargin);
        entry.Page->SetMarginBottom(PageMargin);
        // The panel covers the whole page and is the parent of the page's objects; moving it moves
        // them together.
        auto& panel = entry.Page->Add<pdf::TPRLayoutPanel>(table.panel);
        panel.SetBounds(0, 0, PageWidth, PageHeight);
        for (size_t i = 0; i < table.count; ++i) {
            const Row& row = table.rows[i];
            // The pointer is borrowed: the object was added to the panel, and the entry does not
            // delete it. The third value marks a label whose text came from the table.
            Entry object{row.kind, &MakeObject(panel, row, programDir),
                         row.kind == TemplateKind::Label && row.text != nullptr};
            entry.Objects.push_back(object);
            // One map serves all pages, so a name used twice, even on different pages, would hide
            // one of the objects. emplace reports it by returning false, and construction stops.
            if (!objects.emplace(row.name, object).second)
                throw std::logic_error(std::string("duplicate template object ") + row.name);
        }
        pages.push_back(std::move(entry));
    }
}

PageTemplates::~PageTemplates() = default;

const std::vector<std::string>& PageTemplates::PageNames() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The order is that of the page tables.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const PageTable& table : Pages)
            result.emplace_back(table.name);
        return result;
    }();
    return names;
}

// Searches the constant tables, not the pages built from them. The name must match exactly,
// including case; an unknown one throws std::invalid_argument.
std::string PageTemplates::TabCaption(std::string_view pageName) {
    for (const PageTable& table : Pages)
        if (pageName == table.name) return table.tab;
    throw std::invalid_argument("Keine Seitenvorlage \"" + std::string(pageName) + "\"");
}

// Walks the few pages one after the other. It does not return an empty result: an unknown name
// throws, so callers can use the reference without a check.
const PageTemplates::PageEntry& PageTemplates::FindPage(std::string_view name) const {
    for (const PageEntry& entry : pages)
        if (entry.Page->Name() == name) return entry;
    throw std::invalid_argument("Keine Seitenvorlage \"" + std::string(name) + "\"");
}

// Checks the kind as well as the name, which is what makes the casts in the accessors below valid.
// Asking for a text block under the name of a label fails with the same message as asking for a
// name that does not exist. `what` is used for that message alone.
const PageTemplates::Entry& PageTemplates::FindObject(std::string_view name, TemplateKind kind,
                                                      const char* what) const {
    auto it = objects.find(name);
    if (it == objects.end() || it->second.Kind != kind)
        throw std::invalid_argument(std::string("Die Seitenvorlagen haben kein ") + what + " \"" +
                                    std::string(name) + "\"");
    return it->second;
}

// Hands out a page that can be changed although the method is const. Const on PageTemplates
// protects the set of pages and objects, not what they hold, and the accessors below work the same
// way. A function taking a const PageTemplates& can therefore still alter captions, texts or
// pictures.
pdf::TPRPage& PageTemplates::Page(std::string_view name) const {
    return *FindPage(name).Page;
}

// A static cast is enough, because FindObject has confirmed the kind and MakeObject creates a
// TPRLabel for it. The reference is to the one object of that name, so a change shows wherever
// that template is used.
pdf::TPRLabel& PageTemplates::Label(std::string_view name) const {
    return static_cast<pdf::TPRLabel&>(*FindObject(name, TemplateKind::Label, "Label").Item);
}

pdf::TPRText& PageTemplates::Text(std::string_view name) const {
    return static_cast<pdf::TPRText&>(*FindObject(name, TemplateKind::Text, "Textfeld").Item);
}

pdf::TPRImage& PageTemplates::Image(std::string_view name) const {
    return static_cast<pdf::TPRImage&>(*FindObject(name, TemplateKind::Image, "Bild").Item);
}

pdf::TPRRect& PageTemplates::Rect(std::string_view name) const {
    return static_cast<pdf::TPRRect&>(*FindObject(name, TemplateKind::Rect, "Rechteck").Item);
}

pdf::TPREllipse& PageTemplates::Ellipse(std::string_view name) const {
    return static_cast<pdf::TPREllipse&>(*FindObject(name, TemplateKind::Ellipse, "Ellipse").Item);
}

// Adds the offset of each parent that itself has a parent. The outermost one, the page, is left
// out because its own position is not part of a place on the page. An object at 40,112 on a panel
// moved to 5,10 lies at 45,122; with the panel at 0,0 the result equals the object's own bounds.
pdf::TRect PageTemplates::PlatzAufSeite(const pdf::TPRItem& item) {
    pdf::TRect platz = item.BoundsRect();
    // The layout panel may have been moved; the place on the page is what prints.
    for (auto* p = item.Parent(); p && p->Parent(); p = p->Parent())
        platz = platz.Offset(p->Left(), p->Top());
    return platz;
}

// Takes a snapshot of a page in row order: place, font and text are copied and do not follow later
// changes. The Item pointer is the exception, as it leads to the live object and is valid only
// while these templates exist. An unknown page name throws through FindPage.
std::vector<TemplateObject> PageTemplates::Objects(std::string_view pageName) const {
    std::vector<TemplateObject> result;
    for (const Entry& entry : FindPage(pageName).Objects) {
        TemplateObject object;
        object.Kind = entry.Kind;
        object.Name = entry.Item->Name();
        object.Rect = PlatzAufSeite(*entry.Item);
        object.FixedText = entry.FixedText;
        object.Item = entry.Item;
        // The common base catches labels and text blocks alike. For shapes and images the cast
        // gives null, and the font fields keep the defaults of TemplateObject.
        if (auto* label = dynamic_cast<const pdf::TPRCustomLabel*>(entry.Item)) {
            object.FontSize = label->FontSize();
            object.FontBold = label->FontBold();
            object.FontColor = label->FontColor();
        }
        // The two classes keep their text under different methods, so each is asked separately. An
        // object is one or the other, so the second line does not overwrite the first.
        if (auto* label = dynamic_cast<const pdf::TPRLabel*>(entry.Item)) object.Text = label->Caption();
        if (auto* text = dynamic_cast<const pdf::TPRText*>(entry.Item)) object.Text = text->GetText();
        result.push_back(std::move(object));
    }
    return result;
}

// Lists the labels whose text came from the table, in row order, as live objects that the caller
// may change but does not own. Labels set by the page fillers are left out. The cast holds because
// the constructor sets FixedText for the kind Label alone.
std::vector<pdf::TPRLabel*> PageTemplates::FixedTextLabels(std::string_view pageName) const {
    std::vector<pdf::TPRLabel*> result;
    for (const Entry& entry : FindPage(pageName).Objects)
        if (entry.FixedText) result.push_back(static_cast<pdf::TPRLabel*>(entry.Item));
    return result;
}

} // namespace core
