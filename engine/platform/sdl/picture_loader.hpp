// picture_loader.hpp: pictures decoded on worker threads while the game goes on.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/data/png_header.hpp"

namespace engine {

// Class representing the pixels of one picture on their way: decoded by a worker, or by the
// thread that needs them first. Every call may come from any thread.
class PendingPixels {
 public:
  PendingPixels(std::string path, PictureInfo info)
      : path_(std::move(path)), info_(std::move(info)) {}

  // Decodes the picture unless another thread already does or did. A worker (`onWorker`)
  // leaves a file that is not what its information says to the thread that takes it.
  void run(bool onWorker);
  // The pixels (the box of the picture information, a row after another): decoded here if no
  // worker has started on them, else once the worker is done. Empty when the file could not
  // be decoded as it said. Called once.
  std::vector<std::uint32_t> take();

 private:
  enum class State { Queued, Running, Done };
  std::mutex mutex_;
  std::condition_variable done_;
  State state_ = State::Queued;
  std::string path_;
  PictureInfo info_;
  std::vector<std::uint32_t> pixels_;
};

// Class representing the worker threads that decode pictures in the order they were asked
// for. They run at a lower priority than the game's own thread, so that they take the time
// its frames leave (a window waits for the next frame's time), and they skip pictures nobody
// holds any more. The destructor waits for the picture in hand and drops the rest.
class PictureLoader {
 public:
  // `workers` threads; 0: one for each processor the game may run on, less one for the game
  // (at least one, at most four).
  explicit PictureLoader(int workers = 0);
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  void enqueue(const std::shared_ptr<PendingPixels>& pixels);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<PendingPixels>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
