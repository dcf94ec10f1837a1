#pragma once

#include <SDL.h>

#include "engine/render/image.h"

namespace engine::backend {

// The renderer's texture of a picture holds its own copy of the pixels. The software renderer's copy is
// memory of this process too, and SDL clears it as it makes it, which takes all its pages at once.

// Room on the software renderer for a picture of `width` by `height` still being decoded: its texture, made
// before the picture is whole so that SDL's clearing does not come on top of it, its pages handed back until
// the rows are written into it. Null on any other renderer, whose copy is not this process's.
SDL_Texture* makeRoomForPicture(SDL_Renderer* renderer, int width, int height);

// Makes the renderer's texture of `picture`, into `room` when there is one of its size (else `room` goes):
// null, with a log line, when the renderer cannot.
SDL_Texture* uploadPicture(SDL_Renderer* renderer, const Image& picture, SDL_Texture* room = nullptr);

// The same for a picture that goes once copied: it is copied a band of rows at a time, each band's memory
// handed back to the system once copied, so that the picture goes as its copy fills (a page of the zoom view
// alone is 16 MB); with room made ahead, the two are never both whole.
SDL_Texture* uploadSpentPicture(SDL_Renderer* renderer, Image picture, SDL_Texture* room = nullptr);

}  // namespace engine::backend
