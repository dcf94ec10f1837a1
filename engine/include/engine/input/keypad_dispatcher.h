#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/input/input_context.h"
#include "engine/input/keypad_delegate.h"

namespace engine {

// Hands the device's back and menu keys to the registered layers of the running scene, the most recently
// registered first: the director owns one and calls it in its input step. Once a handler has asked the
// director for another scene (a replace, push or pop, with or without a transition) the key goes no further,
// so no layer of the scene that is leaving hears it. While a transition runs no key is handed to anyone, as
// no touch is.
//
// The handlers are those registered when the key came: one registered meanwhile hears the next key, one
// unregistered meanwhile is not called and stays alive until the dispatch returns.
class KeypadDispatcher {
  public:
    explicit KeypadDispatcher(const InputContext& context) : context_(context) {}
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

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

    bool dispatchTo(void (KeypadDelegate::*key)());
    bool isInRunningScene(const Ref* owner) const;

    const InputContext& context_;
    std::vector<Handler> handlers_;  // oldest first
};

}  // namespace engine
