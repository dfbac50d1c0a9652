// The bus picture drawn as PDF content: what each drawing call writes, where it puts it, and
// the element pictures written once per document, high-resolution companions included.
#include "generator/core/bus_picture/pdf_bus_canvas.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "pdf/document.h"
#include "pdf/objects.h"

#include "platform/cp1252.h"
#include "tests/core/bus_picture/bus_test_support.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::literals;

namespace {

using namespace bustest;
using core::BusFarbe;
using core::BusSchrift;
using core::BusStift;

// Each test gets a fixture of its own and so a fresh document, which is why a test can count the
// document's picture objects without seeing those of another. The application has to exist before
// any font is used.
class PdfBusCanvasTest : public ::testing::Test {
protected:
    PdfBusCanvasTest() {
        App();
        doc.NewDocument();
    }
    pdf::TPdfDoc doc;
};

// The picture's top left corner at (22, 577) on the page, y upwards.
TEST_F(PdfBusCanvasTest, EachCallWritesItsOperatorsAtThePlaceOnThePage) {
    // One drawing and what its page content must and must not hold. The drawings are generic
    // lambdas, bound to the PDF canvas by the type of `zeichnen`.
    struct Fall {
        const char* name;
        std::function<void(core::PdfBusCanvas&)> zeichnen;
        std::vector<std::string> enthalten; // in this order
        std::vector<std::string> nicht;
    };
    // A canvas point (x, y) lands at (22 + x, 577 - y): (20, 30) becomes "42 547". The expected
    // strings below are worked out this way.
    const std::vector<Fall> faelle = {
        {"solid segments in a row make one path, so its corners join",
         [](auto& c) {
             // The second line starts where the first ended, so no second "m" may come between the
             // two "l"; a new subpath there would leave two line ends instead of a joined corner.
             c.MoveTo(10, 10);
             c.LineTo(20, 10);
             c.LineTo(20, 30);
         },
         {"2 w\n2 J\n[] 0 d\n", "32 567 m\n42 567 l\n42 547 l\nS\n"},
         {"[3 3]"}},
        {"a move starts a new path of the same pen",
         [](auto& c) {
             // The gap needs an "m" of its own, but with the pen unchanged a single "S" at the end
             // strokes both parts.
             c.MoveTo(10, 10);
             c.LineTo(20, 10);
             c.MoveTo(50, 10);
             c.LineTo(50, 20);
         },
         {"32 567 m\n42 567 l\n72 567 m\n72 557 l\nS\n"},
         {}},
        {"dotted lines lie on the pixel row or column the bitmap fills, each starting its dots afresh",
         [](auto& c) {
             // The half pixel goes across the line's direction: the vertical at x = 10 runs at 22
             // + 10 + 0.5 = 32.5, the horizontal at y = 40 at 577 - 40 - 0.5 = 536.5. The "m"
             // between them restarts the dash pattern.
             c.SetStift(BusStift::Gepunktet);
             c.MoveTo(10, 10);
             c.LineTo(10, 40);
             c.LineTo(30, 40);
         },
         {"1 w\n0 J\n[3 3] 0 d\n", "32.5 567 m\n32.5 537 l\n32 536.5 m\n52 536.5 l\nS\n"},
         {}},
        {"a change of pen strokes what was drawn with the old one",
         [](auto& c) {
             // The same segment twice, so only the pen tells the two apart: 567 solid, 566.5
             // dotted. The first "S" must come before "1 w", since a stroke uses the width and
             // dashes in force when it is painted.
             c.MoveTo(10, 10);
             c.LineTo(20, 10);
             c.SetStift(BusStift::Gepunktet);
             c.MoveTo(10, 10);
             c.LineTo(20, 10);
         },
         {"2 w\n", "32 567 m\n42 567 l\nS\n", "1 w\n", "32 566.5 m\n42 566.5 l\nS\n"},
         {}},
        {"a line of no length draws nothing",
         [](auto& c) {
             c.MoveTo(10, 10);
             c.LineTo(10, 10);
         },
         {},
         {" l\n", "S\n"}},
        {"text by its top: the baseline one ascent lower, in the face and size of the font",
         [](auto& c) {
             // The strings leave out the font's resource name before " 14 Tf" and the baseline
             // between "122 " and " Td"; the next test works out a baseline from the ascent.
             c.SetSchrift(BusSchrift::Fett14);
             c.TextOut(100, 50, "Rauchmelder");
         },
         {"0 0 0 rg\n", " 14 Tf\n122 ", " Td\n(Rauchmelder) Tj\n"},
         {}},
        {"green labels, Windows-1252 and brackets escaped",
         [](auto& c) {
             // Black must not appear at all: the colour is written for the text that uses it, not
             // once as a default at the start of the page. Unescaped brackets could end the PDF
             // string early.
             c.SetFarbe(BusFarbe::Gruen);
             c.TextOut(0, 0, "Tür (Süd)"_cp1252);
             c.TextOut(0, 20, "Flur");
         },
         {"0 0.5 0 rg\n", "(Tür \\(Süd\\)) Tj\n"_cp1252, "(Flur) Tj\n"},
         {"0 0 0 rg"}},
        {"an empty text writes nothing", [](auto& c) { c.TextOut(0, 0, ""); }, {}, {"BT"}},
        {"a white page covers what was drawn before",
         [](auto& c) {
             // Both a line and a text come before the fill, so a path not yet stroked has to be
             // dropped as well as text.
             c.MoveTo(10, 10);
             c.LineTo(20, 10);
             c.TextOut(0, 0, "alt");
             c.Fuellen();
             c.TextOut(0, 0, "neu");
         },
         {"(neu) Tj\n"},
         {"(alt)", " l\n"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new canvas for each case, so pen, font and colour start from their defaults. No case
        // draws a picture, so no library is passed.
        core::PdfBusCanvas canvas(doc, nullptr, 22, 577);
        fall.zeichnen(canvas);
        const std::string inhalt = canvas.SeiteAbnehmen().Operators;
        // The q/Q pair keeps the drawing's pen, colour and font from reaching whatever follows on
        // the same page.
        EXPECT_TRUE(inhalt.starts_with("q\n") && inhalt.ends_with("Q\n")) << inhalt;
        // The search for each part starts behind the last one found, which checks the order too. A
        // missing part leaves the position alone, so the parts after it are still looked for.
        size_t ab = 0;
        for (const auto& teil : fall.enthalten) {
            const size_t gefunden = inhalt.find(teil, ab);
            EXPECT_NE(gefunden, std::string::npos) << "\"" << teil << "\" in\n" << inhalt;
            if (gefunden != std::string::npos) ab = gefunden + teil.size();
        }
        for (const auto& teil : fall.nicht)
            EXPECT_EQ(inhalt.find(teil), std::string::npos) << "\"" << teil << "\" in\n" << inhalt;
    }
}

TEST_F(PdfBusCanvasTest, TheTextBaselineComesFromTheMetricBothFormsShare) {
    const core::BusTextMetrik metrik;
    core::PdfBusCanvas canvas(doc, nullptr, 22, 577);
    canvas.SetSchrift(BusSchrift::Normal12);
    canvas.TextOut(100, 50, "Adr. 1");
    // Expected baseline: 577 - 50 = 527, less the ascent of the regular font. It is taken from the
    // metric rather than written as a number, so it follows the font in use.
    const std::string erwartet =
        "122 " + std::to_string(577 - 50 - metrik.Oberlaenge(BusSchrift::Normal12)) + " Td";
    EXPECT_NE(canvas.SeiteAbnehmen().Operators.find(erwartet), std::string::npos) << erwartet;
    EXPECT_EQ(canvas.TextBreite("Zimmer B.03"), metrik.Breite(BusSchrift::Normal12, "Zimmer B.03"));
}

// Pictures from a library: named by the library, written once per document whichever canvas
// draws them, the companion in "hires" when it is exactly four times the picture's size.
TEST_F(PdfBusCanvasTest, PicturesAreWrittenOncePerDocumentWithTheirCompanions) {
    Programmordner ordner;
    ordner.Standard();
    QDir(QString::fromStdString((ordner.Pfad() / "LSN").string())).mkdir("hires");
    ordner.Bitmap("hires/Melder.bmp", 120, 400);    // 30 x 100: exactly four times
    ordner.Bitmap("hires/Klein.bmp", 60, 80);       // 30 x 40: only twice, not used
    ordner.Bitmap("hires/unbekannt.bmp", 121, 240); // 30 x 60: one pixel too wide
    core::BusElementBibliothek bibliothek(ordner.Pfad());
    // The canvas is handed only the image, never a name, so the pictures drawn here are the
    // library's own objects.
    const QImage& melder = bibliothek.Bild("Melder.bmp");
    const QImage& klein = bibliothek.Bild("Klein.bmp");
    const QImage& fehlt = bibliothek.Bild("gibt_es_nicht.bmp"); // the fallback, unbekannt.bmp

    // Declared outside the blocks because the pages are compared after both canvases are gone.
    core::BusVektorSeite erste, zweite;
    {
        core::PdfBusCanvas canvas(doc, &bibliothek, 22, 577);
        // Placed by its lower left corner: x = 22 + 100 = 122, y = 577 - 30 - 100 = 447, scaled to
        // 30 x 100. Drawing it again further down must not list it a second time.
        canvas.Zeichnen(100, 30, melder);
        canvas.Zeichnen(100, 200, melder);
        canvas.Zeichnen(250, 30, klein);
        erste = canvas.SeiteAbnehmen();
    }
    {
        // The next module's canvas, as the run makes one for each bus.
        core::PdfBusCanvas canvas(doc, &bibliothek, 22, 577);
        canvas.Zeichnen(100, 30, melder);
        canvas.Zeichnen(100, 130, fehlt);
        canvas.Zeichnen(100, 330, bibliothek.Bild("unbekannt.bmp"));
        zweite = canvas.SeiteAbnehmen();
    }
    ASSERT_EQ(erste.Images.size(), 2u);
    ASSERT_EQ(zweite.Images.size(), 2u) << "the fallback is the picture it stands for";
    EXPECT_EQ(erste.Images[0], zweite.Images[0]);
    // Six drawings on two canvases leave three objects: Melder, Klein and unbekannt.
    EXPECT_EQ(doc.XObjectList()->Count(), 3u);
    // At the picture's size and place, whatever the companion's size.
    EXPECT_NE(erste.Operators.find("q\n30 0 0 100 122 447 cm\n/" + erste.Images[0] + " Do\nQ\n"),
              std::string::npos)
        << erste.Operators;

    // The pixel width stored in the document shows which file was embedded: 120 for the companion,
    // 30 for the picture itself.
    const auto breite = [&](const std::string& name) {
        return doc.FindXObject(name)->Attributes().FindNumber("Width")->Value();
    };
    EXPECT_EQ(breite(erste.Images[0]), 120) << "companion drawn";
    EXPECT_EQ(breite(erste.Images[1]), 30) << "a companion of the wrong size is left alone";
    EXPECT_EQ(breite(zweite.Images[1]), 30) << "a companion of the wrong size is left alone";
}

// Takes a drawing all the way onto a page: the operators refer to fonts and pictures by name, and
// those names resolve only through the page's own resources.
TEST_F(PdfBusCanvasTest, APageTakesTheDrawingWithItsResourcesCompressed) {
    Programmordner ordner;
    ordner.Standard();
    core::BusElementBibliothek bibliothek(ordner.Pfad());
    core::PdfBusCanvas canvas(doc, &bibliothek, 22, 577);
    canvas.Zeichnen(5, 5, bibliothek.Klemme());
    canvas.SetSchrift(BusSchrift::Fett12);
    canvas.TextOut(10, 55, "LSN: 1");
    canvas.SetSchrift(BusSchrift::Normal12);
    canvas.TextOut(10, 75, "Adr. 1");
    const core::BusVektorSeite seite = canvas.SeiteAbnehmen();
    // Two texts in two faces, so two font resources.
    EXPECT_EQ(seite.Fonts.size(), 2u);

    pdf::TPdfDictionary& page = doc.AddPage();
    // The drawing goes in before the content is compressed, so the stream checked below holds it
    // in encoded form.
    doc.GetCanvas().AppendContent(seite);
    doc.GetCanvas().CompressContent();
    const pdf::TPdfStream* contents = page.FindStream("Contents");
    EXPECT_TRUE(contents->IsDataEncoded());
    // The filter has to be named in the stream's dictionary, or a reader would take the compressed
    // bytes for operators.
    EXPECT_NE(contents->Attributes().FindArray("Filter")->FindName("FlateDecode"), nullptr);
    for (const auto& name : seite.Fonts)
        EXPECT_NE(pdf::PageResource(page, "Font")->Find(name), nullptr) << name;
    EXPECT_NE(pdf::PageResource(page, "XObject")->Find(seite.Images.at(0)), nullptr);
}

} // namespace
