#pragma once

#include <string>

#include "engine/ui/menu_item.h"

namespace engine {

// A menu item drawn by pictures: the normal image, the selected image while a finger presses it, and the
// disabled image (when it has one) while it is disabled. The images are its children, placed on its
// lower-left corner; the item takes the normal image's content size.
class ImageMenuItem : public MenuItem {
  public:
    // Images by file name, through the texture cache; an empty disabled name means none.
    static ImageMenuItem* create(const std::string& normal, const std::string& selected);
    static ImageMenuItem* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled);
    static ImageMenuItem* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SenderMethod method);
    static ImageMenuItem* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, SenderMethod method);
    // Null when `normal` is null; `selected` and `disabled` may be null.
    static ImageMenuItem* createWithImages(Node* normal, Node* selected, Node* disabled, Ref* target,
                                           SenderMethod method);

    bool initWithImages(Node* normal, Node* selected, Node* disabled, Ref* target, SenderMethod method);

    // Each replaces the image and removes the one it had; the normal image also sets the content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    void replaceImage(Node*& slot, Node* image);
    void showImageForState();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
