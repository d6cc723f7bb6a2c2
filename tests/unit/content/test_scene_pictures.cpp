// test_scene_pictures.cpp: the scene pictures work the way the scenes use them: frames and
// swapped pictures share one size, veils are uniform, backgrounds have no holes, pressed and
// inactive buttons look it, both languages say something different, and the measured layouts of
// the roster and the memory game fit the design screen.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A picture read back from the resources; premultiplied ARGB as cairo keeps it.
class Picture {
 public:
  explicit Picture(const std::string& file)
      : surface_(
            cairo_image_surface_create_from_png((fs::path(VOBI_RESOURCES_DIR) / file).c_str())) {}
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return ok() ? cairo_image_surface_get_width(surface_) : 0; }
  int height() const { return ok() ? cairo_image_surface_get_height(surface_) : 0; }
  std::uint32_t pixel(int x, int y) const {
    auto* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }
  bool samePixels(const Picture& other) const {
    if (width() != other.width() || height() != other.height()) return false;
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width(); ++x) {
        if (pixel(x, y) != other.pixel(x, y)) return false;
      }
    }
    return true;
  }
  // Mean brightness (0..1) and mean colourfulness of the clearly visible pixels.
  struct Look {
    double brightness = 0, colourfulness = 0;
  };
  Look look() const {
    Look l;
    double n = 0;
    for (int y = 0; y < height(); ++y) {
      for (int x = 0; x < width(); ++x) {
        std::uint32_t p = pixel(x, y);
        double a = (p >> 24) / 255.0;
        if (a < 0.9) continue;
        double r = ((p >> 16) & 0xff) / 255.0 / a, g = ((p >> 8) & 0xff) / 255.0 / a,
               b = (p & 0xff) / 255.0 / a;
        l.brightness += (r + g + b) / 3;
        l.colourfulness += std::max({r, g, b}) - std::min({r, g, b});
        ++n;
      }
    }
    if (n > 0) l.brightness /= n, l.colourfulness /= n;
    return l;
  }

 private:
  cairo_surface_t* surface_;
};

std::string numbered(const std::string& stem, int i, const std::string& tail = "") {
  return stem + std::to_string(i) + tail + ".png";
}

std::vector<std::string> series(const std::string& stem, int from, int to,
                                const std::string& tail = "") {
  std::vector<std::string> files;
  for (int i = from; i <= to; ++i)
    files.push_back(numbered(stem, i, tail));
  return files;
}

TEST(ScenePictures, FramesAndSwappedPicturesOfOneSpriteShareOneSize) {
  std::vector<std::vector<std::string>> groups = {
      // Cards swap on one menu item and are spaced by the reference card's width.
      {"VobieSelect0.png", "VobieSelect1.png", "VobieSelect2.png", "VobieSelect0_.png",
       "VobieSelect1_.png", "VobieSelect2_.png", "VobieSelected.png", "VobieSelected_.png",
       "addVobie.png", "addVobie_.png"},
      // The need signs cover the mini pet canvas they are centred on.
      {"miniPochinita.png", "mosca0.png", "selectVobiNubeFood0.png", "selectVobiNubeSick0.png"},
      series("mosca", 0, 7),
      series("selectVobiNubeFood", 0, 7),
      series("selectVobiNubeSick", 0, 7),
      series("VobiRun", 0, 3),
      series("number", 0, 9),
      series("sensorPNG", 0, 2),
      {"fingerPull.png", "fingerSlide.png", "fingerTouch.png", "fingerNone.png", "fingerPull2.png"},
      series("CountMemoryGame", 0, 9),
      series("cuentaRegresiva", 1, 3),
      {"signosInterrogacion.png", "signosInterrogacion0.png", "signosInterrogacion1.png",
       "signosInterrogacion2.png"},
      [] {
        auto cards = series("TarjetasGame", 1, 9);
        cards.push_back("TarjetasGame.png");
        return cards;
      }(),
      {"btnSpanish.png", "btnSpanish_.png", "btnEnglish.png", "btnEnglish_.png"},
      {"bannerName.png", "bannerName3.png"},
      // The switches swap their on and off pictures in place; the gate's words and keys share a
      // row each.
      {"btnMusicOn.png", "btnMusicOff.png", "btnSoundsOn.png", "btnSoundsOff.png"},
      [] {
        auto words = series("gateWord", 0, 9);
        auto english = series("gateWord", 0, 9, "EN");
        words.insert(words.end(), english.begin(), english.end());
        return words;
      }(),
      series("gateKey", 0, 9),
      // The milk stream pours like the juices.
      {"liquidoCajaJugo0_0.png", "liquidoCajaJugo0_5.png", "liquidoCajaJugo1_0.png",
       "liquidoCajaLeche0.png"},
  };
  for (const auto& group : groups) {
    Picture first(group.front());
    ASSERT_TRUE(first.ok()) << group.front();
    for (const auto& file : group) {
      Picture p(file);
      EXPECT_TRUE(p.ok()) << file;
      EXPECT_EQ(p.width(), first.width()) << file << " vs " << group.front();
      EXPECT_EQ(p.height(), first.height()) << file << " vs " << group.front();
    }
  }
}

TEST(ScenePictures, VeilsCutToTheWindowAreOneUniformColour) {
  Picture clear("pixelTrans.png"), dark("pixelTransBlack.png");
  ASSERT_TRUE(clear.ok() && dark.ok());
  for (int y = 0; y < clear.height(); ++y) {
    for (int x = 0; x < clear.width(); ++x)
      EXPECT_EQ(clear.pixel(x, y), 0u);
  }
  std::uint32_t first = dark.pixel(0, 0);
  double alpha = (first >> 24) / 255.0;
  EXPECT_EQ(first & 0x00ffffffu, 0u) << "black";
  EXPECT_GT(alpha, 0.3) << "dark enough to dim";
  EXPECT_LT(alpha, 0.9) << "the scene must show through";
  for (int y = 0; y < dark.height(); ++y) {
    for (int x = 0; x < dark.width(); ++x)
      EXPECT_EQ(dark.pixel(x, y), first);
  }
}

TEST(ScenePictures, BackgroundsFillTheDesignScreenWithoutHoles) {
  for (const char* file :
       {"fondoHome.png", "FondoSelectVobie.png", "fondoStageSelect.png", "fondoCreateVobi.png",
        "bgShop.png", "fondoMemoryGame.png", "fondoMemoryGameMenu.png"}) {
    SCOPED_TRACE(file);
    Picture p(file);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.width(), 1368);
    EXPECT_EQ(p.height(), 912);
    int holes = 0;
    for (int y = 0; y < p.height(); y += 3) {
      for (int x = 0; x < p.width(); x += 3)
        holes += (p.pixel(x, y) >> 24) != 255;
    }
    EXPECT_EQ(holes, 0);
  }
}

// Normal and pressed pictures of every button drawn here; the pressed one is the same size and
// visibly darker.
const char* const kButtons[][2] = {
    {"btnHome1.png", "btnHome2.png"},
    {"btnPlay1.png", "btnPlay2.png"},
    {"btnShop.png", "btnShop_.png"},
    {"reload.png", "reload_.png"},
    {"btnVideos.png", "btnVideos_.png"},
    {"btnTinaSelect.png", "btnTinaSelect_.png"},
    {"btnFoodSelect.png", "btnFoodSelect_.png"},
    {"btnSickSelect.png", "btnSickSelect_.png"},
    {"VobieSelect0.png", "VobieSelect0_.png"},
    {"VobieSelected.png", "VobieSelected_.png"},
    {"addVobie.png", "addVobie_.png"},
    {"stage1.png", "stage1_.png"},
    {"stage2.png", "stage2_.png"},
    {"stage3.png", "stage3_.png"},
    {"stage4.png", "stage4_.png"},
    {"stageMemoryGame.png", "stageMemoryGame_.png"},
    {"btnArrowDer3.png", "btnArrowDer3_.png"},
    {"btnYes.png", "btnYes_.png"},
    {"btnNo.png", "btnNo_.png"},
    {"btnBuy_ES.png", "btnBuy_ES_.png"},
    {"btnBuy_EN.png", "btnBuy_EN_.png"},
    {"btnEasyMemoryGame.png", "btnEasyMemoryGame_.png"},
    {"btnMediunMemoryGameEN.png", "btnMediunMemoryGameEN_.png"},
    {"btnHardMemoryGame.png", "btnHardMemoryGame_.png"},
    {"gateKey0.png", "gateKey0_.png"},
    {"gateKey7.png", "gateKey7_.png"},
    {"btnGateClose.png", "btnGateClose_.png"},
};

TEST(ScenePictures, PressedButtonsAreTheSameSizeAndDarker) {
  for (const auto& [normal, pressed] : kButtons) {
    SCOPED_TRACE(normal);
    Picture up(normal), down(pressed);
    ASSERT_TRUE(up.ok() && down.ok());
    EXPECT_EQ(up.width(), down.width());
    EXPECT_EQ(up.height(), down.height());
    EXPECT_LT(down.look().brightness, up.look().brightness - 0.02);
  }
}

TEST(ScenePictures, TheInactiveLanguageAndASwitchedOffSoundLookGreyedOut) {
  for (const auto& [active, inactive] : {std::pair{"btnSpanish.png", "btnSpanish_.png"},
                                         std::pair{"btnEnglish.png", "btnEnglish_.png"},
                                         std::pair{"btnMusicOn.png", "btnMusicOff.png"},
                                         std::pair{"btnSoundsOn.png", "btnSoundsOff.png"}}) {
    SCOPED_TRACE(active);
    EXPECT_LT(Picture(inactive).look().colourfulness, Picture(active).look().colourfulness * 0.6);
  }
}

TEST(ScenePictures, TextPicturesSaySomethingDifferentInEachLanguage) {
  const char* const pairs[][2] = {
      {"MensajeSelect.png", "MensajeSelect_EN.png"},
      {"MsgPochinitos0.png", "MsgPochinitos0_EN.png"},
      {"MsgPochinitos1.png", "MsgPochinitos1_EN.png"},
      {"labelVobiCoints_ES.png", "labelVobiCoints_EN.png"},
      {"labelCost_ES.png", "labelCost_EN.png"},
      {"btnBuy_ES.png", "btnBuy_EN.png"},
      {"btnEasyMemoryGame.png", "btnEasyMemoryGameEN.png"},
      {"btnMediunMemoryGame_.png", "btnMediunMemoryGameEN_.png"},
      {"btnHardMemoryGame.png", "btnHardMemoryGameEN.png"},
      {"MensajeTryAgainES.png", "MensajeTryAgainEN.png"},
      {"MensajeYouWinES.png", "MensajeYouWinEN.png"},
      {"MensajeCongratsES.png", "MensajeCongratsEN.png"},
      {"MensajeCongratsSickES.png", "MensajeCongratsSickEN.png"},
      {"MensajeCongratsFoodES.png", "MensajeCongratsFoodEN.png"},
      {"textGate.png", "textGateEN.png"},
      {"gateWord2.png", "gateWord2EN.png"},
      {"gateWord9.png", "gateWord9EN.png"},
      // One pet or several: different words too; and each number its own word.
      {"gateWord3.png", "gateWord8.png"},
      {"MsgPochinitos0.png", "MsgPochinitos1.png"},
  };
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(a);
    Picture pa(a), pb(b);
    ASSERT_TRUE(pa.ok() && pb.ok());
    EXPECT_EQ(pa.width(), pb.width()) << "a language pair swaps in one place";
    EXPECT_EQ(pa.height(), pb.height());
    EXPECT_FALSE(pa.samePixels(pb));
  }
}

int widthOf(const char* file) {
  return Picture(file).width();
}
int heightOf(const char* file) {
  return Picture(file).height();
}

TEST(ScenePictures, TheRosterCardsAndTheirHintFitTheDesignScreen) {
  const double W = 1368, H = 912;
  double cw = widthOf("VobieSelect0.png"), ch = heightOf("VobieSelect0.png");
  double bw = widthOf("miniPochinita.png"), bh = heightOf("miniPochinita.png");
  ASSERT_GT(cw * ch * bw * bh, 0);
  // Three cards with their four gaps are on screen at once.
  EXPECT_LE(52 * 4 + 3 * cw, W);
  // The card shows the whole mini pet, and the pet fills most of it.
  double cardScale = std::min(cw / bw, ch / bh);
  EXPECT_GT(bw * cardScale, cw * 0.9);
  EXPECT_GT(bh * cardScale, ch * 0.9);
  // Cards sit under the top row of buttons; the name plate below them stays on screen.
  double cardTop = 0.55 * H + ch / 2, cardBottom = 0.55 * H - ch / 2;
  EXPECT_LT(cardTop, H - heightOf("btnHome1.png") + 10);
  EXPECT_GT(cardBottom - 0.3 * bh * cardScale, 0);
  // The hint grows to 1.1 above the cards and stays below the window's top edge.
  double hintCentre = H / 2 + ch / 2 + heightOf("MensajeSelect.png") / 2.0;
  EXPECT_LT(hintCentre + heightOf("MensajeSelect.png") * 1.1 / 2, H);
}

// The memory game's three card grids, laid out by their measuring pictures as the scene does.
struct Grid {
  const char *posX, *posY, *spaceX, *spaceY;
  int columns, rows;
  double scale;
};

TEST(ScenePictures, EveryMemoryGridFitsBesideTheMascotWithoutOverlappingCards) {
  const double W = 1368, H = 912;
  const double cardW = widthOf("TarjetasGame.png"), cardH = heightOf("TarjetasGame.png");
  const double petX = widthOf("PochinitoMemoryGameX.png");
  const double petHalf = widthOf("PochinitoMemoryGame.png") / 2.0;
  const Grid grids[] = {
      {"levelEasyPosX.png", "levelEasyPosY.png", "levelEasySpaceX.png", "levelEasySpaceY.png", 4, 2,
       1.0},
      {"levelMediunPosX.png", "levelMediunPosY.png", "levelMediunSpaceX.png",
       "levelMediunSpaceY.png", 4, 3, 0.6991},
      {"levelHardPosX.png", "levelHardPosY.png", "levelHardEspaceX.png", "levelHardEspaceY.png", 6,
       3, 0.6713},
  };
  for (const Grid& g : grids) {
    SCOPED_TRACE(g.posX);
    double x0 = widthOf(g.posX), top = H - heightOf(g.posY);
    double dx = widthOf(g.spaceX), dy = heightOf(g.spaceY);
    double w = cardW * g.scale, h = cardH * g.scale;
    EXPECT_GE(dx, w) << "cards of a row overlap";
    EXPECT_GE(dy, h) << "rows overlap";
    double left = x0 - w / 2, right = x0 + (g.columns - 1) * dx + w / 2;
    double upper = top + h / 2, lower = top - (g.rows - 1) * dy - h / 2;
    EXPECT_GT(left, petX + petHalf * 0.5) << "cards cover the mascot";
    EXPECT_LT(right, W);
    EXPECT_LT(upper, H);
    EXPECT_GT(lower, 0);
  }
  // The unread side of a measuring picture stays tiny.
  for (const char* file : {"levelEasyPosX.png", "levelHardEspaceY.png", "PochinitoMemoryGame.png",
                           "signosInterrogacionY.png", "separadorVobiShopX.png"}) {
    EXPECT_LE(std::min(widthOf(file), heightOf(file)), 4) << file;
  }
}

TEST(ScenePictures, TheMascotIsAsWideAsTheSickRoomPetBecauseTheyShareTheTearPlaces) {
  EXPECT_EQ(widthOf("PochinitoMemoryGame.png"), widthOf("areaVobiBedSick.png"));
}

}  // namespace
