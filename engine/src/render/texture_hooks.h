#pragma once

namespace engine {

class Texture2D;

// The renderer keeps its uploaded copy of each texture and learns here what becomes of the textures. One set
// of hooks at a time: the renderer that is open.
struct TextureHooks {
    using Hook = void (*)(const Texture2D* texture, void* context);
    // The texture goes away, or lets go of its pixels to make them again when next drawn: its copy can go.
    Hook released = nullptr;
    // The texture's pixels begin to be made elsewhere (see PendingPixels): the renderer may make room for
    // its copy now, while they are not yet in memory, rather than beside them once they are.
    Hook pending = nullptr;
};
void setTextureHooks(TextureHooks hooks, void* context);

}  // namespace engine
