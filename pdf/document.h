#pragma once
// One PDF document while it is built, and its output in one pass: PDF 1.2, a classic
// cross-reference table, one object per number, generation 0. The archive form is PDF 1.4 and
// PDF/A-1b: fonts embedded, an output intent, XMP metadata and a file identifier.
//
// States: without document (after construction or ReleaseDocument: only NewDocument and
// destruction are allowed, the getters refuse) and with document (after NewDocument).
#include "pdf/canvas.h"
#include "pdf/document_views.h"
#include "pdf/font.h"
#include "pdf/object_spill.h"
#include "pdf/objects.h"
#include "pdf/outlines.h"
#include "pdf/output_stream.h"
#include "pdf/xref.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pdf {

class OutputStream;
class TPdfCanvas;

enum class TPdfCompressionMethod { cmNone, cmFlateDecode };
using enum TPdfCompressionMethod;

// Base of the report component that owns a document run.
class TAbstractPReport {
public:
    virtual ~TAbstractPReport() = default;
};

class TPdfHeader {
public:
    explicit TPdfHeader(bool archive = false) : archive(archive) {}
    // "%PDF-1.2 \r\n"; the archive form's kArchiveHeader.
    void WriteToStream(OutputStream& out) const;

private:
    bool archive;
};

class TPdfTrailer {
public:
    explicit TPdfTrailer(const TPdfObjectMgr* registry); // Attributes hold "Size" 0
    TPdfDictionary& Attributes() { return attributes; }
    std::int64_t XrefAddress = 0;
    void WriteToStream(OutputStream& out) const;

private:
    TPdfDictionary attributes;
};

class TPdfDoc {
public:
    TPdfDoc();
    ~TPdfDoc();
    TPdfDoc(const TPdfDoc&) = delete;
    TPdfDoc& operator=(const TPdfDoc&) = delete;

    // Set by the owner before NewDocument.
    TPdfCompressionMethod CompressionMethod() const { return compressionMethod; }
    void SetCompressionMethod(TPdfCompressionMethod value) { compressionMethod = value; }
    bool UseOutlines() const { return useOutlines; }
    void SetUseOutlines(bool value) { useOutlines = value; }
    // Off unless set: a picture printed again (the same shared QImage, printed in the same form)
    // is drawn from the image written for it the first time instead of a new one.
    bool ReusePictures() const { return reusePictures; }
    void SetReusePictures(bool value) { reusePictures = value; }
    std::uint16_t DefaultPageWidth() const { return defaultPageWidth; }
    void SetDefaultPageWidth(std::uint16_t value) { defaultPageWidth = value; }
    std::uint16_t DefaultPageHeight() const { return defaultPageHeight; }
    void SetDefaultPageHeight(std::uint16_t value) { defaultPageHeight = value; }
    // The archive form: every font is a subset of the free font that stands in for it
    // (archive_fonts.h), read from the first of FontFolders and the system's folders.
    bool Archive() const { return archive; }
    void SetArchive(bool value) { archive = value; }
    const std::vector<std::filesystem::path>& FontFolders() const { return fontFolders; }
    void SetFontFolders(std::vector<std::filesystem::path> value) { fontFolders = std::move(value); }
    // Empty unless set: every object is held until the save. With the file the document is for,
    // the documents begun after keep a scratch file beside it (ObjectSpill) and, whenever a page
    // is added, move into it what no later page changes: the content of the pages before and the
    // images made ready, so that memory does not grow with the pages. The saved file has the
    // same bytes either way.
    const std::filesystem::path& SpillBeside() const { return spillBeside; }
    void SetSpillBeside(std::filesystem::path target) { spillBeside = std::move(target); }

    // Starts a new document: 1 catalog, 2 information, 3 page tree root; with outlines the
    // outline root comes second (1 catalog, 2 outline root, 3 information, 4 page tree root).
    void NewDocument();
    void ReleaseDocument();
    // NewDocument and one page, the canvas set to measure only.
    TPdfCanvas& NewDocumentWithPage();
    bool HasDocument() const { return hasDocument; }
    // A number no other document of this process had; lets per-document state tell runs apart.
    std::uint64_t Serial() const { return serial; }

    TPdfCanvas& GetCanvas();
    TPdfInfo& GetInfo();
    TPdfCatalog& GetRoot();
    TPdfOutlineRoot& GetOutlineRoot();
    TPdfXref& Xref();

    // The font of that registered name, created on first use.
    TPdfFont& GetFont(const std::string& name);
    // Refused for an unknown name with Exception "CreateFont --InvalidFontName:" + name; in the
    // archive form EPdfFontProgram when the font file is missing or unreadable.
    TPdfFont& CreateFont(const std::string& name);
    const std::vector<std::unique_ptr<TPdfFont>>& FontList() const { return fontList; }

    // The registered image of that name, or nullptr.
    TPdfXObject* FindXObject(const std::string& name) const;
    // Registers (numbering it if needed) an XObject under a name. The first form takes an
    // object not yet owned by anybody; the second one already in the registry.
    TPdfXObject& RegisterXObject(std::unique_ptr<TPdfObject> object, const std::string& name);
    TPdfXObject& RegisterXObject(TPdfObject& object, const std::string& name);
    // Numbers and registers an image under a free name.
    // The image must be an XObject stream with "Type" /XObject and "Subtype" /Image.
    TPdfXObject& AddImage(const std::string& name, std::unique_ptr<TPdfObject> image);

    // With ReusePictures: the name of the image written for a picture (QImage::cacheKey) in a
    // form (its conversion), or nullptr; and the one written now.
    const std::string* PictureImage(std::int64_t cacheKey, std::uintptr_t form) const;
    void SetPictureImage(std::int64_t cacheKey, std::uintptr_t form, const std::string& name);

    // Appends a page to CurrentPages and hands it to the canvas. With a spill, what the pages
    // before left finished goes to it: their content streams are gone from the registry after,
    // the images are stand-ins (TPdfStream::Release) that still draw, and the page left goes
    // there too, leaving an empty dictionary that stands for it (its number for those who point
    // at it) and takes what is put on it later (links), written after the page's own entries;
    // the canvas cannot return to it.
    TPdfDictionary& AddPage();
    // The height of the page of that index (0-based, in the order added), as its MediaBox says,
    // also once the page is in the spill; 0 for no such page.
    std::int32_t PageHeight(std::size_t index) const;
    TPdfDictionary* CurrentPages() const { return currentPages; }
    // Says that an indirect object of this document will not change any more: with a spill it
    // goes there at once and the registry no longer holds it (references to it stay good).
    void Finish(TPdfObject& object);
    TPdfArray* XObjectList() const { return xObjectList.get(); }

    // Writes the whole file and flushes the stream. Refused without document or page with
    // EPdfInvalidOperation "SaveToStream --there is no document to save.".
    void SaveToStream(OutputStream& out);

    // Owner of the outline items (and of the other views the document frees).
    void AdoptView(std::unique_ptr<TPdfDictionaryWrapper> view);

private:
    // A new registered dictionary seen through the view, which the document keeps.
    template <class View> View* AddView(std::unique_ptr<View> view);
    void CreateCatalog();
    void CreateInfo();
    void CreateOutlineRoot();
    // The one page tree node of this system's documents, set into the catalog.
    TPdfDictionary& CreatePagesNode();
    // Header, objects and cross-reference table, offsets counted from the stream's position.
    void WriteBody(OutputStream& out);
    // Moves each waiting object whose bytes are ready into the spill.
    void SpillFinished();
    // Moves a finished page into the spill, leaving its dictionary empty.
    void SpillPage(TPdfDictionary& page);
    // A page in the spill that got entries after it went there, or nullptr.
    const TPdfDictionary* GrownInSpill(std::size_t number) const;

    std::unique_ptr<TPdfCanvas> canvas;
    std::unique_ptr<TPdfXref> xref;
    std::unique_ptr<TPdfHeader> header;
    std::unique_ptr<TPdfTrailer> trailer;
    TPdfCatalog* root = nullptr;
    TPdfInfo* info = nullptr;
    TPdfOutlineRoot* outlineRoot = nullptr;
    TPdfDictionary* currentPages = nullptr;
    std::vector<std::unique_ptr<TPdfFont>> fontList;
    std::vector<std::unique_ptr<TPdfDictionaryWrapper>> objectList;
    std::unique_ptr<TPdfArray> xObjectList;
    std::unordered_map<std::string, TPdfXObject*> xObjectsByName; // index of xObjectList
    std::map<std::pair<std::int64_t, std::uintptr_t>, std::string> pictureImages;
    bool hasDocument = false;
    std::uint64_t serial = 0;
    std::uint16_t defaultPageWidth = 596;
    std::uint16_t defaultPageHeight = 842;
    TPdfCompressionMethod compressionMethod = cmNone;
    bool useOutlines = false;
    bool reusePictures = false;
    bool archive = false;
    bool archivePrepared = false;
    std::vector<std::filesystem::path> fontFolders;
    std::filesystem::path spillBeside;
    std::unique_ptr<ObjectSpill> spill;
    // Objects that go to the spill once their bytes are ready; a named one stays as a stand-in.
    struct Waiting {
        std::int32_t Number;
        bool Named;
    };
    std::vector<Waiting> waiting;
    std::vector<std::int32_t> pageHeights; // of the pages before the one being drawn
};

// Adds kid to the node's "Kids" and sets "Count" to their number.
void AddKid(TPdfDictionary& pages, const TPdfDictionary& kid);
// The page's "Resources" sub-dictionary of that name ("Font", "XObject"), or nullptr.
TPdfDictionary* PageResource(const TPdfDictionary& page, std::string_view name);
// Compresses a finished page's content stream (DeflateZlib), unless it is already. Level 6 makes
// page operators as small as level 9 does (a sixth of their size) in a third of the time. While
// a pool with workers is current (ImageDeflatePool::Current), on a worker: the stream then holds
// no data until it is written. Throws EPdfInvalidOperation "GetPage --the Page is nil" for a page without
// content.
inline constexpr int kPageContentLevel = 6;
void CompressPageContent(TPdfDictionary& page, int level = kPageContentLevel);

} // namespace pdf
