// quad_mapping.cpp: the picture-to-target mapping of a quad.
#include "engine/platform/sdl/quad_mapping.hpp"

namespace engine {

Affine pictureToTarget(const Affine& quadTransform, const Rect& source, bool flipX, bool flipY,
                       float viewHeight) {
  // Picture space to the quad's local space (y up, origin at the source's bottom-left).
  Affine local{flipX ? -1.0f : 1.0f,
               0,
               0,
               flipY ? 1.0f : -1.0f,
               flipX ? source.x + source.width : -source.x,
               flipY ? -source.y : source.y + source.height};
  Affine toTarget{1, 0, 0, -1, 0, viewHeight};
  return toTarget * quadTransform * local;
}

}  // namespace engine
