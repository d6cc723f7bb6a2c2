// texture_cache.hpp: pictures by file name, loaded once and shared.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/geometry.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// Class representing the run's picture cache. Names are bare resource file names.
class TextureCache {
 public:
  static TextureCache& getInstance();

  // The picture, loaded on first use; null when it is missing (logged once per name).
  std::shared_ptr<Texture> addImage(const std::string& name);
  // The picture's size, 0 x 0 when it is missing. Measuring pictures are read only this way.
  Size sizeOf(const std::string& name);
  // Drops every cached picture that nothing live uses (sprites, buttons, frames held by the
  // animation cache, emitters hold their textures with shared pointers).
  void removeUnusedTextures();
  void removeAllTextures();
  std::size_t count() const { return textures_.size(); }
  // Cached pictures that something live still uses.
  std::size_t countInUse() const;
  bool isCached(const std::string& name) const { return textures_.count(name) != 0; }

 private:
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::set<std::string> reportedMissing_;
};

}  // namespace engine
