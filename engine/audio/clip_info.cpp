/*
 * Works out how long a sound file lasts from a few header fields, and finds the file for a clip
 * name. A WAV's length is its data bytes over its byte rate; an Ogg Vorbis file's is the last
 * page's sample position over the sample rate. WAV is tried first, and bytes that fit neither give
 * no value.
 */
#include "engine/audio/clip_info.h"

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/io/assets.h"

namespace eng {
namespace {
// The top byte is widened to unsigned before the shift, since a set high bit would not fit a
// signed int.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::optional<double> wavLength(const std::string& b) {
    const auto* d = reinterpret_cast<const unsigned char*>(b.data());
    if (b.size() < 12 || std::memcmp(d, "RIFF", 4) || std::memcmp(d + 8, "WAVE", 4)) return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint32_t len = le32(d + pos + 4);
        // The byte rate sits 8 bytes into the chunk's body, after its 8-byte header.
        if (!std::memcmp(d + pos, "fmt ", 4) && pos + 8 + 16 <= b.size()) byteRate = le32(d + pos + 8 + 8);
        if (!std::memcmp(d + pos, "data", 4)) {
            // The format chunk has to come before the data; without a rate there is nothing to
            // divide by.
            if (!byteRate) return std::nullopt;
            // A declared length beyond the end of the file is cut to the bytes present: 88200
            // bytes at 176400 per second last 0.5 s.
            std::uint64_t avail = b.size() - (pos + 8);
            return static_cast<double>(std::min<std::uint64_t>(len, avail)) / byteRate;
        }
        // Chunks are padded to an even size: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        pos += 8 + static_cast<std::size_t>(len) + (len & 1);
    }
    return std::nullopt;
}

std::optional<double> oggLength(const std::string& b) {
    const auto* d = reinterpret_cast<const unsigned char*>(b.data());
    // The minimum size also keeps the subtraction of 14 in the page search from wrapping around.
    if (b.size() < 64 || std::memcmp(d, "OggS", 4)) return std::nullopt;
    // The identification header: packet type 1, "vorbis", version, channels, sample rate.
    const char* id = static_cast<const char*>(memmem(b.data(), std::min<std::size_t>(b.size(), 256), "\x01vorbis", 7));
    if (!id) return std::nullopt;
    std::size_t off = static_cast<std::size_t>(id - b.data());
    if (off + 16 > b.size()) return std::nullopt;
    // The rate follows 7 bytes of signature, 4 of version and 1 of channels.
    const std::uint32_t rate = le32(d + off + 12);
    if (!rate) return std::nullopt;
    // The granule position of the last page is the number of samples.
    for (std::size_t p = b.size() - 14; p > 0; --p) {
        if (d[p] == 'O' && !std::memcmp(d + p, "OggS", 4)) {
            std::uint64_t g = 0;
            // Stored low byte first, so it is built from the last byte down; starting 14 bytes
            // before the end leaves room for 6 + 8.
            for (int i = 7; i >= 0; --i) g = (g << 8) | d[p + 6 + i];
            return static_cast<double>(g) / rate;
        }
    }
    (void)le16;
    return std::nullopt;
}
}  // namespace

std::optional<double> soundFileLength(const std::string& bytes) {
    if (auto w = wavLength(bytes)) return w;
    return oggLength(bytes);
}

std::string findClipFile(const std::string& name) {
    for (const char* ext : {".ogg", ".wav"}) {
        std::string rel = "audio/" + name + ext;
        std::error_code ec;
        // The name is checked before the disk is touched, and the error code makes a failed lookup
        // count as not found instead of throwing.
        if (Assets::safeName(rel) && std::filesystem::exists(Assets::path(rel), ec)) return rel;
    }
    return {};
}

}  // namespace eng
