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
  // Pictures are taken first from the sub-folder `folder` of the resources, where they are
  // made at `density` texels per picture pixel (large screens draw them one texel a pixel);
  // a picture missing there comes from the resources themselves. An empty folder (the start)
  // takes every picture from the resources. Changing it empties the cache.
  void setPictureSet(const std::string& folder, float density);
  // The picture's size, 0 x 0 when it is missing. Measuring pictures are read only this way.
  Size sizeOf(const std::string& name);
  // Drops every cached picture that nothing live uses (sprites, buttons, frames held by the
  // animation cache, emitters hold their textures with shared pointers).
  void removeUnusedTextures();
  // Empties the cache and goes back to the resources' own pictures (at exit, between tests).
  void removeAllTextures();
  std::size_t count() const { return textures_.size(); }
  // Cached pictures that something live still uses.
  std::size_t countInUse() const;
  bool isCached(const std::string& name) const { return textures_.count(name) != 0; }

 private:
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::string setFolder_;
  float setDensity_ = 1;
  std::set<std::string> reportedMissing_;
};

}  // namespace engine
