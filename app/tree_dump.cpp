/*
 * Builds the JSON text of a node tree depth first. dumpTree starts dumpNode at depth 0; dumpNode
 * calls itself for each child and joins the results with the node's own fields from fieldsOf. The
 * children keep the order of getChildren(), and the recursion goes as deep as the tree.
 */
#include "tree_dump.h"

#include "class_names.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "json_text.h"

namespace launcher {
namespace {

template <class Class>
const Class* as(const engine::Node& node) {
    // Casting a pointer gives null on a mismatch, where a reference cast would throw, so the
    // result can serve directly as a condition.
    return dynamic_cast<const Class*>(&node);
}

// The most particular kind first: a menu is a layer, a label a sprite.
const char* kindOf(const engine::Node& node) {
    if (as<engine::Scene>(node))
        return "scene";
    if (as<engine::Menu>(node))
        return "menu";
    if (as<engine::LayerColor>(node))
        return "colour layer";
    if (as<engine::Layer>(node))
        return "layer";
    if (as<engine::MenuItem>(node))
        return "menu item";
    if (as<engine::Label>(node))
        return "label";
    if (as<engine::ParticleSystem>(node))
        return "particles";
    if (as<engine::Sprite>(node))
        return "sprite";
    return "node";
}

std::string pair(float x, float y) {
    return json::array({json::number(x), json::number(y)});
}

// What the node shows, for the kinds that show a file or a text.
void addContent(const engine::Node& node, json::Object& fields) {
    // Label has to be tried before Sprite: a label is a sprite too and would otherwise be
    // described by its texture instead of its text.
    if (const auto* label = as<engine::Label>(node)) {
        fields.text("text", label->getString());
    } else if (const auto* sprite = as<engine::Sprite>(node)) {
        const engine::Texture2D* texture = sprite->getTexture();
        // A sprite with no texture, or one whose texture has no file name, gets no "image"; the
        // placeholder mark is decided separately and can stand without it.
        if (texture && !texture->getFileName().empty())
            fields.text("image", texture->getFileName());
        if (texture && texture->isPlaceholder())
            fields.boolean("placeholder", true);
    } else if (const auto* particles = as<engine::ParticleSystem>(node)) {
        if (!particles->getPlistFile().empty())
            fields.text("plist", particles->getPlistFile());
    }
}

void addEnabled(const engine::Node& node, json::Object& fields) {
    if (const auto* menu = as<engine::Menu>(node))
        fields.boolean("enabled", menu->isEnabled());
    if (const auto* item = as<engine::MenuItem>(node))
        fields.boolean("enabled", item->isEnabled());
}

json::Object fieldsOf(const engine::Node& node) {
    json::Object fields;
    fields.text("kind", kindOf(node));
    // The engine's own classes are left out, as "kind" already describes them.
    if (const std::string name = className(node); !isEngineClass(name))
        fields.text("class", name);
    addContent(node, fields);
    fields.value("position", pair(node.getPositionX(), node.getPositionY()))
        .value("scale", pair(node.getScaleX(), node.getScaleY()))
        .real("rotation", node.getRotation())
        .value("anchor", pair(node.getAnchorPoint().x, node.getAnchorPoint().y))
        .integer("opacity", node.getOpacity())
        .boolean("visible", node.isVisible())
        .integer("z", node.getZOrder())
        .integer("tag", node.getTag());
    addEnabled(node, fields);
    return fields;
}

std::string dumpNode(const engine::Node& node, int depth) {
    // Two spaces a level: a node at depth 3 starts after six.
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    std::string children;
    // The first child is preceded by a bare newline and later ones by a comma and newline, so no
    // comma trails the last.
    for (const engine::Node* child : node.getChildren())
        children += (children.empty() ? "\n" : ",\n") + dumpNode(*child, depth + 1);
    // Puts the closing bracket on its own line under the node's start; a leaf skips this and ends
    // in "[]".
    if (!children.empty())
        children += "\n" + indent;
    // The children are added last, so the node's own fields stay together on one line ahead of the
    // nested ones.
    return indent + fieldsOf(node).value("children", "[" + children + "]").str();
}

}  // namespace

std::string dumpTree(const engine::Node& root) {
    return dumpNode(root, 0) + "\n";
}

}  // namespace launcher
