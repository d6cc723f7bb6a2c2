// kitchen_clouds.cpp: the wants cloud's frames and the icons it shows, each icon drawn at the
// cloud's size with its art in the cloud's bubble so that icon and cloud line up.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kitchen_art.hpp"
#include "kitchen_kit.hpp"
#include "kitchen_layout.hpp"

namespace content::kitchen {

namespace {

const Rgba kCloudWhite = hex(0xf7f3ff);
constexpr double kCloudCentreX = 185, kCloudCentreY = 110;

const std::vector<Circle>& cloudBody() {
  static const std::vector<Circle> body = {{120, 110, 58}, {178, 76, 66},  {246, 92, 58},
                                           {272, 140, 42}, {214, 152, 50}, {150, 152, 48},
                                           {96, 146, 40}};
  return body;
}

// The thought bubbles that lead from the cloud down to the pet (lower left).
const Circle kTrailNear{50, 214, 16};
const Circle kTrailFar{22, 243, 11};

std::vector<Circle> scaledBody(double scale) {
  std::vector<Circle> out;
  for (const Circle& c : cloudBody()) {
    out.push_back({kCloudCentreX + (c.x - kCloudCentreX) * scale,
                   kCloudCentreY + (c.y - kCloudCentreY) * scale, c.r * scale});
  }
  return out;
}

void paintCloudShape(cairo_t* cr, const std::vector<Circle>& circles) {
  blobs(cr, circles, kCloudWhite, kLine);
  if (circles.size() < 3) return;
  // A soft shine on the upper left puffs.
  const Circle& a = circles[0];
  const Circle& b = circles[1];
  gloss(cr, a.x - a.r * 0.2, a.y - a.r * 0.45, a.r * 0.4, a.r * 0.18, 0.8);
  gloss(cr, b.x - b.r * 0.25, b.y - b.r * 0.5, b.r * 0.4, b.r * 0.18, 0.8);
}

// Frame 0-2 the cloud builds up, 3-6 it is whole (the icon shows), 7 it is gone.
void paintCloudFrame(cairo_t* cr, int frame) {
  if (frame >= 7) return;
  std::vector<Circle> trail = {kTrailFar};
  if (frame >= 1) trail.push_back(kTrailNear);
  for (const Circle& c : trail)
    blobs(cr, {c}, kCloudWhite, kLine);
  if (frame == 2) paintCloudShape(cr, scaledBody(0.6));
  if (frame >= 3) paintCloudShape(cr, scaledBody(frame % 2 == 0 ? 1.025 : 1.0));
}

// Draws `paint` (a picture of `source` size) fitted into the bubble at `fill` of its size.
Painter inBubble(Size source, double fill, Painter paint) {
  return [source, fill, paint](cairo_t* cr) {
    double scale = kBubbleSize * fill / std::max(source.w, source.h);
    cairo_translate(cr, kBubbleX - source.w * scale / 2, kBubbleY - source.h * scale / 2);
    cairo_scale(cr, scale, scale);
    paint(cr);
  };
}

void addIcon(std::vector<Job>& jobs, const std::string& file, Size source, double fill,
             Painter paint) {
  addPicture(jobs, file, kCloud.w, kCloud.h, inBubble(source, fill, std::move(paint)));
}

}  // namespace

CONTENT_FAMILY(kitchen_clouds) {
  for (int f = 0; f < 8; ++f) {
    addPicture(jobs, "nubeFood" + std::to_string(f) + ".png", kCloud.w, kCloud.h,
               [f](cairo_t* cr) { paintCloudFrame(cr, f); });
  }
  for (int j = 0; j < kPapiricas; ++j) {
    addIcon(jobs, "nubePapirica" + std::to_string(j) + ".png", kJar, 0.92,
            [j](cairo_t* cr) { paintClosedJar(cr, 0, j); });
  }
  for (int j = 0; j < kPapillas; ++j) {
    addIcon(jobs, "nubePapilla" + std::to_string(j) + ".png", kJar, 0.92,
            [j](cairo_t* cr) { paintClosedJar(cr, 1, j); });
  }
  addIcon(jobs, "nubePepito.png", kBottle, 0.95, paintFullBottle);
  for (int j = 1; j < kJuices; ++j) {
    addIcon(jobs, "nubeJugo" + std::to_string(j) + ".png", kCarton, 0.95,
            [j](cairo_t* cr) { paintCarton(cr, j); });
  }
  // The two milk choices over the new bottle: a carton, or powder with its scoop.
  addIcon(jobs, "nubeMilkCaja.png", kCarton, 0.95, [](cairo_t* cr) { paintCarton(cr, 0); });
  // The scoop rests in the open can with its handle over the rim, inside the bubble.
  addIcon(jobs, "nubeMilkPolvo.png", kCanOnTable, 0.8, [](cairo_t* cr) {
    paintPowderCan(cr, true);
    cairo_translate(cr, 22, 22);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 0.5, 0.5);
    paintScoop(cr, 1);
  });
  // The cupcake's three layers stack in the cloud exactly as on the table.
  for (int i = 0; i < kCupcakeBases; ++i) {
    addIcon(jobs, "nubeCupcakeBase" + std::to_string(i) + ".png", kCupcake, 0.98,
            [i](cairo_t* cr) { paintCupcakeLayer(cr, CupcakeLayer::Base, i, 0); });
  }
  for (int i = 0; i < kCupcakeGlazes; ++i) {
    addIcon(jobs, "nubeCupcakeLustre" + std::to_string(i) + ".png", kCupcake, 0.98,
            [i](cairo_t* cr) {
              // A faint cup under the frosting: on its own, a swirl of chocolate frosting reads
              // as something else entirely.
              cairo_push_group(cr);
              paintCupcakeLayer(cr, CupcakeLayer::Base, 0, 0);
              cairo_pop_group_to_source(cr);
              cairo_paint_with_alpha(cr, 0.3);
              paintCupcakeLayer(cr, CupcakeLayer::Glaze, i, 0);
            });
  }
  for (int i = 0; i < kCupcakeDecorations; ++i) {
    addIcon(jobs, "nubeCupcakeDeco" + std::to_string(i) + ".png", kCupcake, 0.98,
            [i](cairo_t* cr) { paintCupcakeLayer(cr, CupcakeLayer::Decoration, i, 0); });
  }
}

}  // namespace content::kitchen
