// report_cases.cpp: the routes into the scenes and their busiest moments. Coordinates are
// written for a 1368 x 912 window and scaled to the one measured.
#include "report_cases.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace report {
namespace {

// Class representing script lines being written, with 1368 x 912 coordinates scaled to the
// driver's window.
class Script {
 public:
  explicit Script(const Driver& d) : f_(d.scale()) {}
  Script& wait(double seconds) { return line("wait " + number(seconds)); }
  Script& tapPicture(const std::string& picture) { return line("tap-picture " + picture); }
  Script& tap(double x, double y) { return line("tap " + number(x * f_) + " " + number(y * f_)); }
  Script& tapAt(const Driver::Spot& s) { return line("tap " + number(s.x) + " " + number(s.y)); }
  Script& drag(double x1, double y1, double x2, double y2, double seconds) {
    return line("drag " + number(x1 * f_) + " " + number(y1 * f_) + " " + number(x2 * f_) + " " +
                number(y2 * f_) + " " + number(seconds));
  }
  // From a spot (window pixels) by an offset in 1368 x 912 pixels.
  Script& dragFrom(const Driver::Spot& s, double dx, double dy, double seconds) {
    return line("drag " + number(s.x) + " " + number(s.y) + " " + number(s.x + dx * f_) + " " +
                number(s.y + dy * f_) + " " + number(seconds));
  }
  operator std::string() const { return text_.str(); }

 private:
  static std::string number(double v) {
    std::ostringstream out;
    out << std::round(v * 1000) / 1000;
    return out.str();
  }
  Script& line(const std::string& l) {
    text_ << l << '\n';
    return *this;
  }
  double f_;
  std::ostringstream text_;
};

Driver::Spot need(Driver& d, const std::string& picture) {
  auto spot = d.find(picture);
  if (!spot) throw std::runtime_error("nothing shows " + picture);
  return *spot;
}

void toHub(Driver& d) {
  d.play(Script(d).wait(0.5).tapPicture("btnPlay1.png").wait(1));
}

void toRoster(Driver& d) {
  toHub(d);
  d.play(Script(d).tapPicture("stage1.png").wait(1.5));
}

// The hub's second stage opens the bathroom for the pet of the day.
void toBathroom(Driver& d) {
  toHub(d);
  d.play(Script(d).tapPicture("stage2.png").wait(2));
}

// The create scene of the first card, with the hair's three option panels open.
void toCreateWithPanels(Driver& d) {
  toRoster(d);
  d.play(Script(d).tap(202, 410).wait(1.5));
  d.play(Script(d).tap(840, 75).wait(0.4).tap(75, 381).wait(0.4).tap(225, 228).wait(0.6));
}

void toMemoryHard(Driver& d) {
  toHub(d);
  d.play(Script(d)
             .drag(1200, 600, 100, 600, 0.5)
             .wait(1)
             .tapPicture("stageMemoryGame.png")
             .wait(1)
             .tapPicture("btnHardMemoryGame.png")
             .wait(1.2));
}

void toShop(Driver& d) {
  d.play(Script(d).wait(0.5).tapPicture("btnShop.png").wait(1));
}

// The giant bubble carries the pet off and holds the bath up: a tap pops it.
void popPetBubble(Driver& d) {
  if (auto bubble = d.find("burbbleGigante.png")) d.play(Script(d).tapAt(*bubble).wait(1.2));
}

// The shampoo on the head, lathered, and rinsed off: the soap's turn comes next.
void shampooAndRinse(Driver& d) {
  const Driver::Spot bottle = need(d, "shampoo.png");
  const auto gel = d.find("shampooGel.png", true);
  const auto foam = d.find("shampooSpuma0.png", true);
  const auto tap = d.find("llaveTina.png", true);
  if (!gel || !foam || !tap) throw std::runtime_error("the bathroom is not as expected");
  const double f = d.scale();
  d.play(Script(d)
             .dragFrom({bottle.x + 4 * f, bottle.y + 3 * f}, (gel->x - bottle.x) / f,
                       (gel->y - bottle.y) / f, 0.5)
             .wait(0.7));
  // Strokes corner to corner across the foam's place until the head is lathered.
  const double w = foam->width * 0.44, h = foam->height * 0.44;
  for (int i = 0; i < 30 && !d.find("shampooSpuma3.png"); ++i) {
    const double sign = i % 2 ? -1 : 1;
    d.play(Script(d).dragFrom({foam->x - sign * w, foam->y - sign * h}, 2 * sign * w / f,
                              2 * sign * h / f, 0.3));
    popPetBubble(d);
  }
  if (!d.find("shampooSpuma3.png")) throw std::runtime_error("the head never lathered");
  // The shower, again while a pet bubble held the rinse up.
  for (int attempt = 0; attempt < 5; ++attempt) {
    popPetBubble(d);
    const int before = d.logCount("Agrega Burbble Vobi");
    d.play(Script(d).tapAt(*tap).wait(7));
    if (d.logCount("Agrega Burbble Vobi") == before) break;
  }
}

// After the shampoo, the soap swept from its dish through the place of its cream on the pet,
// and on a little, until the cream shows.
void soapGoingOn(Driver& d) {
  shampooAndRinse(d);
  auto cream = d.find("jabonCrema.png", true);
  if (!cream) throw std::runtime_error("the bathroom has no soap cream");
  for (int swipe = 0; swipe < 30 && !d.find("jabonCrema.png"); ++swipe) {
    // Taken a little off its centre, drawn through the cream's place and 140 pixels on.
    const Driver::Spot soap = need(d, "jabonera.png");
    const double f = d.scale();
    const double fromX = soap.x + 4 * f, fromY = soap.y + 3 * f;
    const double dx = cream->x - fromX, dy = cream->y - fromY;
    const double on = 1 + 140 * f / std::hypot(dx, dy);
    d.measure(Script(d).dragFrom({fromX, fromY}, dx * on / f, dy * on / f, 0.5).wait(0.6));
  }
  if (!d.find("jabonCrema.png")) throw std::runtime_error("the soap never went on");
}

// Touches in the room raise duck bubbles and, by chance, the giant bubble with the pet inside;
// the frames measured are those of the giant bubble rising, spinning, with a duck bubble.
void bubblesAndGiantBubble(Driver& d) {
  for (int touch = 0; touch < 200 && d.logCount("Agrega Burbble Vobi") == 0; ++touch)
    d.play(Script(d).tap(700, 180).wait(0.1));
  if (d.logCount("Agrega Burbble Vobi") == 0) throw std::runtime_error("no giant bubble");
  d.measure(Script(d).wait(3));
}

}  // namespace

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"home", "", [](Driver& d) { d.play(Script(d).wait(1)); },
       [](Driver& d) { d.measure(Script(d).wait(3)); }},
      {"hub", "", toHub,
       [](Driver& d) {
         d.measure(Script(d)
                       .drag(1200, 600, 100, 600, 0.5)
                       .wait(0.7)
                       .drag(100, 600, 1200, 600, 0.5)
                       .wait(0.7));
       }},
      {"roster, 8 pets", "roster/eight", toRoster,
       [](Driver& d) {
         d.measure(Script(d)
                       .drag(1200, 410, 200, 410, 0.6)
                       .wait(0.8)
                       .drag(200, 410, 1200, 410, 0.6)
                       .wait(0.8));
       }},
      {"create, panels open", "create/dressed", toCreateWithPanels,
       [](Driver& d) {
         // Hair colours and styles picked while the panels stay open.
         d.measure(
             Script(d).wait(0.5).tap(375, 381).wait(0.5).tap(375, 534).wait(0.5).tap(225, 381).wait(
                 0.5));
       }},
      {"bathroom, soap going on", "bathroom/two-pets", toBathroom, soapGoingOn},
      {"bathroom, bubbles + giant pet bubble", "bathroom/two-pets", toBathroom,
       bubblesAndGiantBubble},
      {"memory, hard grid", "", toMemoryHard,
       [](Driver& d) {
         // Two pairs of cards turned and turned back.
         d.measure(Script(d)
                       .wait(0.5)
                       .tap(540, 200)
                       .wait(0.4)
                       .tap(686, 200)
                       .wait(1.2)
                       .tap(832, 430)
                       .wait(0.4)
                       .tap(978, 660)
                       .wait(1.2));
       }},
      {"shop", "shop/savings", toShop,
       [](Driver& d) {
         // Hats tried on the mannequin, the list scrolled, then a wig.
         d.measure(Script(d)
                       .tap(228, 75)
                       .wait(0.5)
                       .tap(75, 381)
                       .wait(0.5)
                       .tap(75, 534)
                       .wait(0.5)
                       .drag(75, 700, 75, 300, 0.4)
                       .wait(0.6)
                       .tap(687, 75)
                       .wait(0.5)
                       .tap(75, 381)
                       .wait(0.5));
       }},
  };
  return all;
}

void playThrough(Driver& d) {
  d.play(Script(d).wait(1));
  toHub(d);
  d.play(Script(d).tapPicture("stage1.png").wait(1.5));
  d.play(Script(d).tapPicture("btnHome1.png").wait(1));
  d.play(Script(d).tapPicture("stage2.png").wait(2));
  bubblesAndGiantBubble(d);
  d.play(Script(d).wait(8).tapPicture("btnHome1.png").wait(1.5));
}

}  // namespace report
