#pragma once
// The report component: owns one document run from BeginDocument to EndDocument, prints page
// templates onto new pages, and writes the file atomically at the end.
#include "pdf/document.h"
#include "pdf/report_item.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class AtomicFile;
}

namespace pdf {

class TPdfCanvas;
class TPRPage;

// What print events and items receive: the page canvas of the open document.
class TPRCanvas {
public:
    TPdfCanvas& PdfCanvas() const;
    void SetPdfCanvas(TPdfCanvas* canvas) { pdfCanvas = canvas; }
    float PageHeight() const;
    // The pixel rectangle flipped onto the page (H − Top, H − Bottom with H = PageHeight),
    // then TextInRect with alignment 0 left, 1 right, 2 centre.
    void TextRect(const TRect& rect, const std::string& text, int alignment, bool clipping);

private:
    TPdfCanvas* pdfCanvas = nullptr;
};

// The report's view of the document's outline root, made for a run with UseOutlines. Outline
// items hang below Root(); the page templates of this system add none.
class TPROutlineRoot {
public:
    explicit TPROutlineRoot(TPdfDoc& doc) : root(doc.GetOutlineRoot()) {}
    TPdfOutlineRoot& Root() const { return root; }

private:
    TPdfOutlineRoot& root;
};

class TPReport : public TAbstractPReport {
public:
    using TDateTime = std::chrono::system_clock::time_point;

    TPReport();
    ~TPReport() override; // discards an open document

    // Starts a run; an open run is discarded first. The finished pages of the run wait in a
    // scratch file in FileName's folder (TPdfDoc::SetSpillBeside) until the file is written.
    void BeginDocument();
    // Adds one page and prints the template onto it.
    void PrintPage(TPRPage& page);
    // Writes the document to FileName and closes it. The file is replaced atomically: when
    // writing fails, an earlier file at that path stays as it was, no partial file remains,
    // the error reaches the caller and the document stays open.
    void EndDocument();
    // Writes the document into a save opened by the caller, who commits it together with the
    // other files of the run, and closes it. On failure the document stays open.
    void EndDocument(platform::AtomicFile& into);
    // Closes the document without writing.
    void DiscardDocument();

    bool HasDocument() const { return doc != nullptr; }
    TPdfDoc& Doc() const; // throws while no document is open
    int PageCount() const { return pageCount; }
    // The dictionary of the page of that index (0-based, in print order) of the open document;
    // nullptr without a document or such a page.
    TPdfDictionary* PageAt(int index) const;
    // Only while a run with UseOutlines is open; nullptr otherwise.
    TPROutlineRoot* OutlineRoot() const { return outlineRoot.get(); }

    // Not refused while a document is open.
    const std::filesystem::path& FileName() const { return fileName; }
    void SetFileName(const std::filesystem::path& value) { fileName = value; }
    TPdfCompressionMethod CompressionMethod() const { return compressionMethod; }
    void SetCompressionMethod(TPdfCompressionMethod value) { compressionMethod = value; }
    // The archive form (TPdfDoc::SetArchive) with fonts looked for first in these folders; for
    // the documents begun after.
    bool Archive() const { return archive; }
    void SetArchive(bool value, std::vector<std::filesystem::path> fontFolders = {}) {
        archive = value;
        archiveFontFolders = std::move(fontFolders);
    }

    // Each refused with EPdfInvalidOperation while a document is open.
    const std::string& Author() const { return author; }
    void SetAuthor(const std::string& value);
    const std::string& Creator() const { return creator; }
    void SetCreator(const std::string& value);
    const std::string& Keywords() const { return keywords; }
    void SetKeywords(const std::string& value);
    const std::string& Subject() const { return subject; }
    void SetSubject(const std::string& value);
    const std::string& Title() const { return title; }
    void SetTitle(const std::string& value);
    TDateTime CreationDate() const { return creationDate; }
    void SetCreationDate(TDateTime value);
    TDateTime ModDate() const { return modDate; }
    void SetModDate(TDateTime value);
    TPdfPageLayout PageLayout() const { return pageLayout; }
    void SetPageLayout(TPdfPageLayout value);
    TPdfPageMode PageMode() const { return pageMode; }
    void SetPageMode(TPdfPageMode value);
    // pmFullScreen is stored as pmUseNone.
    TPdfPageMode NonFullScreenPageMode() const { return nonFullScreenPageMode; }
    void SetNonFullScreenPageMode(TPdfPageMode value);
    bool UseOutlines() const { return useOutlines; }
    void SetUseOutlines(bool value);
    // TPdfDoc::ReusePictures for the documents the report opens; off unless set.
    bool ReusePictures() const { return reusePictures; }
    void SetReusePictures(bool value);
    TPdfViewerPreferences ViewerPreference() const { return viewerPreference; }
    void SetViewerPreference(TPdfViewerPreferences value);

private:
    void RefuseWhileOpen(const char* message) const;

    std::filesystem::path fileName = "default.pdf";
    std::string author;
    std::string creator;
    std::string keywords;
    std::string subject;
    std::string title;
    TDateTime creationDate = std::chrono::system_clock::now();
    TDateTime modDate{};
    TPdfPageLayout pageLayout = plSinglePage;
    TPdfPageMode pageMode = pmUseNone;
    TPdfPageMode nonFullScreenPageMode = pmUseNone;
    TPdfCompressionMethod compressionMethod = cmNone;
    bool useOutlines = false;
    bool reusePictures = false;
    bool archive = false;
    std::vector<std::filesystem::path> archiveFontFolders;
    TPdfViewerPreferences viewerPreference{};

    std::unique_ptr<TPdfDoc> doc;
    std::unique_ptr<TPROutlineRoot> outlineRoot;
    TPRCanvas canvas;
    int pageCount = 0;
};

} // namespace pdf
