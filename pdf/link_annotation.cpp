#include "pdf/link_annotation.h"

#include "pdf/document.h"
#include "pdf/pdf_errors.h"
#include "pdf/reference_list.h"
#include "pdf/xref.h"

#include <array>

namespace pdf {

namespace {

// A link kept as its few numbers until it is written: a document of a large installation holds
// a hundred thousand and more of them, which as dictionaries of objects took over a kilobyte each.
// Written as the dictionary it stands for, built for the moment of writing.
class LinkAnnotation final : public TPdfObject {
public:
    LinkAnnotation(const TPdfObjectMgr* registry, const std::array<float, 4>& rect,
                   const TPdfDestination& ziel)
        : registry(registry), rect(rect), ziel(ziel) {}

    void WriteValue(OutputStream& out) const override {
        TPdfDictionary link(registry);
        link.PutName("Type", "Annot");
        link.PutName("Subtype", "Link");
        auto r = std::make_unique<TPdfArray>(registry);
        for (const float v : rect)
            r->Add(std::make_unique<TPdfReal>(v));
        link.Put("Rect", std::move(r));
        // Printed (a PDF/A reader insists on it), yet without a border: the page looks the same.
        link.PutNumber("F", 4);
        link.Put("Border", TPdfArray::CreateFromIntegers(registry, {0, 0, 0}));
        link.Put("Dest", ziel.ToArray(registry));
        link.WriteValue(out);
    }

private:
    const TPdfObjectMgr* registry;
    std::array<float, 4> rect;
    TPdfDestination ziel;
};

} // namespace

void AddLink(TPdfDoc& doc, TPdfDictionary& page, float left, float bottom, float right, float top,
             const TPdfDestination& ziel) {
    TPdfXref& xref = doc.Xref();
    // Refused here, not when the file is written.
    if (ziel.Page == nullptr || !ziel.Page->IsIndirect())
        throw EPdfInvalidValue("internal error. wrong object.");
    auto& link = xref.Register(
        std::make_unique<LinkAnnotation>(&xref, std::array<float, 4>{left, bottom, right, top}, ziel));
    auto* annots = dynamic_cast<TPdfReferenceList*>(page.Find("Annots"));
    if (annots == nullptr) {
        page.Put("Annots", std::make_unique<TPdfReferenceList>());
        annots = dynamic_cast<TPdfReferenceList*>(page.Find("Annots"));
    }
    annots->Add(link);
    doc.Finish(link); // a document may have hundreds of thousands; each is final as made
}

} // namespace pdf
