// Links written by the writer: each page's Annots lists its links, each a borderless printed link
// annotation with its rectangle and an explicit destination, the zoomed box of /FitR too.
#include "pdf/document.h"
#include "pdf/link_annotation.h"
#include "pdf/reference_list.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

namespace pdf {
namespace {

using test::MessageOf;
using test::SaveToString;
using test::ScopedEnv;

// The expected texts are searched as unbroken runs of bytes, so the order of the keys in an
// annotation is checked along with their values.
TEST(Links, EachLinkIsABorderlessAnnotationOfItsPageWithItsDestination) {
    ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
    TPdfDoc doc;
    doc.NewDocument();
    TPdfDictionary& erste = doc.AddPage();
    TPdfDictionary& zweite = doc.AddPage();
    TPdfDestination fit;
    fit.Page = &zweite;
    fit.Type = dtFit;
    TPdfDestination box;
    box.Page = &zweite;
    box.Type = dtFitR;
    box.Left = 100;
    // The quarter and half fractions are exact in a float, so 200.5 and 70.25 can be compared as
    // text without rounding noise.
    box.Bottom = 200.5f;
    box.Right = 250;
    box.Top = 300;
    AddLink(doc, erste, 10, 20, 30, 40, fit);
    AddLink(doc, erste, 10, 50, 30, 70.25f, box);
    // The destination names its page by object number, which is only known at run time and so is
    // read from the page itself.
    const std::string seite = std::to_string(zweite.ObjectNumber());

    const std::string file = SaveToString(doc);
    const std::string annotation = "<<\r\n/Type /Annot\r\n/Subtype /Link\r\n/Rect [";
    EXPECT_NE(file.find(annotation + "10 20 30 40 ]\r\n/F 4\r\n/Border [0 0 0 ]\r\n/Dest [" + seite +
                        " 0 R /Fit ]\r\n>>"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find(annotation + "10 50 30 70.25 ]\r\n/F 4\r\n/Border [0 0 0 ]\r\n/Dest [" + seite +
                        " 0 R /FitR 100 200.5 250 300 ]\r\n>>"),
              std::string::npos);
    // The cast also checks that Annots is held as a reference list; the asserts stop the test
    // before a null list or a missing entry is used below.
    const auto* annots = dynamic_cast<const TPdfReferenceList*>(erste.Find("Annots"));
    ASSERT_NE(annots, nullptr);
    ASSERT_EQ(annots->Count(), 2u);
    EXPECT_NE(file.find("/Annots [" + std::to_string(annots->Number(0)) + " 0 R " +
                        std::to_string(annots->Number(1)) + " 0 R ]"),
              std::string::npos);
    // Both links point at this page, yet it gets no Annots: a link belongs to the page it is drawn
    // on, not to its target.
    EXPECT_EQ(zweite.Find("Annots"), nullptr);
}

TEST(Links, ADestinationWithoutAnIndirectPageIsRefusedWhenTheLinkIsAdded) {
    TPdfDoc doc;
    doc.NewDocument();
    TPdfDictionary& seite = doc.AddPage();
    // Made on the stack and not registered with the document, so it has no object number that a
    // destination could name.
    TPdfDictionary direkt;
    TPdfDestination ohne, falsch;
    falsch.Page = &direkt;
    EXPECT_EQ(MessageOf([&] { AddLink(doc, seite, 0, 0, 1, 1, ohne); }), "internal error. wrong object.");
    EXPECT_EQ(MessageOf([&] { AddLink(doc, seite, 0, 0, 1, 1, falsch); }), "internal error. wrong object.");
    // The refusal comes before the page is touched, so no empty Annots entry is left behind.
    EXPECT_EQ(seite.Find("Annots"), nullptr);
}

} // namespace
} // namespace pdf
