/*
 * Keeps up to three images as children of a menu item and shows the one that fits its state. The
 * create overloads end in createWithImages, and the image setters go through replaceImage, which
 * swaps the child and then refreshes what is visible. The state changes call the base class and
 * then the same refresh, so visibility is decided in one place.
 */
#include "engine/ui/image_menu_item.h"

#include "engine/base/log.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

Node* imageFromFile(const std::string& fileName) {
    // An empty name means the item has no such image, so no file is asked for.
    return fileName.empty() ? nullptr : Sprite::create(fileName);
}

}  // namespace

ImageMenuItem* ImageMenuItem::create(const std::string& normal, const std::string& selected) {
    return create(normal, selected, "", nullptr, nullptr);
}

ImageMenuItem* ImageMenuItem::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

ImageMenuItem* ImageMenuItem::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SenderMethod method) {
    return create(normal, selected, "", target, method);
}

ImageMenuItem* ImageMenuItem::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SenderMethod method) {
    return createWithImages(imageFromFile(normal), imageFromFile(selected), imageFromFile(disabled), target,
                            method);
}

ImageMenuItem* ImageMenuItem::createWithImages(Node* normal, Node* selected, Node* disabled, Ref* target,
                                               SenderMethod method) {
    return createAutoreleasedWith<ImageMenuItem>(
        [&](ImageMenuItem& item) { return item.initWithImages(normal, selected, disabled, target, method); });
}

bool ImageMenuItem::initWithImages(Node* normal, Node* selected, Node* disabled, Ref* target,
                                   SenderMethod method) {
    // Tested before anything is set up, because the normal image gives the item its size and is
    // the fallback for the other states.
    ENGINE_CHECK_OR_RETURN(normal, false, "an image menu item needs a normal image");
    if (!initWithTarget(target, method))
        return false;
    setNormalImage(normal);
    // The selected and disabled images may be null, which leaves their slots empty.
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void ImageMenuItem::setNormalImage(Node* image) {
    ENGINE_CHECK_OR_RETURN(image, , "an image menu item needs a normal image");
    replaceImage(normal_, image);
    // The item's size follows the normal image alone; the other images do not change it.
    setContentSize(image->getContentSize());
}

void ImageMenuItem::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}

void ImageMenuItem::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

// The slot is a reference to one of the three members, so this changes the member itself. A null
// image empties the slot.
void ImageMenuItem::replaceImage(Node*& slot, Node* image) {
    // Setting the same image again must stop here, or the node would be added a second time and
    // then removed.
    if (slot == image)
        return;
    if (image) {
        // Anchor and position at zero line up the lower left corners of the images with the item's
        // own.
        image->setAnchorPoint(Vec2());
        image->setPosition(Vec2());
        addChild(image);
    }
    if (slot)
        removeChild(slot, true);
    // The slot has to hold the new image before the refresh, which would otherwise set the
    // visibility of the node just removed.
    slot = image;
    showImageForState();
}

void ImageMenuItem::selected() {
    // The base class goes first, since the refresh reads the state it changes.
    MenuItem::selected();
    showImageForState();
}

void ImageMenuItem::unselected() {
    MenuItem::unselected();
    showImageForState();
}

void ImageMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImageForState();
}

// One image shows at a time; an image the item lacks falls back to the normal one.
void ImageMenuItem::showImageForState() {
    Node* shown = normal_;
    // Disabled wins over selected: a disabled item without a disabled image shows the normal one
    // even while selected.
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image)
            image->setVisible(image == shown);
    }
}

}  // namespace engine
