/*
 * Keeps rasterised pictures as one file each in a folder and checks them when they are read back.
 * key() describes a request and the state of its source file in a string; a hash of that string
 * names the entry, and the string is stored inside so that read() can tell a colliding entry from
 * the right one. write() fills a temporary file and renames it over the entry, read() renews the
 * modification time on a hit, and trim() deletes by that time. Threads share the folder's name,
 * guarded by a mutex, and a counter for temporary names.
 */
#include "engine/platform/sdl/picture_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace eng {
namespace fs = std::filesystem;

namespace {
std::mutex gFolderMutex;
std::string gFolder;

constexpr char kMagic[8] = {'C', 'D', 'P', 'I', 'C', '\x01', '\r', '\n'};
// write() refuses longer keys, so a greater length in a header means damage; the bound also limits
// what read() allocates for the stored key.
constexpr std::uint32_t kMaxKey = 4096;
constexpr int kMaxSide = 16384;

// What precedes the key and the pixels in an entry; written in the machine's own byte order, which the magic's
// neighbour `order` tells apart.
struct Header {
    char magic[8];
    std::uint32_t order;  // 0x01020304 as this machine writes it
    std::uint32_t keyLength;
    std::int32_t w, h, partX, partY, partW, partH;
    std::uint32_t form;
    // Puts the 64-bit hash on an 8-byte boundary without hidden padding: 8 + 4 + 4 + 6 * 4 + 4 + 4
    // = 48 bytes stand before it.
    std::uint32_t reserved;
    std::uint64_t pixelHash;
};
// The struct goes to disk as raw bytes, so its layout is the file format. Reordering fields of
// equal size passes this test, and old entries are then refused only if kMagic changes too.
static_assert(sizeof(Header) == 56);

// An entry read (a regular file only, opened without blocking: a pipe under an entry's name must not hang a worker)
// or a temporary written (a fresh file, never through a link).
struct File {
    std::FILE* f = nullptr;
    explicit File(const fs::path& p, bool write) {
        const int fd = write ? ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)
                             : ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        if (fd < 0) return;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) f = ::fdopen(fd, write ? "wb" : "rb");
        // fdopen takes over the descriptor, so it is closed by hand only when no stream came of
        // it.
        if (!f) ::close(fd);
    }
    ~File() {
        if (f) std::fclose(f);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

fs::path entryPath(const std::string& folder, const std::string& key) {
    char name[32];
    // Sixteen hex digits and ".pic" make 20 characters, whatever the key's length, so the buffer
    // suffices.
    std::snprintf(name, sizeof name, "%016llx.pic",
                  static_cast<unsigned long long>(XXH3_64bits(key.data(), key.size())));
    return fs::path(folder) / name;
}

std::uint64_t pixelHash(const RasterImage& img) {
    // A picture without pixels hashes to 0 both when written and when read, so an all-clear one
    // still matches.
    return img.pixels ? XXH3_64bits(img.pixels.get(), img.bytes()) : 0;
}
}  // namespace

void PictureDiskCache::setFolder(const std::string& dir) {
    std::lock_guard<std::mutex> lock(gFolderMutex);
    gFolder = dir;
}

std::string PictureDiskCache::folder() {
    std::lock_guard<std::mutex> lock(gFolderMutex);
    return gFolder;
}

std::string PictureDiskCache::userFolder() {
    // Only an absolute path is taken; a relative value falls through to HOME.
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x == '/') return std::string(x) + "/catdays/pictures";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/catdays/pictures";
    return {};
}

// An edited source file gets a new key, and so normally a new entry name; the old entry then lies
// unused until trim() reaches it. A straight RGBA picture, not grey, of 64 x 32 pixels from a
// 900-byte file has a key starting "1|2|0|64x32|900|", followed by the time and the path.
std::string PictureDiskCache::key(const RasterRequest& r) {
    std::error_code ec;
    const fs::path file = fs::absolute(r.file, ec);
    if (ec) return {};
    const auto size = fs::file_size(file, ec);
    if (ec) return {};
    const auto mtime = fs::last_write_time(file, ec);
    if (ec) return {};
    // At their widest the numbers and separators take 82 characters. The path has no such bound,
    // so it is appended as a string.
    char head[96];
    std::snprintf(head, sizeof head, "1|%d|%d|%dx%d|%llu|%lld|", static_cast<int>(r.form), r.grey ? 1 : 0, r.w, r.h,
                  static_cast<unsigned long long>(size), static_cast<long long>(mtime.time_since_epoch().count()));
    return head + file.string();
}

PictureDiskCache::Read PictureDiskCache::read(const std::string& key, PixelForm form, RasterImage& out,
                                              std::string& why) {
    const std::string dir = folder();
    if (dir.empty() || key.empty()) return Read::Miss;
    const fs::path path = entryPath(dir, key);
    // Starts as Bad, so a branch below that merely sets why already reports a bad entry.
    Read result = Read::Bad;
    {
        File in(path, false);
        if (!in.f) return Read::Miss;
        Header h{};
        std::string stored;
        std::error_code ec;
        const auto length = fs::file_size(path, ec);
        if (ec || length < sizeof h || std::fread(&h, sizeof h, 1, in.f) != 1) {
            why = "cut short";
        } else if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.order != 0x01020304u) {
            why = "not an entry of this cache";
        } else if (h.keyLength > kMaxKey || h.w <= 0 || h.h <= 0 || h.w > kMaxSide || h.h > kMaxSide || h.partX < 0 ||
                   h.partY < 0 || h.partW < 0 || h.partH < 0 || h.partX + h.partW > h.w || h.partY + h.partH > h.h ||
                   h.form != static_cast<std::uint32_t>(form)) {
            why = "a damaged header";
        } else if (length != sizeof h + h.keyLength + static_cast<std::uint64_t>(h.partW) * h.partH * 4) {
            // Tested before memory is taken for the key or pixels, and it must match exactly: a 10
            // x 5 part with a 100-byte key needs 56 + 100 + 200 = 356 bytes, and a longer file is
            // refused as well.
            why = "cut short";
        } else {
            stored.resize(h.keyLength);
            if (std::fread(stored.data(), 1, stored.size(), in.f) != stored.size() || stored != key) {
                // Another picture whose key has the same hash, or this one before its file changed.
                why = "stale";
            } else {
                out = RasterImage{};
                out.w = h.w, out.h = h.h;
                out.part = {h.partX, h.partY, h.partW, h.partH};
                out.form = form;
                const std::size_t n = static_cast<std::size_t>(h.partW) * static_cast<std::size_t>(h.partH);
                // An all-clear picture has n == 0 and keeps a null pointer; its header and key are
                // the whole entry.
                if (n > 0) out.pixels = std::shared_ptr<std::uint32_t[]>(new (std::nothrow) std::uint32_t[n]);
                if (n > 0 && !out.pixels) {
                    why = "out of memory";
                } else if (n > 0 && std::fread(out.pixels.get(), 4, n, in.f) != n) {
                    why = "cut short";
                } else if (pixelHash(out) != h.pixelHash) {
                    why = "damaged pixels";
                } else {
                    result = Read::Hit;
                }
                // The size and half-read pixels may be set by now; the caller gets an empty image
                // instead.
                if (result != Read::Hit) out = RasterImage{};
            }
        }
    }
    std::error_code ec;
    if (result == Read::Hit) {
        fs::last_write_time(path, fs::file_time_type::clock::now(), ec);  // most recently used: kept by trim()
    } else {
        // Taken before the next line rewrites why, which would no longer equal the bare word.
        const bool stale = why == "stale";
        why = "entry " + path.filename().string() + ": " + why;
        // A stale entry is simply replaced by the next write; a damaged one goes now.
        if (!stale) fs::remove(path, ec);
    }
    return result;
}

bool PictureDiskCache::write(const std::string& key, const RasterImage& img, std::string& why) {
    const std::string dir = folder();
    // False with why untouched means there was nothing to do; RasterPool::write() logs only when
    // why holds text.
    if (dir.empty() || key.empty() || key.size() > kMaxKey) return false;
    std::error_code ec;
    // The error is not looked at here: without the folder, opening the temporary fails and is
    // reported below.
    fs::create_directories(dir, ec);
    const fs::path path = entryPath(dir, key);
    static std::atomic<unsigned> counter{0};
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%zx.%u.tmp", std::hash<std::thread::id>{}(std::this_thread::get_id()),
                  counter++);
    const fs::path temp = path.string() + suffix;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.order = 0x01020304u;
    h.keyLength = static_cast<std::uint32_t>(key.size());
    h.w = img.w, h.h = img.h;
    h.partX = img.part.x, h.partY = img.part.y, h.partW = img.part.w, h.partH = img.part.h;
    h.form = static_cast<std::uint32_t>(img.form);
    h.pixelHash = pixelHash(img);
    bool ok;
    {
        File outFile(temp, true);
        ok = outFile.f && std::fwrite(&h, sizeof h, 1, outFile.f) == 1 &&
             std::fwrite(key.data(), 1, key.size(), outFile.f) == key.size() &&
             (img.bytes() == 0 || std::fwrite(img.pixels.get(), 1, img.bytes(), outFile.f) == img.bytes());
        // Buffered bytes may fail to reach the file only at fclose, and the destructor ignores
        // that result, so the stream is closed by hand before the rename. The null afterwards
        // prevents a second close.
        if (outFile.f && std::fclose(outFile.f) != 0) ok = false;
        outFile.f = nullptr;
    }
    if (ok) {
        // Both names lie in the same folder, so the rename stays on one file system and replaces
        // an existing entry in one step.
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        why = "cannot write " + path.string();
        fs::remove(temp, ec);
    }
    return ok;
}

void PictureDiskCache::trim(std::uint64_t maxBytes) {
    const std::string dir = folder();
    if (dir.empty()) return;
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        std::uint64_t bytes;
    };
    std::vector<Entry> entries;
    std::uint64_t total = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->path().extension() == ".tmp") {
            // Left by a run that ended while it wrote; a write under way is seconds old at most.
            if (now - it->last_write_time(e2) > std::chrono::minutes(10) && !e2) fs::remove(it->path(), e2);
            continue;
        }
        if (it->path().extension() != ".pic") continue;
        Entry e{it->path(), it->last_write_time(e2), it->file_size(e2)};
        if (e2) continue;
        total += e.bytes;
        entries.push_back(std::move(e));
    }
    if (total <= maxBytes) return;
    // Oldest first. With a bound of 100 and entries of 60, 30 and 40 bytes in this order, the
    // total is 130; removing the first leaves 70 and the loop stops.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& e : entries) {
        if (total <= maxBytes) break;
        // An entry that could not be removed still counts, so the loop goes on to more recent
        // ones.
        if (fs::remove(e.path, ec)) total -= e.bytes;
    }
}

}  // namespace eng
