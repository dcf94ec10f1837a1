#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"

namespace engine {

// Whether a picture handed to a texture still needs the colour of its visible texels bled into its clear
// ones, so that filtering shows no dark fringe (see Texture2D::init).
enum class ClearTexels { Bleed, AlreadyBled };

// A picture that sprites draw from. Its size in points is its size in pixels. The texture keeps its pixels
// in memory; the renderer uploads them the first time they are drawn (and again after the renderer is made
// anew), so textures can be made before any window exists.
class Texture2D : public Ref {
  public:
    // Autoreleased; null, with a log line, when the size is not positive.
    static Texture2D* createWithPixels(const std::uint8_t* rgba, int width, int height);
    static Texture2D* createWithImage(Image image, ClearTexels clear = ClearTexels::Bleed);
    // A texture that the renderer draws into (see RenderQueue::beginPass), of `width` by `height` pixels.
    // It has no pixels in memory; until a pass draws into it, it shows transparent black. Autoreleased;
    // null, with a log line, when the size is not positive.
    static Texture2D* createRenderTarget(int width, int height);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const;
    // The pixels in memory; a render target has none.
    const Image& image() const { return image_; }
    std::size_t memoryBytes() const { return image_.pixels.size(); }
    bool isRenderTarget() const { return renderTarget_; }

    // Set on the picture that stands in for an image file that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void markPlaceholder() { placeholder_ = true; }

    // The image file the texture cache decoded this from; empty for a picture made in memory.
    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string fileName) { fileName_ = std::move(fileName); }

    bool init(Image image, ClearTexels clear = ClearTexels::Bleed);
    bool initRenderTarget(int width, int height);

  private:
    Image image_;
    int width_ = 0, height_ = 0;
    bool renderTarget_ = false;
    bool placeholder_ = false;
    std::string fileName_;
};

}  // namespace engine
