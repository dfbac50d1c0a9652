/*
 * Turns a PDF file into the contents of its pages. The constructor reads the whole file into one
 * string and notes where the objects start; Pages then goes from the catalog to the page tree and
 * down through it, collecting content as it reaches the leaves. Positions and dictionary views all
 * refer to that one string, so it must stay unchanged once the index is built. The parsing is
 * plain text search and depends on the exact spelling and spacing of keys such as "/Kids [".
 */
#pragma once
// The page contents of a PDF file as this writer writes it ("N 0 obj", dictionaries one key a
// line), in page order, inflated where the writer compressed them: what the benchmarks feed to
// the compressor or the writer again.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

namespace bench {

// Unpacks in pieces of 64 KiB until zlib reports the end of the stream. Data that is cut short or
// damaged ends the whole program with status 1, so a caller never gets partial content.
inline std::string Inflated(std::string_view data) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    std::string out;
    char buffer[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) {
        std::fprintf(stderr, "a content stream does not inflate (%d)\n", rc);
        std::exit(1);
    }
    return out;
}

struct PageContent {
    std::string raw;
    // The stream's /Length, so the size in the file; raw is longer when the content was compressed
    // well.
    long long storedBytes = 0;
    bool compressed = false;
};

class WrittenFile {
public:
    explicit WrittenFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const std::string_view mark = " 0 obj";
        for (size_t at = text_.find(mark); at != std::string::npos; at = text_.find(mark, at + 1)) {
            size_t begin = at;
            while (begin > 0 && std::isdigit(static_cast<unsigned char>(text_[begin - 1])))
                --begin;
            if (begin == at) continue;
            // For "12 0 obj" begin is at the "1" and atoi stops at the blank, giving 12. A number
            // that occurs twice keeps the later position.
            objects_[std::atoi(text_.c_str() + begin)] = at + mark.size();
        }
    }

    std::vector<PageContent> Pages() const {
        std::vector<PageContent> pages;
        const size_t catalog = text_.find("/Type /Catalog");
        const size_t root = text_.find("/Pages ", catalog);
        Collect(std::atoi(text_.c_str() + root + 7), pages);
        return pages;
    }

private:
    std::string_view Dictionary(int object) const {
        const size_t from = objects_.at(object);
        // A missing word gives npos, the largest value, so the minimum picks the one that is
        // there.
        const size_t end = std::min(text_.find("endobj", from), text_.find("stream", from));
        return std::string_view(text_).substr(from, end - from);
    }

    void Collect(int object, std::vector<PageContent>& pages) const {
        const std::string_view dict = Dictionary(object);
        if (dict.find("/Type /Pages") != std::string_view::npos) {
            const size_t kids = dict.find("/Kids [");
            const char* p = dict.data() + kids + 7;
            while (*p != ']') {
                char* end = nullptr;
                const long kid = std::strtol(p, &end, 10);
                if (end == p) break;
                Collect(int(kid), pages);
                // In "[3 0 R 5 0 R]" strtol reads 3 and stops before " 0 R"; four characters on,
                // the next number is 5.
                p = end + 4; // " 0 R"
                while (*p == ' ')
                    ++p;
            }
            return;
        }
        const size_t contents = dict.find("/Contents ");
        // A page without contents adds no entry, so the result can be shorter than the page count.
        if (contents == std::string_view::npos) return;
        const int stream = std::atoi(dict.data() + contents + 10);
        const std::string_view streamDict = Dictionary(stream);
        const long long length = std::atoll(streamDict.data() + streamDict.find("/Length ") + 8);
        size_t data = text_.find("stream", objects_.at(stream)) + 6;
        if (text_[data] == '\r') ++data;
        if (text_[data] == '\n') ++data;
        PageContent page;
        page.storedBytes = length;
        page.compressed = streamDict.find("/FlateDecode") != std::string_view::npos;
        const std::string_view bytes = std::string_view(text_).substr(data, size_t(length));
        page.raw = page.compressed ? Inflated(bytes) : std::string(bytes);
        pages.push_back(std::move(page));
    }

    std::string text_;
    std::map<int, size_t> objects_; // object number -> just after its "N 0 obj"
};

} // namespace bench
