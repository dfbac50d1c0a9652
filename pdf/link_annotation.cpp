#include "pdf/link_annotation.h"

#include "pdf/document.h"
#include "pdf/xref.h"

namespace pdf {

void AddLink(TPdfDoc& doc, TPdfDictionary& page, float left, float bottom, float right, float top,
             const TPdfDestination& ziel) {
    TPdfXref& xref = doc.Xref();
    auto& link = xref.Register(std::make_unique<TPdfDictionary>(&xref));
    link.PutName("Type", "Annot");
    link.PutName("Subtype", "Link");
    auto rect = std::make_unique<TPdfArray>(&xref);
    for (const float v : {left, bottom, right, top})
        rect->Add(std::make_unique<TPdfReal>(v));
    link.Put("Rect", std::move(rect));
    // Printed (a PDF/A reader insists on it), yet without a border: the page looks the same.
    link.PutNumber("F", 4);
    link.Put("Border", TPdfArray::CreateFromIntegers(&xref, {0, 0, 0}));
    link.Put("Dest", ziel.ToArray(&xref));
    TPdfArray* annots = page.FindArray("Annots");
    if (annots == nullptr) {
        page.Put("Annots", std::make_unique<TPdfArray>(&xref));
        annots = page.FindArray("Annots");
    }
    annots->Add(link);
    doc.Finish(link); // a document may have hundreds of thousands; each is final as made
}

} // namespace pdf
