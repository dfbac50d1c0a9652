/*
 * Fills the catalog and information dictionaries of a document through the views that wrap them.
 * The setters write straight into the attached dictionary, so a view needs its dictionary before
 * they are called. The destination to open first is the exception: the catalog view holds it until
 * SaveOpenAction copies it into the dictionary. Viewer settings share one sub-dictionary, made on
 * first need.
 */
#include "pdf/document_views.h"

#include "pdf/pdf_date.h"
#include "pdf/text_string.h"

namespace pdf {

namespace {

// A view without a dictionary is refused here with an exception, so the setters below need no null
// check of their own.
TPdfDictionary& Dictionary(const TPdfDictionaryWrapper& view) {
    if (view.Data() == nullptr) throw EPdfInvalidOperation("internal error. wrong object.");
    return *view.Data();
}

// Changes an existing name entry in place, else puts it.
void PutOrChangeName(TPdfDictionary& dictionary, std::string_view key, const char* value) {
    if (TPdfName* name = dictionary.FindName(key))
        name->SetValue(value);
    else
        dictionary.PutName(key, value);
}

} // namespace

// The enum's value is the index, so the names must stay in the enum's order: plTwoColumnLeft is 2
// and gives "TwoColumnLeft". The index is not checked.
const char* PageLayoutName(TPdfPageLayout value) {
    static const char* const names[] = {"SinglePage", "OneColumn", "TwoColumnLeft", "TwoColumnRight"};
    return names[static_cast<int>(value)];
}

const char* PageModeName(TPdfPageMode value) {
    static const char* const names[] = {"UseNone", "UseOutlines", "UseThumbs", "FullScreen"};
    return names[static_cast<int>(value)];
}

void TPdfInfo::SetAuthor(const std::string& value) {
    Dictionary(*this).PutText("Author", PdfTextString(value));
}
void TPdfInfo::SetCreator(const std::string& value) {
    Dictionary(*this).PutText("Creator", PdfTextString(value));
}
void TPdfInfo::SetTitle(const std::string& value) {
    Dictionary(*this).PutText("Title", PdfTextString(value));
}
void TPdfInfo::SetSubject(const std::string& value) {
    Dictionary(*this).PutText("Subject", PdfTextString(value));
}
void TPdfInfo::SetKeywords(const std::string& value) {
    Dictionary(*this).PutText("Keywords", PdfTextString(value));
}
// The zone setting is read at the moment of the call, so SetDatesWithZone has to come before the
// stamp it should affect.
void TPdfInfo::StampCreationDate() {
    Dictionary(*this).PutText("CreationDate", datesWithZone ? PdfDateNowWithZone() : PdfDateNow());
}
void TPdfInfo::StampModDate() {
    Dictionary(*this).PutText("ModDate", datesWithZone ? PdfDateNowWithZone() : PdfDateNow());
}

void TPdfCatalog::SetPages(const TPdfDictionary& pages) {
    // A node of another type is ignored without an error and leaves the catalog as it was.
    if (TypeName(pages) == "Pages") Dictionary(*this).Put("Pages", pages);
}

void TPdfCatalog::SetPageLayout(TPdfPageLayout value) {
    PutOrChangeName(Dictionary(*this), "PageLayout", PageLayoutName(value));
}

void TPdfCatalog::SetPageMode(TPdfPageMode value) {
    PutOrChangeName(Dictionary(*this), "PageMode", PageModeName(value));
}

namespace {

TPdfDictionary& ViewerPreferences(TPdfDictionary& catalog) {
    TPdfDictionary* preferences = catalog.FindDictionary("ViewerPreferences");
    // An indirect dictionary is treated like a missing one: a new direct one takes its key, and
    // the old entries are not carried over.
    if (preferences == nullptr || preferences->IsIndirect()) {
        catalog.Put("ViewerPreferences", std::make_unique<TPdfDictionary>(catalog.Registry()));
        // Looked up again because the catalog took ownership of the new dictionary.
        preferences = catalog.FindDictionary("ViewerPreferences");
    }
    return *preferences;
}

} // namespace

void TPdfCatalog::SetNonFullScreenPageMode(TPdfPageMode value) {
    TPdfDictionary& preferences = ViewerPreferences(Dictionary(*this));
    // The other two modes remove the entry, and a viewer then falls back to the PDF default,
    // UseNone.
    if (value == pmUseOutlines || value == pmUseThumbs)
        PutOrChangeName(preferences, "NonFullScreenPageMode", PageModeName(value));
    else
        preferences.Remove("NonFullScreenPageMode");
}

void TPdfCatalog::SetViewerPreference(TPdfViewerPreferences value) {
    TPdfDictionary& catalog = Dictionary(*this);
    TPdfDictionary* preferences = catalog.FindDictionary("ViewerPreferences");
    // An empty set still has to clear flags set earlier, but must not create a dictionary just for
    // that.
    if (!value.Empty())
        preferences = &ViewerPreferences(catalog);
    else if (preferences == nullptr)
        return;
    static const struct {
        TPdfViewerPreference flag;
        const char* key;
    } keys[] = {{vpHideToolbar, "HideToolbar"},
                {vpHideMenubar, "HideMenubar"},
                {vpHideWindowUI, "HideWindowUI"},
                {vpFitWindow, "FitWindow"},
                {vpCenterWindow, "CenterWindow"}};
    // The set replaces the earlier one instead of adding to it: {vpFitWindow} puts FitWindow and
    // removes the other four keys. NonFullScreenPageMode in the same dictionary is not touched.
    for (const auto& k : keys) {
        if (value.Contains(k.flag))
            preferences->Put(k.key, std::make_unique<TPdfBoolean>(true));
        else
            preferences->Remove(k.key);
    }
}

void TPdfCatalog::SaveOpenAction() {
    TPdfDictionary& catalog = Dictionary(*this);
    if (openAction == nullptr) {
        catalog.Remove("OpenAction");
        return;
    }
    // The catalog keeps its own copy so the destination can be set again before a later save.
    auto copy = std::make_unique<TPdfArray>(catalog.Registry());
    // Each item gives exactly one item in the copy, so positions in the destination hold. A
    // reference is rebuilt from its object number, and numbers, reals and names are copied by
    // value; other kinds become null.
    for (std::size_t i = 0; i < openAction->Count(); ++i) {
        const TPdfObject* item = openAction->RawItems(i);
        if (item->Kind() == okVirtual)
            copy->Add(TPdfVirtualObject::CreateVirtual(item->ObjectNumber()));
        else if (auto* n = dynamic_cast<const TPdfNumber*>(item))
            copy->Add(std::make_unique<TPdfNumber>(n->Value()));
        else if (auto* r = dynamic_cast<const TPdfReal*>(item))
            copy->Add(std::make_unique<TPdfReal>(r->Value()));
        else if (auto* name = dynamic_cast<const TPdfName*>(item))
            copy->Add(std::make_unique<TPdfName>(name->Value()));
        else
            copy->Add(std::make_unique<TPdfNull>());
    }
    catalog.Put("OpenAction", std::move(copy));
}

} // namespace pdf
