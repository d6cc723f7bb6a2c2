// quad_plan.hpp: how one textured quad becomes SDL draw calls (pure geometry, no SDL).
#pragma once

#include <vector>

#include "engine/base/geometry.hpp"

namespace engine {

// A rectangle of whole pixels (texels), origin top-left.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Picture space: pixels of the whole picture, origin at its top-left, y down. A draw maps it
// to the target with one affine transform (target pixels, origin top-left, y down).
//
// The mapping from picture space to the target for a quad whose transform maps its local
// rectangle (0, 0)-(source size), y up, to view pixels (origin bottom-left) on a target
// `viewHeight` pixels high, with the picture flipped inside the quad as asked.
Affine pictureToTarget(const Affine& quadTransform, const Rect& source, bool flipX, bool flipY,
                       float viewHeight);

// The cheapest exact way to draw under a mapping.
enum class QuadPath {
  Nothing,   // degenerate: nothing to see
  Copy,      // axis-aligned, not mirrored: a plain (possibly stretched) copy
  CopyEx,    // a rotation of an axis-aligned, possibly mirrored, stretch: copy with angle
  Geometry,  // anything else (a shear from non-uniform scale above a rotation): two triangles
};

struct QuadMethod {
  QuadPath path = QuadPath::Nothing;
  // CopyEx: the picture is stretched by (scaleX, scaleY), mirrored vertically when flipV, and
  // then turned by `angle` degrees clockwise on the target about the stretched piece's centre.
  double angle = 0;
  double scaleX = 1, scaleY = 1;
  bool flipV = false;
};

QuadMethod chooseQuadMethod(const Affine& pictureToTarget);

// One part of a source rectangle: `region` of picture space is drawn from the `texels` of the
// trimmed picture (coordinates relative to the trimmed rectangle). Where the source reaches
// beyond the picture, the edge row, column or corner pixel is stretched over the region
// (`stretchX` / `stretchY` say along which axis the texels are one pixel repeated).
struct ClampPiece {
  Rect region;
  PixelRect texels;
  bool stretchX = false;
  bool stretchY = false;
};

// Splits `source` (picture space, may reach outside the picture) over a picture of `picture`
// size whose pixels outside `trim` are fully transparent: the part inside the trimmed rectangle,
// plus the stretched edge strips and corners beyond the picture where the trimmed rectangle
// touches that edge. Transparent parts produce no piece. Edges of the part inside the picture
// are rounded to whole pixels.
std::vector<ClampPiece> splitEdgeClamp(const Rect& source, Size picture, const PixelRect& trim);

// The block of whole texels of `piece` whose image under `pictureToTarget`, an upright
// stretch (no turn, no mirror: a plain copy's mapping), lies inside `clip` (target pixels),
// with that image rounded to whole pixels as a plain copy rounds it. What else of the piece
// shows inside `clip` is thinner than one texel on each side of the block. Along an axis
// where the piece repeats one texel (an edge strip), the block reaches as far as the piece
// and `clip` allow. Empty when no whole texel fits inside.
struct InsideBlock {
  PixelRect texels;  // relative to the trimmed rectangle, as ClampPiece::texels
  PixelRect target;
};
InsideBlock wholeTexelsInside(const ClampPiece& piece, const Affine& pictureToTarget,
                              const PixelRect& clip);

}  // namespace engine
