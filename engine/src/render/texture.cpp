/*
 * Makes textures and keeps, drops and remakes their pixels in main memory. A texture may own an
 * image, await one being decoded, be a rectangle of another texture (its page), or hold no pixels,
 * as blank ones and render targets do; image() settles these cases when the pixels are asked for.
 * Pixels that can be made again may be handed over or let go, and remakeAhead() can then supply a
 * new decode before they are needed. The renderer follows along through one process-wide set of
 * hooks, told when its copy must go and when pixels are on their way.
 */
#include "engine/render/texture.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/base/log.h"
#include "render/clear_texel_bleed.h"
#include "render/texture_hooks.h"

namespace engine {
namespace {

struct InstalledHooks {
    TextureHooks hooks;
    void* context = nullptr;
};

// Built on first use, so it works whatever order other static objects are set up in.
InstalledHooks& installedHooks() {
    static InstalledHooks installed;
    return installed;
}

// The renderer forgets its copy of the texture's pixels.
void renderersCopyGoes(const Texture2D* texture) {
    const InstalledHooks& installed = installedHooks();
    if (installed.hooks.released)
        installed.hooks.released(texture, installed.context);
}

// The renderer may make room for the texture's pixels, now being made elsewhere.
void renderersCopyAwaited(const Texture2D* texture) {
    const InstalledHooks& installed = installedHooks();
    if (installed.hooks.pending)
        installed.hooks.pending(texture, installed.context);
}

// The picture of `width` by `height` on a page, from the page's pixels; a block of one colour is stretched.
Image cropped(const Image& page, const Rect& onPage, int width, int height) {
    Image picture = Image::uninitialised(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Multiplying before the whole-number division spreads the source texels evenly: a
            // block 2 wide stretched to 8 gives x = 5 the column 5 * 2 / 8 = 1. At equal sizes
            // each texel maps to its own.
            const int fromX =
                static_cast<int>(onPage.minX()) + x * static_cast<int>(onPage.size.width) / width;
            const int fromY =
                static_cast<int>(onPage.minY()) + y * static_cast<int>(onPage.size.height) / height;
            picture.setPixel(x, y, page.pixelAt(fromX, fromY));
        }
    }
    return picture;
}

// The fraction `texel` / `side` as a float that gives back `texel` when multiplied by the side and cut to a
// whole number, as a renderer does to find the texels of an upright rectangle: so a picture on its page
// covers exactly the texels it covers alone, whatever the page's size.
float fractionOfPage(float texel, int side) {
    const float sideAsFloat = static_cast<float>(side);
    float fraction = texel / sideAsFloat;
    const float whole = std::round(texel);
    // Only an edge that lies on a texel boundary, give or take a thousandth, needs the exact
    // result; one in between keeps the plain quotient.
    if (std::fabs(texel - whole) < 1e-3f) {
        // Rounding can leave the product just short: 2.9999998 would be cut to texel 2 instead of
        // 3. Each step moves to the next larger float until the product reaches the whole number;
        // 2.0f only gives the direction, being above any fraction on a page.
        while (fraction * sideAsFloat < whole)
            fraction = std::nextafter(fraction, 2.0f);
    }
    return fraction;
}

}  // namespace

// Replaces both hooks and their context together. Textures that already exist are not announced to
// the new hooks.
void setTextureHooks(TextureHooks hooks, void* context) {
    installedHooks() = {hooks, context};
}

Texture2D* Texture2D::createWithPixels(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) {
        log("Texture2D: cannot make a texture of %d x %d pixels", width, height);
        return nullptr;
    }
    Image image;
    image.width = width;
    image.height = height;
    // The bytes are copied, so the caller's buffer may go as soon as this returns.
    image.pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return createWithImage(std::move(image));
}

Texture2D* Texture2D::createWithImage(Image image, ClearTexels clear) {
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        log("Texture2D: cannot make a texture of %d x %d pixels", image.width, image.height);
        return nullptr;
    }
    return createAutoreleased<Texture2D>(std::move(image), clear);
}

// The texture has its size at once, so it can be laid out and drawn from before its pixels arrive;
// image() collects them.
Texture2D* Texture2D::createPending(int width, int height, std::shared_ptr<PendingPixels> pending) {
    if (width <= 0 || height <= 0 || !pending) {
        log("Texture2D: cannot make a texture of %d x %d pixels", width, height);
        return nullptr;
    }
    Texture2D* texture = createAutoreleasedWith<Texture2D>([&](Texture2D& made) {
        made.width_ = width;
        made.height_ = height;
        made.pending_ = std::move(pending);
        return true;
    });
    // Told only once the sides are set, so that the hook can read them.
    if (texture)
        renderersCopyAwaited(texture);
    return texture;
}

// `onPage` is in the page's texels and `size` is what the texture reports as its own, so the two
// may differ: a small block can stand for a larger picture. No pixels are copied until image() is
// called.
Texture2D* Texture2D::createRegion(Texture2D* page, const Rect& onPage, Size size) {
    // The null test comes first because the later terms read the page's sides.
    const bool inside = page && onPage.minX() >= 0 && onPage.minY() >= 0 && onPage.size.width > 0 &&
                        onPage.size.height > 0 && onPage.maxX() <= page->getPixelsWide() &&
                        onPage.maxY() <= page->getPixelsHigh();
    if (!inside || size.width <= 0 || size.height <= 0) {
        log("Texture2D: a picture of %g x %g pixels does not lie on its page", size.width, size.height);
        return nullptr;
    }
    return createAutoreleasedWith<Texture2D>([&](Texture2D& texture) {
        texture.width_ = static_cast<int>(size.width);
        texture.height_ = static_cast<int>(size.height);
        texture.page_ = page;
        texture.onPage_ = onPage;
        return true;
    });
}

// Only the size is recorded; with no source of pixels set, image() gives an empty image.
Texture2D* Texture2D::createBlank(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("Texture2D: cannot make a texture of %d x %d pixels", width, height);
        return nullptr;
    }
    return createAutoreleasedWith<Texture2D>([&](Texture2D& texture) {
        texture.width_ = width;
        texture.height_ = height;
        texture.blank_ = true;
        return true;
    });
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("Texture2D: cannot make a render target of %d x %d pixels", width, height);
        return nullptr;
    }
    return createAutoreleasedWith<Texture2D>(
        [&](Texture2D& texture) { return texture.initRenderTarget(width, height); });
}

bool Texture2D::initRenderTarget(int width, int height) {
    width_ = width;
    height_ = height;
    renderTarget_ = true;
    return true;
}

bool Texture2D::init(Image image, ClearTexels clear) {
    image_ = std::move(image);
    // The sides are read from image_, since the parameter has just been moved from.
    width_ = image_.width;
    height_ = image_.height;
    if (clear == ClearTexels::Bleed)
        bleedColourIntoClearTexels(image_);
    return true;
}

Texture2D::~Texture2D() {
    renderersCopyGoes(this);
}

Size Texture2D::getContentSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

// The first call fills image_ and later ones return it. Awaited pixels come first, before cropping
// the page or calling remake_, since they are already being made. Cropping calls the page's own
// image(), which may bring back the page's pixels too.
const Image& Texture2D::image() const {
    // From here the texture holds pixels again, so a later remakeAhead() is ignored.
    pixelsLetGo_ = false;
    if (pending_) {
        image_ = pending_->take();
        pending_.reset();
    } else if (page_ && image_.empty()) {
        image_ = cropped(page_->image(), onPage_, width_, height_);
    } else if (remake_ && image_.empty()) {
        image_ = remake_();
    }
    return image_;
}

// Moves the pixels out and leaves image_ empty, so the next image() makes them afresh. Unlike
// letGoOfPixels(), it does not tell the renderer to drop its copy, nor does it open the way for
// remakeAhead().
std::optional<Image> Texture2D::handOverPixels() const {
    if (!canMakePixelsAgain())
        return std::nullopt;
    image();
    return std::exchange(image_, Image());
}

bool Texture2D::letGoOfPixels() {
    if (!canMakePixelsAgain())
        return false;
    // A decode under way finishes on its worker into pixels nobody takes, which go with it.
    pending_.reset();
    image_ = Image();
    renderersCopyGoes(this);
    // Set last, and read by remakeAhead(), which accepts new pixels only while nobody has asked
    // for them since.
    pixelsLetGo_ = true;
    return true;
}

void Texture2D::remakeAhead(std::shared_ptr<PendingPixels> pending) {
    if (!pixelsLetGo_ || !pending)
        return;
    pending_ = std::move(pending);
    // Lowered at once, so a second call does not replace the decode now under way.
    pixelsLetGo_ = false;
    renderersCopyAwaited(this);
}

std::size_t Texture2D::memoryBytes() const {
    // A picture drawn from a texture of its own (one drawn larger than its texels) counts that texture's.
    if (page_)
        return page_->isAtlasPage() ? 0 : page_->memoryBytes();
    if (blank_ || renderTarget_)
        return 0;
    // Counts awaited pixels as if they were here: 100 by 50 gives 20000 bytes.
    if (pending_)
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    return image_.pixels.size();
}

// Maps coordinates within the picture to coordinates on its page. For a picture 32 wide at x = 64
// on a page 256 wide, u = 0.5 gives (64 + 16) / 256 = 0.3125.
TexCoordRect Texture2D::drawnCoords(const TexCoordRect& own) const {
    if (!page_)
        return own;
    const int pageWidth = page_->getPixelsWide(), pageHeight = page_->getPixelsHigh();
    const auto across = [&](float u) {
        return fractionOfPage(onPage_.minX() + u * onPage_.size.width, pageWidth);
    };
    const auto down = [&](float v) {
        return fractionOfPage(onPage_.minY() + v * onPage_.size.height, pageHeight);
    };
    return {across(own.left), down(own.top), across(own.right), down(own.bottom)};
}

}  // namespace engine
