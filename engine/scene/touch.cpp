// touch.cpp: touch routing to targeted (menus, scroll views) and standard (layers) handlers.
#include "engine/scene/touch.hpp"

#include <algorithm>

namespace engine {

// Routes each finger from its begin to its end, keeping for every touch id the handlers that took
// it. touchesBegan fills that record, touchesMoved follows it, and touchesEnded and cancelAll take
// it out before telling anyone. Handlers may register, unregister or cancel from inside a
// callback, so loops run over copies or check that a handler is still alive before calling it.
// Removal during a dispatch only marks the entry, and the outermost dispatch erases it at its end.
void TouchDispatcher::addTargeted(TargetedTouchDelegate* d, int priority, bool swallows) {
  if (!d || alive(d)) return;
  targeted_.push_back({d, priority, swallows, nextOrder_++});
}

void TouchDispatcher::addStandard(StandardTouchDelegate* d) {
  if (!d || alive(d)) return;
  standard_.push_back({d, nextOrder_++});
}

void TouchDispatcher::removeAddress(const void* delegate) {
  for (auto& t : targeted_) {
    if (t.delegate == delegate) t.removed = true;
  }
  for (auto& s : standard_) {
    if (s.delegate == delegate) s.removed = true;
  }
  // Claims go at once, even during a dispatch. Touches that touchesEnded or cancelAll have already
  // moved out are beyond reach here, so those methods check alive before each call.
  for (auto& [id, active] : active_) {
    std::erase_if(active.claimants, [delegate](auto* d) { return d == delegate; });
    std::erase_if(active.standards, [delegate](auto* d) { return d == delegate; });
  }
  // The counter is above 0 while any dispatch runs, nested ones included, and the erasing waits
  // for the last to finish.
  if (dispatching_ == 0) compact();
}

bool TouchDispatcher::alive(const TargetedTouchDelegate* d) const {
  return std::any_of(targeted_.begin(), targeted_.end(),
                     [d](const Targeted& t) { return t.delegate == d && !t.removed; });
}

bool TouchDispatcher::alive(const StandardTouchDelegate* d) const {
  return std::any_of(standard_.begin(), standard_.end(),
                     [d](const Standard& s) { return s.delegate == d && !s.removed; });
}

void TouchDispatcher::compact() {
  std::erase_if(targeted_, [](const Targeted& t) { return t.removed; });
  std::erase_if(standard_, [](const Standard& s) { return s.removed; });
}

void TouchDispatcher::touchesBegan(const std::vector<Touch>& touches) {
  ++dispatching_;
  // The order in which handlers are asked: priority ascending, then the latest registered first.
  std::vector<Targeted> order(targeted_.begin(), targeted_.end());
  std::stable_sort(order.begin(), order.end(), [](const Targeted& a, const Targeted& b) {
    // Registered in turn with priorities 0, -1 and 0, handlers 1, 2 and 3 are asked in the order
    // 2, 3, 1.
    if (a.priority != b.priority) return a.priority < b.priority;
    return a.order > b.order;
  });
  std::vector<const Touch*> forStandard;
  for (const Touch& t : touches) {
    if (active_.count(t.id)) continue;  // a finger already down
    Touch touch = t;
    touch.startLocation = t.location;
    touch.previousLocation = t.location;
    // The touch is recorded even if nobody claims it, so that a repeated begin is recognised.
    active_[t.id].touch = touch;
    bool swallowed = false;
    for (const Targeted& h : order) {
      if (h.removed || !alive(h.delegate)) continue;
      if (h.delegate->touchBegan(touch)) {
        // The handler may have been removed by its own touchBegan (a scene change).
        if (alive(h.delegate)) active_[t.id].claimants.push_back(h.delegate);
        if (h.swallows) {
          swallowed = true;
          break;
        }
      }
    }
    if (!swallowed) forStandard.push_back(&active_[t.id].touch);
  }
  if (!forStandard.empty()) {
    // Copied after the targeted handlers have run, so a layer they registered is included, while
    // one added by a layer below waits for the next batch.
    std::vector<Standard> standards(standard_.begin(), standard_.end());
    for (const Standard& s : standards) {
      if (!alive(s.delegate)) continue;
      // The touches are assigned before the call, so a handler that removes itself inside
      // touchesBegan has them dropped too.
      for (const Touch* t : forStandard)
        active_[t->id].standards.push_back(s.delegate);
      s.delegate->touchesBegan(forStandard);
    }
  }
  --dispatching_;
  if (dispatching_ == 0) compact();
}

void TouchDispatcher::touchesMoved(const std::vector<Touch>& touches) {
  ++dispatching_;
  std::vector<StandardTouchDelegate*> standards;
  std::vector<std::vector<const Touch*>> perStandard;
  for (const Touch& t : touches) {
    auto it = active_.find(t.id);
    if (it == active_.end()) continue;
    Active& active = it->second;
    active.touch.previousLocation = active.touch.location;
    active.touch.location = t.location;
    // A copy, because a handler that unregisters inside touchMoved erases itself from the original
    // list.
    auto claimants = active.claimants;
    for (auto* c : claimants) {
      if (alive(c)) c->touchMoved(active.touch);
    }
    // Groups the touches by handler, so each layer gets one call with all of its fingers. With
    // touch 1 going to L and touch 2 to L and M, standards is {L, M} and perStandard is {{1, 2},
    // {2}}.
    for (auto* s : active.standards) {
      auto pos = std::find(standards.begin(), standards.end(), s);
      if (pos == standards.end()) {
        standards.push_back(s);
        perStandard.push_back({&active.touch});
      } else {
        perStandard[static_cast<std::size_t>(pos - standards.begin())].push_back(&active.touch);
      }
    }
  }
  for (std::size_t i = 0; i < standards.size(); ++i) {
    if (alive(standards[i])) standards[i]->touchesMoved(perStandard[i]);
  }
  --dispatching_;
  if (dispatching_ == 0) compact();
}

void TouchDispatcher::touchesEnded(const std::vector<Touch>& touches) {
  ++dispatching_;
  // Take the touches out first: a handler may start a scene change that cancels everything.
  std::vector<Active> ended;
  for (const Touch& t : touches) {
    auto it = active_.find(t.id);
    if (it == active_.end()) continue;
    Active a = std::move(it->second);
    active_.erase(it);
    // A finger last seen at x 30 and lifted at x 35 ends with previous 30 and location 35; its
    // start is unchanged.
    a.touch.previousLocation = a.touch.location;
    a.touch.location = t.location;
    ended.push_back(std::move(a));
  }
  std::vector<StandardTouchDelegate*> standards;
  std::vector<std::vector<const Touch*>> perStandard;
  for (Active& a : ended) {
    for (auto* c : a.claimants) {
      if (alive(c)) c->touchEnded(a.touch);
    }
    for (auto* s : a.standards) {
      auto pos = std::find(standards.begin(), standards.end(), s);
      if (pos == standards.end()) {
        standards.push_back(s);
        perStandard.push_back({&a.touch});
      } else {
        perStandard[static_cast<std::size_t>(pos - standards.begin())].push_back(&a.touch);
      }
    }
  }
  for (std::size_t i = 0; i < standards.size(); ++i) {
    if (alive(standards[i])) standards[i]->touchesEnded(perStandard[i]);
  }
  --dispatching_;
  if (dispatching_ == 0) compact();
}

void TouchDispatcher::cancelAll() {
  ++dispatching_;
  // Moved out first, so hasTouches is already false in the callbacks and a nested cancelAll finds
  // nothing left to cancel.
  auto active = std::move(active_);
  active_.clear();
  for (auto& [id, a] : active) {
    for (auto* c : a.claimants) {
      if (alive(c)) c->touchCancelled(a.touch);
    }
    // Unlike in touchesEnded, layers get a separate call for each cancelled finger.
    std::vector<const Touch*> one{&a.touch};
    for (auto* s : a.standards) {
      if (alive(s)) s->touchesEnded(one);
    }
  }
  --dispatching_;
  if (dispatching_ == 0) compact();
}

// Forgets handlers and touches without telling anyone; use cancelAll first if claimants must hear
// of it.
void TouchDispatcher::clear() {
  targeted_.clear();
  standard_.clear();
  active_.clear();
}

}  // namespace engine
