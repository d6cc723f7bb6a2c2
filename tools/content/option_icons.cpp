// option_icons.cpp: the option buttons' icons, each rendered from the avatar piece it chooses.
//
// The lists centre an icon on its hexagon button's lower-left corner, so every icon canvas is twice
// the hexagon's size with the art centred in its upper-right quadrant, over the hexagon.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "avatar_art.hpp"
#include "option_layout.hpp"
#include "registry.hpp"

namespace content::option {

namespace {

using avatar::Box;
using avatar::Draw;

struct Icon {
  std::string file;
  std::vector<Draw> layers;
  Box focus;
};

// Renders pet-space layers into the art square of the icon canvas: at the scale that makes `focus`
// fill the square (so that icons of one kind share a scale), smaller if the ink would not fit, and
// centred on the ink itself.
void renderIcon(const std::filesystem::path& path, const std::vector<Draw>& layers, Box focus) {
  cairo_surface_t* art = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rec = cairo_create(art);
  for (const Draw& d : layers)
    d(rec);
  cairo_destroy(rec);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(art, &x, &y, &w, &h);
  const double k = std::min({kIconArt / (focus.x1 - focus.x0), kIconArt / (focus.y1 - focus.y0),
                             kIconArt / std::max(w, 1.0), kIconArt / std::max(h, 1.0)});
  Canvas canvas(kIconCanvas, kIconCanvas);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, kIconCentreX, kIconCentreY);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -(x + w / 2), -(y + h / 2));
  cairo_set_source_surface(cr, art, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(art);
  canvas.save(path);
}

std::string num(const char* prefix, int a) {
  return prefix + std::to_string(a) + ".png";
}
std::string num(const char* prefix, int a, int b) {
  return prefix + std::to_string(a) + "_" + std::to_string(b) + ".png";
}

// A whole pet: body buttons show it beaming, pose buttons with a quiet smile so the arms stand out.
Draw pet(int body, int pose, int mouth = 0) {
  return [body, pose, mouth](cairo_t* cr) {
    avatar::drawBody(cr, body);
    avatar::drawHead(cr, body);
    avatar::drawEyes(cr, 2, 0);
    avatar::drawMouth(cr, mouth);
    avatar::drawArms(cr, body, pose);
  };
}

Draw mannequin() {
  return [](cairo_t* cr) { avatar::drawMannequinHead(cr); };
}

void startOver(cairo_t* cr) {
  // A round "do it again" arrow, in pet space around the canvas centre.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 190, -2.6, 1.9);
  stroke(cr, 70 + 2 * 18);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 190, -2.6, 1.9);
  stroke(cr, 70, palette::green);
  const double a = -2.6;
  const double x = 190 * std::cos(a), y = 190 * std::sin(a);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 110, y + 20);
  cairo_line_to(cr, x + 40, y - 110);
  cairo_line_to(cr, x + 70, y + 90);
  cairo_close_path(cr);
  setColor(cr, palette::green);
  cairo_fill_preserve(cr);
  stroke(cr, 18);
  gloss(cr, -60, -150, 80, 26, 0.5);
}

std::vector<Icon> icons() {
  using namespace avatar;
  std::vector<Icon> out;
  // Icons of single layers share the layer's own focus.
  for (const Layer& layer : fullSetLayers()) {
    const std::string& f = layer.file;
    auto starts = [&](const char* p) { return f.rfind(p, 0) == 0; };
    if (starts("Body") || starts("Head") || starts("Arms")) continue;
    if (f == "Shirt0.png") continue;  // the free shirt's button always shows a colour
    std::vector<Draw> layers;
    if (starts("HairStyle") || starts("Wig")) layers.push_back(mannequin());
    layers.push_back(layer.draw);
    out.push_back({"btn" + f, std::move(layers), layer.focus});
  }
  for (int b = 0; b < kBodies; ++b) {
    out.push_back({num("btnBody", b), {pet(b, 4, 9)}, kWholePet});
    for (int p = 0; p < kArmPoses; ++p)
      out.push_back({num("btnArms", b, p), {pet(b, p)}, kWholePet});
  }
  auto layerIcon = [&](std::string file, Draw draw, Box focus, bool onHead = false) {
    std::vector<Draw> layers;
    if (onHead) layers.push_back(mannequin());
    layers.push_back(std::move(draw));
    out.push_back({std::move(file), std::move(layers), focus});
  };
  const Box diaper{-200, 235, 190, 378}, dress{-250, 130, 235, 378}, shirt{-205, 130, 190, 322};
  const Box collar{-165, 135, 150, 250}, bib{-135, 140, 120, 322}, crown{-145, -395, 130, -190};
  const Box ornament{40, -285, 220, -105}, mask{-210, -85, 192, 128}, lens{-240, -40, 225, 112};
  const Box wig{-300, -390, 290, 345}, pacifier{-100, 50, 85, 205};
  // The create scene's top bar: 0 body ... 10 start over; the "_" pictures are alternative kinds.
  layerIcon("btnOption0.png", pet(13, 12), kWholePet);
  layerIcon("btnOption1.png", pet(0, 12), {-290, -262, 290, 318});
  layerIcon(
      "btnOption2.png", [](cairo_t* cr) { drawEyes(cr, 2, 1); }, kEyesBox);
  layerIcon(
      "btnOption3.png", [](cairo_t* cr) { drawMouth(cr, 9); }, kMouthBox);
  layerIcon(
      "btnOption3_.png", [](cairo_t* cr) { drawPacifier(cr, 0, 0); }, pacifier);
  layerIcon(
      "btnOption4.png", [](cairo_t* cr) { drawWig(cr, 0, 1); }, wig, true);
  layerIcon(
      "btnOption4_.png", [](cairo_t* cr) { drawHair(cr, 1, 0); }, kHairBox, true);
  layerIcon(
      "btnOption5.png", [](cairo_t* cr) { drawDiaper(cr, 0, -1); }, diaper);
  // Clothes: a dress worn on a body, so that it reads as clothing (on its own the skirt of a
  // dress looks like a hat).
  out.push_back({"btnOption6.png",
                 {[](cairo_t* cr) {
                   drawBody(cr, 4);
                   drawDress(cr, 0);
                   drawArms(cr, 4, 4);
                 }},
                 {-290, -40, 290, 390}});
  layerIcon(
      "btnOption6_.png", [](cairo_t* cr) { drawShirt(cr, 0, 1); }, shirt);
  layerIcon(
      "btnOption7.png", [](cairo_t* cr) { drawCollar(cr, 0); }, collar);
  layerIcon(
      "btnOption7_.png", [](cairo_t* cr) { drawBib(cr, 0); }, bib);
  layerIcon(
      "btnOption8.png", [](cairo_t* cr) { drawCrown(cr, 0); }, crown);
  layerIcon(
      "btnOption8_.png", [](cairo_t* cr) { drawOrnament(cr, 0); }, ornament);
  layerIcon(
      "btnOption9.png", [](cairo_t* cr) { drawMask(cr, 0); }, mask);
  layerIcon(
      "btnOption9_.png", [](cairo_t* cr) { drawLensFrame(cr, 0, 0); }, lens);
  layerIcon("btnOption10.png", startOver, {-300, -300, 300, 300});
  // The shop's tabs: dresses, shirts, glasses, wigs.
  layerIcon(
      "btnShopOption0.png", [](cairo_t* cr) { drawDress(cr, 3); }, dress);
  layerIcon(
      "btnShopOption1.png", [](cairo_t* cr) { drawShirt(cr, 1, -1); }, shirt);
  layerIcon(
      "btnShopOption2.png",
      [](cairo_t* cr) {
        drawLensFrame(cr, 1, 1);
        drawLensGlass(cr, 1, 0);
      },
      lens);
  layerIcon(
      "btnShopOption3.png", [](cairo_t* cr) { drawShopWig(cr, 0); }, wig, true);
  return out;
}

}  // namespace

}  // namespace content::option

CONTENT_FAMILY(option_icons) {
  for (auto& icon : content::option::icons()) {
    jobs.push_back({icon.file, [layers = std::move(icon.layers),
                                focus = icon.focus](const std::filesystem::path& p) {
                      content::option::renderIcon(p, layers, focus);
                    }});
  }
}
