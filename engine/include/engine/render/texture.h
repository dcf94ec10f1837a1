#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"

namespace engine {

// A picture that sprites draw from. Its size in points is its size in pixels. The texture keeps its pixels
// in memory; the renderer uploads them the first time they are drawn (and again after the renderer is made
// anew), so textures can be made before any window exists.
class Texture2D : public Ref {
  public:
    // Autoreleased; null, with a log line, when the size is not positive.
    static Texture2D* createWithPixels(const std::uint8_t* rgba, int width, int height);
    static Texture2D* createWithImage(Image image);
    ~Texture2D() override;

    int getPixelsWide() const { return image_.width; }
    int getPixelsHigh() const { return image_.height; }
    Size getContentSize() const;
    const Image& image() const { return image_; }
    std::size_t memoryBytes() const { return image_.pixels.size(); }

    // Set on the picture that stands in for an image file that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void markPlaceholder() { placeholder_ = true; }

    // The image file the texture cache decoded this from; empty for a picture made in memory.
    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string fileName) { fileName_ = std::move(fileName); }

    bool init(Image image);

  private:
    Image image_;
    bool placeholder_ = false;
    std::string fileName_;
};

}  // namespace engine
