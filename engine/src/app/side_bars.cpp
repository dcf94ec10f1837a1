#include "app/side_bars.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/blurred_copy.h"

namespace engine {
namespace {

// The blurred copy has a pixel for every so many of the view's on each axis (the renderer spreads it out),
// and at most so many on a side.
constexpr float kViewPixelsPerCopyPixel = 4;
constexpr float kLargestCopySide = 1024;
// How much of its light the blurred copy keeps, so that the design area stands out.
constexpr std::uint8_t kDimmed = 150;
// A quad this close to the design area's edges, in pixels, covers it.
constexpr float kCoverTolerance = 1;

struct Backdrop {
    Texture2D* texture;
    TexCoordRect texCoords;
    Color4B color;
};

bool covers(const RenderVertex* corners, const Rect& area) {
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, corners[i].position.x);
        right = std::max(right, corners[i].position.x);
        top = std::min(top, corners[i].position.y);
        bottom = std::max(bottom, corners[i].position.y);
    }
    return left <= area.minX() + kCoverTolerance && right >= area.maxX() - kCoverTolerance &&
           top <= area.minY() + kCoverTolerance && bottom >= area.maxY() - kCoverTolerance;
}

// The first quad drawn that covers the whole design area.
std::optional<Backdrop> findBackdrop(const RenderQueue& frame, const Rect& designInView) {
    const RenderVertex* vertices = frame.vertices().data();
    for (const DrawBatch& batch : frame.batches()) {
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const RenderVertex* corners =
                vertices + quad * 4;  // top-left, bottom-left, top-right, bottom-right
            if (!covers(corners, designInView))
                continue;
            return Backdrop{
                batch.texture.get(),
                {corners[0].texCoord.x, corners[0].texCoord.y, corners[3].texCoord.x, corners[3].texCoord.y},
                corners[0].color};
        }
    }
    return std::nullopt;
}

Size copySize(Size frame) {
    const float scale =
        std::max({kViewPixelsPerCopyPixel, frame.width / kLargestCopySide, frame.height / kLargestCopySide});
    return {std::max(1.0f, std::round(frame.width / scale)),
            std::max(1.0f, std::round(frame.height / scale))};
}

Color4B opaque(Color4B color) {
    return {color.r, color.g, color.b, 255};
}

// `color` blended over the opaque `under`.
Color4B over(Color4B color, Color4B under) {
    const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>((top * color.a + bottom * (255 - color.a) + 127) / 255);
    };
    return {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), 255};
}

bool sameRegion(const TexCoordRect& a, const TexCoordRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A rectangle of view pixels as a quad showing the same part of a picture laid over the whole view.
Quad barQuad(const Rect& bar, Size frame, Color4B color) {
    const auto corner = [&](float x, float y) {
        return RenderVertex{Vec2(x, y), color, Vec2(x / frame.width, y / frame.height)};
    };
    return {corner(bar.minX(), bar.minY()), corner(bar.minX(), bar.maxY()), corner(bar.maxX(), bar.minY()),
            corner(bar.maxX(), bar.maxY())};
}

}  // namespace

const RenderQueue& SideBars::update(const RenderQueue& frame, const ViewFit& fit, Color4B clear) {
    const std::optional<Backdrop> backdrop = findBackdrop(frame, fit.designInView());
    if (!backdrop || !backdrop->texture)
        forget();
    queue_.begin(AffineTransform::identity(), fit.frame);
    if (backdrop && backdrop->texture &&
        (blurFrom(backdrop->texture, backdrop->texCoords, fit.frame) || blurred_)) {
        addBars(fit, blurred_.get(), Color4B(kDimmed, kDimmed, kDimmed, 255));
    } else {
        addBars(fit, nullptr, backdrop && !backdrop->texture ? over(backdrop->color, clear) : opaque(clear));
    }
    return queue_;
}

void SideBars::forget() {
    queue_.begin(AffineTransform::identity(), Size());
    source_.reset();
    blurred_.reset();
    blurredFor_ = Size();
}

void SideBars::addBars(const ViewFit& fit, Texture2D* texture, Color4B color) {
    const Rect design = fit.designInView();
    const Rect left(Vec2(0, 0), Size(design.minX(), fit.frame.height));
    const Rect right(Vec2(design.maxX(), 0), Size(fit.frame.width - design.maxX(), fit.frame.height));
    for (const Rect& bar : {left, right})
        queue_.addQuad(texture, BlendMode::Normal, barQuad(bar, fit.frame, color));
}

bool SideBars::blurFrom(Texture2D* source, const TexCoordRect& region, Size frame) {
    if (source == source_.get() && sameRegion(region, sourceRegion_) && frame == blurredFor_)
        return true;
    const Image& pixels = source->image();
    if (pixels.empty())
        return false;
    const float width = static_cast<float>(pixels.width), height = static_cast<float>(pixels.height);
    const Rect inPixels(
        Vec2(std::min(region.left, region.right) * width, std::min(region.top, region.bottom) * height),
        Size(std::fabs(region.right - region.left) * width, std::fabs(region.bottom - region.top) * height));
    Texture2D* blurred = Texture2D::createWithImage(blurredCopy(pixels, inPixels, copySize(frame)));
    if (!blurred)
        return false;
    source_ = source;
    sourceRegion_ = region;
    blurredFor_ = frame;
    blurred_ = blurred;
    return true;
}

}  // namespace engine
