/*
 * Builds a tree of outline items and turns it into linked dictionaries. CreateEntry hangs a new
 * item at the end of its parent's children, and Save walks down the tree, filling in an item's own
 * dictionary before those of its children. Items point to each other with plain pointers while the
 * document owns them, so the links hold only as long as the document lives.
 */
#include "pdf/outlines.h"

#include "pdf/document.h"
#include "pdf/text_string.h"

namespace pdf {

std::unique_ptr<TPdfArray> TPdfDestination::ToArray(const TPdfObjectMgr* registry) const {
    if (Page == nullptr || !Page->IsIndirect()) throw EPdfInvalidValue("internal error. wrong object.");
    auto array = std::make_unique<TPdfArray>(registry);
    array->Add(*Page);
    // Indexed by the enum value, so the names must stay in the order of TPdfDestinationType.
    static const char* const names[] = {"XYZ", "Fit", "FitH", "FitV", "FitR", "FitB", "FitBH", "FitBV"};
    array->Add(std::make_unique<TPdfName>(names[static_cast<int>(Type)]));
    const auto number = [&](float v) {
        if (v < -100)
            array->Add(std::make_unique<TPdfNull>());
        else
            array->Add(std::make_unique<TPdfReal>(v));
    };
    switch (Type) {
    case dtXYZ:
        number(Left);
        number(Top);
        number(Zoom);
        break;
    case dtFitH:
    case dtFitBH:
        number(Top);
        break;
    case dtFitV:
    case dtFitBV:
        number(Left);
        break;
    case dtFitR:
        // The numbers go out as left, bottom, right, top, which is not the order of the fields.
        number(Left);
        number(Bottom);
        number(Right);
        number(Top);
        break;
    case dtFit:
    case dtFitB:
        break;
    }
    return array;
}

TPdfOutlineEntry& TPdfOutlineEntry::CreateEntry(TPdfOutlineEntry* parent, const std::string& title) {
    if (parent == nullptr || parent->doc == nullptr) throw Exception("CreateEntry --invalid parent.");
    TPdfDoc& doc = *parent->doc;
    // The constructor is protected, so std::make_unique cannot call it.
    std::unique_ptr<TPdfOutlineEntry> entry(new TPdfOutlineEntry(doc));
    auto& dictionary = doc.Xref().Register(std::make_unique<TPdfDictionary>(&doc.Xref()));
    entry->SetData(&dictionary);
    entry->title = title;
    entry->parent = parent;
    // Read before parent->last moves on: a third child takes the second as prev, then becomes the
    // second's next and the parent's last.
    entry->prev = parent->last;
    if (parent->last != nullptr) parent->last->next = entry.get();
    if (parent->first == nullptr) parent->first = entry.get();
    parent->last = entry.get();
    // Taken before the move, which leaves entry null.
    TPdfOutlineEntry& result = *entry;
    doc.AdoptView(std::move(entry));
    return result;
}

// Two children, the first open with three leaves, give (1 + 3) + 1 = 5; with that first child
// closed the result is 2.
int TPdfOutlineEntry::VisibleDescendants() const {
    int n = 0;
    for (const TPdfOutlineEntry* child = first; child != nullptr; child = child->Next())
        n += 1 + (child->Opened() ? child->VisibleDescendants() : 0);
    return n;
}

namespace {

// Removing the key keeps a link from an earlier Save from outliving the neighbour it named.
void PutLink(TPdfDictionary& dictionary, const char* key, const TPdfOutlineEntry* entry) {
    if (entry != nullptr)
        dictionary.Put(key, *entry->Data());
    else
        dictionary.Remove(key);
}

} // namespace

void TPdfOutlineEntry::Save() {
    TPdfDictionary& d = *data;
    // An open item counts the items it shows, a closed one the items it would show, negated.
    d.PutNumber("Count", opened ? VisibleDescendants() : -VisibleDescendants());
    d.PutText("Title", PdfTextString(title));
    if (hasDest)
        d.Put("Dest", dest.ToArray(d.Registry()));
    else
        d.Remove("Dest");
    PutLink(d, "First", first);
    PutLink(d, "Last", last);
    PutLink(d, "Prev", prev);
    PutLink(d, "Next", next);
    PutLink(d, "Parent", parent); // viewers need the way up to open an item's ancestors
    for (TPdfOutlineEntry* child = first; child != nullptr; child = child->Next())
        child->Save();
}

// The root's opened flag is not consulted, so its Count is not negated.
void TPdfOutlineRoot::Save() {
    TPdfDictionary& d = *data;
    d.PutNumber("Count", VisibleDescendants());
    PutLink(d, "First", first);
    PutLink(d, "Last", last);
    for (TPdfOutlineEntry* child = first; child != nullptr; child = child->Next())
        child->Save();
}

} // namespace pdf
