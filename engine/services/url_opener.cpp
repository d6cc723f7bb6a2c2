// url_opener.cpp: URL checks and a shell-free start of the desktop's opener.
#include "engine/services/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/log.hpp"

extern char** environ;

namespace engine {
namespace {

bool logOnly = false;

// The opener's failures, written by the thread that waits for it, read by the main loop.
std::mutex failureLock;
std::optional<UrlFailure> failure;

void reportFailure(UrlFailure::Kind kind, std::string why) {
  std::lock_guard<std::mutex> hold(failureLock);
  failure = UrlFailure{kind, std::move(why)};
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
  std::size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool acceptable(const std::string& url) {
  std::size_t schemeLength = startsWithNoCase(url, "https://")  ? 8
                             : startsWithNoCase(url, "http://") ? 7
                                                                : 0;
  if (schemeLength == 0 || url.size() == schemeLength) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

std::optional<UrlFailure> takeUrlFailure() {
  std::lock_guard<std::mutex> hold(failureLock);
  std::optional<UrlFailure> taken = std::move(failure);
  failure.reset();
  return taken;
}

void setUrlOpenerLogOnly(bool on) {
  logOnly = on;
}

bool openUrl(const std::string& url) {
  if (!acceptable(url)) {
    log("URL refused: %s", url.c_str());
    return false;
  }
  if (logOnly) {
    log("Open URL: %s", url.c_str());
    return true;
  }
  std::string program = "xdg-open";
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    log("Could not start %s: %s", program.c_str(), std::strerror(error));
    if (error == ENOENT)
      reportFailure(UrlFailure::Kind::NoOpener,
                    "no web browser opener (" + program + ") is installed");
    else
      reportFailure(UrlFailure::Kind::CouldNotStart,
                    program + " could not start: " + std::strerror(error));
    return false;
  }
  log("Open URL: %s", url.c_str());
  // The game does not wait for the browser; a helper thread reaps the opener when it ends so
  // that no finished child lingers, and notes an opener that gave up (no browser to hand to).
  std::thread([pid, program] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
      reportFailure(UrlFailure::Kind::NoBrowser, program +
                                                     " found no browser for the link (status " +
                                                     std::to_string(WEXITSTATUS(status)) + ")");
    else if (WIFSIGNALED(status))
      reportFailure(UrlFailure::Kind::Stopped, program + " was stopped before it opened the link");
  }).detach();
  return true;
}

}  // namespace engine
