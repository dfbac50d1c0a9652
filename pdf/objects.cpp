/*
 * Builds the object tree and turns it into PDF bytes. Containers write their children through
 * Write, which puts a reference for a numbered object and calls WriteValue for a direct one, so
 * each numbered object's body comes only from WriteIndirect. Lookups go the other way: a stored
 * reference is resolved by number through the registry. Dictionaries can turn their entries into
 * bytes early, and streams settle their data and "Length" at the moment they are written.
 */
#include "pdf/objects.h"

#include "pdf/deflate.h"
#include "pdf/number_format.h"
#include "pdf/output_stream.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pdf {

namespace {

const char* const WrongObject = "internal error. wrong object.";

// Besides blanks, control and non-ASCII bytes, the delimiters would end the name early, and '#'
// itself begins an escape.
bool NeedsNameEscape(unsigned char c) {
    if (c < 33 || c > 126) return true;
    switch (c) {
    case '#':
    case '%':
    case '(':
    case ')':
    case '/':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}':
        return true;
    default:
        return false;
    }
}

// The character to follow the backslash, or 0 when c is written as it is.
constexpr char TextEscape(char c) {
    switch (c) {
    case '(':
        return '(';
    case ')':
        return ')';
    case '\\':
        return '\\';
    case '\r':
        return 'r';
    case '\n':
        return 'n';
    case '\t':
        return 't';
    case '\b':
        return 'b';
    case '\f':
        return 'f';
    default:
        return 0;
    }
}

// "n g", the object's number and generation, as references and indirect objects begin.
std::string ObjectId(const TPdfObject& object) {
    std::string text;
    AppendInteger(text, object.ObjectNumber());
    text += ' ';
    AppendInteger(text, object.GenerationNumber());
    return text;
}

// Only a placeholder is looked up; other objects, and a null pointer, come back unchanged. Without
// a registry a placeholder gives nullptr, so callers must expect that even for an entry that
// exists.
TPdfObject* Resolve(TPdfObject* object, const TPdfObjectMgr* registry) {
    if (object == nullptr || object->Kind() != okVirtual) return object;
    return registry != nullptr ? registry->ObjectByNumber(object->ObjectNumber()) : nullptr;
}

// IsIndirect is true for placeholders too, so a reference can be made from another reference; it
// carries the same number. Each call makes a new object because each container owns its own.
std::unique_ptr<TPdfObject> Reference(const TPdfObject& indirect) {
    if (!indirect.IsIndirect()) throw EPdfInvalidValue(WrongObject);
    return TPdfVirtualObject::CreateVirtual(indirect.ObjectNumber());
}

} // namespace

namespace {

// Every text shown goes through here: its escapes looked up in a table.
constexpr std::array<char, 256> kTextEscapes = [] {
    std::array<char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = TextEscape(static_cast<char>(c));
    return table;
}();

// char may be signed, and a byte from 128 up would then be a negative index.
char EscapeOf(char c) {
    return kTextEscapes[static_cast<unsigned char>(c)];
}

// The escaped text between its parentheses at `to`, which has room for `escaped` more bytes
// than the text and its parentheses; returns its end.
char* WriteEscapedText(char* to, std::string_view text, std::size_t escaped) {
    *to++ = '(';
    // With nothing to escape the text is copied in one block. The count must therefore come from
    // this very text: a wrong 0 would let a parenthesis through unescaped.
    if (escaped == 0) {
        std::memcpy(to, text.data(), text.size());
        to += text.size();
    } else {
        for (const char c : text) {
            const char escape = EscapeOf(c);
            if (escape != 0) {
                *to++ = '\\';
                *to++ = escape;
            } else {
                *to++ = c;
            }
        }
    }
    *to++ = ')';
    return to;
}

// Each escape costs one more byte, the backslash. "a(b)" counts 2, so its written form takes 4 + 2
// + 2 = 8 bytes.
std::size_t EscapeCount(std::string_view text) {
    std::size_t escaped = 0;
    for (const char c : text)
        escaped += EscapeOf(c) != 0 ? 1 : 0;
    return escaped;
}

} // namespace

void AppendEscapedText(std::string& out, std::string_view text) {
    const std::size_t escaped = EscapeCount(text);
    // The room made once.
    const std::size_t start = out.size();
    // The size has to be exact, since the end WriteEscapedText returns is not used to trim the
    // string.
    out.resize(start + text.size() + escaped + 2);
    WriteEscapedText(out.data() + start, text, escaped);
}

char* EscapedTextAt(char* to, std::string_view text) {
    return WriteEscapedText(to, text, EscapeCount(text));
}

// An escaped byte becomes '#' and two hex digits: the blank in "A B" is 0x20, which gives "A#20B".
void AppendEscapedName(std::string& out, std::string_view name) {
    static const char hex[] = "0123456789ABCDEF";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsNameEscape(byte)) {
            out += '#';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
}

// Numbered objects are never entered from here, which also ends the recursion when two of them
// refer to each other.
void Write(const TPdfObject& object, OutputStream& out) {
    if (object.Kind() != okDirect)
        out.Write(ObjectId(object) + " R");
    else
        object.WriteValue(out);
}

void WriteIndirect(const TPdfObject& object, OutputStream& out) {
    // A placeholder is refused as well: its WriteValue writes nothing, so the object would have an
    // empty body.
    if (object.Kind() != okIndirect) throw EPdfInvalidOperation("internal error wrong object type");
    out.Write(ObjectId(object) + " obj\r\n");
    object.WriteValue(out);
    out.Write("\r\nendobj\r\n");
}

void WriteBytes(std::string_view text, OutputStream& out) {
    out.Write(text);
}

std::string TypeName(const TPdfDictionary& dictionary) {
    // A "Type" that holds anything but a name counts as absent.
    const TPdfName* type = dictionary.FindName("Type");
    return type != nullptr ? type->Value() : std::string();
}

// --- simple objects ---

TPdfVirtualObject::TPdfVirtualObject(std::int32_t number) {
    // The number is all a placeholder has. Its kind makes Write put a reference and makes Resolve
    // ask the registry.
    objectNumber = number;
    generationNumber = 0;
    kind = okVirtual;
}

std::unique_ptr<TPdfVirtualObject> TPdfVirtualObject::CreateVirtual(std::int32_t number) {
    return std::unique_ptr<TPdfVirtualObject>(new TPdfVirtualObject(number));
}

// Nothing to write: Write handles this kind by its number and does not call here.
void TPdfVirtualObject::WriteValue(OutputStream&) const {}

void TPdfNull::WriteValue(OutputStream& out) const {
    out.Write("null");
}

void TPdfBoolean::WriteValue(OutputStream& out) const {
    out.Write(value ? "true" : "false");
}

void TPdfNumber::WriteValue(OutputStream& out) const {
    std::string text;
    AppendInteger(text, value);
    out.Write(text);
}

void TPdfReal::WriteValue(OutputStream& out) const {
    out.Write(FormatReal(value));
}

void TPdfText::WriteValue(OutputStream& out) const {
    std::string text;
    text.reserve(value.size() + 8);
    AppendEscapedText(text, value);
    out.Write(text);
}

void TPdfName::WriteValue(OutputStream& out) const {
    std::string text;
    text += '/';
    AppendEscapedName(text, value);
    out.Write(text);
}

void TPdfBinary::WriteValue(OutputStream& out) const {
    out.Write(data);
}

// --- arrays ---

std::unique_ptr<TPdfArray> TPdfArray::CreateFromIntegers(const TPdfObjectMgr* registry,
                                                         const std::vector<std::int32_t>& values) {
    auto array = std::make_unique<TPdfArray>(registry);
    array->items.reserve(values.size());
    for (const auto v : values)
        array->items.push_back(std::make_unique<TPdfNumber>(v));
    return array;
}

void TPdfArray::Add(std::unique_ptr<TPdfObject> object) {
    // An indirect object already belongs to the registry; a second owner would delete it twice.
    // The other overload stores a reference instead.
    if (object == nullptr || object->Kind() == okIndirect) throw EPdfInvalidValue(WrongObject);
    items.push_back(std::move(object));
}

void TPdfArray::Add(const TPdfObject& indirect) {
    items.push_back(Reference(indirect));
}

TPdfObject* TPdfArray::RawItems(std::size_t index) const {
    return index < items.size() ? items[index].get() : nullptr;
}

TPdfObject* TPdfArray::Items(std::size_t index) const {
    return Resolve(RawItems(index), registry);
}

// Looks through references too. The cast turns elements that are not names, or cannot be resolved,
// into nullptr, and they are passed over.
TPdfName* TPdfArray::FindName(std::string_view text) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* name = dynamic_cast<TPdfName*>(Items(i));
        if (name != nullptr && name->Value() == text) return name;
    }
    return nullptr;
}

// The blank follows each element, the last one included: "[1 2 ]".
void TPdfArray::WriteValue(OutputStream& out) const {
    out.Put('[');
    for (const auto& item : items) {
        Write(*item, out);
        out.Put(' ');
    }
    out.Put(']');
}

// --- dictionaries ---

void TPdfDictionary::PutElement(std::string_view key, std::unique_ptr<TPdfObject> value, bool internal) {
    // Checked before Remove, so a refused value leaves the old entry in place.
    if (value == nullptr || value->Kind() == okIndirect) throw EPdfInvalidValue(WrongObject);
    Remove(key);
    items.push_back(TPdfDictionaryElement{std::string(key), std::move(value), internal});
}

void TPdfDictionary::Put(std::string_view key, std::unique_ptr<TPdfObject> value) {
    PutElement(key, std::move(value), false);
}

void TPdfDictionary::Put(std::string_view key, const TPdfObject& indirect) {
    PutElement(key, Reference(indirect), false);
}

// The entry keeps its position and also its IsInternal flag; only the value changes.
void TPdfDictionary::Replace(std::string_view key, std::unique_ptr<TPdfObject> value) {
    if (value == nullptr || value->Kind() == okIndirect) throw EPdfInvalidValue(WrongObject);
    for (auto& item : items) {
        if (item.Key == key) {
            item.Value = std::move(value);
            return;
        }
    }
    items.push_back(TPdfDictionaryElement{std::string(key), std::move(value), false});
}

// Find sees such an entry like the others, but WriteEntries skips it.
void TPdfDictionary::PutInternal(std::string_view key, std::unique_ptr<TPdfObject> value) {
    PutElement(key, std::move(value), true);
}

void TPdfDictionary::PutName(std::string_view key, std::string value) {
    Put(key, std::make_unique<TPdfName>(std::move(value)));
}

void TPdfDictionary::PutNumber(std::string_view key, std::int32_t value) {
    Put(key, std::make_unique<TPdfNumber>(value));
}

void TPdfDictionary::PutText(std::string_view key, std::string value) {
    Put(key, std::make_unique<TPdfText>(std::move(value)));
}

// One match is enough, as PutElement and Replace keep keys unique among the items. Entries already
// turned into bytes by Freeze are not reached and stay in the output.
void TPdfDictionary::Remove(std::string_view key) {
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& e) { return e.Key == key; });
    if (it != items.end()) items.erase(it);
}

void TPdfDictionary::KeepOnly(std::initializer_list<std::string_view> keys) {
    std::erase_if(items, [&](const TPdfDictionaryElement& e) {
        return std::find(keys.begin(), keys.end(), e.Key) == keys.end();
    });
}

TPdfObject* TPdfDictionary::Find(std::string_view key) const {
    for (const auto& element : items)
        if (element.Key == key) return Resolve(element.Value.get(), registry);
    return nullptr;
}

TPdfStream* TPdfDictionary::FindStream(std::string_view key) const {
    return dynamic_cast<TPdfStream*>(Find(key));
}

void TPdfDictionary::Freeze(std::initializer_list<std::string_view> readable) {
    {
        // The bytes must be made first: the loop below moves the kept values out of items, and the
        // rest are destroyed with the old vector.
        StringOutputStream out(frozen);
        WriteEntries(out);
        out.Flush();
    }
    std::vector<TPdfDictionaryElement> kept;
    for (auto& element : items) {
        if (std::find(readable.begin(), readable.end(), element.Key) == readable.end()) continue;
        // Internal from now on, because its bytes are already in frozen and WriteEntries would
        // write it a second time.
        element.IsInternal = true;
        kept.push_back(std::move(element));
    }
    items = std::move(kept);
    frozen.shrink_to_fit();
}

void TPdfDictionary::Clear() {
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity.
    std::vector<TPdfDictionaryElement>().swap(items);
    std::string().swap(frozen);
}

void TPdfDictionary::WriteValue(OutputStream& out) const {
    out.Write("<<\r\n");
    // Frozen bytes come first, so entries appear in the order they were put, as if nothing had
    // been frozen.
    out.Write(frozen);
    WriteEntries(out);
    out.Write(">>", 2);
}

void TPdfDictionary::WriteEntries(OutputStream& out) const {
    std::string key;
    for (const auto& element : items) {
        // The writer's own entries and those Freeze kept for Find stay out of the file.
        if (element.IsInternal) continue;
        key.assign(1, '/');
        AppendEscapedName(key, element.Key);
        key += ' ';
        out.Write(key);
        Write(*element.Value, out);
        out.Write("\r\n", 2);
    }
}

// --- streams ---

TPdfStream::TPdfStream(const TPdfObjectMgr* registry) : attributes(registry) {
    // Both entries exist from the start, so "Length" and "Filter" stand ahead of what producers
    // add later.
    attributes.Reserve(2);
    attributes.PutNumber("Length", 0);
    attributes.Put("Filter", std::make_unique<TPdfArray>(registry));
}

void TPdfStream::AddFilter(std::string name) {
    TPdfArray* filter = attributes.FindArray("Filter");
    // "Filter" can be gone or hold something other than an array; either way a new array takes its
    // place.
    if (filter == nullptr) {
        attributes.Put("Filter", std::make_unique<TPdfArray>(attributes.Registry()));
        filter = attributes.FindArray("Filter");
    }
    // A name listed twice would tell a reader to decode twice.
    if (filter->FindName(name) == nullptr) filter->Add(std::make_unique<TPdfName>(std::move(name)));
}

void TPdfStream::SetEncodedData(std::string zlibBytes) {
    data = std::move(zlibBytes);
    // Keeps WriteValue from compressing the bytes again, while the filter name still tells readers
    // to inflate them.
    dataEncoded = true;
    AddFilter("FlateDecode");
}

void TPdfStream::SetEncodedDataLater(std::future<std::string> zlibBytes) {
    // Data made earlier is freed at once; WriteValue fills it from the future.
    std::string().swap(data);
    later = std::move(zlibBytes);
    dataEncoded = true;
    AddFilter("FlateDecode");
}

bool TPdfStream::DataReady() const {
    // valid() comes first because waiting on a future without a result to come is not allowed. A
    // wait of zero seconds only asks and does not block.
    return !later.valid() || later.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// "Length" and "Filter" go with the data, so the stream must not be written after this.
void TPdfStream::Release() {
    std::string().swap(data); // assigning an empty string would keep the capacity
    attributes.KeepOnly({"Type", "Subtype", "Name"});
}

void TPdfStream::WriteValue(OutputStream& out) const {
    // get() waits for the worker and rethrows what it threw. It also leaves the future invalid, so
    // a second write uses the data stored here.
    if (later.valid()) {
        // Only writing is const: the bytes, once come, are the stream's data as if set at once.
        data = later.get();
    }
    const std::string* bytes = &data;
    std::string compressed;
    const TPdfArray* filter = attributes.FindArray("Filter");
    // Compresses only data that is still plain and whose filter names "FlateDecode". The result
    // stays local, so Data() remains uncompressed and a later write can do the same again.
    if (!dataEncoded && filter != nullptr && filter->FindName("FlateDecode") != nullptr) {
        compressed = DeflateZlib(data, 9);
        bytes = &compressed;
    }
    // The size of the bytes as written, after compression. It has to be set before the attributes
    // go out, since they precede the data.
    const auto length = static_cast<std::int32_t>(bytes->size());
    // Changing the number in place keeps the entry where it stands; putting a new one would move
    // it to the end.
    if (TPdfNumber* number = attributes.FindNumber("Length"))
        number->SetValue(length);
    else
        attributes.PutNumber("Length", length);
    attributes.WriteValue(out);
    out.Write("\r\nstream\r\n");
    out.Write(*bytes);
    // The line break before "endstream" is not part of the data and not counted in "Length".
    out.Write("\nendstream");
}

} // namespace pdf
