#pragma once

#include <vector>

#include "engine/app/view_event.h"
#include "engine/base/ref.h"
#include "engine/input/keypad_delegate.h"

namespace engine {

// Hands the device's back and menu keys to the most recently registered handler, and to that one only:
// the newest layer is the one on top, and its answer (closing a pop-up, leaving the scene) is the whole
// answer, so layers further down, which may be leaving with their scene, never hear it.
class KeypadDispatcher {
  public:
    static KeypadDispatcher& shared();

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(const Ref* owner);
    bool hasDelegate(const Ref* owner) const;

    // False when no handler is registered.
    bool dispatchBack();
    bool dispatchMenu();

  private:
    struct Handler {
        RefPtr<Ref> owner;
        KeypadDelegate* delegate;
    };

    KeypadDispatcher();
    void handleViewEvent(const ViewEvent& event);
    bool dispatchTo(void (KeypadDelegate::*key)());

    std::vector<Handler> handlers_;  // oldest first
};

}  // namespace engine
