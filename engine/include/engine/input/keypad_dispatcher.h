#pragma once

#include <vector>

#include "engine/app/view_event.h"
#include "engine/base/ref.h"
#include "engine/input/keypad_delegate.h"

namespace engine {

// Hands the device's back and menu keys to the registered layers of the running scene, the most recently
// registered first. Once a handler has asked the director for another scene (a replace, push or pop, with
// or without a transition) the key goes no further, so no layer of the scene that is leaving hears it.
// While a transition runs no key is handed to anyone, as no touch is.
//
// The handlers are those registered when the key came: one registered meanwhile hears the next key, one
// unregistered meanwhile is not called and stays alive until the dispatch returns.
class KeypadDispatcher {
  public:
    static KeypadDispatcher& shared();

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(const Ref* owner);
    bool hasDelegate(const Ref* owner) const;

    // Whether any handler heard the key.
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
    static bool isInRunningScene(const Ref* owner);

    std::vector<Handler> handlers_;  // oldest first
};

}  // namespace engine
