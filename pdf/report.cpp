/*
 * Drives one document at a time from its settings to the saved file. The settings are kept in the
 * report, are refused changes while a document is open, and are copied into the document by
 * BeginDocument. PrintPage then adds pages and points the shared canvas at the current one, and
 * EndDocument saves the result and discards the document. With no document open, PrintPage and
 * EndDocument throw, while DiscardDocument does no harm.
 */
#include "pdf/report.h"

#include "pdf/canvas.h"
#include "pdf/output_stream.h"
#include "pdf/report_page.h"
#include "platform/atomic_file.h"

#include <exception>
#include <system_error>

namespace pdf {

namespace {

// Hands the written bytes to an atomic file. A failed write cancels that file's save; the
// failure travels out of SaveToStream to the caller.
class AtomicFileOutputStream final : public OutputStream {
public:
    // The base destructor does not flush, so bytes still buffered when this object goes are lost;
    // the flush at the end of SaveToStream is what gets the last block into the file.
    explicit AtomicFileOutputStream(platform::AtomicFile& file) : file(file) {}

protected:
    void WriteToSink(const char* data, std::size_t size) override {
        file.Write(std::string_view(data, size));
    }

private:
    platform::AtomicFile& file;
};

} // namespace

// The pointer is null outside a document and until PrintPage sets it, so drawing too early ends in
// this exception.
TPdfCanvas& TPRCanvas::PdfCanvas() const {
    if (!pdfCanvas) throw EPdfInvalidOperation("GetPage --the Page is nil");
    return *pdfCanvas;
}

float TPRCanvas::PageHeight() const {
    return static_cast<float>(PdfCanvas().PageHeight());
}

// Template rectangles measure down from the top of the page, PDF coordinates up from the bottom.
// On a page 842 high, a Top of 100 becomes 742.
void TPRCanvas::TextRect(const TRect& rect, const std::string& text, int alignment, bool clipping) {
    const float h = PageHeight();
    PdfCanvas().TextInRect(PdfRectangle(static_cast<float>(rect.Left), h - static_cast<float>(rect.Top),
                                        static_cast<float>(rect.Right), h - static_cast<float>(rect.Bottom)),
                           text, alignment, clipping);
}

TPReport::TPReport() = default;

TPReport::~TPReport() {
    DiscardDocument();
}

TPdfDoc& TPReport::Doc() const {
    if (!doc) throw EPdfInvalidOperation("document is null..");
    return *doc;
}

void TPReport::BeginDocument() {
    // An open document is dropped here without being saved.
    if (doc) DiscardDocument();
    auto newDoc = std::make_unique<TPdfDoc>();
    // These settings go in before NewDocument starts the document.
    newDoc->SetUseOutlines(useOutlines);
    newDoc->SetReusePictures(reusePictures);
    newDoc->SetCompressionMethod(compressionMethod);
    newDoc->SetArchive(archive);
    newDoc->SetFontFolders(archiveFontFolders);
    // Finished pages wait beside the file they go into, not in memory; for a terminal, a pipe or
    // a device (whose folder may be one in memory, such as /dev) in the temporary folder.
    std::filesystem::path spillBeside = fileName;
    if (platform::WrittenInto(fileName)) {
        std::error_code error;
        const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
        // Only the folder matters when no temporary folder can be found: the bare name then stands
        // for the current directory.
        spillBeside = error ? std::filesystem::path("velmora.pdf") : temporary / "velmora.pdf";
    }
    newDoc->SetSpillBeside(spillBeside);
    newDoc->NewDocument();
    std::unique_ptr<TPROutlineRoot> newOutlineRoot;
    if (newDoc->UseOutlines()) newOutlineRoot = std::make_unique<TPROutlineRoot>(*newDoc);

    TPdfCatalog& root = newDoc->GetRoot();
    root.SetPageMode(pageMode);
    root.SetPageLayout(pageLayout);
    // pmUseNone stands for "not set", so the entry is left out.
    if (nonFullScreenPageMode != pmUseNone) root.SetNonFullScreenPageMode(nonFullScreenPageMode);
    if (!viewerPreference.Empty()) root.SetViewerPreference(viewerPreference);

    TPdfInfo& info = newDoc->GetInfo();
    info.SetAuthor(author);
    info.SetCreationDate(creationDate);
    info.SetCreator(creator);
    info.SetKeywords(keywords);
    info.SetModDate(modDate);
    info.SetSubject(subject);
    info.SetTitle(title);

    // The members are filled only after every step above has succeeded. If one throws, the report
    // has no open document, and the setters still accept changes.
    doc = std::move(newDoc);
    outlineRoot = std::move(newOutlineRoot);
    // Reset here and not in DiscardDocument, so the count outlasts EndDocument.
    pageCount = 0;
}

void TPReport::PrintPage(TPRPage& page) {
    TPdfDoc& document = Doc();
    document.AddPage();
    ++pageCount;
    // Set again for each page, after AddPage, so that drawing goes to the page just added.
    canvas.SetPdfCanvas(&document.GetCanvas());
    page.Print(canvas);
}

void TPReport::EndDocument() {
    if (!doc) throw EPdfInvalidOperation("document is null..");
    {
        // Written beside the target and renamed into place only when every byte is out; on any
        // failure the earlier file stays and the document stays open.
        platform::AtomicFile file(fileName);
        AtomicFileOutputStream out(file);
        doc->SaveToStream(out);
        // SaveToStream has flushed by now, so no bytes are left in the buffer when the file is
        // committed.
        file.Commit();
    }
    DiscardDocument();
}

// Leaves the commit to the caller, who owns the file. If saving throws, DiscardDocument is not
// reached and the document stays open.
void TPReport::EndDocument(platform::AtomicFile& into) {
    if (!doc) throw EPdfInvalidOperation("document is null..");
    AtomicFileOutputStream out(into);
    doc->SaveToStream(out);
    DiscardDocument();
}

// The order matters: the canvas lets go of its pointer into the document first, then the outline
// root, which was built on the document, goes before the document itself. Calling it twice is
// harmless.
void TPReport::DiscardDocument() {
    canvas.SetPdfCanvas(nullptr);
    outlineRoot.reset();
    doc.reset();
}

void TPReport::RefuseWhileOpen(const char* message) const {
    if (doc) throw EPdfInvalidOperation(message);
}

void TPReport::SetAuthor(const std::string& value) {
    RefuseWhileOpen("SetAuthor --invalid operation.");
    author = value;
}

void TPReport::SetCreationDate(TDateTime value) {
    RefuseWhileOpen("SetCreationDate --invalid operation.");
    creationDate = value;
}

void TPReport::SetCreator(const std::string& value) {
    RefuseWhileOpen("SetCreator --invalid operation.");
    creator = value;
}

void TPReport::SetKeywords(const std::string& value) {
    RefuseWhileOpen("SetKeyWords --invalid operation.");
    keywords = value;
}

void TPReport::SetModDate(TDateTime value) {
    RefuseWhileOpen("SetModDate --invalid operation.");
    modDate = value;
}

void TPReport::SetSubject(const std::string& value) {
    RefuseWhileOpen("SetSubject --invalid operation.");
    subject = value;
}

void TPReport::SetTitle(const std::string& value) {
    RefuseWhileOpen("SetTitle --invalid operation.");
    title = value;
}

void TPReport::SetPageLayout(TPdfPageLayout value) {
    RefuseWhileOpen("SetPageLayout --invalid operation.");
    pageLayout = value;
}

void TPReport::SetPageMode(TPdfPageMode value) {
    RefuseWhileOpen("SetPageMode --invalid operation.");
    pageMode = value;
}

void TPReport::SetNonFullScreenPageMode(TPdfPageMode value) {
    RefuseWhileOpen("SetNonFullScreenPageMode --invalid operation.");
    // Full screen makes no sense as the mode to return to after full screen, so it is stored as
    // pmUseNone, which BeginDocument does not write.
    nonFullScreenPageMode = value == pmFullScreen ? pmUseNone : value;
}

void TPReport::SetReusePictures(bool value) {
    RefuseWhileOpen("SetReusePictures --invalid operation.");
    reusePictures = value;
}

void TPReport::SetUseOutlines(bool value) {
    RefuseWhileOpen("SetUseOutlines --invalid operation.");
    useOutlines = value;
}

void TPReport::SetViewerPreference(TPdfViewerPreferences value) {
    RefuseWhileOpen("SetViewerPreference --invalid operation.");
    viewerPreference = value;
}

// Returns null when no document is open, when there is no Kids array, or when the item is not a
// dictionary.
TPdfDictionary* TPReport::PageAt(int index) const {
    const TPdfDictionary* pages = doc ? doc->CurrentPages() : nullptr;
    const TPdfArray* kids = pages ? pages->FindArray("Kids") : nullptr;
    // A negative index is turned away before the conversion to size_t would make it huge.
    if (!kids || index < 0) return nullptr;
    return dynamic_cast<TPdfDictionary*>(kids->Items(size_t(index)));
}

} // namespace pdf
