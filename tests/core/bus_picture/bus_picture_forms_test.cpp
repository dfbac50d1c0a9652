// The two forms of the bus picture, bitmap and PDF content, drawing one bus of the shipped
// elements: the same elements at the same places, page for page, and rendered pages on which
// nothing has moved by more than a point.
#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/bus_picture/bus_picture_form.h"
#include "generator/core/bus_picture/pdf_bus_canvas.h"
#include "generator/core/bus_picture/qpainter_bus_canvas.h"
#include "generator/core/pages/bus_element_pages.h"
#include "generator/core/pages/page_templates.h"
#include "pdf/document.h"
#include "pdf/report.h"
#include "platform/cp1252.h"

#include "tests/core/bus_picture/bus_test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform::literals;

namespace {

using namespace bustest;
namespace fs = std::filesystem;

// Where each text shown stands: the line that the moves of its text object lead to (texts that
// follow one another share one, each moved from the one before).
std::vector<std::pair<double, double>> TextOrte(const std::string& inhalt) {
    std::vector<std::pair<double, double>> orte;
    double x = 0, y = 0;
    size_t anfang = 0;
    while (anfang < inhalt.size()) {
        const size_t ende = std::min(inhalt.find('\n', anfang), inhalt.size());
        const std::string_view zeile(inhalt.data() + anfang, ende - anfang);
        anfang = ende + 1;
        if (zeile == "BT") {
            x = y = 0;
        } else if (zeile.ends_with(" Td")) {
            double dx = 0, dy = 0;
            const char* ende = zeile.data() + zeile.size();
            const auto erste = std::from_chars(zeile.data(), ende, dx);
            std::from_chars(erste.ptr + 1, ende, dy);
            x += dx;
            y += dy;
        } else if (zeile.ends_with(" Tj")) {
            orte.emplace_back(x, y);
        }
    }
    return orte;
}

const fs::path kDaten = testing_support::kShippedData;

// One bus with what the layout depends on: labels that are shortened, ports whose labels sit
// beside or below their text, a side line with elements on it and a dotted one, more than one
// page and a ring to close.
void BeispielBus(Bus& bus) {
    const char* typen[] = {
        "OPTICAL_DETECTOR", "HEAT_DETECTOR",        "MULTI_OT_DETECTOR", "MANUAL_CALL_POINT", "ALARM_SOUNDER",
        "DUCT_DETECTOR",    "FLAME_DETECTOR",       "BEAM_DETECTOR",     "REMOTE_INDICATOR",  "BASE_SOUNDER",
        "ALARM_BEACON",     "SOUNDER_BEACON_COMBI", "ISOLATOR_ELEMENT",  "MULTI_OTC_DETECTOR"};
    const char* orte[] = {"Zimmer B.03", "Treppenhaus Nord Erdgeschoss links", "Tür (Süd)"_cp1252,
                          "Flur",        "Technikzentrale Untergeschoss West", "Wartebereich"};
    int si = 1;
    for (int i = 0; i < 30; ++i)
        bus.Element(typen[i % 14], std::to_string(si++), orte[i % 6], 1, std::to_string(i % 4));
    bus.Element(
        "INPUT_MODULE_2", std::to_string(si++), "Technik EG", 1, "",
        {{"1", "40", "1", "Strömungsmelder Sprinkleranlage"_cp1252}, {"2", "40", "2", "Löschanlage"_cp1252}});
    bus.Element("IO_MODULE_4", std::to_string(si++), "Türsteuerung"_cp1252, 1, "",
                {{"1", "41", "1", "Tür Nord offen"_cp1252}, {"2", "41", "2", "Tür Süd offen"_cp1252}});
    const int abzweig = bus.Oeffnen("BRANCH_COUPLER", std::to_string(si++), "Abzweig Anbau");
    for (int i = 0; i < 4; ++i)
        bus.Element("OPTICAL_DETECTOR", std::to_string(si++), "Anbau Büro "_cp1252 + std::to_string(i));
    bus.Schliessen(abzweig);
    const int linie = bus.Oeffnen("CONV_ZONE_INTERFACE", std::to_string(si++), "Altbau Keller");
    for (int i = 0; i < 3; ++i)
        bus.Element("CONV_DETECTOR", std::to_string(si++), "Archiv " + std::to_string(i));
    bus.Schliessen(linie);
    for (int i = 0; i < 12; ++i)
        bus.Element(typen[(i * 5) % 14], std::to_string(si++), orte[(i + 3) % 6]);
}

// Takes each vector page off its canvas, as the page printer does.
struct VektorSeiten : core::BusSeitenDrucker {
    explicit VektorSeiten(core::PdfBusCanvas& canvas) : canvas(canvas) {}
    void SeiteDrucken(core::BusCanvas&) override { seiten.push_back(canvas.SeiteAbnehmen()); }
    core::PdfBusCanvas& canvas;
    std::vector<core::BusVektorSeite> seiten;
};

class BusPictureFormsTest : public ::testing::Test {
protected:
    BusPictureFormsTest() : bus(in) {
        App();
        in.ProgrammPfad = kDaten;
        BeispielBus(bus);
    }
    void SetUp() override {
        if (!fs::exists(kDaten / "LSN" / "namen.kon")) GTEST_SKIP() << "no shipped element files";
    }

    // The calls of the bitmap form with the widths it measures.
    std::vector<std::vector<Aufruf>> BitmapAufrufe() {
        core::BusElementBibliothek bibliothek(kDaten);
        core::QPainterBusCanvas canvas;
        Mitschnitt mitschnitt(canvas);
        core::BusBild(in, bus.Elemente(), bibliothek, mitschnitt, mitschnitt, "LSN_LOOP");
        return mitschnitt.seiten;
    }

    // Both forms printed through the report, as the document run prints them.
    fs::path Drucken(core::BusBildForm form, const std::string& name) {
        core::PageTemplates templates(kDaten);
        pdf::TPReport report;
        const fs::path datei = dir.Path() / (name + ".pdf");
        report.SetFileName(datei);
        report.BeginDocument();
        core::BusElementBibliothek bibliothek(kDaten);
        core::BusElementSeitenDrucken(in, bus.Elemente(), bibliothek, templates, report, "LSN_LOOP",
                                      "Anlage.xml", "2", 1, form);
        report.EndDocument();
        if (const QByteArray keep = qgetenv("VELMORA_KEEP_OUTPUT"); !keep.isEmpty())
            QFile::copy(QString::fromStdString(datei.string()),
                        QString(keep) + "/" + QString::fromStdString(name) + ".pdf");
        return datei;
    }

    testing_support::ScratchDir dir;
    core::Installation in;
    Bus bus;
};

// The printer only asks a canvas onto its page: the bitmap form hands its picture, the vector
// form its content, and each then starts a page of its own.
TEST_F(BusPictureFormsTest, EachFormPutsItsPictureOntoThePageItsOwnWay) {
    struct Seite : core::BusBildSeite {
        std::vector<QImage> bilder;
        std::vector<pdf::PdfContent> inhalte;
        void BildDrucken(const QImage& bild) override { bilder.push_back(bild); }
        void InhaltDrucken(const pdf::PdfContent& inhalt) override { inhalte.push_back(inhalt); }
    };
    pdf::TPdfDoc doc;
    doc.NewDocument();
    core::BusElementBibliothek bibliothek(kDaten);
    for (const auto form : {core::BusBildForm::Bitmap, core::BusBildForm::Vektor}) {
        const auto canvas = core::BusCanvasFuer(form, doc, bibliothek, 22, 577);
        Seite seite;
        canvas->Fuellen();
        canvas->MoveTo(10, 10);
        canvas->LineTo(50, 10);
        canvas->AufSeite(seite);
        canvas->Fuellen();
        canvas->AufSeite(seite);
        if (form == core::BusBildForm::Bitmap) {
            ASSERT_EQ(seite.bilder.size(), 2u);
            EXPECT_TRUE(seite.inhalte.empty());
            EXPECT_EQ(seite.bilder[0].size(), QSize(core::kBusBildBreite, core::kBusBildHoehe));
            EXPECT_NE(seite.bilder[0].pixel(30, 10), seite.bilder[1].pixel(30, 10)) << "the line, then white";
        } else {
            ASSERT_EQ(seite.inhalte.size(), 2u);
            EXPECT_TRUE(seite.bilder.empty());
            EXPECT_NE(seite.inhalte[0].Operators.find("32 567 m\n72 567 l\nS\n"), std::string::npos)
                << seite.inhalte[0].Operators;
            EXPECT_EQ(seite.inhalte[1].Operators, "q\nQ\n");
        }
    }
}

TEST_F(BusPictureFormsTest, BothCanvasesDrawTheSameElementsAtTheSamePlaces) {
    const auto bitmap = BitmapAufrufe();

    pdf::TPdfDoc doc;
    doc.NewDocument();
    core::BusElementBibliothek bibliothek(kDaten);
    core::PdfBusCanvas canvas(doc, &bibliothek, 22, 577);
    VektorSeiten vektor(canvas);
    Mitschnitt mitschnitt(canvas, &vektor);
    core::BusBild(in, bus.Elemente(), bibliothek, mitschnitt, mitschnitt, "LSN_LOOP");

    ASSERT_GE(bitmap.size(), 2u);
    ASSERT_EQ(mitschnitt.seiten.size(), bitmap.size());
    for (size_t n = 0; n < bitmap.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        EXPECT_EQ(mitschnitt.seiten[n], bitmap[n]);
    }
    // The widths decided something: a label was shortened, a port label placed beside its text.
    const std::string lang = "Treppenhaus Nord Erdgeschoss links";
    bool gekuerzt = false;
    for (const auto& seite : bitmap)
        for (const auto& t : Aufzeichnung::Texte(seite))
            if (t.text.size() > 5 && t.text.size() < lang.size() && lang.starts_with(t.text)) gekuerzt = true;
    EXPECT_TRUE(gekuerzt);

    // And the vector page puts each text where the call said: its left edge at 22 + x, its
    // baseline one ascent below 32 + y on a page 609 high.
    const core::BusTextMetrik metrik;
    ASSERT_EQ(vektor.seiten.size(), bitmap.size());
    for (size_t n = 0; n < bitmap.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        const std::vector<std::pair<double, double>> orte = TextOrte(vektor.seiten[n].Operators);
        std::vector<Aufruf> texte;
        for (const auto& t : Aufzeichnung::Texte(bitmap[n]))
            if (!t.text.empty()) texte.push_back(t);
        ASSERT_EQ(orte.size(), texte.size());
        for (size_t i = 0; i < texte.size(); ++i) {
            EXPECT_EQ(orte[i].first, 22 + texte[i].x1) << texte[i].text;
            EXPECT_EQ(orte[i].second, 577 - texte[i].y1 - metrik.Oberlaenge(texte[i].schrift))
                << texte[i].text;
        }
    }
}

// The places noted for the links come from the drawing itself: both forms note the same place for
// every element, each place holds its element's picture and every text drawn beside it, and
// noting them draws nothing else.
TEST_F(BusPictureFormsTest, BothFormsNoteEachElementWhereTheyDrawIt) {
    const auto ohne = BitmapAufrufe();

    core::BusElementBibliothek bibliothek(kDaten);
    core::QPainterBusCanvas bitmapCanvas;
    Mitschnitt bitmap(bitmapCanvas);
    core::BusElementOrte bitmapOrte;
    core::BusBild(in, bus.Elemente(), bibliothek, bitmap, bitmap, "LSN_LOOP", &bitmapOrte);

    pdf::TPdfDoc doc;
    doc.NewDocument();
    core::PdfBusCanvas vektorCanvas(doc, &bibliothek, 22, 577);
    VektorSeiten seiten(vektorCanvas);
    Mitschnitt vektor(vektorCanvas, &seiten);
    core::BusElementOrte vektorOrte;
    core::BusBild(in, bus.Elemente(), bibliothek, vektor, vektor, "LSN_LOOP", &vektorOrte);

    EXPECT_EQ(bitmap.seiten, ohne);
    EXPECT_EQ(vektorOrte, bitmapOrte);
    int elemente = 0;
    while (!bus.Elemente()[size_t(elemente + 1)].Name.empty())
        ++elemente;
    ASSERT_EQ(bitmapOrte.size(), size_t(elemente + 1));
    for (int k = 1; k <= elemente; ++k) {
        const core::BusElementOrt& ort = bitmapOrte[size_t(k)];
        EXPECT_GE(ort.Seite, 0) << k;
        EXPECT_LT(ort.Seite, int(ohne.size())) << k;
        EXPECT_LT(ort.Links, ort.Rechts) << k;
        EXPECT_LT(ort.Oben, ort.Unten) << k;
    }
    const auto liegtIn = [](const core::BusElementOrt& ort, int x, int y, int w, int h) {
        return x >= ort.Links && y >= ort.Oben && x + w <= ort.Rechts && y + h <= ort.Unten;
    };
    // Page by page, the pictures in the order drawn are the elements in order, each in its place.
    int k = 0;
    for (size_t n = 0; n < ohne.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        const int erstes = k + 1;
        for (const Aufruf& b : Aufzeichnung::Alle(ohne[n], Art::Bild)) {
            if (b.x1 < 100) continue; // the terminal; elements stand from the first column on
            ++k;
            ASSERT_LE(k, elemente);
            EXPECT_EQ(bitmapOrte[size_t(k)].Seite, int(n)) << k;
            EXPECT_TRUE(liegtIn(bitmapOrte[size_t(k)], b.x1, b.y1, b.x2, b.y2)) << k;
        }
        // Every element text lies in the place of an element on this page: the texts right of a
        // picture are its own. Texts 12 pixels high in their box of 15, 14 in 18.
        for (const Aufruf& t : Aufzeichnung::Texte(ohne[n])) {
            if (t.text.empty() || t.text.starts_with("LSN: ")) continue;
            bitmapCanvas.SetSchrift(t.schrift);
            const int w = bitmapCanvas.TextBreite(t.text),
                      h = t.schrift == core::BusSchrift::Fett14 ? 18 : 15;
            bool drin = false;
            for (int e = erstes; e <= k; ++e)
                drin = drin || liegtIn(bitmapOrte[size_t(e)], t.x1, t.y1, w, h);
            EXPECT_TRUE(drin) << t.text;
        }
    }
    EXPECT_EQ(k, elemente);
}

// The rendered page, grey, at two pixels a point.
QImage Gerendert(const fs::path& pdf, int seite, const fs::path& ziel) {
    const QString s = QString::number(seite);
    QProcess p;
    p.start("pdftoppm", {"-r", "144", "-gray", "-png", "-singlefile", "-f", s, "-l", s,
                         QString::fromStdString(pdf.string()), QString::fromStdString(ziel.string())});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(QString::fromStdString(ziel.string()) + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// The shift of the vector render against the bitmap render that makes a box of them agree best.
QPoint BesteVerschiebung(const QImage& bitmap, const QImage& vektor, const QRect& box, int suche) {
    long long besteSumme = -1;
    QPoint beste;
    for (int dy = -suche; dy <= suche; ++dy) {
        for (int dx = -suche; dx <= suche; ++dx) {
            long long summe = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                const uchar* b = bitmap.constScanLine(y);
                const uchar* v = vektor.constScanLine(y + dy);
                for (int x = box.left(); x <= box.right(); ++x) {
                    const int d = int(b[x]) - int(v[x + dx]);
                    summe += d * d;
                }
            }
            // Ties go to the smaller shift.
            if (besteSumme < 0 || summe < besteSumme ||
                (summe == besteSumme &&
                 std::abs(dx) + std::abs(dy) < std::abs(beste.x()) + std::abs(beste.y()))) {
                besteSumme = summe;
                beste = QPoint(dx, dy);
            }
        }
    }
    return beste;
}

TEST_F(BusPictureFormsTest, RenderedPagesOfBothFormsAgreeWithinAPoint) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm not installed";
    const auto aufrufe = BitmapAufrufe();
    const fs::path bitmapPdf = Drucken(core::BusBildForm::Bitmap, "bitmap");
    const fs::path vektorPdf = Drucken(core::BusBildForm::Vektor, "vektor");
    const core::BusTextMetrik metrik;
    constexpr int kPunkt = 2; // pixels
    const fs::path ordner = dir.Path();
    for (size_t n = 0; n < aufrufe.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        const QImage bitmap = Gerendert(bitmapPdf, int(n) + 1, ordner / "b");
        const QImage vektor = Gerendert(vektorPdf, int(n) + 1, ordner / "v");
        ASSERT_FALSE(bitmap.isNull());
        ASSERT_EQ(bitmap.size(), vektor.size());
        int verglichen = 0;
        for (const Aufruf& a : aufrufe[n]) {
            QRect box; // picture pixels
            if (a.art == Art::Bild) {
                box = QRect(a.x1, a.y1, a.x2, a.y2);
            } else if (a.art == Art::Text && !a.text.empty()) {
                // The text's first letters: where it is placed, not how wide each face sets it.
                const int breite = std::min(10, metrik.Breite(a.schrift, a.text));
                box = QRect(a.x1, a.y1, breite, a.schrift == core::BusSchrift::Fett14 ? 14 : 12);
            } else {
                continue;
            }
            const QRect seitenBox((22 + box.left()) * kPunkt, (32 + box.top()) * kPunkt, box.width() * kPunkt,
                                  box.height() * kPunkt);
            const QPoint d = BesteVerschiebung(bitmap, vektor, seitenBox, 3 * kPunkt);
            EXPECT_LE(std::max(std::abs(d.x()), std::abs(d.y())), kPunkt)
                << (a.art == Art::Bild ? "picture" : "text \"" + a.text + "\"") << " at " << a.x1 << ","
                << a.y1 << " moved by " << d.x() << "," << d.y() << " pixels";
            ++verglichen;
        }
        EXPECT_GT(verglichen, 10);
    }
}

TEST_F(BusPictureFormsTest, TheVectorPagesCarryEveryTextOfThePageThatDrawsIt) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    const auto aufrufe = BitmapAufrufe();
    const fs::path vektorPdf = Drucken(core::BusBildForm::Vektor, "vektor");
    for (size_t n = 0; n < aufrufe.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        QProcess p;
        const QString s = QString::number(n + 1);
        p.start("pdftotext", {"-f", s, "-l", s, "-layout", QString::fromStdString(vektorPdf.string()), "-"});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const auto& t : Aufzeichnung::Texte(aufrufe[n])) {
            const QString gesucht = platform::FromCp1252(t.text).trimmed();
            if (gesucht.isEmpty()) continue;
            EXPECT_TRUE(text.contains(gesucht)) << gesucht.toStdString();
        }
    }
}

} // namespace
