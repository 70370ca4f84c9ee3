/*
 * Fills a read-only view of a whole file in the constructor, first by a private memory mapping
 * and, where that is not compiled in or does not succeed, by a heap copy. The destructor gives the
 * memory back the way it was obtained, which mapped_ records. When no bytes could be had, the
 * pointer stays null and the size zero.
 */
#include "engine/platform/sdl/mapped_file.h"

#include <cstdio>
#include <cstdlib>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define CATDAYS_MMAP 1
#endif

namespace eng {

MappedFile::MappedFile(const std::string& path) {
#ifdef CATDAYS_MMAP
    // Without blocking: a pipe named as the font must not hang the start. Only a regular file is read at all.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return;
        }
        // mmap refuses a length of zero, so an empty file skips it.
        if (st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                // The mapping stays valid after the descriptor is closed below.
                data_ = p;
                size_ = static_cast<std::size_t>(st.st_size);
                mapped_ = true;
            }
        }
        ::close(fd);
        if (mapped_) return;
    }
#endif
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long n = std::ftell(f);
        if (n > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            data_ = std::malloc(static_cast<std::size_t>(n));
            if (data_ && std::fread(data_, 1, static_cast<std::size_t>(n), f) == static_cast<std::size_t>(n)) {
                size_ = static_cast<std::size_t>(n);
            } else {
                // free accepts the null of a failed malloc, so both failures share this branch.
                std::free(data_);
                data_ = nullptr;
            }
        }
    }
    std::fclose(f);
}

MappedFile::~MappedFile() {
#ifdef CATDAYS_MMAP
    if (mapped_) {
        ::munmap(data_, size_);
        return;
    }
#endif
    std::free(data_);
}

}  // namespace eng
