#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/render/texture.h"

// The demo's pictures, drawn in code so that the launcher needs no files. Each is kept in the texture cache
// under a name of its own and shared by every sprite that shows it.
namespace demo::pictures {

// A round blob with a smooth edge and, unless flat, a soft highlight towards its top-left.
engine::Texture2D* disc(int diameter, engine::Color4B colour, bool flat = false);
// A white glow fading from the centre outwards; meant for additive blending and a tint.
engine::Texture2D* glow(int diameter);
// A crescent moon opening to the upper right.
engine::Texture2D* crescent(int diameter, engine::Color4B colour);
// A five-pointed star.
engine::Texture2D* star(int diameter, engine::Color4B colour);
// A bar with rounded ends, lighter along its top.
engine::Texture2D* bar(int width, int height, engine::Color4B colour);

// The names under which a disc and a bar are cached, for what loads pictures by name.
std::string discName(int diameter, engine::Color4B colour);
std::string barName(int width, int height, engine::Color4B colour);

}  // namespace demo::pictures
