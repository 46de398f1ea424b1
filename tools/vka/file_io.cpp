/*
 * Reads whole input files with a size cap, and writes outputs through a temporary file renamed
 * into place. Every problem becomes a Failure that names the path.
 */
#include "tools/vka/file_io.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/vka/errors.h"

namespace vka {

namespace fs = std::filesystem;

std::vector<uint8_t> read_file(const std::string& path, size_t maxBytes) {
    std::error_code error;
    // The error_code form keeps a missing path from throwing here; such a path then fails to open
    // below.
    if (fs::is_directory(path, error)) throw Failure(path + ": is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure(path + ": cannot open the file");
    std::vector<uint8_t> bytes;
    constexpr size_t kChunk = 1 << 16;
    // Reads 64 KiB chunks until end of file. The size check before each chunk keeps at most
    // maxBytes plus one chunk in memory, and the final check catches a file that ends inside the
    // last chunk.
    while (in) {
        const size_t had = bytes.size();
        if (had > maxBytes) throw Failure(path + ": the file is too large to be one of ours");
        bytes.resize(had + kChunk);
        in.read(reinterpret_cast<char*>(bytes.data() + had), std::streamsize(kChunk));
        bytes.resize(had + size_t(in.gcount()));
    }
    // Reaching end of file stops the loop through failbit; only badbit means a real read error.
    if (in.bad()) throw Failure(path + ": cannot read the file");
    if (bytes.size() > maxBytes) throw Failure(path + ": the file is too large to be one of ours");
    return bytes;
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The temporary stands in the target's folder so the rename never crosses file systems.
    const std::string temporary = path + ".vka-partial";
    {
        // trunc replaces any temporary left behind by an earlier run.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw Failure(path + ": cannot create the file");
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closing flushes the stream, so write errors show up in the check that follows.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw Failure(path + ": cannot write the file");
        }
    }
    std::error_code error;
    // The rename replaces an existing target; on failure the temporary is removed and the old file
    // is left as it was.
    fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw Failure(path + ": cannot replace the file (" + error.message() + ")");
    }
}

void write_text_file(const std::string& path, const std::string& text) {
    write_file(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace vka
