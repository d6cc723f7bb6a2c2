// url_opener.hpp: opening a web link in the desktop's browser.
#pragma once

#include <optional>
#include <string>

namespace engine {

// Asks the desktop to open `url` with xdg-open, started directly with an argument list (never
// through a shell) and without waiting for it. Only http:// and https:// URLs without spaces or
// control characters are accepted. In log-only mode (offscreen runs) the URL is only logged.
// Returns false when the URL is refused or the opener could not be started.
bool openUrl(const std::string& url);

// Why a link could not be opened: what happened, for whoever tells the person at the screen in
// their language, and the reason in words, for the log.
struct UrlFailure {
  enum class Kind {
    NoOpener,       // no opener program is installed
    CouldNotStart,  // the opener is there but could not be started
    NoBrowser,      // the opener ended with an error: no browser or handler for the link
    Stopped,        // the opener was stopped before it handed the link on
  };
  Kind kind = Kind::NoOpener;
  std::string why;
};

// Why the last link could not be opened, once (then nothing until the next failure): the
// opener was missing or could not start, or it ended with an error (no browser, no handler),
// which is found out later, when it ends. Safe to call from the main loop at any time.
std::optional<UrlFailure> takeUrlFailure();

// The line for the person at the screen, in English, with the reason as logged.
inline std::string englishNotice(const UrlFailure& failure) {
  return "The link could not be opened: " + failure.why;
}

// Whether openUrl only logs (true) or really starts the opener (false, the default).
void setUrlOpenerLogOnly(bool logOnly);

}  // namespace engine
