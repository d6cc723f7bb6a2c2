// bath_kit.hpp: drawing helpers shared by the bathroom and sick-room pictures (foam, bubbles,
// drops, sparkles, medicine-style buttons).
#pragma once

#include <cairo.h>

#include <random>
#include <vector>

#include "kit.hpp"

namespace content::care {

// Maps offsets given y-up from an anchor (as the scene code places things) onto the canvas.
struct Anchor {
  double cx, cy;
  double x(double dx) const { return cx + dx; }
  double y(double dy) const { return cy - dy; }
};

// A soft elliptical ground shadow.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);

// One puff of a foam cloud: centre and radius.
struct Puff {
  double x, y, r;
};

// A fixed cloud of puffs filling an ellipse (cx, cy, rx, ry), largest first near the centre, so
// that drawing a longer prefix of the list gives a bigger cloud of the same shape family.
std::vector<Puff> foamPuffs(std::mt19937& rng, double cx, double cy, double rx, double ry,
                            int count, double minR, double maxR);

// Draws puffs as one outlined white cloud with soft blue shading and, for foam, a few bubble
// rings (`rings` false gives a plain cloud).
void drawFoam(cairo_t* cr, const std::vector<Puff>& puffs, std::size_t count, double lineWidth,
              std::mt19937& rng, Rgba tint = {0.92, 0.97, 1.0, 1}, bool rings = true);

// An iridescent soap bubble: faint body, rainbow rim, white glints. `lineWidth` 0 draws no
// outline (bubbles look lighter without one).
void soapBubble(cairo_t* cr, double cx, double cy, double r, double lineWidth);

// A teardrop path pointing up, `size` tall, centred on (cx, cy).
void teardrop(cairo_t* cr, double cx, double cy, double size, double angleDeg = 0);
// A glossy water drop.
void waterDrop(cairo_t* cr, double cx, double cy, double size, double lineWidth,
               double angleDeg = 0);

// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgba c = palette::white,
             double lineWidth = 0);

// A pressable rounded button filling a w x h picture. Pressed: darker, a few px lower, with a
// smaller shadow. Returns the vertical shift of the face so the icon can follow it.
double buttonFace(cairo_t* cr, int w, int h, Rgba colour, bool pressed);

}  // namespace content::care
