/*
 * Makes sprites from an image file or a sprite frame. The overloads with a parent narrow down to
 * the one that takes only a file name, which gets its picture from the shared texture cache; the
 * frame name overload looks its frame up and hands over to the frame one.
 */
#include "toolkit/QelImage.h"

#include "engine/base/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame_cache.h"

QelImage* QelImage::imageAdd(engine::Node* parent, const std::string& fileName, float x, float y) {
    QelImage* image = imageAdd(fileName);
    // Tested before `parent` is touched, so a failed image adds nothing.
    if (!image)
        return nullptr;
    image->setPosition(x, y);
    parent->addChild(image);
    return image;
}

QelImage* QelImage::imageAdd(engine::Node* parent, const std::string& fileName) {
    return imageAdd(parent, fileName, 0, 0);
}

QelImage* QelImage::imageAdd(const std::string& fileName) {
    engine::Texture2D* texture = engine::TextureCache::shared().addImage(fileName);
    // The texture is tested first because the rectangle, which covers the whole picture, is read
    // from its size.
    return engine::createAutoreleasedWith<QelImage>([texture](QelImage& image) {
        return texture &&
               image.initWithTexture(texture, engine::Rect(engine::Vec2(), texture->getContentSize()));
    });
}

QelImage* QelImage::imageAddWithSpriteFrame(engine::SpriteFrame* frame) {
    return engine::createAutoreleasedWith<QelImage>(
        [frame](QelImage& image) { return image.initWithSpriteFrame(frame); });
}

QelImage* QelImage::imageAddWithSpriteFrameName(const std::string& frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().getSpriteFrameByName(frameName);
    // Where the assertion lets execution go on, the null frame is passed down and gives a null
    // image.
    ENGINE_ASSERT(frame, "Invalid spriteFrameName: %s", frameName.c_str());
    return imageAddWithSpriteFrame(frame);
}

void QelImage::imageChange(const std::string& fileName) {
    setTexture(engine::TextureCache::shared().addImage(fileName));
}
