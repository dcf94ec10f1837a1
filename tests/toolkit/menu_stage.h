#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/methods.h"
#include "engine/base/ref.h"
#include "engine/input/touch_delegate.h"
#include "engine/scene/layer.h"
#include "toolkit/QelButtonImage.h"
#include "toolkit_stage.h"

namespace toolkit_testing {

// A scene's layer: it hears touches as a scene does (in its own multi-touch handling, after every targeted
// handler) and is the target of the buttons' callbacks. It writes both down in the order they come, a
// button by its number.
class RecordingLayer : public engine::Layer {
  public:
    static RecordingLayer* create() { return engine::createAutoreleased<RecordingLayer>(); }

    bool init() override {
        Layer::init();
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const engine::TouchList&) override { events.push_back("layer began"); }
    void onTouchesEnded(const engine::TouchList&) override { events.push_back("layer ended"); }
    void pressed(engine::Ref* sender) { events.push_back("fired " + std::to_string(numbers.at(sender))); }

    std::map<const engine::Ref*, int> numbers;  // of the buttons
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// The scene's layer on the stage, and buttons 40 x 20 points that show red, blue while pressed and grey
// while disabled.
class MenuStage : public ToolkitStage {
  protected:
    MenuStage() { scene_->addChild(layer_); }

    QelButtonImage* button(int number) {
        QelButtonImage* item = QelButtonImage::imageAdd(normal_, selected_, disabled_, layer_,
                                                        engine::method(&RecordingLayer::pressed));
        layer_->numbers[item] = number;
        return item;
    }

    static bool showsNormalImage(const QelButtonImage* item) {
        return item->getNormalImage()->isVisible() && !item->getSelectedImage()->isVisible();
    }
    static bool showsSelectedImage(const QelButtonImage* item) {
        return item->getSelectedImage()->isVisible() && !item->getNormalImage()->isVisible();
    }

    static constexpr engine::Color4B kNormal{255, 0, 0, 255};
    static constexpr engine::Color4B kSelected{0, 0, 255, 255};
    const std::string normal_ = solidPicture("button_normal.png", kNormal, 40, 20);
    const std::string selected_ = solidPicture("button_selected.png", kSelected, 40, 20);
    const std::string disabled_ = solidPicture("button_disabled.png", {128, 128, 128, 255}, 40, 20);
    RecordingLayer* layer_ = RecordingLayer::create();
};

}  // namespace toolkit_testing
