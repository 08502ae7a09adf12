// A wave file is "RIFF", the size of the rest, "WAVE", then chunks of a four-letter name, a size and the bytes, padded
// to an even length. "fmt " describes the samples and "data" holds them, little-endian.

#include "engine/audio/WaveFile.h"

#include <bit>
#include <cstring>

namespace Engine::WaveFile {
namespace {

constexpr std::uint16_t IntegerFormat = 1;
constexpr std::uint16_t BitsPerSample = 16;
constexpr std::size_t FormatSize = 16;
constexpr std::size_t HeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
/// Frames a second; no sound library plays more.
constexpr std::uint32_t HighestRate = 384000;

static_assert(std::endian::native == std::endian::little, "samples are copied as they lie in memory");

// Writes the lowest byte first: 0x0102 in two bytes becomes 0x02, 0x01. `size` may be at most 4,
// the width of `number`.
void Append(std::string& bytes, std::uint32_t number, std::size_t size) {
    for (std::size_t index = 0; index < size; ++index) {
        bytes.push_back(static_cast<char>((number >> (8 * index)) & 0xffU));
    }
}

// The inverse of `Append`: the bytes 0x44, 0xAC give 0xAC44, or 44100. The caller makes sure that
// `offset + size` lies within `bytes`.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < size; ++index) {
        // Without the cast to unsigned char, a byte from 0x80 up could be sign-extended and set
        // the higher bits of the number.
        number |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + index])) << (8 * index);
    }
    return number;
}

struct Format {
    std::uint16_t Tag = 0;
    std::uint16_t Channels = 0;
    std::uint32_t Rate = 0;
    std::uint16_t Bits = 0;
};

Format ReadFormat(std::string_view chunk) {
    // A longer chunk is accepted, and what follows the first 16 bytes is ignored.
    if (chunk.size() < FormatSize) {
        throw FormatError("the wave file's format is cut short");
    }
    // Bytes 8 to 13 hold the byte rate and the frame size. They are skipped because `Read` works
    // out the frame size from the channels.
    return {.Tag = static_cast<std::uint16_t>(NumberAt(chunk, 0, 2)),
            .Channels = static_cast<std::uint16_t>(NumberAt(chunk, 2, 2)),
            .Rate = NumberAt(chunk, 4, 4),
            .Bits = static_cast<std::uint16_t>(NumberAt(chunk, 14, 2))};
}

} // namespace

std::string Write(const AudioSamples& samples) {
    const auto channels = static_cast<std::uint32_t>(samples.Channels);
    const auto rate = static_cast<std::uint32_t>(samples.Rate);
    const std::size_t dataSize = samples.Data.size() * sizeof(std::int16_t);
    const std::uint32_t frameSize = channels * sizeof(std::int16_t);

    std::string bytes = "RIFF";
    // The size counts what follows this field: "WAVE", two chunk headers, the format and the data,
    // so 36 + `dataSize`. Two mono samples take 4 bytes, which gives 40 here and a file of 48
    // bytes.
    Append(bytes, static_cast<std::uint32_t>(4 + ChunkHeaderSize + FormatSize + ChunkHeaderSize + dataSize), 4);
    bytes += "WAVEfmt ";
    Append(bytes, FormatSize, 4);
    Append(bytes, IntegerFormat, 2);
    Append(bytes, channels, 2);
    Append(bytes, rate, 4);
    // Bytes a second: two channels at 48000 frames make 4 * 48000 = 192000.
    Append(bytes, rate * frameSize, 4);
    Append(bytes, frameSize, 2);
    Append(bytes, BitsPerSample, 2);
    bytes += "data";
    Append(bytes, static_cast<std::uint32_t>(dataSize), 4);
    const std::size_t start = bytes.size();
    bytes.resize(start + dataSize);
    std::memcpy(bytes.data() + start, samples.Data.data(), dataSize);
    return bytes;
}

AudioSamples Read(std::string_view bytes) {
    if (bytes.size() < HeaderSize || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        throw FormatError("this is not a wave file");
    }
    std::optional<Format> format;
    std::size_t offset = HeaderSize;
    // Fewer than 8 bytes at the end cannot be a chunk header and are ignored.
    while (offset + ChunkHeaderSize <= bytes.size()) {
        const std::string_view name = bytes.substr(offset, 4);
        const std::size_t size = NumberAt(bytes, offset + 4, 4);
        offset += ChunkHeaderSize;
        // The loop's condition keeps `offset` within the file, so this subtraction cannot wrap,
        // while `offset + size` is never formed from an unchecked size.
        if (size > bytes.size() - offset) {
            throw FormatError("the wave file is cut short");
        }
        const std::string_view chunk = bytes.substr(offset, size);
        if (name == "fmt ") {
            format = ReadFormat(chunk);
        } else if (name == "data") {
            // The data cannot be interpreted without the format, so "fmt " has to come first. The
            // first "data" chunk ends the reading, and later chunks are not looked at.
            if (!format) {
                throw FormatError("the wave file's samples come before their format");
            }
            // These checks also keep `frameSize` above zero for the division below and let the
            // rate fit in an int.
            if (format->Tag != IntegerFormat || format->Bits != BitsPerSample ||
                (format->Channels != 1 && format->Channels != 2) || format->Rate == 0 || format->Rate > HighestRate) {
                throw FormatError("a wave file must hold 16-bit samples in one or two channels");
            }
            const std::size_t frameSize = format->Channels * sizeof(std::int16_t);
            // Rounds down to whole frames: 10 bytes in two channels are 10 / 4 = 2 frames, so 4
            // samples, and the last 2 bytes are dropped.
            AudioSamples samples{.Data = std::vector<std::int16_t>(size / frameSize * format->Channels),
                                 .Channels = format->Channels,
                                 .Rate = static_cast<int>(format->Rate)};
            std::memcpy(samples.Data.data(), chunk.data(), samples.Data.size() * sizeof(std::int16_t));
            if (samples.Data.empty()) {
                throw FormatError("the wave file has no samples");
            }
            return samples;
        }
        // The padding byte is not part of the stored size, so a chunk of 5 bytes moves the offset
        // by 6.
        offset += size + (size % 2);
    }
    throw FormatError("the wave file has no samples");
}

} // namespace Engine::WaveFile
