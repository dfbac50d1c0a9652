#pragma once
// The catalog and the information dictionary as the document's owner sees them.
#include "pdf/dictionary_wrapper.h"

#include <cstdint>
#include <memory>
#include <string>

namespace pdf {

enum class TPdfPageLayout { plSinglePage, plOneColumn, plTwoColumnLeft, plTwoColumnRight };
enum class TPdfPageMode { pmUseNone, pmUseOutlines, pmUseThumbs, pmFullScreen };
enum class TPdfViewerPreference : std::uint8_t {
    vpHideToolbar,
    vpHideMenubar,
    vpHideWindowUI,
    vpFitWindow,
    vpCenterWindow
};
using enum TPdfPageLayout;
using enum TPdfPageMode;
using enum TPdfViewerPreference;

// A set of viewer preferences, one bit per value.
class TPdfViewerPreferences {
public:
    TPdfViewerPreferences() = default;
    TPdfViewerPreferences(std::initializer_list<TPdfViewerPreference> values) {
        for (auto v : values)
            Include(v);
    }
    void Include(TPdfViewerPreference v) { bits |= Bit(v); }
    void Exclude(TPdfViewerPreference v) { bits &= static_cast<std::uint8_t>(~Bit(v)); }
    bool Contains(TPdfViewerPreference v) const { return (bits & Bit(v)) != 0; }
    bool Empty() const { return bits == 0; }
    bool operator==(const TPdfViewerPreferences&) const = default;

private:
    static std::uint8_t Bit(TPdfViewerPreference v) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(v));
    }
    std::uint8_t bits = 0;
};

const char* PageLayoutName(TPdfPageLayout value);
const char* PageModeName(TPdfPageMode value);

// Texts are Windows-1252 and written as PDF text strings (text_string.h).
class TPdfInfo : public TPdfDictionaryWrapper {
public:
    void SetAuthor(const std::string& value);
    void SetCreator(const std::string& value);
    void SetTitle(const std::string& value);
    void SetSubject(const std::string& value);
    void SetKeywords(const std::string& value);
    // The stamp is always PdfDateNow at the moment of the call, whatever date the caller has;
    // the argument exists only so callers can pass what they hold.
    template <class IgnoredDate = int> void SetCreationDate(const IgnoredDate& = {}) { StampCreationDate(); }
    template <class IgnoredDate = int> void SetModDate(const IgnoredDate& = {}) { StampModDate(); }
    void StampCreationDate();
    void StampModDate();
    // Stamps with the offset from UTC (PdfDateNowWithZone), as the archive form has them.
    void SetDatesWithZone(bool value) { datesWithZone = value; }

private:
    bool datesWithZone = false;
};

class TPdfCatalog : public TPdfDictionaryWrapper {
public:
    // Puts "Pages" only when the node's Type is Pages.
    void SetPages(const TPdfDictionary& pages);
    void SetPageLayout(TPdfPageLayout value);
    void SetPageMode(TPdfPageMode value);
    void SetNonFullScreenPageMode(TPdfPageMode value);
    void SetViewerPreference(TPdfViewerPreferences value);

    // The destination opened first (an array the catalog takes); nullptr removes it at save.
    void SetOpenAction(std::unique_ptr<TPdfArray> destination) { openAction = std::move(destination); }
    // Called by SaveToStream: puts or removes "OpenAction".
    void SaveOpenAction();

private:
    std::unique_ptr<TPdfArray> openAction;
};

} // namespace pdf
