#pragma once

#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace demo {

// The toolkit's paged scroll view: a strip of ten gifts, the last two locked, that the player drags and
// flings; a tap on a gift says which it was.
class DemoScrollPage : public engine::Scene {
  public:
    static DemoScrollPage* create(int page);
    bool initWithPage(int page);

  private:
    void giftPressed(engine::Ref* sender);

    engine::Label* status_ = nullptr;
};

}  // namespace demo
