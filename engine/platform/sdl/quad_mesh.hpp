// quad_mesh.hpp: cutting a drawn piece into triangles the software renderer draws safely.
#pragma once

#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/platform/sdl/quad_plan.hpp"

namespace engine {

// One corner of a triangle: where it lands on the target (pixels, origin top-left, y down)
// and which texel of the trimmed picture it shows (texel units, origin at the trimmed
// rectangle's top-left).
struct MeshVertex {
  Vec2 target;
  Vec2 texel;
};

struct MeshTriangle {
  MeshVertex corners[3];
};

// SDL's software renderer keeps the product of a texel coordinate and a triangle's doubled
// area (in half-pixel units) in a 32-bit integer: past that it reads far outside the picture.
// Every triangle of a mesh keeps (doubled area in pixels) x (largest texel coordinate of the
// picture) at or under this, a quarter of that limit.
inline constexpr double kMeshAreaTexelLimit = 268435456.0;  // 2^28
// No triangle reaches further than this many target pixels along either side of its cell,
// so that coordinates stay near the target whatever the scale.
inline constexpr double kMeshCellExtent = 256;

// The triangles that draw `piece` of a picture whose trimmed rectangle is `trimSize` texels,
// under `pictureToTarget`, wherever it can show inside `cull` (target pixels).
//
// Only the part of the piece whose image meets `cull` is cut, in cells no longer than
// kMeshCellExtent on the target and within kMeshAreaTexelLimit. Cell edges lie on whole
// texels, so the renderer's whole-texel corners map every pixel exactly. A cell within one
// texel gives all its corners that texel's centre: a magnified texel, an edge strip that
// repeats one texel, and the picture's last texel row and column, so that no cell reaching
// over several texels ends on the picture's far edge. Each cell is two triangles sharing its
// diagonal. Cells whose image misses `cull` are left out; a degenerate mapping gives nothing.
std::vector<MeshTriangle> meshPiece(const ClampPiece& piece, const Affine& pictureToTarget,
                                    const Rect& cull, Size trimSize);

}  // namespace engine
