/*
 * Draws simple shapes pixel by pixel and keeps each as a cached texture. Every drawing function
 * builds a key and passes it to cached with a lambda, which runs only when no texture has that key
 * yet. Most shapes are given as a test for a point being inside, which coverage turns into a soft
 * edge by scaling the alpha.
 */
#include "demo/demo_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/base/log.h"
#include "engine/render/texture_cache.h"

namespace demo::pictures {
namespace {

using engine::Color4B;
using engine::Image;
using engine::Texture2D;

// How much of a pixel lies inside a shape, sampled 4 x 4 times.
float coverage(int x, int y, const std::function<bool(float, float)>& inside) {
    // Tests 16 points, at 0.125, 0.375, 0.625 and 0.875 along each side of the pixel. With 8 of
    // them inside the result is 0.5, so an alpha of 230 becomes 115 on that edge pixel.
    constexpr int kSamples = 4;
    int hits = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
        }
    }
    return static_cast<float>(hits) / (kSamples * kSamples);
}

std::uint8_t channel(float value) {
    // Clamps before converting, because a float outside the byte's range has no defined
    // conversion. The fraction is dropped: 63.75 becomes 63.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

Texture2D* cached(const std::string& key, const std::function<Image()>& draw) {
    engine::TextureCache& cache = engine::TextureCache::shared();
    // The key alone decides whether a picture is drawn, so it must hold everything that changes
    // the pixels; otherwise two different pictures would share a texture.
    if (Texture2D* texture = cache.textureForKey(key))
        return texture;
    Texture2D* texture = Texture2D::createWithImage(draw());
    cache.addTexture(texture, key);
    return texture;
}

std::string keyOf(const char* shape, int diameter, Color4B c) {
    // A star 20 wide in the colour (255, 246, 200, 255) gets the key demo-star-20-fff6c8ff.
    return engine::formatText("demo-%s-%d-%02x%02x%02x%02x", shape, diameter, c.r, c.g, c.b, c.a);
}

}  // namespace

Texture2D* bar(int width, int height, Color4B colour) {
    // Packs both sides into the key's one number: 200 x 24 becomes 2000024. Sizes stay distinct
    // while the height is below 10000, and barName has to pack them the same way.
    return cached(keyOf("bar", width * 10000 + height, colour), [=] {
        Image image(width, height);
        const float radius = height / 2.0f;
        // Within the rectangle between the ends' centres, or within either end's circle.
        const auto inside = [=](float x, float y) {
            // Finds the nearest point on the line between the ends' centres. In a 100 x 20 bar it
            // lies between 10 and 90: (4, 10) is 6 from it and inside, (1, 1) is 12.7 away and
            // outside. The width must be at least the height, or the clamp's limits would cross.
            const float along = std::clamp(x, radius, width - radius);
            return std::hypot(x - along, y - radius) <= radius;
        };
        for (int y = 0; y < height; ++y) {
            // Falls from 0.4 at the top to 0 halfway down. At a quarter of the height it is 0.2,
            // which lifts a channel of 100 to 100 + 155 * 0.2 = 131.
            const float highlight = std::clamp(0.4f - 0.8f * y / height, 0.0f, 0.4f);
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, y,
                               Color4B(channel(colour.r + (255 - colour.r) * highlight),
                                       channel(colour.g + (255 - colour.g) * highlight),
                                       channel(colour.b + (255 - colour.b) * highlight),
                                       channel(colour.a * coverage(x, y, inside))));
            }
        }
        return image;
    });
}

std::string discName(int diameter, Color4B colour) {
    // Draws the disc for its side effect: the returned name must already be in the cache when
    // something looks it up.
    disc(diameter, colour);
    return keyOf("disc", diameter, colour);
}

std::string barName(int width, int height, Color4B colour) {
    bar(width, height, colour);
    return keyOf("bar", width * 10000 + height, colour);
}

Texture2D* disc(int diameter, Color4B colour, bool flat) {
    // `flat` changes the pixels, so it gets a shape name of its own in the key. discName gives the
    // name of the shaded disc only.
    return cached(keyOf(flat ? "flat-disc" : "disc", diameter, colour), [=] {
        Image image(diameter, diameter);
        const float radius = diameter / 2.0f;
        const auto inside = [radius](float x, float y) {
            return std::hypot(x - radius, y - radius) <= radius;
        };
        for (int y = 0; y < diameter; ++y) {
            for (int x = 0; x < diameter; ++x) {
                // Lighter towards the top-left, as if lit from there.
                const float light = std::hypot(x - radius * 0.6f, y - radius * 0.6f) / (radius * 1.6f);
                // `light` is 0 at the bright spot and 1 at 1.6 radii from it, so the highlight
                // fades from 0.45 to nothing at 0.72 radii.
                const float highlight = flat ? 0 : std::clamp(0.45f - light, 0.0f, 0.45f);
                image.setPixel(x, y,
                               Color4B(channel(colour.r + (255 - colour.r) * highlight),
                                       channel(colour.g + (255 - colour.g) * highlight),
                                       channel(colour.b + (255 - colour.b) * highlight),
                                       channel(colour.a * coverage(x, y, inside))));
            }
        }
        return image;
    });
}

Texture2D* glow(int diameter) {
    return cached(keyOf("glow", diameter, Color4B(255, 255, 255, 255)), [=] {
        Image image(diameter, diameter);
        const float radius = diameter / 2.0f;
        for (int y = 0; y < diameter; ++y) {
            for (int x = 0; x < diameter; ++x) {
                // Measured from the pixel's centre, as no coverage is sampled here; the edge is
                // already soft.
                const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
                // Squared for a quick fall: halfway out the strength is 0.25 and the alpha 63. The
                // corners lie beyond the radius, and the clamp makes them fully transparent.
                const float strength = std::pow(std::clamp(1 - distance, 0.0f, 1.0f), 2.0f);
                image.setPixel(x, y, Color4B(255, 255, 255, channel(255 * strength)));
            }
        }
        return image;
    });
}

Texture2D* crescent(int diameter, Color4B colour) {
    return cached(keyOf("crescent", diameter, colour), [=] {
        Image image(diameter, diameter);
        const float radius = diameter / 2.0f;
        const auto inside = [radius](float x, float y) {
            const bool inMoon = std::hypot(x - radius, y - radius) <= radius;
            // A second circle bites into the moon. At diameter 80 its centre is (58, 28) and its
            // radius 34: the moon's own centre is 21.6 away and cut out, while (10, 40) is 49.5
            // away and stays.
            const bool inShadow = std::hypot(x - radius * 1.45f, y - radius * 0.7f) <= radius * 0.85f;
            return inMoon && !inShadow;
        };
        for (int y = 0; y < diameter; ++y) {
            for (int x = 0; x < diameter; ++x) {
                image.setPixel(
                    x, y, Color4B(colour.r, colour.g, colour.b, channel(colour.a * coverage(x, y, inside))));
            }
        }
        return image;
    });
}

Texture2D* star(int diameter, Color4B colour) {
    return cached(keyOf("star", diameter, colour), [=] {
        Image image(diameter, diameter);
        const float outer = diameter / 2.0f;
        const float inner = outer * 0.45f;
        // Inside when the point lies nearer the centre than the star's edge in its direction.
        const auto inside = [=](float x, float y) {
            const float dx = x - outer, dy = y - outer;
            // Measured from straight up, with dy negated because rows count downwards, so that one
            // tip points up.
            const float angle = std::atan2(dx, -dy);
            const float sector = 2 * std::numbers::pi_v<float> / 5;
            const float phase =
                std::fabs(std::remainder(angle, sector)) / (sector / 2);  // 0 at a tip, 1 between
            // The edge moves in from the outer radius at a tip to the inner one between tips: for
            // a diameter of 20, from 10 to 4.5, and 7.25 at a phase of one half.
            return std::hypot(dx, dy) <= outer + (inner - outer) * phase;
        };
        for (int y = 0; y < diameter; ++y) {
            for (int x = 0; x < diameter; ++x) {
                image.setPixel(
                    x, y, Color4B(colour.r, colour.g, colour.b, channel(colour.a * coverage(x, y, inside))));
            }
        }
        return image;
    });
}

}  // namespace demo::pictures
