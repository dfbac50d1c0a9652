#include "platform/text_spill.h"

#include "platform/errors.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);

void AppendText(std::string& to, std::string_view text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    char bytes[kLengthBytes];
    std::memcpy(bytes, &length, kLengthBytes);
    to.append(bytes, kLengthBytes);
    to.append(text);
}

// The texts of `bytes` that stand there whole, each after its length; returns where the first
// that does not ends.
std::size_t EachWhole(std::string_view bytes, const std::function<void(std::string_view)>& f) {
    std::size_t at = 0;
    while (bytes.size() - at >= kLengthBytes) {
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + at, kLengthBytes);
        if (bytes.size() - at - kLengthBytes < length) break;
        f(bytes.substr(at + kLengthBytes, length));
        at += kLengthBytes + length;
    }
    return at;
}

} // namespace

TextSpill::TextSpill(std::filesystem::path folder, std::filesystem::path forFile)
    : folder(std::move(folder)), forFile(std::move(forFile)), inMemory(this->folder.empty()) {}

void TextSpill::push_back(std::string_view text) {
    AppendText(piece, text);
    ++count;
    if (piece.size() >= kPieceBytes) PieceFull();
}

void TextSpill::PieceFull() {
    if (!file && !inMemory) {
        try {
            file = std::make_shared<ScratchFile>(folder, forFile);
        } catch (const FileError&) {
            inMemory = true; // nowhere to put them: memory it is
        }
    }
    if (file)
        file->Write(piece);
    else
        held += piece;
    piece.clear();
}

void TextSpill::ForEach(const std::function<void(std::string_view)>& f) const {
    // A text may stand across two pieces read: what is left of one piece goes before the next.
    std::string read;
    for (std::int64_t offset = 0; file && offset < file->Size();) {
        const std::int64_t bytes = std::min<std::int64_t>(file->Size() - offset, std::int64_t(kPieceBytes));
        const std::size_t left = read.size();
        read.resize(left + static_cast<std::size_t>(bytes));
        file->Read(offset, read.data() + left, bytes);
        read.erase(0, EachWhole(read, f));
        offset += bytes;
    }
    EachWhole(held, f);
    EachWhole(piece, f);
}

std::vector<std::string> TextSpill::All() const {
    std::vector<std::string> texts;
    texts.reserve(count);
    ForEach([&](std::string_view text) { texts.emplace_back(text); });
    return texts;
}

} // namespace platform
