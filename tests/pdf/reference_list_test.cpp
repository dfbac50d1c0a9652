// A list of references written as an array of the same references is written, whether its
// numbers run on one after the other or not.
#include "pdf/reference_list.h"

#include "pdf/objects.h"
#include "pdf/output_stream.h"
#include "pdf/xref.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace pdf {
namespace {

// Writes the value straight through WriteValue, so list and array pass through the same path and
// any difference in the bytes comes from the objects themselves.
std::string Written(const TPdfObject& object) {
    std::string bytes;
    StringOutputStream out(bytes);
    object.WriteValue(out);
    out.Flush();
    return bytes;
}

TEST(ReferenceList, IsWrittenAsTheArrayOfTheSameReferences) {
    TPdfXref xref;
    // The null at index 0 makes the index equal the object number, since the registry counts from
    // 1.
    std::vector<TPdfObject*> objects{nullptr};
    for (int i = 1; i <= 20; ++i)
        objects.push_back(&xref.AddObject(std::make_unique<TPdfNull>()));
    // Empty, single, one run, runs with gaps, descending, a repeated number, and a mixture that
    // ends by falling back from 20 to 4.
    const std::vector<std::vector<int>> cases = {
        {}, {5}, {5, 6, 7}, {5, 7, 8, 12}, {9, 8}, {3, 3}, {1, 2, 3, 10, 11, 20, 4}};
    for (const std::vector<int>& numbers : cases) {
        TPdfArray array(&xref);
        TPdfReferenceList list;
        for (const int n : numbers) {
            array.Add(*objects[size_t(n)]);
            list.Add(*objects[size_t(n)]);
        }
        EXPECT_EQ(Written(list), Written(array)) << numbers.size();
        ASSERT_EQ(list.Count(), numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(list.Number(i), numbers[i]);
        // One past the end gives -1, which is no valid object number, instead of failing.
        EXPECT_EQ(list.Number(numbers.size()), -1);
    }
}

TEST(ReferenceList, RefusesADirectObject) {
    TPdfReferenceList list;
    TPdfNull direct;
    EXPECT_EQ(test::MessageOf([&] { list.Add(direct); }), "internal error. wrong object.");
    // The refused object leaves no entry behind.
    EXPECT_EQ(list.Count(), 0u);
}

} // namespace
} // namespace pdf
