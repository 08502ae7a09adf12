#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Engine {

/// Writes a POSIX tar archive file by file. Every failure is an `IoError`.
class TarWriter {
public:
    explicit TarWriter(const std::filesystem::path& archive);

    /// Streams the file into the archive under `name`; `modifiedAt` is in seconds since 1970.
    void AddFile(const std::filesystem::path& file, std::string_view name, std::int64_t modifiedAt);

    /// Ends the archive, which is incomplete until then.
    void Close();

private:
    void WriteHeader(std::string_view name, char kind, std::uint64_t size, std::int64_t modifiedAt);
    void WriteLongName(std::string_view name, std::int64_t modifiedAt);
    void PadToBlock(std::uint64_t size);
    void Write(std::string_view bytes);

    std::filesystem::path _Path;
    std::ofstream _Stream;
};

} // namespace Engine
