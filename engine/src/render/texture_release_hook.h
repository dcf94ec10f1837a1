#pragma once

namespace engine {

class Texture2D;

// The renderer keeps its uploaded copy of each texture; it learns here when a texture goes away, so it can
// free that copy; also when a texture lets go of its pixels, to be made again when next drawn. One hook at
// a time: the renderer that is open.
using TextureReleaseHook = void (*)(const Texture2D* texture, void* context);
void setTextureReleaseHook(TextureReleaseHook hook, void* context);

}  // namespace engine
