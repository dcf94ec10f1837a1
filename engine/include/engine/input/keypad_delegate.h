#pragma once

namespace engine {

// Hears the device's keys: the back key (Escape or Backspace on the desktop) and the menu key.
// Implemented by engine objects (a Ref) only: the dispatcher keeps a registered handler alive.
class KeypadDelegate {
  public:
    virtual ~KeypadDelegate() = default;

    virtual void onKeyBack() {}
    virtual void onKeyMenu() {}
};

}  // namespace engine
