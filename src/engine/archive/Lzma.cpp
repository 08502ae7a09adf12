/*
 * Packs and unpacks whole strings through liblzma. `Compress` and `Decompress` differ in the coder
 * they set up; both then hand the stream to `Transform`, which runs it to its end and frees it.
 */
#include "engine/archive/Lzma.h"

#include <array>
#include <memory>

#include <lzma.h>

#include "engine/archive/Limits.h"
#include "engine/core/Errors.h"

namespace Engine::Lzma {
namespace {

/// A small dictionary keeps both ends quick and light on a phone.
constexpr std::uint32_t Preset = 2;
// 256 MiB. A header that asks for more working memory than this ends as a `FormatError` through
// `Check`.
constexpr std::uint64_t MaxDecoderMemory = std::uint64_t{256} << 20;

void Check(lzma_ret result) {
    if (result != LZMA_OK && result != LZMA_STREAM_END) {
        throw FormatError("LZMA data is damaged or incomplete (code " + std::to_string(result) + ")");
    }
}

/// Runs an initialised coder over all of `input`, and frees it.
std::string Transform(lzma_stream& stream, std::string_view input) {
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> cleanUp(&stream, lzma_end);
    stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    stream.avail_in = input.size();

    std::string output;
    std::array<char, 65536> buffer;
    for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
        stream.next_out = reinterpret_cast<std::uint8_t*>(buffer.data());
        stream.avail_out = buffer.size();
        // The whole input is there from the start, so each call says to finish. On cut-off input
        // the coder runs dry, which liblzma reports as an error, so the loop ends.
        result = lzma_code(&stream, LZMA_FINISH);
        Check(result);
        // `avail_out` is the room left over: with 65000 of the 65536 bytes still free, 536 are
        // appended.
        output.append(buffer.data(), buffer.size() - stream.avail_out);
        if (output.size() > MaxUnpackedBytes) {
            throw FormatError("LZMA data is too large");
        }
    }
    return output;
}

} // namespace

std::string Compress(std::string_view bytes) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, Preset);
    lzma_stream stream = LZMA_STREAM_INIT;
    Check(lzma_alone_encoder(&stream, &options));
    return Transform(stream, bytes);
}

std::string Decompress(std::string_view compressed) {
    lzma_stream stream = LZMA_STREAM_INIT;
    Check(lzma_alone_decoder(&stream, MaxDecoderMemory));
    return Transform(stream, compressed);
}

} // namespace Engine::Lzma
