/*
 * Opens fonts through SDL_ttf and turns text into pixel widths and alpha masks. openTtfFace starts
 * the library if needed, then hands the opened font to a TtfFace, which closes it when destroyed.
 * Measuring and rendering share that one font and set its script and direction first, so neither
 * depends on what the call before left there.
 */
#include "backend/sdl/text_ttf_face.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::text {
namespace {

bool ensureTtfStarted(std::string& error) {
    // The library stays up for the life of the process: faces in caches may outlive any owner we know of.
    if (TTF_WasInit() || TTF_Init() == 0)
        return true;
    error = TTF_GetError();
    return false;
}

// Keeps just the alpha of each pixel. Pixels are read as 32-bit values, so the surface must have
// four bytes a pixel, as SDL_ttf's blended rendering gives. A surface that cannot be locked yields
// an empty Coverage.
Coverage alphaOf(SDL_Surface* surface) {
    Coverage coverage;
    if (SDL_LockSurface(surface) != 0)
        return coverage;
    coverage.width = surface->w;
    coverage.height = surface->h;
    coverage.alpha.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    const SDL_PixelFormat* format = surface->format;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed width * 4, so the row is found in bytes before the
        // cast; the coverage itself is packed without padding.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], format, &r, &g, &b, &a);
            coverage.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) +
                           static_cast<std::size_t>(x)] = a;
        }
    }
    SDL_UnlockSurface(surface);
    return coverage;
}

class TtfFace final : public FontFace {
  public:
    explicit TtfFace(TTF_Font* font) : font_(font) {}
    ~TtfFace() override { TTF_CloseFont(font_); }
    // A copy would close the same font a second time.
    TtfFace(const TtfFace&) = delete;
    TtfFace& operator=(const TtfFace&) = delete;

    bool hasGlyph(char32_t codepoint) const override { return TTF_GlyphIsProvided32(font_, codepoint) != 0; }
    int ascent() const override { return TTF_FontAscent(font_); }
    // SDL_ttf gives the descent as a negative offset from the baseline: -5 there is 5 here.
    int descent() const override { return -TTF_FontDescent(font_); }

    int measure(const std::string& utf8, Shaping shaping) override {
        applyShaping(shaping);
        int width = 0;
        int height = 0;
        // Empty text and a failed measurement both give 0, and the failure is not reported.
        if (utf8.empty() || TTF_SizeUTF8(font_, utf8.c_str(), &width, &height) != 0)
            return 0;
        return width;
    }

    Coverage render(const std::string& utf8, Shaping shaping) override {
        applyShaping(shaping);
        if (utf8.empty())
            return {};
        // Opaque white leaves the glyphs' smoothed edges in the alpha at full strength, which is
        // all alphaOf keeps.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface)
            return {};
        Coverage coverage = alphaOf(surface);
        SDL_FreeSurface(surface);
        return coverage;
    }

  private:
    void applyShaping(Shaping shaping) {
        TTF_SetFontScriptName(font_, shaping.script);
        TTF_SetFontDirection(font_, shaping.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }

    TTF_Font* font_;
};

}  // namespace

std::unique_ptr<FontFace> openTtfFace(const std::string& path, long faceIndex, int pixelSize,
                                      std::string& error) {
    if (!ensureTtfStarted(error))
        return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    return std::make_unique<TtfFace>(font);
}

}  // namespace engine::text
