#pragma once

#include <string>

namespace engine {
class Node;
}

namespace launcher {

// The tree under `root` as JSON, a node a line and its children indented below it in drawing order. Each
// node has its kind (node, sprite, label, particles, menu, menu item, layer, colour layer, scene); its
// image file (sprites), text (labels) or plist (particle systems); position, scale (x and y), rotation,
// anchor, opacity, visibility, z-order and tag; whether it is enabled (menus and menu items); and, for the
// game's own classes, the class's name.
std::string dumpTree(const engine::Node& root);

}  // namespace launcher
