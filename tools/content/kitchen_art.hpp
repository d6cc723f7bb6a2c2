// kitchen_art.hpp: painters of the kitchen's objects, shared by their own pictures and the
// cloud icons that show them.
//
// Every painter draws in the picture's own pixels (origin top-left, y down) at the size that
// kitchen_layout.hpp gives for it; a caller may transform the context to draw it elsewhere.
#pragma once

#include <cairo.h>

namespace content::kitchen {

// Drinks (kitchen_drinks.cpp).
void paintCarton(cairo_t* cr, int juice);         // closed carton, spout at the top right
void paintCartonPouring(cairo_t* cr, int juice);  // the opened cap and spout drawn over it
void paintWaterBottle(cairo_t* cr, bool open);    // open: the cap is off, for pouring
void paintTeat(cairo_t* cr);                      // kTeat box
void paintFullBottle(cairo_t* cr);                // a bottle of milk with its teat
void paintEmptyBottleWithTeat(cairo_t* cr);       // as it waits in the pantry
void paintPowderCan(cairo_t* cr, bool open);      // kCanOnTable box
void paintScoop(cairo_t* cr, int state);          // 0 empty, 1 loaded, 2 pouring; kScoop box
void paintCupWithLid(cairo_t* cr);                // kCup box

// Baby food (kitchen_food.cpp).
void paintClosedJar(cairo_t* cr, int kind, int jar);  // kind 0 papirica jar, 1 papilla pot
void paintBabySpoon(cairo_t* cr);                     // kSpoon box, bowl at the left end

// Cupcakes (kitchen_cupcakes.cpp). Layers stack: base, glaze, decoration.
enum class CupcakeLayer { Base, Glaze, Decoration };
inline constexpr int kCupcakeBases = 4, kCupcakeDecorations = 11;  // glazes: kitchen_kit.hpp
inline constexpr int kEatingFrames = 4;
// Frame 0 is whole; 1-3 are bitten more and more.
void paintCupcakeLayer(cairo_t* cr, CupcakeLayer layer, int index, int frame);

}  // namespace content::kitchen
