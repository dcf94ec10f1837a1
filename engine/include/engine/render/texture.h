#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"

namespace engine {

// Whether a picture handed to a texture still needs the colour of its visible texels bled into its clear
// ones, so that filtering shows no dark fringe (see Texture2D::init).
enum class ClearTexels { Bleed, AlreadyBled };

// A rectangle of texture coordinates, (left, top) to (right, bottom), in fractions of the texture. A
// flipped picture has left > right or top > bottom.
struct TexCoordRect {
    float left = 0, top = 0, right = 1, bottom = 1;
};

// Pixels being made elsewhere, on a worker thread (a file being decoded); a texture takes them when they are
// first needed, waiting for them then if it must.
class PendingPixels {
  public:
    virtual ~PendingPixels() = default;
    // The pixels, once; waits for them, or makes them on the spot if no worker has begun.
    virtual Image take() = 0;
};

// A picture that sprites draw from. Its size in points is its size in pixels. The texture keeps its pixels
// in memory; the renderer uploads them the first time they are drawn (and again after the renderer is made
// anew), so textures can be made before any window exists. A picture decoded from a file lets go of its
// pixels once the renderer holds its own copy, and decodes them again only if they are asked for once more.
//
// A picture may also lie on an atlas page, a larger texture shared by the pictures of a screen: it keeps its
// own size, and what draws it draws from the page (drawnTexture, drawnCoords), so that pictures of one page
// batch into one draw call. A picture with no visible texel is blank and draws nothing at all.
class Texture2D : public Ref {
  public:
    // Autoreleased; null, with a log line, when the size is not positive.
    static Texture2D* createWithPixels(const std::uint8_t* rgba, int width, int height);
    static Texture2D* createWithImage(Image image, ClearTexels clear = ClearTexels::Bleed);
    // A texture of `width` by `height` whose pixels come from `pending` when first needed.
    static Texture2D* createPending(int width, int height, std::shared_ptr<PendingPixels> pending);
    // The picture of `size` that lies on `page` in `onPage` (in the page's pixels from its top-left corner;
    // smaller than `size` for a picture of one colour, which stretches a block of it, and for one drawn
    // larger than its texels, which stretches them; `page` may then be its own texture).
    static Texture2D* createRegion(Texture2D* page, const Rect& onPage, Size size);
    // A picture of `width` by `height` without a visible texel.
    static Texture2D* createBlank(int width, int height);
    // A texture that the renderer draws into (see RenderQueue::beginPass), of `width` by `height` pixels.
    // It has no pixels in memory; until a pass draws into it, it shows transparent black. Autoreleased;
    // null, with a log line, when the size is not positive.
    static Texture2D* createRenderTarget(int width, int height);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const;
    // The pixels in memory; a render target and a blank picture have none. A pending texture takes its
    // pixels now; a picture on a page hands back a copy of its part of the page.
    const Image& image() const;
    // The bytes of pixels this texture holds of its own (a page's pictures hold none, nor does a picture
    // whose pixels went to the renderer), counting those being made.
    std::size_t memoryBytes() const;
    bool isRenderTarget() const { return renderTarget_; }
    bool isBlank() const { return blank_; }
    // Whether the pixels are still being made elsewhere.
    bool isPending() const { return pending_ != nullptr; }

    // What a quad of this picture draws from (its page, or the texture itself), and a rectangle in
    // fractions of this picture as fractions of that texture.
    Texture2D* drawnTexture() { return page_ ? page_.get() : this; }
    const Texture2D* drawnTexture() const { return page_ ? page_.get() : this; }
    TexCoordRect drawnCoords(const TexCoordRect& own) const;
    // The part of its page the picture takes, in the page's pixels; empty for a texture of its own.
    const Rect& rectOnPage() const { return onPage_; }

    // Set by the texture cache on an atlas page, which holds the pictures of a screen.
    bool isAtlasPage() const { return atlasPage_; }
    void markAtlasPage() { atlasPage_ = true; }

    // Set on the picture that stands in for an image file that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void markPlaceholder() { placeholder_ = true; }

    // The image file the texture cache decoded this from; empty for a picture made in memory.
    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string fileName) { fileName_ = std::move(fileName); }

    // How to make the pixels again (their file decoded anew), so that the texture can let go of them once
    // the renderer has uploaded them. Pictures made in memory have none and keep their pixels.
    void setRemakePixels(std::function<Image()> remake) { remake_ = std::move(remake); }
    // For the renderer, which makes its own copy of the pixels: a texture that can make them again hands its
    // pixels over and lets go of them (the renderer may use them up as it copies them); one that cannot
    // keeps them and hands over nothing, to be read through image().
    std::optional<Image> handOverPixels() const;
    // Lets go of the pixels wherever they are: in memory, being made on a worker, and the renderer's copy.
    // The texture makes them again when next drawn or asked for (decoding its file then, on the main
    // thread), or ahead of that through remakeAhead. False, keeping them, for a texture that cannot make
    // them again (pictures made in memory, pictures on a page, render targets).
    bool letGoOfPixels();
    // Whether letGoOfPixels let go of them and nothing has asked for them since.
    bool pixelsLetGo() const { return pixelsLetGo_; }
    // Has a texture that let go of its pixels take them from `pending` when next needed, as one made with
    // createPending does.
    void remakeAhead(std::shared_ptr<PendingPixels> pending);

    bool init(Image image, ClearTexels clear = ClearTexels::Bleed);
    bool initRenderTarget(int width, int height);

  private:
    // Pixels of its own that it can decode again: not a page's picture, a render target or a blank one.
    bool canMakePixelsAgain() const { return remake_ && !page_ && !renderTarget_ && !blank_; }

    mutable Image image_;
    mutable std::shared_ptr<PendingPixels> pending_;
    std::function<Image()> remake_;
    RefPtr<Texture2D> page_;
    Rect onPage_;
    int width_ = 0, height_ = 0;
    bool renderTarget_ = false;
    bool blank_ = false;
    bool atlasPage_ = false;
    bool placeholder_ = false;
    mutable bool pixelsLetGo_ = false;
    std::string fileName_;
};

}  // namespace engine
