// Byte forms of the object model: numbers, strings, names, arrays, dictionaries, streams, and
// the ownership of indirect objects.
#include "pdf/deflate.h"
#include "pdf/number_format.h"
#include "pdf/objects.h"
#include "pdf/output_stream.h"
#include "pdf/pdf_date.h"
#include "pdf/source_date_epoch.h"
#include "pdf/xref.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace pdf {
namespace {

using test::WrittenValue;

// Gives the full "n 0 obj ... endobj" form of a registered object, whereas WrittenValue gives such
// an object as a mere reference. The flush is needed because the stream buffers and the string
// stays short until then.
std::string Indirect(const TPdfObject& object) {
    std::string bytes;
    StringOutputStream out(bytes);
    WriteIndirect(object, out);
    out.Flush();
    return bytes;
}

struct CoordinateCase {
    double value;
    const char* written;
};

const CoordinateCase coordinateCases[] = {
    {10, "10"},
    {8.5, "8.5"},
    {0.50196, "0.5"},
    {1.236, "1.24"},
    {2.004, "2"},
    {-1.234, "-1.22"},
    {-0.004, "0"},
    {0.125, "0.13"},
    {595.999, "596"},
    {-0.006, "0"},
    {0, "0"},
    {-0.5, "-0.49"},
    {12345678901234.56, "12345678901234.6"}, // at most 15 significant digits
    {1234567.891, "1234567.89"},
    {0.1f, "0.1"},
    {0.29f, "0.29"},
    {574.8f, "574.8"},
    // every count of digits before the point
    {9.99, "9.99"},
    {10, "10"},
    {99.5, "99.5"},
    {100, "100"},
    {999.01, "999.01"},
    {1000, "1000"},
    {9999.99, "9999.99"},
    {10000, "10000"},
    {-10000.5, "-10000.49"},
    {123456.78, "123456.78"},
};

TEST(NumberForms, FormatCoordinateFollowsTheHundredthsRule) {
    for (const auto& c : coordinateCases)
        EXPECT_EQ(FormatCoordinate(c.value), c.written) << c.value;
}

// Whole hundredths are written exactly, also where the coordinate rule would round them.
TEST(NumberForms, HundredthsAreWrittenExactly) {
    // These cases start from whole hundredths, so -1000 gives -10 and no half is added. The last
    // one has 16 digits, one more than the coordinate form above keeps.
    const struct {
        std::int64_t hundredths;
        const char* written;
    } cases[] = {
        {0, "0"},       {-1000, "-10"},      {5, "0.05"},        {-5, "-0.05"},
        {-950, "-9.5"}, {123456, "1234.56"}, {1000000, "10000"}, {-1999999999999999, "-19999999999999.99"}};
    for (const auto& c : cases) {
        // The return value marks the end of the text in the buffer, so the string is built from
        // that and needs no terminating zero.
        char out[kShortCoordinateChars];
        EXPECT_EQ(std::string(out, HundredthsAt(out, c.hundredths)), c.written) << c.hundredths;
    }
    // Turning a coordinate into hundredths does apply the coordinate rule: -10 becomes -1000 + 0.5
    // = -999.5, cut to -999. A value too large for the short form, here 1e13, is reported by false
    // instead of an exception, so a caller has to test the result before using the number.
    std::int64_t hundredths = 0;
    EXPECT_TRUE(ShortHundredths(-10, hundredths));
    EXPECT_EQ(hundredths, -999) << "as the coordinate rule has it";
    EXPECT_FALSE(ShortHundredths(1e13, hundredths));
}

TEST(NumberForms, NumbersThatAreNoNumbersAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    // The last value overflows to infinity in the multiplication, so it stands for a number
    // spoiled by arithmetic rather than one set to infinity on purpose.
    for (const double x : {std::nan(""), inf, -inf, 1e308 * 10}) {
        // Each of the two formatters names itself in the message, so the texts differ although the
        // cause is the same.
        EXPECT_EQ(test::MessageOf([&] { FormatCoordinate(x); }), "FormatCoordinate --invalid number") << x;
        EXPECT_EQ(test::MessageOf([&] { WrittenValue(TPdfReal(x)); }), "FormatReal --invalid number") << x;
    }
    // MessageOf compares only the text; this checks the exception class that callers may catch.
    EXPECT_THROW(FormatCoordinate(std::nan("")), EPdfInvalidValue);
    // Finite but too large to scale by 100: refused the same way.
    EXPECT_EQ(test::MessageOf([] { FormatCoordinate(1e307); }), "FormatCoordinate --invalid number");
}

TEST(NumberForms, RealsAndIntegers) {
    // Reals are not cut to hundredths like coordinates. They keep up to 15 significant digits and
    // are spelled out without an exponent, which PDF numbers do not allow: 1e-7 becomes 0.0000001,
    // and -1.2345678901234567e20 is rounded to 123456789012346 and then filled with zeros.
    // Negative zero loses its sign.
    const struct {
        double value;
        const char* written;
    } reals[] = {{0.1, "0.1"},
                 {-2.5, "-2.5"},
                 {10, "10"},
                 {1.0 / 3, "0.333333333333333"},
                 {1e-7, "0.0000001"},
                 {1.5e17, "150000000000000000"},
                 {1e23, "100000000000000000000000"}, // not the binary value's 23 digits
                 {-1.2345678901234567e20, "-123456789012346000000"},
                 {-0.0, "0"},
                 {0, "0"}};
    for (const auto& r : reals)
        EXPECT_EQ(WrittenValue(TPdfReal(r.value)), r.written) << r.value;
    // The smallest int is built by a subtraction because the literal 2147483648 does not fit an
    // int before the minus is applied.
    EXPECT_EQ(WrittenValue(TPdfNumber(-2147483647 - 1)), "-2147483648");
    EXPECT_EQ(WrittenValue(TPdfNumber(0)), "0");
    EXPECT_EQ(WrittenValue(TPdfNumber(1200)), "1200");
    // Both calls append to the same string: 445 in ten places gives 0000000445, then -1 in five
    // places gives 00000, since a negative number is written as zero.
    std::string padded;
    AppendPadded(padded, 445, 10);
    AppendPadded(padded, -1, 5);
    EXPECT_EQ(padded, "000000044500000");
}

// A numpunct with "," as a German user's locale has it.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte 3 asks for groups of three digits, so a stream using this facet would write 12345
    // as 12.345. That makes a stray separator in an integer visible too.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberForms, DecimalPointStaysUnderAGermanLocale) {
    // The locale takes ownership of the facet, so the bare new needs no delete. A locale combined
    // this way has no name, and making it global leaves the C locale as it was; that one is
    // switched separately below.
    const std::locale previousGlobal =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string because the returned pointer may no longer hold this text after the
    // next setlocale call.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    const bool haveGerman = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // A stream takes the global locale when it is constructed, so the probe has to be created
    // after the switch. Its "8,5" proves that the checks below really ran under a comma locale.
    std::ostringstream probe;
    probe << 8.5;
    const std::string german = probe.str();

    EXPECT_EQ(FormatCoordinate(8.5), "8.5");
    EXPECT_EQ(FormatCoordinate(1234.56), "1234.56");
    EXPECT_EQ(WrittenValue(TPdfReal(0.25)), "0.25");
    EXPECT_EQ(WrittenValue(TPdfNumber(12345)), "12345");

    // Both locales are put back before the last check and the skip: GTEST_SKIP returns from the
    // test, and a locale left behind would change the output of later tests in this process.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previousGlobal);
    EXPECT_EQ(german, "8,5") << "the probe locale did not take";
    if (!haveGerman) GTEST_SKIP() << "de_DE.UTF-8 is not installed; only the C++ locale was German";
}

TEST(StringForms, TextEscapesTheEightBytes) {
    // The eight bytes are the two parentheses, the backslash, CR, LF, tab, backspace and form
    // feed. The 8-bit literals are split after \xdf because the following "e" would otherwise be
    // read as a further hex digit.
    const struct {
        std::string value;
        const char* written;
    } cases[] = {
        {"a(b)c\\d", "(a\\(b\\)c\\\\d)"},
        {"x\r\ny", "(x\\r\\ny)"},
        {"\t\b\f", "(\\t\\b\\f)"},
        {"", "()"},
        {"Gr\xfc\xdf"
         "e \xe4\xf6\x80",
         "(Gr\xfc\xdf"
         "e \xe4\xf6\x80)"}, // 8-bit bytes unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrittenValue(TPdfText(c.value)), c.written);
}

TEST(StringForms, NameEscapesDelimitersAndBytesOutsidePrintableAscii) {
    // The unescaped range runs from "!" (0x21) to "~" (0x7E), less the delimiters and "#". Its
    // neighbours, the space (0x20) and 0x7F, are written as "#" with two upper-case hex digits.
    // "#" itself must be escaped, or a reader would take the characters after it for a code.
    const struct {
        std::string value;
        const char* written;
    } cases[] = {
        {"A B", "/A#20B"}, {"A#B", "/A#23B"},
        {"A/B", "/A#2FB"}, {"\xe4", "/#E4"},
        {"F0", "/F0"},     {"%()<>[]{}", "/#25#28#29#3C#3E#5B#5D#7B#7D"},
        {"!~", "/!~"},     {std::string("a\x7f\x01", 3), "/a#7F#01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrittenValue(TPdfName(c.value)), c.written);
}

TEST(ContainerForms, ArraysAndDictionaries) {
    // Each element is followed by a space, also the last one, which is why a filled array ends in
    // " ]" and an empty one is "[]".
    EXPECT_EQ(WrittenValue(*TPdfArray::CreateFromIntegers(nullptr, {0, 0, 596, 842})), "[0 0 596 842 ]");
    EXPECT_EQ(WrittenValue(TPdfArray()), "[]");
    EXPECT_EQ(WrittenValue(TPdfDictionary()), "<<\r\n>>");
    EXPECT_EQ(WrittenValue(TPdfNull()), "null");
    EXPECT_EQ(WrittenValue(TPdfBoolean(true)) + WrittenValue(TPdfBoolean(false)), "truefalse");
    // Binary content is written exactly as given, brackets and inner space included; it is the
    // caller who supplies a valid form.
    EXPECT_EQ(WrittenValue(TPdfBinary("<00FF >")), "<00FF >");

    TPdfDictionary d;
    d.PutName("Type", "Page");
    d.PutNumber("Count", 1);
    // An internal entry lives beside the written ones and is missing from the output checked
    // below.
    d.PutInternal("_Font", std::make_unique<TPdfName>("Arial"));
    d.PutText("Title", "x");
    EXPECT_EQ(WrittenValue(d), "<<\r\n/Type /Page\r\n/Count 1\r\n/Title (x)\r\n>>");

    // Put of an existing key replaces the value and moves the key to the end.
    d.PutNumber("Type", 7);
    EXPECT_EQ(WrittenValue(d), "<<\r\n/Count 1\r\n/Title (x)\r\n/Type 7\r\n>>");
    EXPECT_EQ(d.ItemCount(), 4u); // the internal entry is kept, just not written
}

TEST(ContainerForms, LookupsAreExactAndResolveThroughTheRegistry) {
    TPdfXref xref;
    // The registry owns the object and hands back a reference to it, so the shared dictionary
    // stays valid as long as xref does.
    auto& shared = xref.Register(std::make_unique<TPdfDictionary>(&xref));
    shared.PutName("Type", "Font");

    TPdfDictionary withRegistry(&xref);
    // Put with a registered object stores a reference, and the lookup two lines further down
    // follows it through the registry back to the very same object.
    withRegistry.Put("Font", shared);
    withRegistry.PutNumber("Count", 3);
    EXPECT_EQ(withRegistry.FindDictionary("Font"), &shared);
    EXPECT_EQ(withRegistry.Find("font"), nullptr); // keys are case-sensitive
    EXPECT_EQ(withRegistry.Find("Missing"), nullptr);
    // The typed lookups answer null both for a missing key and for a value of another class, so a
    // caller cannot tell the two apart from the result.
    EXPECT_EQ(withRegistry.FindName("Count"), nullptr); // wrong class
    ASSERT_NE(withRegistry.FindNumber("Count"), nullptr);
    EXPECT_EQ(TypeName(shared), "Font");
    EXPECT_EQ(TypeName(withRegistry), "");

    // Without a registry the entry is still stored, but there is nothing to look its number up in,
    // so Find gives null as if the key were absent.
    TPdfDictionary withoutRegistry;
    withoutRegistry.Put("Font", shared);
    EXPECT_EQ(withoutRegistry.Find("Font"), nullptr); // a reference that cannot be resolved
    withoutRegistry.Remove("Font");
    withoutRegistry.Remove("Font"); // absent: nothing happens
    EXPECT_EQ(withoutRegistry.ItemCount(), 0u);

    // The reference sits between the two names on purpose: searching for "Text" has to pass over
    // an element that is no name, and Items(1) has to resolve it. An index past the end gives
    // null.
    TPdfArray names(&xref);
    names.Add(std::make_unique<TPdfName>("PDF"));
    names.Add(shared);
    names.Add(std::make_unique<TPdfName>("Text"));
    EXPECT_EQ(names.FindName("Text")->Value(), "Text");
    EXPECT_EQ(names.FindName("text"), nullptr);
    EXPECT_EQ(names.Items(1), &shared);
    EXPECT_EQ(TPdfArray().Items(0), nullptr);
}

TEST(Ownership, AnIndirectObjectIsWrittenOnceAndReferencedEverywhere) {
    TPdfXref xref;
    // Numbers are given in the order of registration, starting at 1: first is 1, target 2 and
    // second 3. The expected texts below depend on that order.
    auto& first = xref.Register(std::make_unique<TPdfDictionary>(&xref));
    auto& target = xref.Register(std::make_unique<TPdfText>("shared"));
    auto& second = xref.Register(std::make_unique<TPdfDictionary>(&xref));
    first.Put("A", target);
    second.Put("B", target);
    EXPECT_EQ(target.ObjectNumber(), 2);
    EXPECT_EQ(Indirect(first), "1 0 obj\r\n<<\r\n/A 2 0 R\r\n>>\r\nendobj\r\n");
    EXPECT_EQ(Indirect(second), "3 0 obj\r\n<<\r\n/B 2 0 R\r\n>>\r\nendobj\r\n");
    EXPECT_EQ(Indirect(target), "2 0 obj\r\n(shared)\r\nendobj\r\n");
    // As a value a registered object is written as its reference; its content appears only in its
    // own indirect form. A virtual object is nothing but such a reference, made from a number
    // alone.
    EXPECT_EQ(WrittenValue(target), "2 0 R");
    EXPECT_EQ(WrittenValue(*TPdfVirtualObject::CreateVirtual(12)), "12 0 R");
}

TEST(Ownership, RefusalsCarryTheFixedMessages) {
    TPdfXref xref;
    auto& registered = xref.Register(std::make_unique<TPdfNumber>(1));
    TPdfDictionary d;
    // An object without a number has no "n 0 obj" line to be written under, and a virtual object
    // has a number but no content of its own. Both are refused.
    EXPECT_EQ(test::MessageOf([&] { Indirect(TPdfNumber(1)); }), "internal error wrong object type");
    EXPECT_EQ(test::MessageOf([&] { Indirect(*TPdfVirtualObject::CreateVirtual(1)); }),
              "internal error wrong object type");
    EXPECT_EQ(test::MessageOf([&] { d.Put("K", std::unique_ptr<TPdfObject>()); }),
              "internal error. wrong object.");
    EXPECT_EQ(test::MessageOf([&] { xref.AddObject(TPdfVirtualObject::CreateVirtual(1)); }),
              "AddObject --wrong object type.");
    // An object handed over by reference is not owned by the dictionary, so it can be stored only
    // as a reference and must already have a number. A direct object has to be passed as a
    // unique_ptr instead.
    EXPECT_EQ(test::MessageOf([&] {
                  TPdfNumber direct(1);
                  d.Put("K", direct);
              }),
              "internal error. wrong object.");
    // The counterpart: a registered object is accepted, and MessageOf answers "no exception" when
    // nothing is thrown.
    EXPECT_EQ(test::MessageOf([&] { d.Put("K", registered); }), "no exception");
    EXPECT_THROW(Indirect(TPdfNumber(1)), EPdfInvalidOperation);
    EXPECT_THROW(d.Put("K", std::unique_ptr<TPdfObject>()), EPdfInvalidValue);
    EXPECT_THROW(throw EPdfInvalidValue("x"), Exception);
    EXPECT_THROW(throw EPdfInvalidOperation("x"), Exception);
}

TEST(StreamForms, UncompressedStreamIsWrittenWithAnEmptyFilter) {
    TPdfStream stream;
    stream.Data() = "12345";
    // Length counts the five data bytes; the line feed before endstream is not part of it.
    const std::string expected = "<<\r\n/Length 5\r\n/Filter []\r\n>>\r\nstream\r\n12345\nendstream";
    EXPECT_EQ(WrittenValue(stream), expected);
    // The second pass would show a Length or Filter entry that the first one had added to the
    // stream's own attributes.
    EXPECT_EQ(WrittenValue(stream), expected); // writing twice gives the same bytes
    EXPECT_EQ(stream.Data(), "12345");
}

TEST(StreamForms, FlateDecodeCompressesAtWriteAndPrecompressedDataMatches) {
    const std::string raw(2000, 'x');
    TPdfStream atSave;
    atSave.Data() = raw;
    // Adding the filter only marks the stream. The data stays raw until the write, so Length has
    // to be the compressed size, which is taken here from a separate compression of the same
    // bytes.
    atSave.AddFilter("FlateDecode");
    const std::string written = WrittenValue(atSave);
    const std::string zlib = DeflateZlib(raw);
    EXPECT_EQ(written, "<<\r\n/Length " + std::to_string(zlib.size()) +
                           "\r\n/Filter [/FlateDecode ]\r\n>>\r\nstream\r\n" + zlib + "\nendstream");
    EXPECT_EQ(static_cast<unsigned char>(zlib[0]), 0x78); // zlib header
    // Writing leaves the raw data in place; were it replaced by the compressed form, a second
    // write would compress it again.
    EXPECT_EQ(atSave.Data(), raw);

    TPdfStream ahead;
    // Data compressed beforehand is taken as it is, and the Filter entry comes with it, since no
    // AddFilter is called here. The output has to match the other stream byte for byte, which also
    // shows that the data is not compressed twice.
    ahead.SetEncodedData(DeflateZlib(raw));
    EXPECT_TRUE(ahead.IsDataEncoded());
    EXPECT_EQ(WrittenValue(ahead), written);
}

TEST(DateStamp, SourceDateEpochFixesTheInstantInUtc) {
    {
        test::ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
        EXPECT_EQ(PdfDateNow(), "D:20231114221320");
    }
    {
        test::ScopedEnv epoch("SOURCE_DATE_EPOCH", "0");
        EXPECT_EQ(PdfDateNow(), "D:19700101000000");
    }
    // Anything but whole seconds is refused, naming the value: ignored, it would give two runs
    // different bytes without a word.
    for (const char* malformed :
         {"not a number", "2024-01-01", "1.5", "-5", " 1700000000", "1700000000 ", "0x10"}) {
        test::ScopedEnv epoch("SOURCE_DATE_EPOCH", malformed);
        // Written out instead of using MessageOf because both the exception class and the quoted
        // value inside its message are checked.
        try {
            PdfDateNow();
            ADD_FAILURE() << malformed;
        } catch (const MalformedSourceDateEpoch& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + malformed + "\""), std::string::npos)
                << e.what();
        }
    }
    test::ScopedEnv empty("SOURCE_DATE_EPOCH", "");
    const std::string now = PdfDateNow();
    // "D:" and 14 digits make 16 characters. The current time cannot be compared with a fixed
    // text, so just its form is checked; the digit search starts at index 2, behind the prefix.
    ASSERT_EQ(now.size(), 16u) << "an empty value is no value: the current time";
    EXPECT_EQ(now.find_first_not_of("0123456789", 2), std::string::npos);
}

TEST(OutputStreams, PositionCountsBufferedBytesAndLargeWritesPassThrough) {
    std::string target;
    StringOutputStream out(target);
    out.Write("abc");
    out.Put('d');
    // The position includes bytes still waiting in the buffer, so an offset noted before a flush
    // is already right.
    EXPECT_EQ(out.Position(), 4);
    EXPECT_TRUE(target.empty()); // still buffered
    const std::string big(200000, 'z');
    // The four buffered bytes have to reach the target before this large block, or the order would
    // be broken. The position ends at 4 + 200000 + 3 = 200007.
    out.Write(big);
    out.Write("end");
    out.Flush();
    EXPECT_EQ(out.Position(), static_cast<std::int64_t>(4 + big.size() + 3));
    EXPECT_EQ(target, "abcd" + big + "end");

    std::ostringstream stream;
    {
        StdOutputStream toStream(stream);
        toStream.Write("xyz");
        toStream.Flush();
    }
    EXPECT_EQ(stream.str(), "xyz");
    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    StdOutputStream toFailed(failed);
    // The write itself goes through because the byte is merely buffered; the broken stream is
    // noticed at the flush. Leaving out the flush would therefore hide the failure from this code.
    toFailed.Write("x");
    EXPECT_THROW(toFailed.Flush(), Exception);
}

} // namespace
} // namespace pdf
