// sheet.cpp: plans the contact-sheet pages (families, language pairs, avatar looks, animation
// strips) and draws them on a thread pool.
#include "sheet.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "sheet_looks.hpp"
#include "sheet_page.hpp"

namespace content::sheet {

namespace fs = std::filesystem;

namespace {

// Cell sizes by the size of the picture: small pictures are shown at full size, larger ones
// shrunk so that a page still holds a useful number of them.
struct CellClass {
  int limit;  // largest side the class takes
  int width, height;
};
constexpr CellClass kClasses[] = {{200, 200, 200}, {800, 290, 290}, {1 << 30, 580, 400}};

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Orders a family so that variants sit together: a button beside its pressed picture, a Spanish
// picture beside its English one.
struct OrderKey {
  std::string base;
  int language = 0;  // 0 unmarked or Spanish, 1 English
  int pressed = 0;   // 1 for a trailing "_"
};

OrderKey orderKey(const std::string& file) {
  OrderKey key{file.substr(0, file.size() - 4)};
  if (endsWith(key.base, "_")) key.pressed = 1, key.base.pop_back();
  for (const char* mark : {"_EN", "EN", "_ES", "ES"}) {
    if (endsWith(key.base, mark)) {
      key.language = mark[std::char_traits<char>::length(mark) - 1] == 'N' ? 1 : 0;
      key.base.resize(key.base.size() - std::char_traits<char>::length(mark));
      break;
    }
  }
  return key;
}

bool variantOrder(const std::string& a, const std::string& b) {
  const OrderKey ka = orderKey(a), kb = orderKey(b);
  if (ka.base != kb.base) return naturalLess(ka.base, kb.base);
  if (ka.language != kb.language) return ka.language < kb.language;
  if (ka.pressed != kb.pressed) return ka.pressed < kb.pressed;
  return naturalLess(a, b);
}

Cell pictureCell(const fs::path& dir, const std::string& file) {
  Cell cell;
  cell.lines = {file};
  cell.shows = {file};
  cell.draw = [path = dir / file](cairo_t* cr, double w, double h) {
    return drawFitted(cr, Picture(path), w, h);
  };
  return cell;
}

// Appends the pages of a set of pictures, one run of pages per cell size class.
// The sections of a set of pictures, one per cell size class.
std::vector<Section> pictureSections(const fs::path& dir, const std::vector<std::string>& files,
                                     bool evenColumns = false) {
  std::vector<Section> sections;
  for (const CellClass& c : kClasses)
    sections.push_back(section(c.width, c.height, 2, {}));
  for (const std::string& file : files) {
    const auto [w, h] = pngSize(dir / file);
    std::size_t c = 0;
    while (std::max(w, h) > kClasses[c].limit)
      ++c;
    sections[c].cells.push_back(pictureCell(dir, file));
  }
  for (Section& s : sections) {
    if (evenColumns && s.columns > 1) s.columns -= s.columns % 2;
  }
  return sections;
}

// A set of pictures in one cell size: the avatar layers and the option icons are well over a
// thousand pictures, and they read well at a third or two thirds of their size.
Section fixedSection(const fs::path& dir, const std::vector<std::string>& files, int width,
                     int height) {
  std::vector<Cell> cells;
  for (const std::string& file : files)
    cells.push_back(pictureCell(dir, file));
  return section(width, height, 2, std::move(cells));
}

// An option icon as a list shows it: its canvas is twice its button and centred on the button's
// lower-left corner, so the button and the art fill the canvas' upper-right quarter.
Cell iconCell(const fs::path& dir, const std::string& file) {
  Cell cell;
  cell.lines = {file};
  cell.shows = {file};
  const char* button = file.rfind("btnOption", 0) == 0       ? "btnHexaSup.png"
                       : file.rfind("btnShopOption", 0) == 0 ? "btnHexaShop1.png"
                                                             : "btnHexaLat1.png";
  cell.draw = [dir, file, button](cairo_t* cr, double w, double h) {
    const Picture icon(dir / file), hexagon(dir / button);
    if (!icon.ok()) return drawFitted(cr, icon, w, h);
    // The quarter and a margin round it, for art that reaches past the button.
    const double quarter = icon.width() / 2.0, margin = 20;
    const double scale = std::min(1.0, std::min(w, h) / (quarter + 2 * margin));
    cairo_save(cr);
    cairo_translate(cr, (w - (quarter + 2 * margin) * scale) / 2,
                    (h - (quarter + 2 * margin) * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, margin - quarter, margin);
    if (hexagon.ok()) {
      cairo_set_source_surface(cr, hexagon.surface(), quarter, 0);
      cairo_paint(cr);
    }
    cairo_set_source_surface(cr, icon.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return DrawNote{"on " + std::string(button)};
  };
  return cell;
}

// Every English text picture with its Spanish partner, in the four naming styles the game uses
// (X/X_EN, X_ES/X_EN, XES/XEN, X/XEN, each possibly pressed with a trailing "_").
std::vector<std::string> languagePairs(const std::set<std::string>& pictures) {
  std::vector<std::string> flat;
  for (const std::string& file : pictures) {
    std::string stem = file.substr(0, file.size() - 4), tail;
    if (endsWith(stem, "_")) tail = "_", stem.pop_back();
    std::string mark;
    if (endsWith(stem, "_EN")) {
      mark = "_ES";
    } else if (endsWith(stem, "EN")) {
      mark = "ES";
    } else {
      continue;
    }
    const std::string base = stem.substr(0, stem.size() - mark.size());
    for (const std::string& spanish : {base + mark + tail + ".png", base + tail + ".png"}) {
      if (pictures.count(spanish)) {
        flat.push_back(spanish);
        flat.push_back(file);
        break;
      }
    }
  }
  return flat;
}

// A strip: the frames of an animation or of a set of pictures swapped on one sprite, in the
// order they are shown. A frame is one picture, or layers composed like a pet.
struct Strip {
  std::string name;
  std::vector<std::vector<std::string>> frames;
};

// Expands a pattern: '*' is the frame number, '#' a set number (one strip per set). Frames run
// up, or down when `descending`.
std::vector<Strip> stripsFor(const std::set<std::string>& pictures, const std::string& pattern,
                             bool descending = false) {
  std::map<int, std::map<int, std::string>> sets;
  for (const std::string& file : pictures) {
    std::size_t at = 0;
    int set = -1, frame = -1;
    bool match = true;
    const std::string whole = pattern + ".png";
    for (std::size_t p = 0; p < whole.size() && match; ++p) {
      if (whole[p] == '*' || whole[p] == '#') {
        std::size_t end = at;
        while (end < file.size() && std::isdigit(static_cast<unsigned char>(file[end])))
          ++end;
        if (end == at) {
          match = false;
          break;
        }
        (whole[p] == '*' ? frame : set) = std::stoi(file.substr(at, end - at));
        at = end;
      } else if (at < file.size() && file[at] == whole[p]) {
        ++at;
      } else {
        match = false;
      }
    }
    if (match && at == file.size()) sets[set][frame] = file;
  }
  std::vector<Strip> strips;
  for (const auto& [set, frames] : sets) {
    Strip strip;
    std::string name = pattern;
    if (const auto hash = name.find('#'); hash != std::string::npos) {
      name.replace(hash, 1, std::to_string(set));
    }
    strip.name = name.replace(name.find('*'), 1, descending ? " (down)" : "");
    for (const auto& [frame, file] : frames)
      strip.frames.push_back({file});
    if (descending) std::reverse(strip.frames.begin(), strip.frames.end());
    if (strip.frames.size() > 1) strips.push_back(std::move(strip));
  }
  return strips;
}

std::vector<Strip> allStrips(const std::set<std::string>& pictures) {
  std::vector<Strip> strips;
  auto add = [&](const std::string& pattern, bool descending = false) {
    for (Strip& s : stripsFor(pictures, pattern, descending))
      strips.push_back(std::move(s));
  };
  // Frame animations.
  for (const char* p :
       {"mosca*", "selectVobiNubeFood*", "selectVobiNubeSick*", "VobiRun*", "vacuna*",
        "gotaVisina*", "dolorCabezaSick*", "nubeFood*", "liquidoCajaLeche*", "pepitoLechePt*",
        "liquidoBoteAgua*", "pepitoAguaPt*", "liquidoCajaJugo#_*", "cupcakeBase#_*",
        "cupcakeLustre#_*", "cupcakeDeco#_*"}) {
    add(p);
  }
  for (const char* p : {"manchasLustre#_*", "cuentaRegresiva*", "signosInterrogacion*"}) {
    add(p, true);
  }
  // The sensor pulse returns to its first picture.
  if (pictures.count("sensorPNG0.png")) {
    strips.push_back(
        {"sensorPNG 0 1 2 0",
         {{"sensorPNG0.png"}, {"sensorPNG1.png"}, {"sensorPNG2.png"}, {"sensorPNG0.png"}}});
  }
  // The sick room's hand waves, on one pet.
  if (pictures.count("Body3.png")) {
    const std::vector<std::string> pet = {"Body3.png",        "Diaper1_0.png",    "Head3.png",
                                          "EyesStyle2_3.png", "HairStyle1_2.png", "Mouth5.png"};
    auto wave = [&](const std::string& name, const std::vector<std::string>& arms) {
      Strip strip{name, {}};
      for (const std::string& a : arms) {
        std::vector<std::string> frame = pet;
        frame.push_back(a == "sick" ? "Arms_Sick3.png" : "Arms3_" + a + ".png");
        strip.frames.push_back(std::move(frame));
      }
      strips.push_back(std::move(strip));
    };
    wave("hands 1 (pet 3)", {"7", "8", "7", "8", "7", "8", "12", "13", "4"});
    wave("hands 2 (pet 3)", {"7", "8", "9", "4", "9", "4", "9", "4"});
    wave("hands 3 (pet 3)", {"5", "6", "5", "6", "5", "6", "15", "4"});
    wave("hands 4 (pet 3)", {"13", "3", "sick", "4"});
  }
  // Pictures swapped on one sprite.
  for (const char* p :
       {"shampooSpuma*", "jabonSpuma*", "manchasSuciedad*", "gotasToalla*", "cepilloPasta*",
        "pastaG*", "caries*", "papilla#Food*", "papirica#Food*", "CountMemoryGame*"}) {
    add(p);
  }
  add("varicelaSick*", true);
  return strips;
}

constexpr int kStripHeight = 190;
constexpr int kFrameGap = 14;

// Cuts a strip into rows that fit a page, each one cell as wide as the page.
std::vector<Cell> stripCells(const fs::path& dir, const Strip& strip) {
  int maxW = 0, maxH = 0;
  std::set<std::pair<int, int>> sizes;
  for (const auto& frame : strip.frames) {
    const auto size = pngSize(dir / frame.back());
    sizes.insert(size);
    maxW = std::max(maxW, size.first), maxH = std::max(maxH, size.second);
  }
  if (maxW == 0 || maxH == 0) return {};
  const int cellWidth = kPageWidth - 40;
  // A strip stays on one row when its frames can still be seen there at half size or more, and
  // small frames are enlarged (up to 2.5 times) towards the strip's height; longer strips wrap.
  const std::size_t n = strip.frames.size();
  const double tall = static_cast<double>(kStripHeight) / maxH;
  const double oneRow = (cellWidth - (n - 1.0) * kFrameGap) / (n * static_cast<double>(maxW));
  const double scale = oneRow >= std::min(0.5, tall)
                           ? std::min({2.5, tall, oneRow})
                           : std::min({1.0, tall, cellWidth * 1.0 / maxW});
  const double slot = maxW * scale;
  const std::size_t perRow = std::max<std::size_t>(
      1, static_cast<std::size_t>((cellWidth + kFrameGap) / (slot + kFrameGap)));
  std::vector<Cell> cells;
  for (std::size_t first = 0; first < strip.frames.size(); first += perRow) {
    const std::size_t last = std::min(strip.frames.size(), first + perRow);
    Cell cell;
    std::string line = strip.name;
    if (strip.frames.size() > perRow) {
      line += "  frames " + std::to_string(first + 1) + "-" + std::to_string(last);
    }
    cell.lines = {line};
    std::vector<std::vector<std::string>> frames(strip.frames.begin() + first,
                                                 strip.frames.begin() + last);
    for (const auto& frame : frames)
      cell.shows.insert(cell.shows.end(), frame.begin(), frame.end());
    const bool sameSize = sizes.size() == 1;
    cell.draw = [dir, frames, slot, scale, maxW, maxH, sameSize](cairo_t* cr, double, double h) {
      DrawNote note{std::to_string(maxW) + " x " + std::to_string(maxH) + " each"};
      for (std::size_t i = 0; i < frames.size(); ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * (slot + kFrameGap), (h - maxH * scale) / 2);
        cairo_rectangle(cr, 0.5, 0.5, slot - 1, maxH * scale - 1);
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgba(cr, 0.35, 0.30, 0.55, 0.45);
        cairo_stroke(cr);
        DrawNote frameNote = drawLook(cr, dir, frames[i], slot, maxH * scale, scale);
        if (frameNote.fault) note = frameNote;
        cairo_restore(cr);
      }
      if (!sameSize && !note.fault) note = {"frames differ in size", true};
      return note;
    };
    cells.push_back(std::move(cell));
  }
  return cells;
}

Cell lookCell(const fs::path& dir, const Look& look) {
  Cell cell;
  cell.lines = {look.name};
  // The layer names, a few to a line, without the set prefix and extension.
  std::string line;
  int onLine = 0;
  for (const std::string& layer : look.layers) {
    std::string stem = layer.substr(0, layer.size() - 4);
    if (stem.rfind("mini", 0) == 0) stem.erase(0, 4);
    line += (onLine ? " " : "") + stem;
    if (++onLine == 4) cell.lines.push_back(line), line.clear(), onLine = 0;
  }
  if (!line.empty()) cell.lines.push_back(line);
  cell.shows = look.layers;
  cell.draw = [dir, layers = look.layers](cairo_t* cr, double w, double h) {
    return drawLook(cr, dir, layers, w, h);
  };
  return cell;
}

bool allPresent(const std::set<std::string>& pictures, const Look& look) {
  return std::all_of(look.layers.begin(), look.layers.end(),
                     [&](const std::string& l) { return pictures.count(l) > 0; });
}

}  // namespace

int writeSheets(const fs::path& from, const fs::path& to, const std::vector<Made>& files,
                unsigned threads) {
  std::map<std::string, std::vector<std::string>> byFamily;
  std::set<std::string> pictures;
  for (const Made& made : files) {
    if (!endsWith(made.file, ".png")) continue;
    byFamily[made.family].push_back(made.file);
    pictures.insert(made.file);
  }

  std::vector<Page> pages;
  for (auto& [family, list] : byFamily) {
    std::sort(list.begin(), list.end(), variantOrder);
    if (family == "avatar") {
      std::vector<std::string> full, mini;
      for (const std::string& file : list) {
        (file.rfind("mini", 0) == 0 ? mini : full).push_back(file);
      }
      paginate(pages, family, "avatar layers, full set", {fixedSection(from, full, 200, 260)});
      paginate(pages, family + "-mini", "avatar layers, small set",
               {fixedSection(from, mini, 134, 174)});
    } else if (family == "option_icons") {
      std::vector<Cell> cells;
      for (const std::string& file : list)
        cells.push_back(iconCell(from, file));
      paginate(pages, family, "option icons on their buttons", {section(190, 190, 2, cells)});
    } else {
      paginate(pages, family, family, pictureSections(from, list));
    }
  }
  paginate(pages, "languages", "text pictures: Spanish, then English",
           pictureSections(from, languagePairs(pictures), true));

  std::vector<Cell> full, mini;
  std::vector<Look> looks = sceneLooks();
  const std::size_t scenes = looks.size();
  for (Look& look : randomLooks(34))
    looks.push_back(std::move(look));
  for (std::size_t i = 0; i < looks.size(); ++i) {
    if (allPresent(pictures, looks[i])) full.push_back(lookCell(from, looks[i]));
    // The scenes' looks are full-set only (the sick arms have no small version).
    const Look small = miniLook(looks[i]);
    if (i >= scenes && allPresent(pictures, small)) mini.push_back(lookCell(from, small));
  }
  paginate(pages, "looks-full", "avatar looks, full set (scene looks first)",
           {section(330, 390, 5, std::move(full))});
  paginate(pages, "looks-mini", "avatar looks, small set", {section(200, 260, 5, std::move(mini))});

  std::vector<Cell> strips;
  for (const Strip& strip : allStrips(pictures)) {
    for (Cell& cell : stripCells(from, strip))
      strips.push_back(std::move(cell));
  }
  paginate(pages, "animations", "frame animations and swapped pictures, in the order shown",
           {{kPageWidth - 40, kStripHeight, 1, 2, std::move(strips)}});
  numberPages(pages);

  fs::create_directories(to);
  // Pages of an earlier run that this one may not make again (its index names them); nothing
  // else in the folder is touched.
  {
    std::ifstream earlier(to / "index.txt");
    std::set<std::string> stale;
    for (std::string line; std::getline(earlier, line);)
      stale.insert(line.substr(0, line.find('\t')));
    for (const std::string& page : stale) {
      if (page.find('/') == std::string::npos && endsWith(page, ".png")) {
        std::error_code ignored;
        fs::remove(to / page, ignored);
      }
    }
  }
  std::atomic<std::size_t> next{0};
  std::mutex errorMutex;
  std::exception_ptr error;
  auto worker = [&] {
    for (std::size_t i = next++; i < pages.size(); i = next++) {
      try {
        renderPage(pages[i], to);
      } catch (...) {
        std::lock_guard lock(errorMutex);
        if (!error) error = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t)
    pool.emplace_back(worker);
  for (auto& t : pool)
    t.join();
  if (error) std::rethrow_exception(error);

  std::ofstream index(to / "index.txt");
  for (const Page& page : pages) {
    for (const Section& s : page.sections) {
      for (const Cell& cell : s.cells) {
        for (const std::string& file : cell.shows)
          index << page.file << '\t' << file << '\n';
      }
    }
  }
  if (!index.flush()) throw std::runtime_error("cannot write " + (to / "index.txt").string());
  return static_cast<int>(pages.size());
}

}  // namespace content::sheet
