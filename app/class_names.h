#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace launcher {

// The name of the node's own class, demangled: "Brenvik_Phase1", "engine::Sprite".
std::string className(const engine::Node& node);
// Whether the class is one of the engine's.
bool isEngineClass(std::string_view name);
// Whether the class is one the game wrote for one screen, a scene's layer or a layer laid over one:
// neither the engine's nor one of the toolkit's general-purpose wrappers, which carry the Qel prefix.
bool isGameScreenClass(std::string_view name);

// What a scene shows, as traces name it: the class of its layer (its first child that is a layer) or,
// lacking one, the scene's own class.
std::string sceneName(const engine::Scene& scene);

}  // namespace launcher
