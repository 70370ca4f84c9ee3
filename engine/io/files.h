// Files the game reads or writes by name, handled the one safe way: only regular files, opened without blocking
// (a pipe or a device under a file's name is refused, never waited on or read without end) and read within a size
// limit; written through a fresh temporary beside the file and a rename, so that a failure (a full disk, a file
// size limit) leaves the old file whole and no cut file behind, and a link planted beside the file is never
// followed.
#pragma once
#include <cerrno>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace eng::files {

// Beyond every scene, template, sprite set, text table and play script the game has, by far.
constexpr std::size_t kTextLimit = 16u << 20;

// Not a regular file (a pipe, a device, a socket): the errno readWhole and writeWhole give for it.
constexpr int kNotRegular = EINVAL;

// The whole of the regular file at `path`, at most `limit` bytes. Returns 0, or why not as an errno: ENOENT (there
// is none), EISDIR (a folder), kNotRegular, EFBIG (larger than `limit`), or what the system said. With
// `followLinks` false, a link in the file's place is refused (ELOOP).
int readWhole(const std::string& path, std::size_t limit, std::string& out, bool followLinks = true);

// Writes `text` as the file `path`: into a temporary of a fresh name in the same folder (created with O_EXCL and
// O_NOFOLLOW, so nothing in its place is followed), flushed to the disk when `durable`, then renamed over `path`.
// `beforeRename`, when given, is called once the text is written, just before the rename. Returns 0, or the errno
// of the failure, after which `path` is as it was and the temporary is gone. Whatever exists at `path` must be a
// regular file or a link to one (the link is replaced, its target untouched): anything else is kNotRegular.
int writeWhole(const std::string& path, std::string_view text, bool durable,
               const std::function<void()>& beforeRename = {});

// Opens the file `path` for writing as it goes (a log), created when missing, appended to or emptied, without
// blocking on a pipe. Returns a descriptor, or minus the errno: kNotRegular for anything but a regular file (checked
// before it is opened, so a device is never truncated), ELOOP for a link when `followLinks` is false.
int openForWriting(const std::string& path, bool append, bool followLinks = true);

// Removes the temporaries writeWhole left beside `path` when the process died before its rename.
void removeLeftovers(const std::string& path);

// A short reason for a failure of readWhole or writeWhole ("it is not a regular file", "No space left on device").
std::string why(int err, std::size_t limit = 0);

}  // namespace eng::files
