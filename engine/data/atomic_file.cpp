// atomic_file.cpp: whole-file I/O on POSIX descriptors, with every result checked.
#include "engine/data/atomic_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include "engine/base/log.hpp"

namespace engine {
namespace {

constexpr int kMaxBadCopies = 99;
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kRandomLength = 6;

std::function<void(const std::string&)>& writeObserver() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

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

void logFailure(const std::string& path, const char* step, int error) {
  log("Could not write %s: %s (%s)", path.c_str(), std::strerror(error), step);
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
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Letters for the random part of temporary names, from a generator of the file layer's own
// (the game's generator must not be touched: its draws follow a fixed order).
std::string randomPart() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), static_cast<unsigned>(::getpid()),
                       static_cast<unsigned>(std::time(nullptr))};
    return std::mt19937_64(seed);
  }();
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  for (std::size_t i = 0; i < kRandomLength; ++i)
    out += kLetters[generator() % (sizeof kLetters - 1)];
  return out;
}

// Writes `bytes` to a fresh temporary file beside `target` and syncs it to disk. Returns its
// path, or "" (with the reason logged against `target`) when that failed; nothing this call
// created is left behind then.
std::string writeTemporary(const std::string& target, std::string_view bytes, mode_t mode,
                           bool setMode) {
  std::string tmpPath;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmpPath =
        target + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + randomPart();
    // O_EXCL with O_NOFOLLOW: a name that exists in any form, a link included, is never used.
    fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    logFailure(target, "making the temporary file", errno);
    return "";
  }
  const char* failedStep = nullptr;
  int error = 0;
  auto check = [&](bool ok, const char* step) {
    if (!ok && !failedStep) {
      failedStep = step;
      error = errno;
    }
    return ok;
  };
  if (check(writeAll(fd, bytes), "writing the temporary file") && setMode)
    check(::fchmod(fd, mode) == 0, "setting its permissions");
  if (!failedStep) check(::fsync(fd) == 0, "flushing it to disk");
  check(::close(fd) == 0, "closing it");
  if (failedStep) {
    logFailure(target, failedStep, error);
    ::unlink(tmpPath.c_str());
    return "";
  }
  return tmpPath;
}

bool pidRunning(long pid) {
  if (pid <= 0 || pid == static_cast<long>(::getpid())) return pid > 0;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process id in a temporary name "<base>.tmp-<pid>-<random>" of one of `fileNames` or of
// their bad copies; -1 for any other name.
long temporaryOwner(const std::string& name, const std::vector<std::string>& fileNames) {
  std::size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos) return -1;
  const std::string base = name.substr(0, mark);
  bool ours = false;
  for (const std::string& file : fileNames) {
    if (base == file || base.rfind(file + ".bad", 0) == 0) ours = true;
  }
  if (!ours) return -1;
  const std::string rest = name.substr(mark + kTemporaryMark.size());
  std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string::npos || rest.size() - dash - 1 != kRandomLength) return -1;
  long pid = 0;
  for (std::size_t i = 0; i < dash; ++i) {
    if (rest[i] < '0' || rest[i] > '9' || pid > 100000000) return -1;
    pid = pid * 10 + (rest[i] - '0');
  }
  return pid;
}

std::string badName(const std::string& path, int number) {
  return number == 1 ? path + ".bad" : path + ".bad." + std::to_string(number);
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Renames a non-file (or a file too large to copy) at `path` to the first free bad name.
BadCopy moveAside(const std::string& path) {
  for (int n = 1; n <= kMaxBadCopies; ++n) {
    const std::string aside = badName(path, n);
    if (exists(aside)) continue;
    // A bad name taken in between is not replaced: renameat2's RENAME_NOREPLACE is not
    // everywhere, so the check above and this rename leave only a tiny window.
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      log("Could not move %s aside: %s", path.c_str(), std::strerror(errno));
      return {};
    }
    syncFolder(aside);
    log("Unreadable entry moved aside as %s", aside.c_str());
    return {BadCopy::Outcome::MovedAside, aside};
  }
  log("Could not keep %s: %d damaged copies are kept already", path.c_str(), kMaxBadCopies);
  return {};
}

}  // namespace

ReadFileResult readWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  // O_NONBLOCK: opening a pipe for reading must not wait for a writer. It changes nothing for
  // regular files, the only ones read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? ReadFileResult::Missing : ReadFileResult::Failed;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return ReadFileResult::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return ReadFileResult::NotAFile;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    ::close(fd);
    return ReadFileResult::TooLarge;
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
    if (bytes.size() > maxBytes) {  // it grew while being read
      ::close(fd);
      bytes.clear();
      return ReadFileResult::TooLarge;
    }
  }
  ::close(fd);
  return ReadFileResult::Ok;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  // A replaced file keeps its permissions.
  struct stat info {};
  bool keepMode = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
  mode_t mode = keepMode ? (info.st_mode & 07777) : 0644;
  const std::string tmpPath = writeTemporary(path, bytes, mode, keepMode);
  if (tmpPath.empty()) return false;
  if (::rename(tmpPath.c_str(), path.c_str()) != 0) {
    logFailure(path, "renaming the temporary file over it", errno);
    ::unlink(tmpPath.c_str());
    return false;
  }
  syncFolder(path);
  if (const auto& observer = writeObserver()) observer(path);
  return true;
}

void setWriteObserver(std::function<void(const std::string& path)> observer) {
  writeObserver() = std::move(observer);
}

int removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& fileNames) {
  std::vector<std::string> stale;
  for (const std::string& file : fileNames) {
    for (const std::string& legacy : {file + ".tmp", file + ".bad.tmp"}) {
      struct stat info {};
      if (::lstat((folder + "/" + legacy).c_str(), &info) != 0) continue;
      if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) {
        stale.push_back(legacy);
      } else {
        log("Left in place, not a file of ours: %s/%s", folder.c_str(), legacy.c_str());
      }
    }
  }
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      long owner = temporaryOwner(name, fileNames);
      if (owner > 0 && !pidRunning(owner)) stale.push_back(name);
    }
    ::closedir(dir);
  }
  int removed = 0;
  for (const std::string& name : stale) {
    const std::string path = folder + "/" + name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) {
      log("Removed a temporary file left by an interrupted write: %s", path.c_str());
      ++removed;
    }
  }
  return removed;
}

BadCopy keepBadCopy(const std::string& path) {
  std::string bytes;
  switch (readWholeFile(path, bytes)) {
    case ReadFileResult::Ok:
      break;
    case ReadFileResult::NotAFile:
    case ReadFileResult::TooLarge:
      return moveAside(path);
    case ReadFileResult::Missing:
    case ReadFileResult::Failed:
      log("Could not read %s to keep a copy", path.c_str());
      return {};
  }
  for (int n = 1; n <= kMaxBadCopies; ++n) {
    const std::string badPath = badName(path, n);
    std::string kept;
    ReadFileResult earlier = readWholeFile(badPath, kept);
    if (earlier == ReadFileResult::Ok && kept == bytes) {
      log("Unreadable file already kept as %s", badPath.c_str());
      return {BadCopy::Outcome::AlreadyKept, badPath};
    }
    if (earlier != ReadFileResult::Missing || exists(badPath)) continue;

    const std::string tmpPath = writeTemporary(badPath, bytes, 0644, false);
    if (tmpPath.empty()) break;
    // link() refuses to replace an existing name, so a copy kept earlier always wins.
    bool placed = ::link(tmpPath.c_str(), badPath.c_str()) == 0;
    int linkError = errno;
    if (!placed && (linkError == EPERM || linkError == EOPNOTSUPP || linkError == ENOSYS) &&
        !exists(badPath)) {
      // Filesystems without hard links: a rename after a fresh check.
      placed = ::rename(tmpPath.c_str(), badPath.c_str()) == 0;
    }
    ::unlink(tmpPath.c_str());
    if (!placed && linkError == EEXIST) continue;  // taken in between: the next name
    if (!placed) break;
    syncFolder(badPath);
    log("Unreadable file kept as %s", badPath.c_str());
    return {BadCopy::Outcome::Copied, badPath};
  }
  log("Could not keep a copy of %s", path.c_str());
  return {};
}

}  // namespace engine
