/*
 * Builds a tar archive by appending to one output stream. Each file becomes a header block, its
 * content and zeros up to the next block, with an extra record in front when its name is too long
 * for the header. `AddFile` may be called repeatedly, and `Close` must come last. Everything goes
 * out through `Write`, which turns a stream failure into an exception.
 */
#include "engine/archive/TarWriter.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

constexpr std::size_t BlockSize = 512;
constexpr std::size_t CopyBufferSize = 32768;
constexpr char RegularFile = '0';
constexpr char ExtendedHeader = 'x';

/// The block in front of every entry. Numbers are octal text.
struct Header {
    char Name[100]{};
    char Mode[8] = "0000644";
    char Owner[8] = "0000000";
    char Group[8] = "0000000";
    char Size[12]{};
    char ModifiedAt[12]{};
    char Checksum[7]{};
    char ChecksumEnd = ' ';
    char Kind = RegularFile;
    char LinkName[100]{};
    char Magic[6] = "ustar";
    char Version[2] = {'0', '0'};
    char Unused[247]{};
};
// The struct is written out byte for byte, so the fields must keep their order and sizes and add
// up to one block.
static_assert(sizeof(Header) == BlockSize);

// Fills the field from its last digit backwards, with leading zeros and a closing NUL. In a field
// of 4, the value 8 becomes "010". Whatever is left of the value afterwards did not fit: 12
// characters hold 11 digits, so a size must stay below 8 GiB.
void WriteOctal(std::span<char> field, std::uint64_t value) {
    field.back() = '\0';
    for (std::size_t index = field.size() - 1; index-- > 0; value /= 8) {
        field[index] = static_cast<char>('0' + value % 8);
    }
    if (value != 0) {
        throw IoError("A size or date is too large for a tar archive");
    }
}

} // namespace

TarWriter::TarWriter(const std::filesystem::path& archive) : _Path(archive), _Stream(archive, std::ios::binary) {
    if (!_Stream) {
        throw IoError("Could not create '" + archive.string() + "'");
    }
}

void TarWriter::AddFile(const std::filesystem::path& file, std::string_view name, std::int64_t modifiedAt) {
    std::error_code error;
    // The size goes into the header before any content is read. A file that shrinks meanwhile
    // fails in the loop below, and one that grows is cut at this size.
    const std::uint64_t size = std::filesystem::file_size(file, error);
    std::ifstream input(file, std::ios::binary);
    if (error || !input) {
        throw IoError("Could not open '" + file.string() + "'");
    }
    // A name of exactly 100 characters still fits, as the field needs no NUL when it is full.
    if (name.size() > sizeof(Header::Name)) {
        WriteLongName(name, modifiedAt);
    }
    WriteHeader(name, RegularFile, size, modifiedAt);

    std::array<char, CopyBufferSize> buffer;
    for (std::uint64_t left = size; left > 0;) {
        const std::size_t count = std::min<std::uint64_t>(left, buffer.size());
        if (!input.read(buffer.data(), static_cast<std::streamsize>(count))) {
            throw IoError("Could not read '" + file.string() + "'");
        }
        Write({buffer.data(), count});
        left -= count;
    }
    PadToBlock(size);
}

void TarWriter::Close() {
    Write(std::string(2 * BlockSize, '\0'));
    // Closing flushes what the stream still buffers, so a full disk may show up only in the test
    // after it.
    _Stream.close();
    if (!_Stream) {
        throw IoError("Could not write '" + _Path.string() + "'");
    }
}

void TarWriter::WriteHeader(std::string_view name, char kind, std::uint64_t size, std::int64_t modifiedAt) {
    Header header;
    name.copy(header.Name, sizeof(header.Name));
    header.Kind = kind;
    WriteOctal(header.Size, size);
    // Dates before 1970 are stored as 0, because the octal field has no sign.
    WriteOctal(header.ModifiedAt, static_cast<std::uint64_t>(std::max<std::int64_t>(modifiedAt, 0)));

    // The checksum counts its own field as blanks.
    std::ranges::fill(header.Checksum, ' ');
    const std::string_view bytes(reinterpret_cast<const char*>(&header), sizeof(header));
    std::uint64_t checksum = 0;
    for (const char byte : bytes) {
        checksum += static_cast<unsigned char>(byte);
    }
    // Six digits are enough: 512 bytes of 255 add up to 130560, below 8^6 = 262144. The blank
    // after the NUL is `ChecksumEnd`.
    WriteOctal(header.Checksum, checksum);
    Write(bytes);
}

void TarWriter::WriteLongName(std::string_view name, std::int64_t modifiedAt) {
    // The record starts with its own length, those digits included.
    const std::string body = " path=" + std::string(name) + "\n";
    // The digits of the length can push it over a power of ten, so they are counted twice. A body
    // of 997 gives an estimate of 1000, which has 4 digits, so the record is 1001 long.
    const std::size_t estimate = body.size() + std::to_string(body.size()).size();
    const std::string record = std::to_string(body.size() + std::to_string(estimate).size()) + body;
    WriteHeader("PaxHeader", ExtendedHeader, record.size(), modifiedAt);
    Write(record);
    PadToBlock(record.size());
}

void TarWriter::PadToBlock(std::uint64_t size) {
    // The outer remainder makes a full block need nothing: 1000 bytes get 24 zeros, 1024 get none.
    Write(std::string((BlockSize - size % BlockSize) % BlockSize, '\0'));
}

void TarWriter::Write(std::string_view bytes) {
    if (!_Stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw IoError("Could not write '" + _Path.string() + "'");
    }
}

} // namespace Engine
