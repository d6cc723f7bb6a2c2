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
  // From one spot to another, both in window pixels.
  Script& dragSpots(const Driver::Spot& from, const Driver::Spot& to, double seconds) {
    return line("drag " + number(from.x) + " " + number(from.y) + " " + number(to.x) + " " +
                number(to.y) + " " + number(seconds));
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

// The hub's strip paged on to the sick room's stage.
void toSickRoom(Driver& d) {
  toHub(d);
  d.play(Script(d).tapPicture("btnArrowDer3.png").wait(1.5).tapPicture("stage4.png").wait(2));
}

// The lamp off: the dark room's veil, ghosts flying in and tapped for their coins.
void darkRoomGhosts(Driver& d) {
  d.measure(Script(d).tapPicture("lamparaSick.png").wait(1));
  for (int i = 0; i < 25; ++i) {
    Script s(d);
    const auto ghosts = d.findButtons("fantasma", 40 * d.scale());
    if (!ghosts.empty()) s.tapAt(ghosts.front());
    d.measure(s.wait(0.2));
  }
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

// The kitchen from the hub, for the pet of the day.
void toKitchen(Driver& d) {
  toHub(d);
  d.play(Script(d).tapPicture("stage3.png").wait(2));
}

// The picture of the wants cloud's icon once it shows (one of `icons`).
std::string wanted(Driver& d, const std::vector<std::string>& icons) {
  for (int i = 0; i < 80; ++i) {
    for (const std::string& icon : icons)
      if (d.find(icon)) return icon;
    d.play(Script(d).wait(0.1));
  }
  throw std::runtime_error("the kitchen's wants cloud shows nothing");
}

std::vector<std::string> numbered(const std::string& base, int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i)
    names.push_back(base + std::to_string(i) + ".png");
  return names;
}

// A spoon held at its right-hand end, dragged so that its tip (a marker `tip` wide) ends on
// `target`.
void spoonTipTo(Driver& d, const std::string& spoon, const std::string& tip, Driver::Spot target) {
  const Driver::Spot s = need(d, spoon);
  const auto marker = d.find(tip, true);
  if (!marker) throw std::runtime_error("no tip marker " + tip);
  d.play(Script(d)
             .dragSpots({s.x + s.width * 0.4, s.y},
                        {target.x + s.width * 1.2 - marker->width / 2, target.y}, 0.5)
             .wait(0.7));
}

// A whole meal served up to the cup at the pet's mouth: the wanted jar and four spoonfuls,
// carton milk, a cupcake, the face wiped, the wanted juice.
void mealToTheLastDrink(Driver& d) {
  auto topRight = [](const Driver::Spot& v) {
    return Driver::Spot{v.x + v.width / 2 - 10, v.y - v.height / 2 + 10};
  };
  std::vector<std::string> jars = numbered("nubePapilla", 0, 2);
  const std::vector<std::string> papiricas = numbered("nubePapirica", 0, 3);
  jars.insert(jars.end(), papiricas.begin(), papiricas.end());
  const std::string jar = wanted(d, jars).substr(4);  // "nubePapilla1.png" -> "Papilla1.png"
  d.play(Script(d)
             .tapAt(need(d, "chineroFood.png"))
             .wait(1)
             .tapPicture(std::string(1, static_cast<char>(jar[0] + 'a' - 'A')) + jar.substr(1))
             .wait(0.6)
             .tapPicture("cucharaAlacena.png")
             .wait(3.5));
  for (int n = 0; n < 4; ++n) {
    const Driver::Spot open = need(d, "papiricaSinFood.png");
    spoonTipTo(d, "cucharaPapilla.png", "contactCucharaPapilla.png",
               {open.x, open.y - open.height * 0.4});
    spoonTipTo(d, "cucharaPapilla.png", "contactCucharaPapilla.png", need(d, "mouthFood.png"));
  }
  d.play(Script(d).wait(2.5));
  wanted(d, {"nubePepito.png"});
  d.play(Script(d).tapAt(need(d, "pepitoAlacena.png")).wait(1.4));
  d.play(Script(d).tapAt(need(d, "nubeFood3.png")).wait(1.2));  // the carton's cloud
  d.play(Script(d).tapAt(need(d, "refriFood.png")).wait(1).tapPicture("jugoLeche.png").wait(1.5));
  d.play(Script(d)
             .dragSpots(need(d, "jugoLeche.png"), topRight(need(d, "pepitoVacioPt1.png")), 0.6)
             .wait(3.3));
  d.play(Script(d).tapAt(need(d, "pepitoMamila.png")).wait(1.2));
  d.play(Script(d).dragSpots(need(d, "pepitoVacioPt1.png"), need(d, "mouthFood.png"), 0.7).wait(5));
  wanted(d, numbered("nubeCupcakeBase", 0, 3));
  d.play(Script(d).tapAt(need(d, "refriFood.png")).wait(1));
  // The sixth cupcake: its shelf sprite goes, so tag 6 then names the one on the tray.
  const auto sixth = d.findTagged(6, "cupcakeDeco");
  if (!sixth) throw std::runtime_error("no cupcakes in the fridge");
  d.play(Script(d).tapAt(*sixth).wait(2.5));
  const auto cupcake = d.findTagged(6, "cupcakeBase");
  if (!cupcake) throw std::runtime_error("no cupcake on the tray");
  d.play(Script(d).dragSpots(*cupcake, need(d, "mouthFood.png"), 0.6).wait(5.5));
  d.play(Script(d).tapAt(need(d, "cajaToallitasHumedas.png")).wait(1.2));
  const Driver::Spot mouth = need(d, "mouthFood.png");
  Script rub(d);
  rub.dragSpots(need(d, "toallitaHumeda.png"), mouth, 0.5);
  for (int i = 0; i < 10; ++i)
    rub.dragSpots(mouth, {mouth.x + (i % 2 ? -80 : 80) * d.scale(), mouth.y}, 0.25);
  d.play(rub.wait(3));
  const std::string juice = wanted(d, numbered("nubeJugo", 1, 6));
  const char* const cartons[] = {"",
                                 "jugoFresa.png",
                                 "jugoBanana.png",
                                 "jugoManzana.png",
                                 "jugoUva.png",
                                 "jugoNaranja.png",
                                 "jugoArandano.png"};
  const std::string carton = cartons[juice[8] - '0'];
  d.play(Script(d).tapAt(need(d, "refriFood.png")).wait(1).tapPicture(carton).wait(1.5));
  d.play(Script(d).tapAt(need(d, "tacitaAlacena.png")).wait(1.6));
  d.play(
      Script(d).dragSpots(need(d, carton), topRight(need(d, "tacitaMesaPt1.png")), 0.6).wait(3.5));
  d.play(Script(d).tapAt(need(d, "tacitaMesaPt3.png")).wait(1.3));
  d.play(Script(d).dragSpots(need(d, "tacitaMesaPt1.png"), need(d, "mouthFood.png"), 0.6));
  if (d.logCount("Tacita toco la boca") == 0) throw std::runtime_error("the meal got stuck");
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
      {"kitchen, pantry shelf open", "kitchen/two-pets", toKitchen,
       [](Driver& d) {
         // The shelf panel over the whole room, the hint pulsing on the wanted jar.
         d.measure(Script(d).tapAt(need(d, "chineroFood.png")).wait(3));
       }},
      {"kitchen, finale and finish", "kitchen/two-pets",
       [](Driver& d) {
         toKitchen(d);
         mealToTheLastDrink(d);
       },
       [](Driver& d) {
         // The pet drinks, the finale's veil and sparkles, then the finish's fireworks,
         // hearts, confetti and congratulation.
         d.measure(Script(d).wait(9));
       }},
      {"memory, hard grid", "", toMemoryHard,
       [](Driver& d) {
         // The cards take taps once they are dealt; two pairs turned and turned back.
         auto cards = d.findButtons("TarjetasGame", 0);
         for (int i = 0; i < 20 && cards.size() < 18; ++i) {
           d.measure(Script(d).wait(0.25));
           cards = d.findButtons("TarjetasGame", 0);
         }
         if (cards.size() < 18) throw std::runtime_error("the hard grid is not dealt");
         Script s(d);
         for (int pair : {0, 8}) {
           s.tapAt(cards[static_cast<std::size_t>(pair)])
               .wait(0.4)
               .tapAt(cards[static_cast<std::size_t>(pair + 3)])
               .wait(1.2);
         }
         d.measure(s);
       }},
      {"sick room, dark with ghosts", "sickroom/two-pets", toSickRoom, darkRoomGhosts},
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
