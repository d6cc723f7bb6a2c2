// particle_system.cpp: loading definitions, emitting, moving and drawing particles.
#include "engine/fx/particle_system.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/base/log.hpp"
#include "engine/data/dictionary.hpp"
#include "engine/data/file_paths.hpp"
#include "engine/scene/director.hpp"
#include "engine/scene/texture_cache.hpp"

namespace engine {
namespace {

// Simulates and draws a particle emitter. A definition is read from a property list into a
// ParticleDefinition, and applyDefinition sizes a fixed pool from it. Each update first emits into
// free slots, then ages and moves the living particles; draw only reads them and sends one quad
// per visible particle. The shared rule is that the first count_ pool entries are alive and the
// rest are free. Emission points are stored in the space chosen by the position type, so
// currentOrigin and draw must agree on it.
constexpr float kDegToRad = static_cast<float>(M_PI) / 180.0f;
// Rates above this would emit a whole pool in one frame anyway.
constexpr float kMaxEmissionRate = 100000;

// Both found positions are inclusive, hence the + 1. Blank text returns early because substr would
// throw on npos.
std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// A finite number from text, or nothing.
bool parseNumber(const std::string& text, float& out) {
  std::string t = trimmed(text);
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  // std::from_chars does not accept a leading plus.
  if (begin != end && *begin == '+') ++begin;
  float v = 0;
  auto [ptr, ec] = std::from_chars(begin, end, v);
  // The finite check is needed because std::from_chars also reads "inf" and "nan". Trailing text
  // is tolerated, so "12px" gives 12. On failure `out` keeps its value, which the callers rely on
  // for their defaults.
  if (ec != std::errc() || ptr == begin || !std::isfinite(v)) return false;
  out = v;
  return true;
}

float number(const Dictionary& d, const std::string& key, float fallback = 0) {
  if (!d.hasKey(key)) return fallback;
  std::string text = d.stringForKey(key);
  // Lets a flag such as additive be written as "true". The text "false" is no number and ends in
  // the fallback, 0 for that key.
  if (text == "true") return 1;
  float v = fallback;
  return parseNumber(text, v) ? v : fallback;
}

// "r,g,b,a" with components 0..1; missing components read as 0.
Color4F color(const Dictionary& d, const std::string& key) {
  std::string text = d.stringForKey(key);
  float c[4] = {0, 0, 0, 0};
  std::size_t start = 0;
  // Walks from comma to comma: "1,0.5" gives (1, 0.5, 0, 0). An unreadable component stays 0
  // without shifting the later ones. A trailing comma makes start equal the text's size, which
  // substr still accepts as an empty part.
  for (int i = 0; i < 4 && start <= text.size(); ++i) {
    std::size_t comma = text.find(',', start);
    std::string part =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    parseNumber(part, c[i]);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return {c[0], c[1], c[2], c[3]};
}

// Missing or unknown text means Free; the match is case-sensitive.
ParticlePositionType parsePositionType(const std::string& text) {
  std::string t = trimmed(text);
  if (t == "relative") return ParticlePositionType::Relative;
  if (t == "grouped") return ParticlePositionType::Grouped;
  return ParticlePositionType::Free;
}

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Adding 0.5 rounds to nearest: 0.5 becomes 128. The clamp keeps the result inside a byte.
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

// Gives successive emitters different seeds, so two with the same definition do not move in step.
// Seeds follow creation order, which makes a run with the same order repeatable.
std::uint32_t nextSeed() {
  static std::uint32_t counter = 0;
  return ++counter;
}

}  // namespace

bool ParticleDefinition::load(const std::string& path, ParticleDefinition& out) {
  if (path.empty()) return false;
  Dictionary::LoadStatus status = Dictionary::LoadStatus::Ok;
  DictionaryRef d = Dictionary::createWithContentsOfFile(path, &status);
  if (status != Dictionary::LoadStatus::Ok || !d) return false;
  ParticleDefinition def;
  def.texture = trimmed(d->stringForKey("texture"));
  // Clamped while still a float, because casting a huge value to int would be undefined. A value
  // of 1e12 becomes kMaxParticles.
  def.maxParticles = static_cast<int>(std::clamp(
      number(*d, "maxParticles"), 0.0f, static_cast<float>(ParticleSystem::kMaxParticles)));
  // A missing key gives 0 here, not the struct's initial -1, so endless emission has to be written
  // as a negative number.
  def.duration = number(*d, "duration");
  def.lifespan = std::max(0.0f, number(*d, "lifespan"));
  def.lifespanVariance = number(*d, "lifespanVariance");
  // The rate at which births replace deaths in a full pool: 50 particles living 2 seconds give 25
  // per second. A zero lifespan would divide by zero, so it gives rate 0.
  float defaultRate = def.lifespan > 0 ? static_cast<float>(def.maxParticles) / def.lifespan : 0;
  def.emissionRate = std::clamp(number(*d, "emissionRate", defaultRate), 0.0f, kMaxEmissionRate);
  def.angle = number(*d, "angle");
  def.angleVariance = number(*d, "angleVariance");
  def.startSize = number(*d, "startSize");
  def.startSizeVariance = number(*d, "startSizeVariance");
  // Not clamped, since -1 is the marker that emitOne compares with kSameSizeAsStart.
  def.endSize = number(*d, "endSize");
  def.endSizeVariance = number(*d, "endSizeVariance");
  def.startSpin = number(*d, "startSpin");
  def.startSpinVariance = number(*d, "startSpinVariance");
  def.endSpin = number(*d, "endSpin");
  def.endSpinVariance = number(*d, "endSpinVariance");
  def.startColor = color(*d, "startColor");
  def.startColorVariance = color(*d, "startColorVariance");
  def.endColor = color(*d, "endColor");
  def.endColorVariance = color(*d, "endColorVariance");
  def.positionVariance = {number(*d, "positionVarianceX"), number(*d, "positionVarianceY")};
  def.positionType = parsePositionType(d->stringForKey("positionType"));
  def.emitterMode = static_cast<int>(number(*d, "emitterMode"));
  def.gravity = {number(*d, "gravityX"), number(*d, "gravityY")};
  def.speed = number(*d, "speed");
  def.speedVariance = number(*d, "speedVariance");
  def.radialAccel = number(*d, "radialAccel");
  def.radialAccelVariance = number(*d, "radialAccelVariance");
  def.tangentialAccel = number(*d, "tangentialAccel");
  def.tangentialAccelVariance = number(*d, "tangentialAccelVariance");
  def.startRadius = number(*d, "startRadius");
  def.startRadiusVariance = number(*d, "startRadiusVariance");
  def.endRadius = number(*d, "endRadius");
  def.endRadiusVariance = number(*d, "endRadiusVariance");
  def.rotatePerSecond = number(*d, "rotatePerSecond");
  def.rotatePerSecondVariance = number(*d, "rotatePerSecondVariance");
  def.additive = number(*d, "additive") != 0;
  out = std::move(def);
  return true;
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& definitionFile) {
  auto system = std::make_shared<ParticleSystem>();
  ParticleDefinition def;
  const FilePaths& paths = FilePaths::shared();
  if (paths.resourceExists(definitionFile) &&
      ParticleDefinition::load(paths.resourcePath(definitionFile), def)) {
    system->applyDefinition(def);
  } else {
    static std::set<std::string> reported;
    // insert reports whether the name is new, so an effect created again and again is logged once.
    // A file that exists but cannot be loaded is reported here too.
    if (reported.insert(definitionFile).second) log("Falta el efecto: %s", definitionFile.c_str());
  }
  return system;
}

ParticleSystem::ParticleSystem() : rng_(nextSeed()) {}

// Copies the definition, so later setters change this emitter alone. The pool is allocated here at
// full size and emitting allocates nothing. The texture may be null; draw checks for that.
void ParticleSystem::applyDefinition(const ParticleDefinition& def) {
  def_ = def;
  texture_ = TextureCache::getInstance().addImage(def_.texture);
  particles_.assign(static_cast<std::size_t>(def_.maxParticles), Particle{});
  count_ = 0;
  resetSystem();
}

void ParticleSystem::setTotalParticles(int n) {
  def_.maxParticles = std::clamp(n, 0, kMaxParticles);
  particles_.resize(static_cast<std::size_t>(def_.maxParticles));
  // Restores count_ <= particles_.size() after shrinking. With 80 alive and a new total of 50, the
  // last 30 vanish at once; growing keeps the living ones.
  count_ = std::min(count_, particles_.size());
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  count_ = 0;
}

// Leaves count_ alone, so update keeps moving the remaining particles until they die. Clearing the
// emission counter prevents stored time from producing particles after a restart.
void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = def_.duration;
  emitCounter_ = 0;
}

// A float holds integers of up to 24 bits exactly; using all 32 bits could round up to 1. The
// extremes are -1 for 0 and just under 1 for 16777215.
float ParticleSystem::random11() {
  // 24 random bits give evenly spaced floats in [-1, 1).
  return static_cast<float>(rng_() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// Gives the anchor point in the space where new particles are anchored: world for Free, the
// parent's for Relative, the emitter's own for Grouped. draw applies the matching transform to the
// stored point.
Vec2 ParticleSystem::currentOrigin() const {
  Size cs = Node::getContentSize();
  Vec2 anchor = getAnchorPoint();
  Vec2 local{anchor.x * cs.width, anchor.y * cs.height};
  switch (def_.positionType) {
    case ParticlePositionType::Free:
      return nodeToWorldTransform().apply(local);
    case ParticlePositionType::Relative:
      return getPosition();
    case ParticlePositionType::Grouped:
      break;
  }
  return local;
}

// The caller must make sure a free slot exists, since count_ is not checked here. The slot may
// hold a dead particle's data, so each field the current mode reads has to be written below.
void ParticleSystem::emitOne(Vec2 origin) {
  const ParticleDefinition& d = def_;
  Particle& p = particles_[count_++];
  p.origin = origin;
  // The variance can push the life below zero, hence the floor. A life of 0 gets zero rates
  // instead of a division by zero, and the particle is removed later in the same update.
  p.life = std::max(0.0f, d.lifespan + d.lifespanVariance * random11());
  const float perSecond = p.life > 0 ? 1 / p.life : 0;

  Vec2 spawn{d.positionVariance.x * random11(), d.positionVariance.y * random11()};

  // The random draws sit in separate statements to fix their order. Start and end are both
  // clamped, so the straight path between them stays within 0..1.
  auto vary = [this](const Color4F& base, const Color4F& var) {
    float r = clamp01(base.r + var.r * random11());
    float g = clamp01(base.g + var.g * random11());
    float b = clamp01(base.b + var.b * random11());
    float a = clamp01(base.a + var.a * random11());
    return Color4F{r, g, b, a};
  };
  Color4F start = vary(d.startColor, d.startColorVariance);
  Color4F end = vary(d.endColor, d.endColorVariance);
  p.color = start;
  // Change per second that reaches the end value at death: red going from 1 to 0 over 2 seconds
  // gives -0.5.
  p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond,
                  (end.b - start.b) * perSecond, (end.a - start.a) * perSecond};

  p.size = std::max(0.0f, d.startSize + d.startSizeVariance * random11());
  // An exact comparison is right for a marker value. In this case the end size variance is ignored
  // as well.
  if (d.endSize == kSameSizeAsStart) {
    p.deltaSize = 0;
  } else {
    float endSize = std::max(0.0f, d.endSize + d.endSizeVariance * random11());
    p.deltaSize = (endSize - p.size) * perSecond;
  }

  p.rotation = d.startSpin + d.startSpinVariance * random11();
  float endSpin = d.endSpin + d.endSpinVariance * random11();
  p.deltaRotation = (endSpin - p.rotation) * perSecond;

  float direction = (d.angle + d.angleVariance * random11()) * kDegToRad;
  if (d.emitterMode == kModeRadius) {
    // Radius mode circles the spawn point. With spawn (0, 0), angle 0 and radius 50 the first
    // offset is (50, 0). The offset is set here so it is valid before the first movement step.
    p.center = spawn;
    p.radius = d.startRadius + d.startRadiusVariance * random11();
    float endRadius = d.endRadius + d.endRadiusVariance * random11();
    p.deltaRadius = (endRadius - p.radius) * perSecond;
    p.polarAngle = direction;
    p.polarSpeed = (d.rotatePerSecond + d.rotatePerSecondVariance * random11()) * kDegToRad;
    p.offset = {spawn.x + std::cos(direction) * p.radius, spawn.y + std::sin(direction) * p.radius};
  } else {
    float speed = d.speed + d.speedVariance * random11();
    // Gravity mode starts at the spawn point and keeps a velocity; an angle of 90 degrees and
    // speed 100 give about (0, 100).
    p.offset = spawn;
    p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
    p.radialAccel = d.radialAccel + d.radialAccelVariance * random11();
    p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVariance * random11();
  }
}

void ParticleSystem::onEnter() {
  // Emission, ageing and movement all happen in update, so without this request the emitter would
  // stand still.
  scheduleUpdate();
  Node::onEnter();
}

void ParticleSystem::update(float dt) {
  if (active_) {
    if (def_.emissionRate > 0 && !particles_.empty()) {
      const float interval = 1 / def_.emissionRate;
      // Time is not saved up while the pool is full; otherwise freed slots would be filled in a
      // burst.
      if (count_ < particles_.size()) emitCounter_ += dt;
      Vec2 origin = currentOrigin();
      // Turns elapsed time into whole particles and carries the remainder over. At 50 per second
      // the interval is 0.02, so a step of 0.05 emits two and leaves about 0.01 for the next
      // frame. They share one origin, computed once per update.
      while (count_ < particles_.size() && emitCounter_ > interval) {
        emitOne(origin);
        emitCounter_ -= interval;
      }
    }
    elapsed_ += dt;
    // A negative duration never ends. The check follows emission, so even the last step can still
    // emit.
    if (def_.duration >= 0 && elapsed_ > def_.duration) stopSystem();
  }

  const bool radiusMode = def_.emitterMode == kModeRadius;
  // The index advances only for survivors. After a removal the slot holds a particle that has not
  // been stepped yet, so it must be visited again. New particles are aged by this same dt.
  for (std::size_t i = 0; i < count_;) {
    Particle& p = particles_[i];
    p.life -= dt;
    if (p.life <= 0) {
      // The last living particle takes the place of the dead one.
      p = particles_[--count_];
      continue;
    }
    if (radiusMode) {
      p.polarAngle += p.polarSpeed * dt;
      p.radius += p.deltaRadius * dt;
      p.offset = {p.center.x + std::cos(p.polarAngle) * p.radius,
                  p.center.y + std::sin(p.polarAngle) * p.radius};
    } else {
      Vec2 radial;
      float len = p.offset.length();
      // A particle exactly on its emission point has no outward direction, and dividing by its
      // zero length must be avoided; radial and tangential pull are then absent.
      if (len > 0) radial = p.offset * (1 / len);
      // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
      Vec2 tangential{-radial.y, radial.x};
      Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + def_.gravity;
      // Velocity is updated before position, so the new speed already counts in this step. From
      // rest, gravity -100 and dt 0.1 give velocity -10 and a move of -1.
      p.velocity = p.velocity + accel * dt;
      p.offset = p.offset + p.velocity * dt;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    // Overshoot in the last step must not turn the size negative. Colours may overshoot slightly
    // and are clamped in draw.
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    ++i;
  }

  // Done with the particles: now the emitter may leave its parent (the director keeps it alive
  // until this update returns).
  if (autoRemove_ && isFinished() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world, std::uint8_t alpha) {
  if (!texture_ || count_ == 0 || alpha == 0) return;
  const Size ts = texture_->size();
  // A particle's size is measured along the picture's longer side, so a 64 x 32 picture at size 32
  // is drawn 32 x 16.
  const float side = std::max(ts.width, ts.height);
  if (side <= 0) return;

  // Where the particles' emission points are, in view pixels.
  Affine originToView;
  switch (def_.positionType) {
    case ParticlePositionType::Free:
      break;
    case ParticlePositionType::Relative:
      // world includes the emitter's own transform; multiplying by its inverse leaves the
      // parent's, the space in which Relative origins were stored.
      originToView = world * nodeToParentTransform().inverted();
      break;
    case ParticlePositionType::Grouped:
      originToView = world;
      break;
  }
  // Sizes and paths follow the emitter's current scale, mirroring and rotation.
  const float la = world.a, lb = world.b, lc = world.c, ld = world.d;
  // Largest stretch of the linear part along either axis, used for a cheap visibility test. At
  // scale 2 without rotation it is 2, so a particle of size 10 gets a margin of 20. That is more
  // than half its diagonal, so spinning cannot bring a skipped quad into view.
  const float reach = std::max(std::fabs(la) + std::fabs(lc), std::fabs(lb) + std::fabs(ld));
  const Rect view = Director::getInstance().viewRect();

  DrawQuad q;
  q.texture = texture_.get();
  q.source = {0, 0, ts.width, ts.height};
  q.additive = def_.additive;
  const float halfW = ts.width / 2, halfH = ts.height / 2;
  for (std::size_t i = 0; i < count_; ++i) {
    const Particle& p = particles_[i];
    // Combines the particle's own alpha with the emitter's: 0.5 and 200 give 100. Results that
    // round to 0 are skipped.
    auto a = static_cast<std::uint8_t>(clamp01(p.color.a) * static_cast<float>(alpha) + 0.5f);
    if (a == 0 || p.size <= 0) continue;
    Vec2 o = originToView.apply(p.origin);
    // Only the linear part of world acts on the offset, because the translation is already
    // contained in o.
    Vec2 c{o.x + la * p.offset.x + lc * p.offset.y, o.y + lb * p.offset.x + ld * p.offset.y};
    float r = p.size * reach;
    if (c.x + r < view.minX() || c.x - r > view.maxX() || c.y + r < view.minY() ||
        c.y - r > view.maxY())
      continue;
    // Quad = move to c, emitter's linear part, spin (clockwise), scale to the size, centred.
    float s = p.size / side;
    float rad = p.rotation * kDegToRad;
    // The scale is folded into sine and cosine, so the products below carry both spin and size.
    float cs = std::cos(rad) * s, sn = std::sin(rad) * s;
    float ma = la * cs - lc * sn, mb = lb * cs - ld * sn;
    float mc = la * sn + lc * cs, md = lb * sn + ld * cs;
    // The last two values place the picture's centre on c: putting (halfW, halfH) through the
    // transform gives exactly c.
    q.transform = {
        ma, mb, mc, md, c.x - (ma * halfW + mc * halfH), c.y - (mb * halfW + md * halfH)};
    q.color = {toByte(p.color.r), toByte(p.color.g), toByte(p.color.b)};
    q.alpha = a;
    renderer.drawQuad(q);
  }
}

void ParticleSystem::describe(NodeDescription& out) const {
  // Only the type is filled in here; the other fields of `out` stay as received.
  out.type = "particles";
}

}  // namespace engine
