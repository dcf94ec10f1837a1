#pragma once

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"

// The canned entrance, exit and attention animations of QelActionEffects::QelEntryAction, by number.
enum ActionEffects {
    EffectEnterFromTop = 0,  // from a window's height above, eased back out
    EffectEnterFromBottom = 1,
    EffectEnterFromLeft = 2,
    EffectEnterFromRight = 3,  // eased bounce out
    EffectLeaveUpward = 4,     // a window's height up, eased back in
    EffectLeaveDownward = 5,
    EffectLeaveToTheLeft = 6,
    EffectLeaveToTheRight = 7,
    EffectPulse = 8,    // down to 0.8 of the mean scale and back
    EffectShake = 9,    // sixteen small moves of 0.03 s, back where it was
    EffectSquash = 10,  // squashed across, then up, then whole again
};

// Plays one of the eleven effects on a node that already stands where it is to rest: the entering ones
// put it a window's width or height off at once and bring it back after the delay; the leaving ones take
// it there after the delay. W and H are the window's size and the mean scale is (W / 768 + H / 1024) / 2.
// An effect number outside 0 to 10 leaves the node alone. Without a duration and a delay both are 0, so
// the moves happen at once; the shake always lasts 0.48 s after its delay, and the squash has no delay.
class QelActionEffects {
  public:
    static void QelEntryAction(engine::Sprite* node, float duration, float delay, int effect);
    static void QelEntryAction(engine::Sprite* node, float duration, int effect);
    static void QelEntryAction(engine::Sprite* node, int effect);
    static void QelEntryAction(engine::MenuItem* node, float duration, float delay, int effect);
    static void QelEntryAction(engine::MenuItem* node, float duration, int effect);
    static void QelEntryAction(engine::MenuItem* node, int effect);
    static void QelEntryAction(engine::Menu* node, float duration, float delay, int effect);
    static void QelEntryAction(engine::Menu* node, float duration, int effect);
    static void QelEntryAction(engine::Menu* node, int effect);

  private:
    static void play(engine::Node* node, float duration, float delay, int effect);
};
