#pragma once

#include <cstdint>

#include "engine/action/callback.h"
#include "engine/action/delay.h"
#include "engine/action/fade.h"
#include "engine/action/jump.h"
#include "engine/action/move.h"
#include "engine/action/rotate.h"
#include "engine/action/scale.h"
#include "engine/action/visibility.h"
#include "engine/base/methods.h"

// The toolkit's facades of the engine's single actions. Each returns a new autoreleased action, not yet
// run; durations are in seconds, distances in points and angles in degrees. Sequences, spawns and repeats
// are in QelActionComposite.h, eases in QelActionEase.h.

class QelAction {
  public:
    // An action that changes nothing and is done at its first step.
    static engine::Action* create() { return engine::Delay::create(0); }
};

class QelActionInterval {
  public:
    // Waits for its duration and changes nothing.
    static engine::IntervalAction* applyActionInterval(float duration) {
        return engine::Delay::create(duration);
    }
};

class QelMoveBy {
  public:
    static engine::MoveBy* applyMove(float duration, float dx, float dy) {
        return engine::MoveBy::create(duration, {dx, dy});
    }
};

class QelMoveTo {
  public:
    static engine::MoveTo* applyMove(float duration, float x, float y) {
        return engine::MoveTo::create(duration, {x, y});
    }
};

class QelScaleBy {
  public:
    static engine::ScaleBy* applyScale(float duration, float factor) {
        return engine::ScaleBy::create(duration, factor);
    }
    static engine::ScaleBy* applyScale(float duration, float factorX, float factorY) {
        return engine::ScaleBy::create(duration, factorX, factorY);
    }
};

class QelScaleTo {
  public:
    static engine::ScaleTo* applyScale(float duration, float scale) {
        return engine::ScaleTo::create(duration, scale);
    }
    static engine::ScaleTo* applyScale(float duration, float scaleX, float scaleY) {
        return engine::ScaleTo::create(duration, scaleX, scaleY);
    }
};

class QelRotateBy {
  public:
    static engine::RotateBy* applyRotate(float duration, float degrees) {
        return engine::RotateBy::create(duration, degrees);
    }
};

// Turns by `degrees` from the rotation at the start, exactly like QelRotateBy: the scenes' wobbles are
// built of such relative turns.
class QelRotateTo : public QelRotateBy {};

class QelJumpTo {
  public:
    static engine::JumpTo* applyJump(float duration, float x, float y, float height, int jumps) {
        return engine::JumpTo::create(duration, {x, y}, height, jumps);
    }
};

class QelJumpBy {
  public:
    static engine::JumpBy* applyJump(float duration, float dx, float dy, float height, int jumps) {
        return engine::JumpBy::create(duration, {dx, dy}, height, jumps);
    }
};

class QelDelayTime {
  public:
    static engine::Delay* applyDelayTime(float seconds) { return engine::Delay::create(seconds); }
};

class QelHide {
  public:
    static engine::Hide* create() { return engine::Hide::create(); }
};

class QelShow {
  public:
    static engine::Show* create() { return engine::Show::create(); }
};

class QelFadeIn {
  public:
    static engine::FadeIn* applyFadeIn(float duration) { return engine::FadeIn::create(duration); }
};

class QelFadeOut {
  public:
    static engine::FadeOut* applyFadeOut(float duration) { return engine::FadeOut::create(duration); }
};

class QelFadeTo {
  public:
    static engine::FadeTo* applyFade(float duration, std::uint8_t opacity) {
        return engine::FadeTo::create(duration, opacity);
    }
};

// Call-backs: the method is a member of the target's class, turned into the engine's form by
// engine::method(&Class::name).
class QelCallFunc {
  public:
    static engine::Callback* create(engine::Ref* target, engine::CallMethod method) {
        return engine::Callback::create(target, method);
    }
};

class QelCallFuncN {
  public:
    // The method receives the node that runs the action.
    static engine::NodeCallback* create(engine::Ref* target, engine::NodeMethod method) {
        return engine::NodeCallback::create(target, method);
    }
};

class QelCallFuncND {
  public:
    // The method receives the node that runs the action and `data`, which is not owned.
    static engine::NodeDataCallback* create(engine::Ref* target, engine::NodeDataMethod method, void* data) {
        return engine::NodeDataCallback::create(target, method, data);
    }
};
