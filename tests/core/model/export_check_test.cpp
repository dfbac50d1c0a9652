/*
 * Feeds short exports, whole and broken off, to the completeness check and compares its answer
 * with a table. Each row holds the lines of one export and the closing tag that the check has to
 * name. One loop wraps the lines in a LineList and expects either no exception or a DataError
 * whose message and File() both carry the path handed in.
 */
#include "generator/core/model/data_error.h"
#include "generator/core/model/export_check.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

struct CutCase {
    const char* what;
    std::vector<std::string> lines;
    const char* refused; // the closing tag named, empty: the export is taken
};

const CutCase kCutCases[] = {
    {"complete", {"<?xml version=\"1.0\"?>", "<EXPORT v=\"1\">", "<NODE>", "</NODE>", "</EXPORT>"}, ""},
    {"complete, blank lines and a comment after the root",
     {"<?xml version=\"1.0\"?>", "<!-- Kopf -->", "<EXPORT>", "<NODE>", "</NODE>", "  </EXPORT>  ", "",
      "<!-- x -->"},
     ""},
    {"byte order mark before the declaration",
     {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", "<EXPORT>", "</EXPORT>"},
     ""},
    {"root without declaration", {"<EXPORT>", "<NODE>", "</NODE>", "</EXPORT>"}, ""},
    {"root closed on its own line", {"<?xml version=\"1.0\"?>", "<EXPORT><NODE/></EXPORT>"}, ""},
    {"no element at all", {"kein XML", "</EXPORT>"}, ""},
    {"cut after a closing line", {"<?xml version=\"1.0\"?>", "<EXPORT>", "<NODE>", "</NODE>"}, "</EXPORT>"},
    {"cut within a line", {"<?xml version=\"1.0\"?>", "<EXPORT>", "<NODE>", "</NODE>", "</EXP"}, "</EXPORT>"},
    {"cut within the root's name", {"<EXPORT>", "<NODE>", "</NODE>", "</EXPORTX>"}, "</EXPORT>"},
    {"only the root's opening line", {"<INSTALLATION_EXPORT version=\"3.1\">"}, "</INSTALLATION_EXPORT>"},
};

TEST(ExportCheck, AnExportBrokenOffBeforeItsRootIsClosedIsRefused) {
    for (const CutCase& c : kCutCases) {
        SCOPED_TRACE(c.what);
        const platform::LineList lines(c.lines);
        // The first character is read, so a row for a complete export needs an empty string here,
        // never a null pointer.
        if (*c.refused == '\0') {
            EXPECT_NO_THROW(core::ExportVollstaendigPruefen(lines, "/tmp/anlage.xml"));
            continue;
        }
        try {
            core::ExportVollstaendigPruefen(lines, "/tmp/anlage.xml");
            // ADD_FAILURE records the miss without leaving the test, so the remaining rows still
            // run.
            ADD_FAILURE() << "taken";
        } catch (const core::DataError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Export unvollständig: endet vor ") + c.refused + ": /tmp/anlage.xml");
            EXPECT_EQ(e.File(), "/tmp/anlage.xml");
        }
    }
}

} // namespace
