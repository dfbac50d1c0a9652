/*
 * Builds a PDF document around one registry of numbered objects and writes it out at the end.
 * NewDocument sets up the registry, catalog, information and page tree; AddPage hangs pages on
 * that tree and hands them to the canvas; SaveToStream writes the objects, the cross-reference
 * table and the trailer. Where a scratch file can be had, finished pages, contents and images move
 * there while later pages are drawn, and WriteBody merges them back in object order. Views and
 * fonts point at dictionaries the registry owns, so ReleaseDocument takes them down before it.
 */
#include "pdf/document.h"

#include <atomic>
#include <utility>

#include "pdf/archive_fonts.h"
#include "pdf/archive_form.h"
#include "pdf/canvas.h"
#include "pdf/deflate.h"
#include "pdf/digest_output_stream.h"
#include "pdf/image_deflate_pool.h"
#include "pdf/number_format.h"
#include "pdf/output_stream.h"
#include "pdf/type1_fonts.h"
#include "pdf/xref_lines.h"
#include "platform/errors.h"

namespace pdf {

namespace {

// How an indirect dictionary's bytes end (WriteIndirect).
constexpr std::string_view kDictionaryTail = ">>\r\nendobj\r\n";

// The box is stored as [0 0 width height], so entry 3 is the height: [0 0 595 842] gives 842.
// Without a box or a number there, the result is 0.
std::int32_t MediaBoxHeight(const TPdfDictionary& page) {
    const TPdfArray* box = page.FindArray("MediaBox");
    const auto* height = box != nullptr ? dynamic_cast<const TPdfNumber*>(box->Items(3)) : nullptr;
    return height != nullptr ? height->Value() : 0;
}

} // namespace

void TPdfHeader::WriteToStream(OutputStream& out) const {
    out.Write(archive ? kArchiveHeader : "%PDF-1.2 \r\n");
}

TPdfTrailer::TPdfTrailer(const TPdfObjectMgr* registry) : attributes(registry) {
    // Claims the first place among the entries; SaveToStream replaces the 0 by the number of
    // objects.
    attributes.PutNumber("Size", 0);
}

void TPdfTrailer::WriteToStream(OutputStream& out) const {
    out.Write("trailer\r\n");
    attributes.WriteValue(out);
    std::string tail = "\r\nstartxref\r\n";
    AppendInteger(tail, XrefAddress);
    tail += "\r\n%%EOF\r\n";
    out.Write(tail);
}

// Count is set from the length of Kids rather than raised by one, so the two cannot drift apart.
// It is the number of pages as long as the kids are pages themselves, as those from AddPage are.
void AddKid(TPdfDictionary& pages, const TPdfDictionary& kid) {
    TPdfArray* kids = pages.FindArray("Kids");
    if (kids == nullptr) {
        pages.Put("Kids", std::make_unique<TPdfArray>(pages.Registry()));
        kids = pages.FindArray("Kids");
    }
    kids->Add(kid);
    const auto count = static_cast<std::int32_t>(kids->Count());
    if (TPdfNumber* number = pages.FindNumber("Count"))
        number->SetValue(count);
    else
        pages.PutNumber("Count", count);
}

TPdfDictionary* PageResource(const TPdfDictionary& page, std::string_view name) {
    TPdfDictionary* resources = page.FindDictionary("Resources");
    return resources != nullptr ? resources->FindDictionary(name) : nullptr;
}

void CompressPageContent(TPdfDictionary& page, int level) {
    TPdfStream* contents = page.FindStream("Contents");
    if (contents == nullptr) throw EPdfInvalidOperation("GetPage --the Page is nil");
    if (contents->IsDataEncoded()) return;
    // On a worker of the run's pool while the next page is drawn: the same bytes, off this thread.
    if (ImageDeflatePool* pool = ImageDeflatePool::Current(); pool != nullptr && pool->Workers() > 0)
        contents->SetEncodedDataLater(pool->SubmitContent(std::exchange(contents->Data(), {}), level));
    else
        contents->SetEncodedData(DeflateZlib(contents->Data(), level));
}

TPdfDoc::TPdfDoc() : canvas(std::make_unique<TPdfCanvas>(this)) {}

TPdfDoc::~TPdfDoc() {
    ReleaseDocument();
}

// A document still open is dropped without being saved. The registry comes first because what
// follows is made with it or registered in it, and the trailer precedes the catalog and
// information since both enter themselves there.
void TPdfDoc::NewDocument() {
    ReleaseDocument();
    canvas->SetIsMeasureOnly(false); // the canvas outlives documents; measuring was the last one's
    xref = std::make_unique<TPdfXref>();
    header = std::make_unique<TPdfHeader>(archive);
    trailer = std::make_unique<TPdfTrailer>(xref.get());
    xObjectList = std::make_unique<TPdfArray>(xref.get());
    CreateCatalog();
    if (useOutlines) CreateOutlineRoot();
    CreateInfo();
    info->StampCreationDate();
    currentPages = &CreatePagesNode();
    if (!spillBeside.empty()) {
        try {
            spill = std::make_unique<ObjectSpill>(spillBeside);
        } catch (const platform::FileError&) {
            // No room for a scratch file anywhere: the document is held in memory, as it was.
        }
    }
    static std::atomic<std::uint64_t> documentsMade{0};
    serial = ++documentsMade;
    hasDocument = true;
}

// Splits ownership: the registry owns the new dictionary, objectList the view onto it. The
// returned pointer holds until ReleaseDocument empties the list.
template <class View> View* TPdfDoc::AddView(std::unique_ptr<View> view) {
    auto& dictionary = xref->Register(std::make_unique<TPdfDictionary>(xref.get()));
    view->SetData(&dictionary);
    View* kept = view.get();
    objectList.push_back(std::move(view));
    return kept;
}

void TPdfDoc::CreateCatalog() {
    root = AddView(std::make_unique<TPdfCatalog>());
    root->Data()->PutName("Type", "Catalog");
    trailer->Attributes().Put("Root", *root->Data());
}

void TPdfDoc::CreateInfo() {
    info = AddView(std::make_unique<TPdfInfo>());
    info->SetDatesWithZone(archive); // XMP's dates have one, and the two must agree
    info->Data()->PutText("Producer", "Velmora PDF version 0.9");
    trailer->Attributes().Put("Info", *info->Data());
}

void TPdfDoc::CreateOutlineRoot() {
    outlineRoot = AddView(std::unique_ptr<TPdfOutlineRoot>(new TPdfOutlineRoot(*this)));
    outlineRoot->Data()->PutName("Type", "Outlines");
    root->Data()->Put("Outlines", *outlineRoot->Data());
}

TPdfDictionary& TPdfDoc::CreatePagesNode() {
    auto& pages = xref->Register(std::make_unique<TPdfDictionary>(xref.get()));
    pages.PutName("Type", "Pages");
    pages.Put("Kids", std::make_unique<TPdfArray>(xref.get()));
    pages.PutNumber("Count", 0);
    root->SetPages(pages);
    return pages;
}

// Works from users to owners: maps and lists, then fonts and views from the last made to the
// first, then the canvas's page, and only then the registry. SetPage(nullptr) must run while the
// registry lives, since the canvas records its text state on the page it leaves. A second call
// does nothing.
void TPdfDoc::ReleaseDocument() {
    if (!hasDocument) return;
    xObjectsByName.clear();
    pictureImages.clear();
    waiting.clear();
    pageHeights.clear();
    spill.reset();
    xObjectList.reset();
    while (!fontList.empty())
        fontList.pop_back();
    while (!objectList.empty())
        objectList.pop_back();
    canvas->SetPage(nullptr);
    xref.reset();
    header.reset();
    trailer.reset();
    root = nullptr;
    info = nullptr;
    outlineRoot = nullptr;
    currentPages = nullptr;
    archivePrepared = false;
    hasDocument = false;
}

const std::string* TPdfDoc::PictureImage(std::int64_t cacheKey, std::uintptr_t form) const {
    const auto found = pictureImages.find({cacheKey, form});
    return found == pictureImages.end() ? nullptr : &found->second;
}

void TPdfDoc::SetPictureImage(std::int64_t cacheKey, std::uintptr_t form, const std::string& name) {
    pictureImages[{cacheKey, form}] = name;
}

TPdfCanvas& TPdfDoc::NewDocumentWithPage() {
    NewDocument();
    canvas->SetIsMeasureOnly(true); // before AddPage, so not even the font selection is written
    AddPage();
    return *canvas;
}

TPdfCanvas& TPdfDoc::GetCanvas() {
    if (!hasDocument) throw EPdfInvalidOperation("GetCanvas --Document is null");
    return *canvas;
}

TPdfInfo& TPdfDoc::GetInfo() {
    if (!hasDocument) throw EPdfInvalidOperation("GetInfo --this method can not use this state..");
    if (info == nullptr) CreateInfo();
    return *info;
}

TPdfCatalog& TPdfDoc::GetRoot() {
    if (!hasDocument) throw EPdfInvalidOperation("GetRoot --this method can not use this state..");
    return *root;
}

TPdfOutlineRoot& TPdfDoc::GetOutlineRoot() {
    if (!hasDocument) throw EPdfInvalidOperation("GetOutlineRoot --document is null..");
    if (!useOutlines || outlineRoot == nullptr)
        throw EPdfInvalidOperation("GetOutlineRoot --not use outline mode..");
    return *outlineRoot;
}

TPdfXref& TPdfDoc::Xref() {
    if (!hasDocument) throw EPdfInvalidOperation("Xref --document is null.");
    return *xref;
}

void TPdfDoc::AdoptView(std::unique_ptr<TPdfDictionaryWrapper> view) {
    objectList.push_back(std::move(view));
}

// Searches by name before it creates, so a font used on many pages is one object. CreateFont does
// not search: called directly for a known name, it adds a second font.
TPdfFont& TPdfDoc::GetFont(const std::string& name) {
    if (!hasDocument) throw EPdfInvalidOperation("GetFont --document is null.");
    for (const auto& font : fontList)
        if (font->Name() == name) return *font;
    return CreateFont(name);
}

TPdfFont& TPdfDoc::CreateFont(const std::string& name) {
    if (!hasDocument) throw EPdfInvalidOperation("GetFont --document is null.");
    std::unique_ptr<TPdfFont> font;
    if (archive) {
        font = CreateArchiveFont(*xref, name, fontFolders);
    } else {
        const FontFactory factory = FindFontClass(name);
        if (factory == nullptr) throw Exception("CreateFont --InvalidFontName:" + name);
        font = factory(*xref, name);
    }
    // The resource name is the position in fontList: the first font is F0, the third F2. Names
    // stay unique because the list only grows until the document is released.
    font->Data()->PutName("Name", "F" + std::to_string(fontList.size()));
    fontList.push_back(std::move(font));
    return *fontList.back();
}

TPdfXObject* TPdfDoc::FindXObject(const std::string& name) const {
    if (!hasDocument) return nullptr;
    const auto it = xObjectsByName.find(name);
    return it != xObjectsByName.end() ? it->second : nullptr;
}

TPdfXObject& TPdfDoc::RegisterXObject(std::unique_ptr<TPdfObject> object, const std::string& name) {
    if (object == nullptr) throw EPdfInvalidValue("RegisterXObject --AObject is null");
    auto* xObject = dynamic_cast<TPdfXObject*>(object.get());
    if (xObject == nullptr || TypeName(xObject->Attributes()) != "XObject")
        throw EPdfInvalidValue("RegisterXObject --not XObject");
    if (!hasDocument) throw EPdfInvalidOperation("RegisterXObject --document is null.");
    xref->AddObject(std::move(object));
    return RegisterXObject(*xObject, name);
}

TPdfXObject& TPdfDoc::RegisterXObject(TPdfObject& object, const std::string& name) {
    auto* xObject = dynamic_cast<TPdfXObject*>(&object);
    if (xObject == nullptr || TypeName(xObject->Attributes()) != "XObject")
        throw EPdfInvalidValue("RegisterXObject --not XObject");
    if (!hasDocument) throw EPdfInvalidOperation("RegisterXObject --document is null.");
    if (object.Kind() != okIndirect)
        throw EPdfInvalidValue("RegisterXObject --the object must be owned by the document");
    // A Name entry marks an object as registered: it comes back unchanged and is not listed twice.
    if (xObject->Attributes().Find("Name") != nullptr) return *xObject;
    if (FindXObject(name) != nullptr) throw EPdfInvalidValue("RegisterXObject --dupulicate name: " + name);
    xObjectList->Add(*xObject);
    xObjectsByName.emplace(name, xObject);
    xObject->Attributes().PutName("Name", name);
    return *xObject;
}

// The name is tested first, so a duplicate is refused before the registry takes the image. With a
// spill, the image is queued as Named, because xObjectsByName must still find the object after its
// bytes have gone to the scratch file.
TPdfXObject& TPdfDoc::AddImage(const std::string& name, std::unique_ptr<TPdfObject> image) {
    if (FindXObject(name) != nullptr)
        throw Exception("AddImage --the image named " + name + " is already exists..");
    auto* xObject = dynamic_cast<TPdfXObject*>(image.get());
    if (xObject == nullptr || TypeName(xObject->Attributes()) != "XObject" ||
        xObject->Attributes().FindName("Subtype") == nullptr ||
        xObject->Attributes().FindName("Subtype")->Value() != "Image")
        throw Exception("AddImage --the image is not valid TPdfImage..");
    if (!hasDocument) throw EPdfInvalidOperation("AddImage --document is null.");
    xref->AddObject(std::move(image));
    TPdfXObject& registered = RegisterXObject(*xObject, name);
    if (spill) waiting.push_back({registered.ObjectNumber(), true});
    return registered;
}

TPdfDictionary& TPdfDoc::AddPage() {
    if (currentPages == nullptr) throw EPdfInvalidOperation("AddPage --current pages null.");
    TPdfDictionary* before = canvas->HasPage() ? &canvas->GetPage() : nullptr;
    auto& page = xref->Register(std::make_unique<TPdfDictionary>(xref.get()));
    AddKid(*currentPages, page);
    page.Reserve(6);
    page.PutName("Type", "Page");
    page.Put("Parent", *currentPages);
    page.Put("MediaBox",
             TPdfArray::CreateFromIntegers(xref.get(), {0, 0, defaultPageWidth, defaultPageHeight}));
    auto resources = std::make_unique<TPdfDictionary>(xref.get());
    resources->Reserve(3);
    resources->Put("Font", std::make_unique<TPdfDictionary>(xref.get()));
    resources->Put("XObject", std::make_unique<TPdfDictionary>(xref.get()));
    auto procSet = std::make_unique<TPdfArray>(xref.get());
    procSet->Reserve(3);
    for (const char* name : {"PDF", "Text", "ImageC"})
        procSet->Add(std::make_unique<TPdfName>(name));
    resources->Put("ProcSet", std::move(procSet));
    page.Put("Resources", std::move(resources));
    auto& contents = xref->Register(std::make_unique<TPdfStream>(xref.get()));
    if (compressionMethod == cmFlateDecode) contents.AddFilter("FlateDecode");
    page.Put("Contents", contents);
    canvas->SetPage(&page); // the canvas leaves the page before, which is finished from now on
    // Read before SpillPage clears the page. Each page left adds one entry, so index 0 is the
    // first page and the current page is absent.
    if (before != nullptr) pageHeights.push_back(MediaBoxHeight(*before));
    if (spill) {
        // What is left of the page before is a stand-in with room for the annotations put on it
        // at the end. One that has some already stays whole.
        if (before != nullptr && before->Find("Annots") == nullptr) SpillPage(*before);
        // Runs before the new contents are queued, because everything in waiting counts as
        // finished and the new stream has yet to be drawn. The contents of the page before, queued
        // by the AddPage that made it, can go out here.
        SpillFinished();
        waiting.push_back({contents.ObjectNumber(), false});
    }
    return page;
}

// The dates, the open action and the outlines are settled before WriteBody, since a change to an
// object already written would be lost.
void TPdfDoc::SaveToStream(OutputStream& out) {
    if (!hasDocument || !canvas->HasPage())
        throw EPdfInvalidOperation("SaveToStream --there is no document to save.");
    GetInfo().StampModDate();
    root->SaveOpenAction();
    if (useOutlines && outlineRoot != nullptr) outlineRoot->Save();
    if (archive) {
        if (!archivePrepared) PrepareArchiveForm(*root, *info, fontList, *xref); // once, if a save is retried
        archivePrepared = true;
        // The identifier is the digest of everything above the trailer: the same document
        // always gets the same one.
        DigestOutputStream body(out);
        WriteBody(body);
        // The identifier goes into the trailer, outside the bytes it is taken from. HexDigest also
        // flushes, which brings the last of the body into out before the trailer is written there
        // directly.
        trailer->Attributes().Put("ID", FileIdentifier(body.HexDigest()));
    } else {
        WriteBody(out);
    }
    trailer->Attributes().FindNumber("Size")->SetValue(
        static_cast<std::int32_t>(xref->ItemCount())); // stays first
    trailer->WriteToStream(out);
    out.Flush();
}

// Pages already left answer from pageHeights, as their dictionaries may be cleared. With three
// pages added, indexes 0 and 1 come from that list and 2 from the page's own MediaBox.
std::int32_t TPdfDoc::PageHeight(std::size_t index) const {
    if (index < pageHeights.size()) return pageHeights[index];
    const TPdfArray* kids = currentPages != nullptr ? currentPages->FindArray("Kids") : nullptr;
    const auto* page = kids != nullptr ? dynamic_cast<const TPdfDictionary*>(kids->Items(index)) : nullptr;
    return page != nullptr ? MediaBoxHeight(*page) : 0;
}

// The dictionary stays in the registry under its number even when cleared, so references to the
// page hold and entries can still be put on it.
void TPdfDoc::SpillPage(TPdfDictionary& page) {
    const auto number = static_cast<std::size_t>(page.ObjectNumber());
    const ObjectSpill::Range range = spill->Append(page);
    if (xref->SetSpilled(number, {range.Offset, range.Length}))
        page.Clear();
    else
        page.Freeze({}); // too large for its entry: its bytes stay in memory
}

// A spilled page was cleared, so entries found in it now were added afterwards. A page held whole
// has no spilled length and gives null, as does one without additions.
const TPdfDictionary* TPdfDoc::GrownInSpill(std::size_t number) const {
    const auto* page =
        dynamic_cast<const TPdfDictionary*>(xref->ObjectByNumber(static_cast<std::int32_t>(number)));
    return page != nullptr && page->ItemCount() > 0 && xref->Spilled(number).Length > 0 ? page : nullptr;
}

// For an object that is complete: its bytes go to the spill and the registry drops it, so the
// caller must not use it afterwards. Nothing happens without a spill, for a direct object, or for
// one this registry does not hold under that number. One too large for its entry stays in memory.
void TPdfDoc::Finish(TPdfObject& object) {
    if (!spill || object.Kind() != okIndirect) return;
    const auto number = static_cast<std::size_t>(object.ObjectNumber());
    if (xref->ObjectByNumber(object.ObjectNumber()) != &object) return;
    const ObjectSpill::Range range = spill->Append(object);
    if (xref->SetSpilled(number, {range.Offset, range.Length})) xref->Drop(number);
}

// Compacts the list in place, keeping its order. With entries 7 (not ready), 9 and 12 (both
// ready), 7 is copied to position 0, the others are spilled, and the list shrinks to one.
void TPdfDoc::SpillFinished() {
    std::size_t kept = 0;
    for (const Waiting& w : waiting) {
        TPdfObject* value = xref->ObjectByNumber(w.Number);
        auto* stream = dynamic_cast<TPdfStream*>(value);
        // A picture still being compressed waits for a later page rather than holding up this one.
        if (stream != nullptr && !stream->DataReady()) {
            waiting[kept++] = w;
            continue;
        }
        const auto number = static_cast<std::size_t>(w.Number);
        const ObjectSpill::Range range = spill->Append(*value);
        if (!xref->SetSpilled(number, {range.Offset, range.Length})) continue; // too large: held whole
        // A named image keeps its object and gives up its data, since FindXObject still hands it
        // out. Page contents have no such lookup and leave the registry.
        if (w.Named && stream != nullptr)
            stream->Release();
        else
            xref->Drop(number);
    }
    waiting.resize(kept);
}

// Addresses count from where the body starts: with 100 bytes already in out, an object at position
// 350 is listed at 250. Objects go out in number order because table lines carry no number and are
// matched by position.
void TPdfDoc::WriteBody(OutputStream& out) {
    const std::int64_t start = out.Position();
    header->WriteToStream(out);
    const std::size_t count = xref->ItemCount();
    // The table's lines are made as the objects are written, in pieces: the table of a document
    // with many links is megabytes, which wait in the spill where there is one.
    XrefLines table(spill.get());
    table.Add(0, 65535, 'f');
    for (std::size_t i = 1; i < count;) {
        const std::int64_t offset = out.Position() - start;
        const TPdfXref::SpillPlace place = xref->Spilled(i);
        if (const TPdfDictionary* page = GrownInSpill(i)) {
            // Its bytes up to the closing ">>", then what was put on it after.
            table.Add(offset, 0, 'n');
            // The tail is 12 bytes, so of a page spilled as 300 bytes the first 288 are copied,
            // the added entries follow, and the tail closes it again.
            spill->CopyTo({place.Offset, place.Length - std::int64_t(kDictionaryTail.size())}, out);
            page->WriteEntries(out);
            out.Write(kDictionaryTail);
            ++i;
            continue;
        }
        if (place.Length == 0) {
            table.Add(offset, 0, 'n');
            WriteIndirect(*xref->ObjectByNumber(static_cast<std::int32_t>(i)), out);
            ++i;
            continue;
        }
        // Objects spilled one after the other are copied in one go.
        ObjectSpill::Range run{place.Offset, place.Length};
        table.Add(offset, 0, 'n');
        // Extends the run while the next object lies right behind it. With offset 4000, a run at
        // 1000 of length 200 and the next object at 1200 of length 50, the second is listed at
        // 4200 and 250 bytes are copied together. A grown page ends the run, since its entries go
        // in before its tail.
        for (++i; i < count; ++i) {
            const TPdfXref::SpillPlace next = xref->Spilled(i);
            if (next.Length == 0 || next.Offset != run.Offset + run.Length || GrownInSpill(i)) break;
            table.Add(offset + run.Length, 0, 'n');
            run.Length += next.Length;
        }
        spill->CopyTo(run, out);
    }
    // Taken before the word xref is written, because startxref must give the address of that word.
    trailer->XrefAddress = out.Position() - start;
    std::string head = "xref\r\n0 ";
    AppendInteger(head, static_cast<std::int64_t>(count));
    head += "\r\n";
    out.Write(head);
    table.WriteTo(out);
}

} // namespace pdf
