// picture_loader.cpp: the decoding workers and the hand-over of their pixels.
#include "engine/platform/sdl/picture_loader.hpp"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include "engine/platform/sdl/picture_decoder.hpp"

namespace engine {
namespace {

int processorsForUs() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

}  // namespace

void PendingPixels::run(bool onWorker) {
  {
    std::lock_guard lock(mutex_);
    if (state_ != State::Queued) return;
    state_ = State::Running;
  }
  std::vector<std::uint32_t> pixels;
  if (auto decoded = decodeGeneratedPicture(path_, info_)) {
    pixels = std::move(*decoded);
  } else if (onWorker) {
    // Not the file its information promised: read whole by SDL_image, on the game's thread
    // (SDL keeps the error text of a thread it did not start past that thread's end).
    {
      std::lock_guard lock(mutex_);
      state_ = State::Queued;
    }
    done_.notify_all();
    return;
  } else if (auto any = decodeAnyPicture(path_)) {
    // Its own pixels, if they still fit the box.
    if (any->trim ==
        PixelRect{info_.cropped ? 0 : info_.x, info_.cropped ? 0 : info_.y, info_.w, info_.h})
      pixels = std::move(any->pixels);
  }
  std::lock_guard lock(mutex_);
  pixels_ = std::move(pixels);
  state_ = State::Done;
  done_.notify_all();
}

std::vector<std::uint32_t> PendingPixels::take() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (state_ == State::Done) return std::move(pixels_);
    if (state_ == State::Queued) {
      lock.unlock();
      run(false);
      lock.lock();
    } else {
      done_.wait(lock);  // a worker has it: done, or handed back
    }
  }
}

PictureLoader::PictureLoader(int workers) {
  if (workers <= 0) workers = std::clamp(processorsForUs() - 1, 1, 4);
  for (int i = 0; i < workers; ++i)
    threads_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_)
    t.join();
}

void PictureLoader::enqueue(const std::shared_ptr<PendingPixels>& pixels) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(pixels);
  }
  wake_.notify_one();
}

void PictureLoader::work() {
  // Behind the game's thread: it draws the frames, the workers fill the time between them.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
  for (;;) {
    std::shared_ptr<PendingPixels> next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      next = queue_.front().lock();
      queue_.pop_front();
    }
    if (next) next->run(true);
  }
}

}  // namespace engine
