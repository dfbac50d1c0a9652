#pragma once
// Finished objects of a document kept on disk instead of in memory until the save: each is
// written once in its final byte form ("n 0 obj" … "endobj") and copied into the file at its
// place, so the saved bytes are those the object itself would have written there.
#include "pdf/output_stream.h"

#include "platform/scratch_file.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace pdf {

class TPdfObject;

class ObjectSpill {
public:
    // The scratch file beside target (see platform::ScratchFile), whose failures name target.
    // Throws platform::FileError.
    explicit ObjectSpill(const std::filesystem::path& target);

    struct Range {
        std::int64_t Offset = 0;
        std::int64_t Length = 0;
    };
    // Writes an indirect object as WriteIndirect does and says where its bytes are.
    Range Append(const TPdfObject& indirect);
    // Writes bytes as they stand and says where they are.
    Range AppendBytes(std::string_view bytes);
    // Copies the bytes of a range to out.
    void CopyTo(Range range, OutputStream& out);

private:
    class ScratchStream final : public OutputStream {
    public:
        explicit ScratchStream(platform::ScratchFile& file) : file(file) {}

    protected:
        void WriteToSink(const char* data, std::size_t size) override { file.Write({data, size}); }

    private:
        platform::ScratchFile& file;
    };

    platform::ScratchFile file;
    ScratchStream stream{file};
};

} // namespace pdf
