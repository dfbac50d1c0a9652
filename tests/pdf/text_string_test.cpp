#include "pdf/text_string.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

using namespace platform::literals;

namespace {

TEST(TextString, AsciiStaysAsItStands) {
    EXPECT_EQ(pdf::PdfTextString("Knoten 1: Zentrale (EG)"), "Knoten 1: Zentrale (EG)");
    EXPECT_EQ(pdf::PdfTextString(""), "");
}

// The letters where Windows-1252 and PDFDocEncoding differ, and those where they agree, all as
// UTF-16BE with its byte order mark.
TEST(TextString, AnythingElseIsUtf16WithByteOrderMark) {
    EXPECT_EQ(pdf::PdfTextString("– „Ost“ €"_cp1252),
              std::string("\xFE\xFF\x20\x13\x00\x20\x20\x1E\x00O\x00s\x00t\x20\x1C\x00\x20\x20\xAC", 20));
    EXPECT_EQ(pdf::PdfTextString("Übersicht"_cp1252),
              std::string("\xFE\xFF\x00\xDC\x00\x62\x00\x65\x00r\x00s\x00i\x00\x63\x00h\x00t", 20));
    // A code Windows-1252 leaves undefined keeps its value.
    EXPECT_EQ(pdf::PdfTextString("a\tb\x81"), std::string("\xFE\xFF\x00\x61\x00\x09\x00\x62\x00\x81", 10));
}

} // namespace
