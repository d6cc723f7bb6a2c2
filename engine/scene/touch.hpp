// touch.hpp: touches and the dispatcher that hands them to menus, scroll views and layers.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/geometry.hpp"

namespace engine {

// One finger. Locations are in view pixels, origin bottom-left.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
};

// A handler that claims single touches at touch-begin (menus, scroll views).
class TargetedTouchDelegate {
 public:
  virtual ~TargetedTouchDelegate() = default;
  // Return true to claim the touch: the claimant then receives its moves and its end.
  virtual bool touchBegan(const Touch& touch) = 0;
  virtual void touchMoved(const Touch&) {}
  virtual void touchEnded(const Touch&) {}
  // The touch was taken away (the handler unregistered, the input was blocked): forget it.
  virtual void touchCancelled(const Touch& touch) { touchEnded(touch); }
};

// A handler that receives every touch no swallowing targeted handler took (layers).
class StandardTouchDelegate {
 public:
  virtual ~StandardTouchDelegate() = default;
  virtual void touchesBegan(const std::vector<const Touch*>&) {}
  virtual void touchesMoved(const std::vector<const Touch*>&) {}
  virtual void touchesEnded(const std::vector<const Touch*>&) {}
};

// Class representing touch routing.
//
// At touch-begin the targeted handlers are asked in ascending priority, and among equal priorities
// the most recently registered first. A handler that claims gets the touch's moves and end; a
// swallowing claim hides the touch from every later handler and from the standard handlers.
// Standard handlers are told last, with the touches nobody swallowed, in registration order.
class TouchDispatcher {
 public:
  void addTargeted(TargetedTouchDelegate* d, int priority, bool swallows);
  void addStandard(StandardTouchDelegate* d);
  // Safe during dispatch; the handler gets no further calls (claimed touches are dropped
  // without a cancel, since the handler is going away). Typed, because a class deriving from a
  // node and a delegate has a different address for each base.
  void remove(const TargetedTouchDelegate* delegate) { removeAddress(delegate); }
  void remove(const StandardTouchDelegate* delegate) { removeAddress(delegate); }

  void touchesBegan(const std::vector<Touch>& touches);
  void touchesMoved(const std::vector<Touch>& touches);
  void touchesEnded(const std::vector<Touch>& touches);
  // Cancels every touch in progress (input blocked by a scene change): claimants get
  // touchCancelled, standard handlers touchesEnded.
  void cancelAll();
  bool hasTouches() const { return !active_.empty(); }
  void clear();

 private:
  struct Targeted {
    TargetedTouchDelegate* delegate;
    int priority;
    bool swallows;
    std::uint64_t order;
    bool removed = false;
  };
  struct Standard {
    StandardTouchDelegate* delegate;
    std::uint64_t order;
    bool removed = false;
  };
  struct Active {
    Touch touch;
    std::vector<TargetedTouchDelegate*> claimants;
    std::vector<StandardTouchDelegate*> standards;
  };
  void removeAddress(const void* delegate);
  bool alive(const TargetedTouchDelegate* d) const;
  bool alive(const StandardTouchDelegate* d) const;
  void compact();

  std::vector<Targeted> targeted_;
  std::vector<Standard> standard_;
  std::map<int, Active> active_;
  std::uint64_t nextOrder_ = 1;
  int dispatching_ = 0;
};

}  // namespace engine
