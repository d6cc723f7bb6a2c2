// log.cpp: the game's log with pluggable sinks.
#include "engine/base/log.hpp"

#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Builds each message once, then passes that string to standard error and to the sinks in the
// order they were added. The switches, sink list and id counter share one static object, created
// on first use. Debug messages take the same path once their switch lets them through.
struct Sinks {
  std::vector<std::pair<int, LogSink>> list;
  int nextId = 1;
  bool toStderr = true;
  bool debug = false;
};

Sinks& sinks() {
  static Sinks s;
  return s;
}

}  // namespace

void logMessage(const std::string& message) {
  Sinks& s = sinks();
  if (s.toStderr) {
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
  }
  // Copy first: a sink may add or remove sinks.
  auto list = s.list;
  // A sink removed during this loop still gets the current message; one added waits for the next.
  for (auto& [id, sink] : list)
    sink(message);
}

namespace {

std::string formatted(const char* format, va_list args) {
  va_list copy;
  // Measuring uses up its argument list, so it runs on a copy and leaves args for the writing
  // pass.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (n > 0) {
    text.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatted(format, args);
  va_end(args);
  logMessage(text);
}

void logDebug(const char* format, ...) {
  if (!sinks().debug) return;
  va_list args;
  va_start(args, format);
  std::string text = formatted(format, args);
  va_end(args);
  logMessage(text);
}

void setDebugLogging(bool on) {
  sinks().debug = on;
}

bool debugLogging() {
  return sinks().debug;
}

int addLogSink(LogSink sink) {
  Sinks& s = sinks();
  // Ids are not reused, so removing with an old one cannot hit a newer sink.
  int id = s.nextId++;
  s.list.emplace_back(id, std::move(sink));
  return id;
}

void removeLogSink(int id) {
  auto& list = sinks().list;
  std::erase_if(list, [id](const auto& e) { return e.first == id; });
}

void setLogToStderr(bool on) {
  sinks().toStderr = on;
}

}  // namespace engine
