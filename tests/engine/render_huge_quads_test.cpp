#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "backend/video.h"
#include "engine/render/image.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture.h"

// Quads far beyond the target, partly on it, as big as it with a big texture, turned, or with corners that
// are not numbers, through the real software renderer: none of them may bring it down, and what shows on
// the target must be what the same quad shows at coordinates it handles without help.
namespace {

using engine::Color4B;
using engine::Image;
using engine::RefPtr;
using engine::RenderVertex;
using engine::Texture2D;
using engine::Vec2;

const Color4B kClear(10, 20, 30, 255);
const Color4B kWhite(255, 255, 255, 255);

// The texture's texel at (x, y) in blocks of `block` texels, each block a colour of its own.
Color4B blockColour(int x, int y, int block) {
    const int column = x / block, row = y / block;
    return Color4B(static_cast<std::uint8_t>(40 + column * 25), static_cast<std::uint8_t>(40 + row * 25),
                   static_cast<std::uint8_t>((column + row) % 2 ? 200 : 60), 255);
}

Texture2D* blockTexture(int width, int height, int block) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, blockColour(x, y, block));
    }
    return Texture2D::createWithImage(std::move(image));
}

// Rows of colour, the same all along each row: what it shows depends on the height alone.
constexpr int kRowTexels = 16;

Texture2D* rowTexture() {
    const Color4B rows[] = {{230, 40, 40, 255}, {40, 230, 40, 255}, {40, 40, 230, 255}, {230, 230, 40, 255}};
    Image image(4, kRowTexels);
    for (int y = 0; y < kRowTexels; ++y) {
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, rows[y / 4]);
    }
    return Texture2D::createWithImage(std::move(image));
}

// A quad's corners in the renderer's order: top-left, bottom-left, top-right, bottom-right.
struct Corners {
    Vec2 topLeft, bottomLeft, topRight, bottomRight;
};

void addQuad(std::vector<RenderVertex>& vertices, const Corners& at, Color4B colour = kWhite) {
    vertices.push_back({at.topLeft, colour, {0, 0}});
    vertices.push_back({at.bottomLeft, colour, {0, 1}});
    vertices.push_back({at.topRight, colour, {1, 0}});
    vertices.push_back({at.bottomRight, colour, {1, 1}});
}

Corners rectangle(float left, float top, float right, float bottom) {
    return {{left, top}, {left, bottom}, {right, top}, {right, bottom}};
}

// A bar `length` long and `width` wide through `centre`, turned by `degrees`; its length runs from its left
// side to its right.
Corners bar(Vec2 centre, double length, double width, double degrees) {
    const double radians = degrees * std::acos(-1.0) / 180;
    const double alongX = std::cos(radians) * length / 2, alongY = std::sin(radians) * length / 2;
    const double acrossX = -std::sin(radians) * width / 2, acrossY = std::cos(radians) * width / 2;
    const auto at = [&](double along, double across) {
        return Vec2(static_cast<float>(centre.x + along * alongX + across * acrossX),
                    static_cast<float>(centre.y + along * alongY + across * acrossY));
    };
    return {at(-1, -1), at(-1, 1), at(1, -1), at(1, 1)};
}

// The middle `fraction` of a quad's length (its left side to its right), texture coordinates with it,
// worked out in double precision from the corners as they are.
std::vector<RenderVertex> middleOf(const std::vector<RenderVertex>& quad, double fraction) {
    const auto along = [](float from, float to, double t) {
        return static_cast<float>(double(from) + (double(to) - double(from)) * t);
    };
    const auto at = [&](const RenderVertex& left, const RenderVertex& right, double t) {
        return RenderVertex{
            Vec2(along(left.position.x, right.position.x, t), along(left.position.y, right.position.y, t)),
            left.color,
            Vec2(along(left.texCoord.x, right.texCoord.x, t), along(left.texCoord.y, right.texCoord.y, t))};
    };
    const double start = (1 - fraction) / 2, end = (1 + fraction) / 2;
    return {at(quad[0], quad[2], start), at(quad[1], quad[3], start), at(quad[0], quad[2], end),
            at(quad[1], quad[3], end)};
}

// How many pixels, rounded up, one texel spans when `texels` of them cover `pixels`.
int texelSpanOf(double pixels, int texels) {
    return static_cast<int>(std::ceil(pixels / texels));
}

// A square quad turned by whole quarters (clockwise on the screen), mirrored or not, whose texture point
// (`into`, `into`) lies on `point`; with the directions from its centre towards its corners.
struct Turned {
    std::vector<RenderVertex> vertices;
    Vec2 directions[4];
};

Turned turnedQuad(Vec2 point, float halfSize, float into, int turns, bool mirrored) {
    Turned quad{{}, {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    for (Vec2& direction : quad.directions) {
        direction.x = mirrored ? -direction.x : direction.x;
        for (int turn = 0; turn < turns; ++turn)
            direction = Vec2(-direction.y, direction.x);
    }
    // The texture's (into, into) lies `into` of the way from the top-left corner to the bottom-right one.
    const Vec2 fromCentre(
        (quad.directions[0].x + (quad.directions[3].x - quad.directions[0].x) * into) * halfSize,
        (quad.directions[0].y + (quad.directions[3].y - quad.directions[0].y) * into) * halfSize);
    addQuad(quad.vertices, rectangle(0, 0, 1, 1));
    for (int corner = 0; corner < 4; ++corner) {
        quad.vertices[corner].position = Vec2(point.x - fromCentre.x + quad.directions[corner].x * halfSize,
                                              point.y - fromCentre.y + quad.directions[corner].y * halfSize);
    }
    return quad;
}

class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height) {
        engine::backend::TargetOptions options;
        options.headless = true;
        options.pixelSize = {static_cast<float>(width), static_cast<float>(height)};
        std::string error;
        target_ = engine::backend::openRenderTarget(options, error);
        EXPECT_TRUE(target_) << error;
    }

    // Draws one white quad.
    Image draw(Texture2D* texture, const Corners& at) {
        std::vector<RenderVertex> vertices;
        addQuad(vertices, at);
        return draw(texture, vertices);
    }

    // Clears the target, draws the quads of `vertices` in one call, and reads the picture back.
    Image draw(Texture2D* texture, const std::vector<RenderVertex>& vertices) {
        engine::RenderQueue nothing;
        nothing.begin(engine::AffineTransform::identity(), target_->pixelSize());
        target_->draw({&nothing}, kClear);
        target_->drawQuads(texture, engine::BlendMode::Normal, vertices.data(), vertices.size() / 4);
        Image picture;
        EXPECT_TRUE(target_->readPixels(picture));
        return picture;
    }

  private:
    std::unique_ptr<engine::backend::RenderTarget> target_;
};

std::string describe(Color4B c) {
    return std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a);
}

// Whether every pixel within `reach` of (x, y) in `picture` has the colour of (x, y).
bool evenAround(const Image& picture, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int nx = std::clamp(x + dx, 0, picture.width - 1),
                      ny = std::clamp(y + dy, 0, picture.height - 1);
            if (!(picture.pixelAt(nx, ny) == picture.pixelAt(x, y)))
                return false;
        }
    }
    return true;
}

bool colourNear(const Image& picture, int x, int y, int reach, Color4B colour) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int nx = std::clamp(x + dx, 0, picture.width - 1),
                      ny = std::clamp(y + dy, 0, picture.height - 1);
            if (picture.pixelAt(nx, ny) == colour)
                return true;
        }
    }
    return false;
}

// Pixel for pixel the same as `expected`, except that where a colour meets another an edge may fall up to
// `reach` pixels either way: the renderer snaps each corner to a whole pixel and its texture coordinate to
// a whole texel, and a cut corner lies elsewhere than the whole quad's, so a colour edge inside the
// texture may move by as many pixels as a texel spans.
void expectSamePicture(const Image& actual, const Image& expected, int reach = 1) {
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    int wrong = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const Color4B seen = actual.pixelAt(x, y);
            const bool right = evenAround(expected, x, y, reach) ? seen == expected.pixelAt(x, y)
                                                                 : colourNear(expected, x, y, reach, seen);
            if (!right && ++wrong <= 5)
                ADD_FAILURE() << "at (" << x << ", " << y << "): " << describe(seen) << " instead of "
                              << describe(expected.pixelAt(x, y));
        }
    }
    EXPECT_EQ(wrong, 0);
}

void expectOnlyClearColour(const Image& picture) {
    int painted = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            painted += !(picture.pixelAt(x, y) == kClear);
    }
    EXPECT_EQ(painted, 0);
}

// The game's backdrop: a texture of 768 x 1024 over the whole window, at the sizes it is played at.
TEST(HugeQuads, ATargetSizedQuadOfABigTextureShowsItsBlocksWithoutGaps) {
    constexpr int kBlock = 128;
    struct Case {
        int texelsWide, texelsHigh, width, height;
    };
    for (const Case& c : {Case{768, 1024, 640, 960}, Case{768, 1024, 1080, 1920}, Case{768, 1024, 320, 480},
                          Case{1024, 1024, 1536, 2048}}) {
        SCOPED_TRACE(std::to_string(c.texelsWide) + " x " + std::to_string(c.texelsHigh) + " on " +
                     std::to_string(c.width) + " x " + std::to_string(c.height));
        RefPtr<Texture2D> texture = blockTexture(c.texelsWide, c.texelsHigh, kBlock);
        OffscreenTarget target(c.width, c.height);
        std::vector<RenderVertex> vertices;
        addQuad(vertices, rectangle(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)));
        const Image picture = target.draw(texture.get(), vertices);
        // Texel (u, v) lies at pixel (u * width / texelsWide, v * height / texelsHigh) give or take a texel.
        const auto block = [](int pixel, int size, int texels) {
            return static_cast<int>(std::int64_t(pixel) * texels / size) / kBlock;
        };
        const auto column = [&](int x) {
            return block(std::clamp(x, 0, c.width - 1), c.width, c.texelsWide);
        };
        const auto row = [&](int y) { return block(std::clamp(y, 0, c.height - 1), c.height, c.texelsHigh); };
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const Color4B seen = picture.pixelAt(x, y);
                const bool inside = column(x - 4) == column(x + 4) && row(y - 4) == row(y + 4);
                bool right = seen == blockColour(column(x) * kBlock, row(y) * kBlock, kBlock);
                for (int dc = -1; !inside && !right && dc <= 1; ++dc) {
                    for (int dr = -1; !right && dr <= 1; ++dr)
                        right =
                            seen == blockColour((column(x) + dc) * kBlock, (row(y) + dr) * kBlock, kBlock);
                }
                if (!right && ++wrong <= 5)
                    ADD_FAILURE() << "at (" << x << ", " << y << "): " << describe(seen);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(HugeQuads, QuadsWhollyOffTheTargetDrawNothing) {
    OffscreenTarget target(320, 480);
    RefPtr<Texture2D> texture = blockTexture(512, 512, 64);
    std::vector<RenderVertex> vertices;
    addQuad(vertices, rectangle(10000, 100000, 10100, 100100));
    addQuad(vertices, rectangle(100000000, 210, 100000100, 310));
    addQuad(vertices, rectangle(564654592, 56456456, 564654592 + 640, 56456456 + 960));
    addQuad(vertices, rectangle(-3e9f, -3e9f, -1e9f, 3e9f));  // as tall as can be, all to the left
    addQuad(vertices, bar({-5e8f, 240}, 9e8, 1e7, 0));        // long, ending just short of the left edge
    addQuad(vertices, bar({160, -2e6f}, 3e6, 1e6, 89.9));     // turned, far above
    expectOnlyClearColour(target.draw(texture.get(), vertices));
    expectOnlyClearColour(target.draw(nullptr, vertices));
}

TEST(HugeQuads, APartlyHugeQuadShowsWhatItsPartOnTheTargetShows) {
    OffscreenTarget target(64, 64);
    RefPtr<Texture2D> texture = rowTexture();
    const Image expected = target.draw(texture.get(), rectangle(0, 8, 64, 56));
    const int texelSpan = texelSpanOf(48, kRowTexels);
    for (const Corners& huge :
         {rectangle(-1e8f, 8, 1e8f, 56), rectangle(-564654592, 8, 64, 56), rectangle(0, 8, 3e38f, 56)})
        expectSamePicture(target.draw(texture.get(), huge), expected, texelSpan);
}

// A float holds a corner 2e8 pixels out only to 16 pixels, so a bar that long is not quite the short bar
// turned: its sides lie up to 8 pixels elsewhere near the target. What it must show is what its own quad
// shows cut, in double precision, to an ordinary length.
TEST(HugeQuads, ATurnedQuadMillionsOfPixelsLongShowsWhatAShortOneShows) {
    OffscreenTarget target(96, 96);
    RefPtr<Texture2D> texture = rowTexture();
    constexpr double kLength = 4e8, kWidth = 40;
    for (double degrees : {30.0, -60.0, 90.0, 135.0, -90.0, 7.0}) {
        SCOPED_TRACE(degrees);
        std::vector<RenderVertex> huge, sane;
        addQuad(huge, bar({48, 48}, kLength, kWidth, degrees));
        sane = middleOf(huge, 400 / kLength);
        expectSamePicture(target.draw(texture.get(), huge), target.draw(texture.get(), sane),
                          texelSpanOf(kWidth, kRowTexels));
    }
}

TEST(HugeQuads, APlainColourQuadFarBeyondTheTargetStillCoversIt) {
    OffscreenTarget target(100, 100);
    const Color4B colour(200, 100, 50, 255);
    std::vector<RenderVertex> sane, huge;
    addQuad(sane, rectangle(0, 0, 100, 100), colour);
    addQuad(huge, rectangle(-30000, -30000, 30000, 30000), colour);
    expectSamePicture(target.draw(nullptr, huge), target.draw(nullptr, sane));
}

TEST(HugeQuads, CornersThatAreNotNumbersLeaveOutOnlyTheirTriangles) {
    OffscreenTarget target(64, 64);
    RefPtr<Texture2D> texture = rowTexture();
    std::vector<RenderVertex> good;
    addQuad(good, rectangle(8, 8, 56, 56));
    const Image expected = target.draw(texture.get(), good);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<RenderVertex> vertices;
    addQuad(vertices, rectangle(nan, nan, nan, nan));
    addQuad(vertices, rectangle(0, 0, inf, 64));
    addQuad(vertices, rectangle(-inf, 0, 64, 64));
    addQuad(vertices, {{nan, 0}, {0, 64}, {64, 0}, {64, 64}});
    vertices.back().position = Vec2(nan, 64);  // both triangles touched
    vertices.insert(vertices.end(), good.begin(), good.end());
    expectSamePicture(target.draw(texture.get(), vertices), expected);

    std::vector<RenderVertex> badTexture = good;
    badTexture[0].texCoord = Vec2(nan, 0);
    badTexture[3].texCoord = Vec2(0, inf);
    expectOnlyClearColour(target.draw(texture.get(), badTexture));
}

// Sprites turned a quarter, mirrored or not, as they are and cut from far beyond the target, with a point
// on either side of their diagonal (a quarter or three quarters into their texture) at the target's centre:
// in the quarter of the target towards each of the quad's corners lies the texture's block towards that
// corner's texture coordinate.
TEST(HugeQuads, AQuadTurnedAQuarterShowsItsTextureTurned) {
    constexpr int kSize = 64;
    const Vec2 centre(kSize / 2.0f, kSize / 2.0f);
    OffscreenTarget target(kSize, kSize);
    struct Case {
        float halfSize;
        int texels;
    };
    for (const Case& c : {Case{64, 64}, Case{5000, 2048}}) {
        const int block = c.texels / 4;
        RefPtr<Texture2D> texture = blockTexture(c.texels, c.texels, block);
        for (int quartersIn : {1, 3}) {
            for (int turns = 0; turns < 4; ++turns) {
                for (bool mirrored : {false, true}) {
                    SCOPED_TRACE("half size " + std::to_string(static_cast<int>(c.halfSize)) + ", " +
                                 std::to_string(quartersIn) + " quarters in, turned " +
                                 std::to_string(turns) + " quarters" + (mirrored ? ", mirrored" : ""));
                    const Turned quad = turnedQuad(centre, c.halfSize, quartersIn / 4.0f, turns, mirrored);
                    const Image picture = target.draw(texture.get(), quad.vertices);
                    for (int corner = 0; corner < 4; ++corner) {
                        const int x = static_cast<int>(centre.x + quad.directions[corner].x * kSize / 4);
                        const int y = static_cast<int>(centre.y + quad.directions[corner].y * kSize / 4);
                        const Vec2 towards = quad.vertices[corner].texCoord;
                        const int column = quartersIn - (towards.x > 0.5f ? 0 : 1);
                        const int row = quartersIn - (towards.y > 0.5f ? 0 : 1);
                        EXPECT_EQ(describe(picture.pixelAt(x, y)),
                                  describe(blockColour(column * block, row * block, block)))
                            << "at (" << x << ", " << y << ")";
                    }
                }
            }
        }
    }
}

}  // namespace
