// log.hpp: the game's log. One call writes one message verbatim (embedded newlines included).
#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style message. Goes to standard error and to every installed sink.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logMessage(const std::string& message);

// Our own tracing lines (touches, window changes): written only while debug lines are on
// (`--log-level debug`); the game's own lines above are always written.
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setDebugLogging(bool on);
bool debugLogging();

// A sink receives each message exactly as built (no prefix). Returns an id for removal.
using LogSink = std::function<void(const std::string&)>;
int addLogSink(LogSink sink);
void removeLogSink(int id);
// Standard error copy on or off (tests that capture lines may turn it off).
void setLogToStderr(bool on);

}  // namespace engine
