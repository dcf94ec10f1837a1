#pragma once

#include "engine/input/touch.h"

// The finger a scene follows: the first one down, until it lifts or the system takes it. The others are
// not the scene's: they may press buttons, which hear every finger, but they move and end nothing of the
// scene's own. A scene can hand its finger on to a touch that begins something of its own (a drag from a
// button) while the finger it follows does nothing.
class SceneFinger {
  public:
    // A finger lands: it becomes the scene's when the scene follows none. Whether it is the scene's.
    bool lands(const engine::Touch& touch) {
        if (id_ < 0)
            id_ = touch.getId();
        return follows(touch);
    }
    // From now on the scene follows this touch.
    void handTo(const engine::Touch& touch) { id_ = touch.getId(); }
    bool follows(const engine::Touch& touch) const { return touch.getId() == id_; }
    // Whether the scene follows any finger now.
    bool isDown() const { return id_ >= 0; }
    // A finger lifts or is taken: whether it was the scene's, which is then free for the next finger down.
    bool lifts(const engine::Touch& touch) {
        if (!follows(touch))
            return false;
        id_ = -1;
        return true;
    }

  private:
    int id_ = -1;
};
