#pragma once
// The in-memory tree of PDF objects and the byte form of each kind. The writer only writes:
// nothing here parses PDF.
//
// Ownership: every container owns its children. An indirect object (one numbered by the
// registry) is owned by the registry alone; putting it into a container stores a new
// TPdfVirtualObject carrying its number, which the container owns and writes as "n 0 R".
#include "pdf/pdf_errors.h"

#include <cstdint>
#include <future>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

class OutputStream;
class TPdfObject;

enum class ObjectKind : std::uint8_t { okDirect, okIndirect, okVirtual };
using enum ObjectKind;

// The registry that numbers indirect objects (TPdfXref implements it).
class TPdfObjectMgr {
public:
    virtual ~TPdfObjectMgr() = default;
    // Takes a direct object, numbers it and keeps it; anything else is refused with
    // EPdfInvalidOperation "AddObject --wrong object type.".
    virtual TPdfObject& AddObject(std::unique_ptr<TPdfObject> object) = 0;
    // The object of that number, or nullptr.
    virtual TPdfObject* ObjectByNumber(std::int32_t number) const = 0;

    // AddObject keeping the static type.
    template <class T> T& Register(std::unique_ptr<T> object) {
        return static_cast<T&>(AddObject(std::move(object)));
    }
};

class TPdfObject {
public:
    TPdfObject() = default;
    virtual ~TPdfObject() = default;
    TPdfObject(const TPdfObject&) = delete;
    TPdfObject& operator=(const TPdfObject&) = delete;

    // The object's own value, as written in place.
    virtual void WriteValue(OutputStream& out) const = 0;

    ObjectKind Kind() const { return kind; }
    std::int32_t ObjectNumber() const { return objectNumber; }
    std::int32_t GenerationNumber() const { return generationNumber; }
    bool IsIndirect() const { return kind != okDirect; }

    // Used by the registry when it numbers the object.
    void SetIndirect(std::int32_t number) {
        objectNumber = number;
        kind = okIndirect;
    }

protected:
    ObjectKind kind = okDirect;
    std::int32_t objectNumber = -1;
    std::int32_t generationNumber = 0;
};

// Stands for the indirect object of its number; only CreateVirtual makes one.
class TPdfVirtualObject final : public TPdfObject {
public:
    static std::unique_ptr<TPdfVirtualObject> CreateVirtual(std::int32_t number);
    void WriteValue(OutputStream& out) const override;

private:
    explicit TPdfVirtualObject(std::int32_t number);
};

class TPdfNull final : public TPdfObject {
public:
    void WriteValue(OutputStream& out) const override;
};

class TPdfBoolean final : public TPdfObject {
public:
    explicit TPdfBoolean(bool value = false) : value(value) {}
    bool Value() const { return value; }
    void SetValue(bool v) { value = v; }
    void WriteValue(OutputStream& out) const override;

private:
    bool value;
};

class TPdfNumber final : public TPdfObject {
public:
    explicit TPdfNumber(std::int32_t value = 0) : value(value) {}
    std::int32_t Value() const { return value; }
    void SetValue(std::int32_t v) { value = v; }
    void WriteValue(OutputStream& out) const override;

private:
    std::int32_t value;
};

class TPdfReal final : public TPdfObject {
public:
    explicit TPdfReal(double value = 0) : value(value) {}
    double Value() const { return value; }
    void SetValue(double v) { value = v; }
    void WriteValue(OutputStream& out) const override;

private:
    double value;
};

// An 8-bit (Windows-1252) text, written as a literal string.
class TPdfText final : public TPdfObject {
public:
    explicit TPdfText(std::string value = {}) : value(std::move(value)) {}
    const std::string& Value() const { return value; }
    void SetValue(std::string v) { value = std::move(v); }
    void WriteValue(OutputStream& out) const override;

private:
    std::string value;
};

// A name, held without its slash.
class TPdfName final : public TPdfObject {
public:
    explicit TPdfName(std::string value = {}) : value(std::move(value)) {}
    const std::string& Value() const { return value; }
    void SetValue(std::string v) { value = std::move(v); }
    void WriteValue(OutputStream& out) const override;

private:
    std::string value;
};

// Bytes written unchanged.
class TPdfBinary final : public TPdfObject {
public:
    explicit TPdfBinary(std::string data = {}) : data(std::move(data)) {}
    std::string& Data() { return data; }
    const std::string& Data() const { return data; }
    void WriteValue(OutputStream& out) const override;

private:
    std::string data;
};

class TPdfDictionary;
class TPdfStream;

class TPdfArray final : public TPdfObject {
public:
    explicit TPdfArray(const TPdfObjectMgr* registry = nullptr) : registry(registry) {}
    static std::unique_ptr<TPdfArray> CreateFromIntegers(const TPdfObjectMgr* registry,
                                                         const std::vector<std::int32_t>& values);

    // Takes a direct object (or a virtual one) into the array.
    void Add(std::unique_ptr<TPdfObject> object);
    // Adds a reference to an indirect object; a direct object is refused with
    // EPdfInvalidValue "internal error. wrong object." because the array cannot own it.
    void Add(const TPdfObject& indirect);

    std::size_t Count() const { return items.size(); }
    // The element, a reference resolved through the registry; nullptr when the array has no
    // registry to resolve it or the index is out of range.
    TPdfObject* Items(std::size_t index) const;
    // The element as stored (a reference stays a TPdfVirtualObject).
    TPdfObject* RawItems(std::size_t index) const;
    // The first element that is a name equal to text; nullptr when there is none.
    TPdfName* FindName(std::string_view text) const;
    void Clear() { items.clear(); }
    void Reserve(std::size_t n) { items.reserve(n); }

    const TPdfObjectMgr* Registry() const { return registry; }
    void WriteValue(OutputStream& out) const override;

private:
    std::vector<std::unique_ptr<TPdfObject>> items;
    const TPdfObjectMgr* registry;
};

// One entry of a dictionary. Internal entries carry the writer's own state and are never written.
struct TPdfDictionaryElement {
    std::string Key; // the name without its slash
    std::unique_ptr<TPdfObject> Value;
    bool IsInternal = false;
};

class TPdfDictionary final : public TPdfObject {
public:
    explicit TPdfDictionary(const TPdfObjectMgr* registry = nullptr) : registry(registry) {}

    // Removes an entry of that key, then appends the new one at the end (so a replaced key
    // moves to the end). A missing value is refused with EPdfInvalidValue
    // "internal error. wrong object.".
    void Put(std::string_view key, std::unique_ptr<TPdfObject> value);
    // The same with a reference to an indirect object.
    void Put(std::string_view key, const TPdfObject& indirect);
    void PutInternal(std::string_view key, std::unique_ptr<TPdfObject> value);
    // The new value where the entry of that key stands (appended when there is none), for a
    // value known only after later entries were put.
    void Replace(std::string_view key, std::unique_ptr<TPdfObject> value);
    void Remove(std::string_view key);
    // Removes every entry whose key is not one of keys.
    void KeepOnly(std::initializer_list<std::string_view> keys);
    // For a dictionary whose entries are final: writes them into their bytes now and drops them,
    // keeping those named in readable for Find (not written again). The dictionary is written
    // as before; entries put after follow the frozen ones. Find no longer sees the others.
    void Freeze(std::initializer_list<std::string_view> readable);
    // Drops every entry and what Freeze wrote, for a dictionary whose bytes wait elsewhere (a
    // finished page in a document's spill); entries put after are what WriteEntries writes.
    void Clear();

    // Shorthands for the common direct values.
    void PutName(std::string_view key, std::string value);
    void PutNumber(std::string_view key, std::int32_t value);
    void PutText(std::string_view key, std::string value);

    // The value of the first entry with that key (case-sensitive), references resolved through
    // the registry; nullptr when absent or when a reference cannot be resolved.
    TPdfObject* Find(std::string_view key) const;
    TPdfNumber* FindNumber(std::string_view key) const { return dynamic_cast<TPdfNumber*>(Find(key)); }
    TPdfReal* FindReal(std::string_view key) const { return dynamic_cast<TPdfReal*>(Find(key)); }
    TPdfText* FindText(std::string_view key) const { return dynamic_cast<TPdfText*>(Find(key)); }
    TPdfName* FindName(std::string_view key) const { return dynamic_cast<TPdfName*>(Find(key)); }
    TPdfDictionary* FindDictionary(std::string_view key) const {
        return dynamic_cast<TPdfDictionary*>(Find(key));
    }
    TPdfArray* FindArray(std::string_view key) const { return dynamic_cast<TPdfArray*>(Find(key)); }
    TPdfStream* FindStream(std::string_view key) const;

    std::size_t ItemCount() const { return items.size(); }
    const TPdfDictionaryElement& Items(std::size_t index) const { return items.at(index); }
    void Reserve(std::size_t n) { items.reserve(n); }

    const TPdfObjectMgr* Registry() const { return registry; }
    void WriteValue(OutputStream& out) const override;
    // The entries put (not those Freeze wrote), each "/Key value\r\n", without the brackets.
    void WriteEntries(OutputStream& out) const;

private:
    void PutElement(std::string_view key, std::unique_ptr<TPdfObject> value, bool internal);

    std::vector<TPdfDictionaryElement> items;
    std::string frozen; // the bytes of the entries Freeze wrote
    const TPdfObjectMgr* registry;
};

// A stream: Attributes are created with "Length" 0 and "Filter" []. Producers append bytes to
// Data and names to the filter array. With "FlateDecode" in the filter, Data is compressed when
// written, unless SetEncodedData marked it as compressed already.
class TPdfStream : public TPdfObject {
public:
    explicit TPdfStream(const TPdfObjectMgr* registry = nullptr);

    TPdfDictionary& Attributes() { return attributes; }
    const TPdfDictionary& Attributes() const { return attributes; }
    std::string& Data() { return data; }
    const std::string& Data() const { return data; }

    // Data that is already a zlib stream (DeflateZlib): written unchanged, with "FlateDecode"
    // added to the filter if missing. Gives the bytes a save-time compression would give.
    void SetEncodedData(std::string zlibBytes);
    // As SetEncodedData, with the bytes still being made elsewhere (on a worker): Data() is empty
    // until the stream is written, which waits for them.
    void SetEncodedDataLater(std::future<std::string> zlibBytes);
    bool IsDataEncoded() const { return dataEncoded; }
    void AddFilter(std::string name);
    // Whether writing now would find the data made; a stream whose bytes are still being made
    // elsewhere says no until they are (writing it would wait for them).
    virtual bool DataReady() const;
    // After the stream was written for good: frees the data and every attribute but what it is
    // and its name, which is all that those who draw it again still ask of it.
    void Release();

    void WriteValue(OutputStream& out) const override;

private:
    mutable TPdfDictionary attributes; // "Length" is brought up to date when written
    mutable std::string data;
    mutable std::future<std::string> later; // the encoded data, while being made
    bool dataEncoded = false;
};

class TPdfXObject : public TPdfStream {
public:
    using TPdfStream::TPdfStream;
};

class TPdfImage : public TPdfXObject {
public:
    using TPdfXObject::TPdfXObject;
};

// Writes the reference ("12 0 R") of an indirect or virtual object, else its value.
void Write(const TPdfObject& object, OutputStream& out);
// "n g obj\r\n", the value, "\r\nendobj\r\n"; only for okIndirect, else EPdfInvalidOperation
// "internal error wrong object type".
void WriteIndirect(const TPdfObject& object, OutputStream& out);
void WriteBytes(std::string_view text, OutputStream& out);

// The string operand form: "(" escaped text ")".
void AppendEscapedText(std::string& out, std::string_view text);
// The same written at `to`, which has room for twice the text and the parentheses; returns its
// end.
char* EscapedTextAt(char* to, std::string_view text);
// The name form without the slash.
void AppendEscapedName(std::string& out, std::string_view name);

// The dictionary's "Type" name, or the empty text.
std::string TypeName(const TPdfDictionary& dictionary);

// Under the Western single-byte code pages this program runs with, every character is one byte
// (so no text ever needs the hex string form).
inline std::int32_t CharCount(std::string_view text) {
    return static_cast<std::int32_t>(text.size());
}

struct PdfRectangle {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    PdfRectangle() = default;
    PdfRectangle(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}
};

struct TPDF_STR_TBL {
    const char* Key;
    const char* Val;
};
struct TPDF_INT_TBL {
    const char* Key;
    std::int32_t Val;
};

} // namespace pdf
