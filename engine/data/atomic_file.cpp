// atomic_file.cpp: whole-file I/O on POSIX descriptors, with every result checked.
#include "engine/data/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/log.hpp"

namespace engine {
namespace {

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes a completed rename durable. Failing here does not undo the rename, which already
// replaced the file as a whole, so the result is not reported.
void syncFolder(const std::string& path) {
  int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool writeAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `bytes` to a fresh file at `tmpPath` and syncs it to disk. On failure nothing is left
// at `tmpPath` that this call created.
bool writeTemporary(const std::string& tmpPath, std::string_view bytes, mode_t mode, bool setMode) {
  // O_NOFOLLOW: a link planted at the temporary name must not redirect the write elsewhere.
  int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  if (ok && setMode) ok = ::fchmod(fd, mode) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok) ::unlink(tmpPath.c_str());
  return ok;
}

}  // namespace

ReadFileResult readWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? ReadFileResult::Missing : ReadFileResult::Failed;
  }
  struct stat info {};
  // Only regular files: a folder, a pipe or a device at the path is not a data file.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return ReadFileResult::Failed;
  }
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      bytes.clear();
      return ReadFileResult::Failed;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ReadFileResult::Ok;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::string tmpPath = path + ".tmp";
  // A replaced file keeps its permissions.
  struct stat info {};
  bool keepMode = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  mode_t mode = keepMode ? (info.st_mode & 07777) : 0644;
  if (!writeTemporary(tmpPath, bytes, mode, keepMode)) return false;
  if (::rename(tmpPath.c_str(), path.c_str()) != 0) {
    ::unlink(tmpPath.c_str());
    return false;
  }
  syncFolder(path);
  return true;
}

bool keepBadCopy(const std::string& path) {
  const std::string badPath = path + ".bad";
  struct stat info {};
  if (::lstat(badPath.c_str(), &info) == 0) return true;

  std::string bytes;
  if (readWholeFile(path, bytes) != ReadFileResult::Ok) {
    log("Could not read %s to keep a copy", path.c_str());
    return false;
  }
  const std::string tmpPath = badPath + ".tmp";
  if (!writeTemporary(tmpPath, bytes, 0644, false)) {
    log("Could not keep a copy of %s", path.c_str());
    return false;
  }
  // link() refuses to replace an existing name, so a copy kept earlier always wins.
  bool placed = ::link(tmpPath.c_str(), badPath.c_str()) == 0;
  int linkError = errno;
  if (!placed && linkError != EEXIST) {
    // Filesystems without hard links: fall back to a rename after a fresh check.
    if ((linkError == EPERM || linkError == EOPNOTSUPP || linkError == ENOSYS) &&
        ::lstat(badPath.c_str(), &info) != 0) {
      placed = ::rename(tmpPath.c_str(), badPath.c_str()) == 0;
    }
  }
  ::unlink(tmpPath.c_str());
  syncFolder(badPath);
  bool exists = ::lstat(badPath.c_str(), &info) == 0;
  if (placed) log("Unreadable file kept as %s", badPath.c_str());
  if (!exists) log("Could not keep a copy of %s", path.c_str());
  return exists;
}

}  // namespace engine
