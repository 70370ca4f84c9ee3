// A file's bytes in memory, mapped where the system can (only the pages read are loaded), else read whole. Fonts
// are opened from it: FreeType then reads its tables from memory instead of by hundreds of small file reads.
#pragma once
#include <cstddef>
#include <string>

namespace eng {

class MappedFile {
  public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const void* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool ok() const { return data_ != nullptr; }

  private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace eng
