// line_source.hpp: where script lines come from: a file read at start, or a pipe as lines arrive.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Class representing a stream of script lines.
class LineSource {
 public:
  enum class Status { Line, NotYet, End };
  virtual ~LineSource() = default;
  // The next line (without its newline). With `block` false, NotYet when no whole line has
  // arrived yet; with `block` true it waits for one.
  virtual Status next(std::string& line, bool block) = 0;
};

// Class representing lines known in advance (a script file).
class LineList final : public LineSource {
 public:
  explicit LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  Status next(std::string& line, bool block) override;
  const std::vector<std::string>& lines() const { return lines_; }

  // Reads a whole file; false when it cannot be read.
  static bool readFile(const std::string& path, std::vector<std::string>& lines);

 private:
  std::vector<std::string> lines_;
  std::size_t at_ = 0;
};

// Class representing lines read from a file descriptor (standard input) as they arrive.
class DescriptorLines final : public LineSource {
 public:
  explicit DescriptorLines(int fd) : fd_(fd) {}
  Status next(std::string& line, bool block) override;

 private:
  int fd_;
  std::string buffer_;
  bool end_ = false;
};

}  // namespace engine
