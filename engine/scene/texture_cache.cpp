// texture_cache.cpp: pictures by name through the platform's graphics backend.
#include "engine/scene/texture_cache.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/base/log.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/scene/director.hpp"

namespace engine {

// Loads pictures by name and keeps one shared texture for each. Every request goes through
// addImage, even a size query, so measuring a picture also loads and caches it. The set folder and
// density decide which file a name stands for, so the cached textures are valid only for the
// current pair.
TextureCache& TextureCache::getInstance() {
  static TextureCache instance;
  return instance;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  Graphics* graphics = Director::getInstance().graphics();
  const FilePaths& paths = FilePaths::shared();
  std::string path = paths.resourcePath(name);
  std::shared_ptr<Texture> texture;
  if (graphics && !path.empty() && !setFolder_.empty()) {
    const std::string dense = paths.resourceDir() + "/" + setFolder_ + "/" + name;
    // With an error code the file check answers false on failure instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(dense, ec))
      texture = graphics->loadTextureWithDensity(dense, setDensity_);
  }
  // Also the fallback when the dense file exists but fails to load.
  if (!texture && graphics && !path.empty()) texture = graphics->loadTexture(path);
  if (!texture) {
    // Only the log line is remembered; a missing name is not cached, so the next call tries to
    // load it again.
    if (reportedMissing_.insert(name).second) log("Falta la imagen: %s", name.c_str());
    return nullptr;
  }
  textures_[name] = texture;
  return texture;
}

Size TextureCache::sizeOf(const std::string& name) {
  std::shared_ptr<Texture> t = addImage(name);
  return t ? t->size() : Size{};
}

void TextureCache::setPictureSet(const std::string& folder, float density) {
  if (folder == setFolder_ && density == setDensity_) return;
  setFolder_ = folder;
  setDensity_ = folder.empty() ? 1 : density;
  // Textures still held elsewhere live on; only later requests load from the new set.
  textures_.clear();
}

void TextureCache::removeUnusedTextures() {
  // A count of 1 is the map's own reference.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::size_t TextureCache::countInUse() const {
  return static_cast<std::size_t>(std::count_if(
      textures_.begin(), textures_.end(), [](const auto& e) { return e.second.use_count() > 1; }));
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  setFolder_.clear();
  setDensity_ = 1;
  reportedMissing_.clear();
}

}  // namespace engine
