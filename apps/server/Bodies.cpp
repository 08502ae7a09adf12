#include "server/Bodies.h"

#include <array>
#include <brotli/decode.h>
#include <cstring>
#include <new>
#include <zlib.h>

namespace Server {

bool BodyReader::Append(const char* data, std::size_t size) {
    if (size > _Limit - _Body.size()) {
        _Refusal = HttpStatus::RequestEntityTooLarge;
        return false;
    }
    const std::size_t needed = _Body.size() + size;
    if (needed > _Body.capacity()) {
        std::size_t capacity = std::clamp(2 * _Body.capacity(), needed, std::max(needed, _Ceiling));
        if (needed <= SmallBodyBytes) {
            // A small body that doubles from an odd size stays small, outside the budget.
            capacity = std::min(capacity, SmallBodyBytes);
        }
        if (!Grow(capacity)) {
            _Refusal = HttpStatus::ServiceUnavailable;
            return false;
        }
    }
    _Body.append(data, size);
    return true;
}

bool BodyReader::HoldBeside(std::size_t bytes) {
    if (!_Room.TakeBeside(bytes)) {
        _Refusal = HttpStatus::ServiceUnavailable;
        return false;
    }
    return true;
}

bool BodyReader::Grow(std::size_t capacity) {
    if (!_Room.Hold(Charged(capacity))) {
        return false;
    }
    std::string grown;
    grown.reserve(capacity);
    grown.append(_Body);
    _Body.swap(grown);
    return true;
}

namespace {

/// "gzip" and "deflate", the latter as zlib streams.
class InflatingDecoder final : public BodyDecoder {
public:
    InflatingDecoder() { _IsValid = inflateInit2(&_Stream, MAX_WBITS + AutomaticHeader) == Z_OK; }
    ~InflatingDecoder() override {
        if (_IsValid) {
            inflateEnd(&_Stream);
        }
    }
    InflatingDecoder(const InflatingDecoder&) = delete;
    InflatingDecoder& operator=(const InflatingDecoder&) = delete;

    bool Decode(const char* data, std::size_t size, BodyReader& reader) override {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): zlib reads the input without writing it.
        _Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        _Stream.avail_in = static_cast<uInt>(size);
        std::array<char, BodyPieceBytes> decoded{};
        // A full piece may leave more of what the input decodes to, even once all of the input has been taken.
        bool isPieceFull = true;
        while (_IsValid && !_HasEnded && (_Stream.avail_in > 0 || isPieceFull)) {
            _Stream.next_out = reinterpret_cast<Bytef*>(decoded.data());
            _Stream.avail_out = static_cast<uInt>(decoded.size());
            const int result = inflate(&_Stream, Z_NO_FLUSH);
            if (result == Z_BUF_ERROR) {
                // Nothing more to give until more input comes.
                break;
            }
            if (result != Z_OK && result != Z_STREAM_END) {
                return false;
            }
            _HasEnded = result == Z_STREAM_END;
            isPieceFull = _Stream.avail_out == 0;
            if (!reader.Append(decoded.data(), decoded.size() - _Stream.avail_out)) {
                return false;
            }
        }
        return _IsValid;
    }

private:
    /// Added to the window's bits, lets zlib tell a gzip stream from a zlib one by its header.
    static constexpr int AutomaticHeader = 32;

    z_stream _Stream{};
    bool _IsValid = false;
    bool _HasEnded = false;
};

/// "br". Its window, which a stream may make as large as 16 MiB, holds what has been decoded and not yet given, so
/// that its blocks count against the budget beside the body's own, by the same rule.
class BrotliBodyDecoder final : public BodyDecoder {
public:
    BrotliBodyDecoder() : _State(BrotliDecoderCreateInstance(&Allocate, &Free, this)) {}
    ~BrotliBodyDecoder() override {
        if (_State != nullptr) {
            BrotliDecoderDestroyInstance(_State);
        }
    }
    BrotliBodyDecoder(const BrotliBodyDecoder&) = delete;
    BrotliBodyDecoder& operator=(const BrotliBodyDecoder&) = delete;

    bool Decode(const char* data, std::size_t size, BodyReader& reader) override {
        if (_State == nullptr) {
            return false;
        }
        _Room = &reader.Room();
        _Reader = &reader;
        const bool isDecoded = DecodeInto(data, size, reader);
        _Reader = nullptr;
        return isDecoded;
    }

private:
    /// Before each block, its size, in a space that keeps the block aligned.
    static constexpr std::size_t SizeSpace = alignof(std::max_align_t);

    bool DecodeInto(const char* data, std::size_t size, BodyReader& reader) {
        const auto* input = reinterpret_cast<const std::uint8_t*>(data);
        std::size_t inputLeft = size;
        std::array<char, BodyPieceBytes> decoded{};
        // Until all of the input is taken and all that it decodes to has been given.
        while (!_HasEnded) {
            auto* output = reinterpret_cast<std::uint8_t*>(decoded.data());
            std::size_t outputLeft = decoded.size();
            const BrotliDecoderResult result =
                BrotliDecoderDecompressStream(_State, &inputLeft, &input, &outputLeft, &output, nullptr);
            if (result == BROTLI_DECODER_RESULT_ERROR) {
                return false;
            }
            _HasEnded = result == BROTLI_DECODER_RESULT_SUCCESS;
            if (!reader.Append(decoded.data(), decoded.size() - outputLeft)) {
                return false;
            }
            if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
                break;
            }
        }
        return true;
    }

    /// The decoder's blocks are made only as it decodes, but for its first, which is small.
    static void* Allocate(void* opaque, std::size_t size) {
        auto& decoder = *static_cast<BrotliBodyDecoder*>(opaque);
        const std::size_t held = decoder._Held + size;
        const std::size_t more = BodyReader::Charged(held) - BodyReader::Charged(decoder._Held);
        if (more > 0 && (decoder._Reader == nullptr || !decoder._Reader->HoldBeside(more))) {
            return nullptr;
        }
        auto* block = static_cast<std::byte*>(::operator new(SizeSpace + size, std::nothrow));
        if (block == nullptr) {
            if (more > 0) {
                decoder._Room->GiveBeside(more);
            }
            return nullptr;
        }
        std::memcpy(block, &size, sizeof(size));
        decoder._Held = held;
        return block + SizeSpace;
    }

    static void Free(void* opaque, void* address) {
        if (address == nullptr) {
            return;
        }
        auto& decoder = *static_cast<BrotliBodyDecoder*>(opaque);
        std::byte* block = static_cast<std::byte*>(address) - SizeSpace;
        std::size_t size = 0;
        std::memcpy(&size, block, sizeof(size));
        const std::size_t held = decoder._Held - size;
        if (const std::size_t less = BodyReader::Charged(decoder._Held) - BodyReader::Charged(held); less > 0) {
            decoder._Room->GiveBeside(less);
        }
        decoder._Held = held;
        ::operator delete(block);
    }

    /// What the decoder's blocks hold together, and the share that pays for them beyond a small body's size, which
    /// outlives the decoder.
    std::size_t _Held = 0;
    BodyShare* _Room = nullptr;
    /// The reader of the body being decoded, only while it is.
    BodyReader* _Reader = nullptr;
    BrotliDecoderState* _State;
    bool _HasEnded = false;
};

} // namespace

std::unique_ptr<BodyDecoder> DecoderOf(std::string_view encoding) {
    if (encoding == "gzip" || encoding == "deflate") {
        return std::make_unique<InflatingDecoder>();
    }
    if (encoding == "br") {
        return std::make_unique<BrotliBodyDecoder>();
    }
    return nullptr;
}

} // namespace Server
