// line_source.cpp: script lines from a file or a descriptor.
#include "engine/host/line_source.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace engine {

// Never waits, so `block` has no effect; once the lines run out, each further call gives End
// again.
LineSource::Status LineList::next(std::string& line, bool) {
  if (at_ >= lines_.size()) return Status::End;
  line = lines_[at_++];
  return Status::Line;
}

// Appends to `lines` without clearing it. The end of the file also stops getline, so only bad()
// tells a read error from a normal finish.
bool LineList::readFile(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return !in.bad();
}

LineSource::Status DescriptorLines::next(std::string& line, bool block) {
  for (;;) {
    // Lines already buffered go out before polling: one read can bring several, and poll knows
    // nothing of bytes already taken from the descriptor.
    if (std::size_t nl = buffer_.find('\n'); nl != std::string::npos) {
      line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return Status::Line;
    }
    if (end_) {
      if (buffer_.empty()) return Status::End;
      line = std::move(buffer_);  // a last line without its newline
      buffer_.clear();
      return Status::Line;
    }
    pollfd p{fd_, POLLIN, 0};
    // A timeout of -1 waits for input, 0 only looks.
    int ready = ::poll(&p, 1, block ? -1 : 0);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) return Status::NotYet;
    char chunk[4096];
    ssize_t n = ready < 0 ? -1 : ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // End of input and a read error both finish the stream, but the loop goes round once more to
    // hand out what is still buffered.
    if (n <= 0) {
      end_ = true;
      continue;
    }
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace engine
