#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_menu_item.h"

namespace testing_support {

// A sprite of one colour, made in memory: an image for menu items that needs no file.
engine::Sprite* colourBlock(int width, int height, engine::Color4B colour);

// The target of menu items under test: it keeps the sender of every call, in order.
class PressRecorder : public engine::Ref {
  public:
    PressRecorder() = default;
    void pressed(engine::Ref* sender) { senders.push_back(sender); }
    engine::SenderMethod method() const { return engine::method(&PressRecorder::pressed); }

    std::vector<engine::Ref*> senders;
};

// An item of `width` by `height` points: red normally, green while pressed, grey while disabled.
engine::ImageMenuItem* colourItem(int width, int height, PressRecorder& target);

}  // namespace testing_support
