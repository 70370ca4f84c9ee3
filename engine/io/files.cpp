#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace eng::files {
namespace {

constexpr const char* kTemporaryMark = ".tmp.";
constexpr std::size_t kTemporarySuffix = 6;

int closeKeeping(int fd, int err) {
    if (::close(fd) != 0 && !err) err = errno;
    return err;
}

// A name no other writer picks at the same moment: the process, a count of this process's temporaries, the time.
std::string temporaryName(const std::string& path) {
    static std::atomic<std::uint64_t> count{0};
    std::uint64_t h = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull;
    h ^= count.fetch_add(1) * 0xBF58476D1CE4E5B9ull;
    h ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = path + kTemporaryMark;
    for (std::size_t i = 0; i < kTemporarySuffix; ++i) {
        name += kLetters[h % 62];
        h = h / 62 ^ (h << 29);
    }
    return name;
}

// The rename lives in the folder's own entries: until they reach the disk, a power cut may bring back the old file.
// Best effort: a folder that cannot be opened or synced leaves the write as good as the rename made it.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int writeAll(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

int readWhole(const std::string& path, std::size_t limit, std::string& out, bool followLinks) {
    out.clear();
    // Non-blocking, so that a pipe under the file's name cannot hang the game; for a regular file it changes nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return closeKeeping(fd, errno);
    if (!S_ISREG(st.st_mode)) return closeKeeping(fd, S_ISDIR(st.st_mode) ? EISDIR : kNotRegular);
    if (static_cast<std::uint64_t>(st.st_size) > limit) return closeKeeping(fd, EFBIG);
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            out.clear();
            return closeKeeping(fd, err);
        }
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > limit) {  // it grew while being read
            out.clear();
            return closeKeeping(fd, EFBIG);
        }
    }
    return closeKeeping(fd, 0);
}

int writeWhole(const std::string& path, std::string_view text, bool durable,
               const std::function<void()>& beforeRename) {
    // A folder in the file's place makes the rename fail like any other write; a pipe or a device is never replaced.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return kNotRegular;
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = temporaryName(path);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    int err = writeAll(fd, text);
    if (!err && durable && ::fsync(fd) != 0) err = errno;
    err = closeKeeping(fd, err);
    if (!err && beforeRename) beforeRename();
    if (!err && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(tmp.c_str());
        return err;
    }
    if (durable) syncFolderOf(path);
    return 0;
}

int openForWriting(const std::string& path, bool append, bool followLinks) {
    struct stat st {};
    if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) == 0) {
        if (S_ISLNK(st.st_mode)) return -ELOOP;
        if (S_ISDIR(st.st_mode)) return -EISDIR;
        if (!S_ISREG(st.st_mode)) return -kNotRegular;
    }
    const int fd = ::open(
        path.c_str(),
        O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : O_TRUNC) | (followLinks ? 0 : O_NOFOLLOW),
        0644);
    if (fd < 0) return -errno;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -kNotRegular;
    }
    return fd;
}

void removeLeftovers(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path p(path);
    const std::string prefix = p.filename().string() + kTemporaryMark;
    std::error_code ec;
    for (fs::directory_iterator it(p.parent_path().empty() ? fs::path(".") : p.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + kTemporarySuffix || name.compare(0, prefix.size(), prefix) != 0) continue;
        // Only the entry itself goes: a link is removed, never what it points to.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            ::unlink(it->path().c_str());
    }
}

std::string why(int err, std::size_t limit) {
    switch (err) {
        case EISDIR:
            return "it is a folder";
        case kNotRegular:
            return "it is not a regular file";
        case ELOOP:
            return "it is a link";
        case EFBIG:
            if (limit >= (1u << 20)) return "it is larger than " + std::to_string(limit >> 20) + " MiB";
            if (limit) return "it is larger than " + std::to_string(limit) + " bytes";
            break;
        default:
            break;
    }
    return std::strerror(err);
}

}  // namespace eng::files
