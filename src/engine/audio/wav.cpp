/*
 * Walks the chunks after the file header, remembers the byte rate from the format chunk, and
 * divides the size of the data chunk by it. A data chunk that comes before any byte rate is passed
 * over.
 */
#include "engine/audio/wav.h"

#include <cstdint>

namespace strandix {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kByteRateOffset = 8;

std::size_t LittleEndian32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first, and the cast keeps bytes of 128 and up from turning
    // negative.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

}  // namespace

std::optional<float> WavLength(std::string_view wav) {
    if (wav.size() < kFileHeaderSize || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE")
        return std::nullopt;

    std::size_t bytesPerSecond = 0;
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= wav.size();) {
        const std::string_view name = wav.substr(at, 4);
        const std::size_t size = LittleEndian32(wav, at + 4);
        const std::string_view body = wav.substr(at + kChunkHeaderSize, size);
        // The file ends inside this chunk.
        if (body.size() < size) break;

        if (name == "fmt " && size >= kByteRateOffset + 4)
            bytesPerSecond = LittleEndian32(body, kByteRateOffset);
        if (name == "data" && bytesPerSecond > 0) return float(size) / float(bytesPerSecond);
        // Chunks are padded to an even size, so one of 5 bytes moves on by 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

}  // namespace strandix
