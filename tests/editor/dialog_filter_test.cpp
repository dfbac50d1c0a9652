/*
 * Checks that "caption|pattern" pairs turn into Qt name filters, joined by ";;", with the patterns
 * separated by blanks.
 */
#include "editor/dialog_filter.h"

#include <gtest/gtest.h>

TEST(DialogFilterTest, PairsBecomeQtFilters) {
    struct Case {
        const char* pairs;
        const char* expected;
    };
    // A caption that lacks its pattern in brackets gets it added: "Text|*.txt" gives "Text
    // (*.txt)".
    const Case cases[] = {
        {"LSN-Element (*.dat)|*.dat|alle Dateien (*.*)|*.*", "LSN-Element (*.dat);;alle Dateien (*.*)"},
        {"LSN-Element (*.dat)|*.dat", "LSN-Element (*.dat)"},
        {"Bitmaps (*.bmp)|*.bmp|Alle "
         "(*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf",
         "Bitmaps (*.bmp);;Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"},
        {"Text|*.txt", "Text (*.txt)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor::QtFileFilter(QString::fromUtf8(c.pairs)).toStdString(), c.expected) << c.pairs;
}
