#pragma once
// Outlines (bookmarks): the root, items under a parent, their counts and destinations.
// Built only when the document's UseOutlines is on; the report of this system leaves it off.
#include "pdf/dictionary_wrapper.h"

#include <string>

namespace pdf {

class TPdfDoc;

enum class TPdfDestinationType { dtXYZ, dtFit, dtFitH, dtFitV, dtFitR, dtFitB, dtFitBH, dtFitBV };
using enum TPdfDestinationType;

// A page destination: [page /Type numbers...]. A coordinate below -100 is written as null
// ("keep the current value"); Zoom applies to XYZ only.
struct TPdfDestination {
    const TPdfDictionary* Page = nullptr; // an indirect page dictionary
    TPdfDestinationType Type = dtXYZ;
    float Left = -101, Top = -101, Right = -101, Bottom = -101, Zoom = -101;
    std::unique_ptr<TPdfArray> ToArray(const TPdfObjectMgr* registry) const;
};

class TPdfOutlineEntry : public TPdfDictionaryWrapper {
public:
    // A new last child of parent, registered and owned by the parent's document. An absent
    // parent is refused with Exception "CreateEntry --invalid parent.".
    static TPdfOutlineEntry& CreateEntry(TPdfOutlineEntry* parent, const std::string& title = {});

    TPdfOutlineEntry* Parent() const { return parent; }
    TPdfOutlineEntry* First() const { return first; }
    TPdfOutlineEntry* Last() const { return last; }
    TPdfOutlineEntry* Prev() const { return prev; }
    TPdfOutlineEntry* Next() const { return next; }
    TPdfDoc& Doc() const { return *doc; }

    const std::string& Title() const { return title; }
    void SetTitle(std::string value) { title = std::move(value); }
    bool Opened() const { return opened; }
    void SetOpened(bool value) { opened = value; }
    void SetDest(const TPdfDestination& value) {
        dest = value;
        hasDest = true;
    }
    bool HasDest() const { return hasDest; }

    // Items shown when everything above them is open: an open item shows its children.
    int VisibleDescendants() const;
    // Writes Count, Title, Dest, First, Last, Prev, Next (and Parent) into the dictionary,
    // then does the same for the children.
    virtual void Save();

protected:
    explicit TPdfOutlineEntry(TPdfDoc& doc) : doc(&doc) {}
    friend class TPdfDoc;

    TPdfDoc* doc;
    TPdfOutlineEntry* parent = nullptr;
    TPdfOutlineEntry* first = nullptr;
    TPdfOutlineEntry* last = nullptr;
    TPdfOutlineEntry* prev = nullptr;
    TPdfOutlineEntry* next = nullptr;
    std::string title;
    bool opened = true;
    bool hasDest = false;
    TPdfDestination dest;
};

class TPdfOutlineRoot : public TPdfOutlineEntry {
public:
    // Writes Count (the visible items), First and Last.
    void Save() override;

private:
    explicit TPdfOutlineRoot(TPdfDoc& doc) : TPdfOutlineEntry(doc) {}
    friend class TPdfDoc;
};

} // namespace pdf
