#pragma once

#include <string>

#include "QelNodeAccessors.h"
#include "engine/base/methods.h"
#include "engine/base/ref.h"
#include "engine/ui/image_menu_item.h"

// The toolkit's button: an engine image menu item with the toolkit's factories and accessors. It reacts
// once it is put into a menu (QelButton, QelBeganMenu). The factories make real QelButtonImage objects
// whose images are QelImage sprites, so both may be used through the toolkit's classes wherever they are
// found. The callback is a method of the target's class taking the sender, given as
// engine::method(&Class::name).
class QelButtonImage : public QelNodeAccessors<engine::ImageMenuItem> {
  public:
    static QelButtonImage* imageAdd(const std::string& normal, const std::string& selected,
                                    engine::Ref* target, engine::SenderMethod callback);
    static QelButtonImage* imageAdd(const std::string& normal, const std::string& selected);
    // With a disabled image; null when the item cannot be made.
    static QelButtonImage* imageAdd(const std::string& normal, const std::string& selected,
                                    const std::string& disabled);
    static QelButtonImage* imageAdd(const std::string& normal, const std::string& selected,
                                    const std::string& disabled, engine::Ref* target,
                                    engine::SenderMethod callback);

    // Replace the normal or the selected (pressed) image by the picture of another file.
    void changeNormalImage(const std::string& fileName);
    void changeSelectedImage(const std::string& fileName);

    // Each component truncated to an integer, of which the low byte is used.
    void applyColor(float r, float g, float b);

    using QelNodeAccessors::applyEnabled;
    using QelNodeAccessors::applyPosition;
    using QelNodeAccessors::fetchEnable;
    using QelNodeAccessors::fetchHidden;
    using QelNodeAccessors::fetchPosition;
};
