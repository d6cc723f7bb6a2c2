// sheet_looks.hpp: avatar looks for the contact sheets, built from the layer pictures the way the
// game stacks them.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sheet_page.hpp"

namespace content::sheet {

// A pet as the game shows it: full-set layer file names, bottom first (body, diaper, clothes,
// neck piece, head, eyes, hair, mouth or pacifier, arms, ornament, crown, mask, frame, glass).
struct Look {
  std::string name;
  std::vector<std::string> layers;
};

// The looks the scenes fix (memory mascot, shop mannequin, bath, kitchen and sick-room demo
// pets), as their scenes build them.
std::vector<Look> sceneLooks();

// `count` looks drawn at random from the whole catalogue; the same on every run.
std::vector<Look> randomLooks(int count);

// The same look in the small set ("mini" before every layer name).
Look miniLook(const Look& look);

// Paints the layers from `dir` one over the other, fitted into w x h and enlarged by at most
// `maxScale`. Reports a fault when a layer is missing or its size differs from the first one's.
DrawNote drawLook(cairo_t* cr, const std::filesystem::path& dir,
                  const std::vector<std::string>& layers, double w, double h,
                  double maxScale = 1.0);

}  // namespace content::sheet
