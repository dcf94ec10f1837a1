/*
 * Makes test textures of known colours and compares rendered pictures with what is expected.
 * nearColour is the one comparison of colours: colourAt applies it to a single pixel and explains
 * a mismatch, and differingShare counts the pixels of two pictures that fail it.
 */
#include "pixel_checks.h"

#include <cstdlib>

namespace testing_support {

using engine::Color4B;

engine::Texture2D* solidTexture(int width, int height, Color4B color) {
    return engine::Texture2D::createWithImage(engine::Image(width, height, color));
}

engine::Texture2D* quarteredTexture(int width, int height) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With an odd size the right and bottom parts get the extra pixel: a width of 5 splits
            // into columns 0-1 and 2-4.
            const bool right = x >= width / 2, bottom = y >= height / 2;
            const Color4B colour = bottom ? (right ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 255, 255))
                                          : (right ? Color4B(0, 255, 0, 255) : Color4B(255, 0, 0, 255));
            image.setPixel(x, y, colour);
        }
    }
    return engine::Texture2D::createWithImage(std::move(image));
}

bool nearColour(Color4B actual, Color4B expected, int tolerance) {
    // Takes ints, so that the difference can go below zero before abs. Alpha is not compared.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b);
}

testing::AssertionResult colourAt(const engine::Image& picture, int x, int y, Color4B expected,
                                  int tolerance) {
    const Color4B actual = picture.pixelAt(x, y);
    if (nearColour(actual, expected, tolerance))
        return testing::AssertionSuccess();
    // int() makes the channels print as numbers, where a char-sized one would print as a
    // character.
    return testing::AssertionFailure()
           << "at (" << x << ", " << y << "): " << int(actual.r) << ", " << int(actual.g) << ", "
           << int(actual.b) << " instead of " << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b);
}

double differingShare(const engine::Image& a, const engine::Image& b, int tolerance) {
    // Empty pictures count as wholly different, which also keeps the division below from dividing
    // by zero.
    if (a.width != b.width || a.height != b.height || a.empty())
        return 1;
    long differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x)
            differing += nearColour(a.pixelAt(x, y), b.pixelAt(x, y), tolerance) ? 0 : 1;
    }
    // For 320 x 480 pixels, 1536 differing ones give 1536 / 153600 = 0.01.
    return double(differing) / (double(a.width) * a.height);
}

}  // namespace testing_support
