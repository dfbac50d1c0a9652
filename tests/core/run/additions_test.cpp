/*
 * Checks the table of additions row by row: each row must switch a setting of its own, carry
 * distinct texts, count as an addition by itself and survive the options file. The tests reach the
 * settings only through a row's Set and On, so a new row is covered without a change here.
 */
#include "generator/core/run/additions.h"

#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// A row added with a copied option, key or caption would silently shadow the one before it.
TEST(Additions, EveryRowHasItsOwnFieldOptionKeyAndCaption) {
    std::set<std::string> options, keys, captions, boxes;
    const auto rows = core::Additions();
    for (const core::Addition& a : rows) {
        core::DocumentOptions options;
        EXPECT_FALSE(a.On(options)) << a.Option;
        a.Set(options, true);
        // Rows are told apart by address: only the row just set may answer true, so two rows
        // sharing a field fail here.
        for (const core::Addition& b : rows)
            EXPECT_EQ(b.On(options), &a == &b) << a.Option << " set, " << b.Option << " asked";
        a.Set(options, false);
        EXPECT_FALSE(a.On(options)) << a.Option;
    }
    for (const core::Addition& a : rows) {
        EXPECT_TRUE(options.insert(a.Option).second) << a.Option;
        EXPECT_TRUE(keys.insert(a.Key).second) << a.Key;
        EXPECT_TRUE(captions.insert(a.Caption).second) << a.Caption;
        EXPECT_TRUE(boxes.insert(core::CheckBoxName(a)).second) << a.Key;
        // rfind from position 0 can only match at the start, which makes it a prefix test.
        EXPECT_EQ(std::string(a.Option).rfind("--", 0), 0u) << a.Option;
        EXPECT_NE(a.Option, std::string("--extended"));
        // An equals sign separates key and value in the options file, so a key may not hold one.
        EXPECT_EQ(std::string(a.Key).find('='), std::string::npos) << a.Key;
        EXPECT_FALSE(std::string(a.Help).empty()) << a.Option;
    }
    EXPECT_FALSE(rows.empty());
}

TEST(Additions, TheDefaultsHoldNoneAndEachRowCountsOnItsOwn) {
    EXPECT_FALSE(core::AnyAddition(core::DocumentOptions{}));
    for (const core::Addition& a : core::Additions()) {
        core::DocumentOptions options;
        a.Set(options, true);
        EXPECT_TRUE(core::AnyAddition(options)) << a.Option;
    }
}

// Each row alone through the options file: exactly that addition comes back on.
TEST(Additions, EachRowAloneReadsBackFromTheOptionsFile) {
    testing_support::ScratchDir dir;
    fs::create_directory(dir.Path() / "Velm");
    for (const core::Addition& a : core::Additions()) {
        core::DocumentOptions written;
        a.Set(written, true);
        // All rows write to the same folder, so each write must also undo the row before it.
        core::WriteDocumentOptions(dir.Path(), written);
        const core::DocumentOptions read = core::ReadDocumentOptions(dir.Path());
        // Comparing addresses across two calls needs Additions() to give the same stored rows each
        // time; fresh copies would never match.
        for (const core::Addition& b : core::Additions())
            EXPECT_EQ(b.On(read), &a == &b) << a.Key << " written, " << b.Key << " read";
    }
}

} // namespace
