/*
 * Makes menu items from image file names. The shorter factories pass null for the target and
 * callback they do not take, and all of them end in the five-argument one, which loads the images
 * and initialises the item.
 */
#include "toolkit/QelButtonImage.h"

#include "toolkit/QelImage.h"

namespace {

// An empty name means no image: it gives null and no file is asked for.
QelImage* imageOrNone(const std::string& fileName) {
    return fileName.empty() ? nullptr : QelImage::imageAdd(fileName);
}

}  // namespace

QelButtonImage* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         engine::Ref* target, engine::SenderMethod callback) {
    return imageAdd(normal, selected, "", target, callback);
}

QelButtonImage* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected) {
    return imageAdd(normal, selected, "", nullptr, nullptr);
}

QelButtonImage* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled) {
    return imageAdd(normal, selected, disabled, nullptr, nullptr);
}

QelButtonImage* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, engine::Ref* target,
                                         engine::SenderMethod callback) {
    // The images are loaded inside the initialiser, so they are made only once there is an item to
    // receive them.
    return engine::createAutoreleasedWith<QelButtonImage>([&](QelButtonImage& item) {
        return item.initWithImages(imageOrNone(normal), imageOrNone(selected), imageOrNone(disabled), target,
                                   callback);
    });
}

// The replacement is a QelImage like the factories' images, so code that treats the item's image
// as one keeps working.
void QelButtonImage::changeNormalImage(const std::string& fileName) {
    setNormalImage(QelImage::imageAdd(fileName));
}

void QelButtonImage::changeSelectedImage(const std::string& fileName) {
    setSelectedImage(QelImage::imageAdd(fileName));
}
