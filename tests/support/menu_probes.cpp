/*
 * Makes menu images in memory, wrapping a filled Image in a texture and a sprite, and builds an
 * item from three of them that reports its presses to a PressRecorder.
 */
#include "menu_probes.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace testing_support {

engine::Sprite* colourBlock(int width, int height, engine::Color4B colour) {
    return engine::Sprite::createWithTexture(
        engine::Texture2D::createWithImage(engine::Image(width, height, colour)));
}

engine::ImageMenuItem* colourItem(int width, int height, PressRecorder& target) {
    // The images go in the order normal, pressed, disabled.
    return engine::ImageMenuItem::createWithImages(
        colourBlock(width, height, {220, 40, 40, 255}), colourBlock(width, height, {40, 200, 60, 255}),
        colourBlock(width, height, {128, 128, 128, 255}), &target, target.method());
}

}  // namespace testing_support
