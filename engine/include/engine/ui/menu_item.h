#pragma once

#include "engine/base/methods.h"
#include "engine/scene/node.h"

namespace engine {

// Something a menu can fire: a node with a target and a method that receives the item, an enabled flag,
// and a pressed look while a finger is on it. The target is not retained (it usually owns the menu);
// item and target stay alive while the method runs, even if it removes them.
class MenuItem : public Node {
  public:
    bool initWithTarget(Ref* target, SenderMethod method);

    void setTarget(Ref* target, SenderMethod method);
    // The finger came onto the item, or left it.
    virtual void selected();
    virtual void unselected();
    // Runs the method, unless the item is disabled.
    virtual void activate();

    // A disabled item shows its disabled look and does not fire; menus pass over it.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

  protected:
    MenuItem() = default;

  private:
    Ref* target_ = nullptr;
    SenderMethod method_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
