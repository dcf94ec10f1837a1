#pragma once

#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"

namespace demo {

// The toolkit's alert view: it pops in over the page, and each of its buttons says that it was pressed; the
// page's own button brings it back.
class DemoAlertPage : public engine::Scene {
  public:
    static DemoAlertPage* create(int page);
    bool initWithPage(int page);

  private:
    void showAlert();
    void showPressed(engine::Ref* sender);
    void firstPressed(engine::Ref* target);
    void secondPressed(engine::Ref* target);
    void answered(const char* button);

    engine::Label* status_ = nullptr;
};

}  // namespace demo
