#pragma once

#include <string>

#include "engine/base/methods.h"
#include "engine/base/ref.h"
#include "engine/ui/image_menu_item.h"
#include "toolkit/QelByteConversion.h"
#include "toolkit/QelNodeAccessors.h"

// The accessors of the toolkit's button, over an engine image menu item reached through `Reach`.
template <class Reach>
class QelButtonImageAccessors : public QelNodeAccessors<engine::ImageMenuItem, Reach> {
    using Accessors = QelNodeAccessors<engine::ImageMenuItem, Reach>;

  public:
    using Accessors::Accessors;

    using Accessors::applyEnabled;
    using Accessors::applyPosition;
    using Accessors::fetchEnable;
    using Accessors::fetchHidden;
    using Accessors::fetchPosition;

    // Each component truncated to an integer, of which the low byte is used.
    void applyColor(float r, float g, float b) {
        this->qelNode().setColor({QelColorByte(r), QelColorByte(g), QelColorByte(b)});
    }
};

// The button's accessors on any engine image menu item, whoever made it.
using QelButtonImageView = QelButtonImageAccessors<QelNodeView<engine::ImageMenuItem>>;

// The toolkit's button: an engine image menu item with the toolkit's factories and accessors. It reacts
// once it is put into a menu (QelButton, QelBeganMenu). The factories make real QelButtonImage objects
// whose images are QelImage sprites, so both may be used through the toolkit's classes wherever they are
// found; any other item is used through QelButtonImage::of. The callback is a method of the target's class
// taking the sender, given as engine::method(&Class::name).
class QelButtonImage : public QelButtonImageAccessors<QelOwnNode<engine::ImageMenuItem>> {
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

    // The same accessors on an item that is not a QelButtonImage (or may not be).
    static QelButtonImageView of(engine::ImageMenuItem* item) { return QelButtonImageView(item); }

    // Replace the normal or the selected (pressed) image by the picture of another file.
    void changeNormalImage(const std::string& fileName);
    void changeSelectedImage(const std::string& fileName);
};
