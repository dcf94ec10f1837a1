/*
 * Names nodes by their run-time class and sorts such names by prefix.
 */
#include "class_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace launcher {

std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it has to go back through free, not
    // delete. The returned string is a copy made before that happens.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // A name that cannot be demangled is returned in its raw form.
    return status == 0 && demangled ? demangled.get() : mangled;
}

bool isEngineClass(std::string_view name) {
    return name.starts_with("engine::");
}

bool isGameScreenClass(std::string_view name) {
    return !isEngineClass(name) && !name.starts_with("Qel");
}

std::string sceneName(const engine::Scene& scene) {
    for (const engine::Node* child : scene.getChildren()) {
        if (dynamic_cast<const engine::Layer*>(child))
            return className(*child);
    }
    return className(scene);
}

}  // namespace launcher
