/*
 * Builds a screen from known nodes, runs the launcher for a single frame with the tree dump
 * switched on, and checks the JSON it writes. The fixture repeats this before each test and keeps
 * the parsed tree, so the tests only read it. They find a node by its place in drawing order,
 * which follows the z values given in build() and not the order in which the nodes were added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"
#include "json_reader.h"
#include "launcher_probe.h"

// A screen of the game (no namespace, like the game's) with one node of each kind.
class KnownScreen : public engine::Layer {
  public:
    static KnownScreen* create() {
        auto* screen = engine::createAutoreleased<KnownScreen>();
        screen->build();
        return screen;
    }

  private:
    // The z values decide the index a test passes to screenChild: the plain node at -1 is 0, the
    // sprites at 3 and 4 are 1 and 2, the label is 3, the particles 4, the menu 5 and the colour
    // layer 6. A new child with a z in between shifts the later ones.
    void build() {
        engine::Sprite* play = engine::Sprite::create("Btn_Play.png");
        // The two numbers of a pair differ here and in the scale and anchor, so swapped axes would
        // show up in the dump.
        play->setPosition(10, 20);
        play->setScale(2, 3);
        play->setRotation(45);
        play->setAnchorPoint({0, 1});
        play->setOpacity(128);
        play->setVisible(false);
        addChild(play, 3, 7);
        // There is no such picture, so the dump must mark this sprite as a placeholder and name no
        // image.
        addChild(engine::Sprite::create("no_such_picture.png"), 4);
        addChild(engine::Label::create("Hello \"there\"", "Cookies", 20), 5);
        addChild(engine::ParticleSystem::create("WaterParticle.plist"), 6);
        engine::ImageMenuItem* close = engine::ImageMenuItem::create("BTN_Close.png", "BTN_Close.png");
        close->setEnabled(false);
        engine::Menu* menu = engine::Menu::createWithItems({close});
        // Menu and item are both switched off because the dump has an "enabled" field for each.
        menu->setEnabled(false);
        addChild(menu, 7);
        addChild(engine::LayerColor::create({10, 20, 30, 255}), 8);
        // Added last, drawn first.
        addChild(engine::Node::create(), -1, 5);
    }
};

namespace {

using testing_support::JsonValue;

class LauncherTreeDump : public testing::Test {
  protected:
    void SetUp() override {
        run.options.frames = 1;
        run.options.dumpTree = run.path("tree.json");
        ASSERT_EQ(run.run(), 0);
        tree = testing_support::readJsonFile(run.path("tree.json"));
    }
    // The scene's first child is the screen itself. The result refers into `tree` and lives as
    // long as the fixture.
    const JsonValue& screenChild(std::size_t index) const { return tree["children"][0]["children"][index]; }

    launcher_probe::ProbeApp app{[] { return launcher_probe::sceneWith(KnownScreen::create()); }};
    launcher_probe::ProbeRun run;
    JsonValue tree;
};

TEST_F(LauncherTreeDump, EveryNodeHasItsKindInDrawingOrder) {
    EXPECT_EQ(tree["kind"].string, "scene");
    EXPECT_FALSE(tree.has("class"));
    ASSERT_EQ(tree["children"].items.size(), 1u);
    EXPECT_EQ(tree["children"][0]["kind"].string, "layer");
    EXPECT_EQ(tree["children"][0]["class"].string, "KnownScreen");
    std::vector<std::string> kinds;
    for (const JsonValue& child : tree["children"][0]["children"].items)
        kinds.push_back(child["kind"].string);
    EXPECT_EQ(kinds, (std::vector<std::string>{"node", "sprite", "sprite", "label", "particles", "menu",
                                               "colour layer"}));
}

TEST_F(LauncherTreeDump, ANodeHasEveryField) {
    const JsonValue& play = screenChild(1);
    // Compares the full key list, so a missing, extra or moved field fails; it also shows that an
    // engine sprite gets no "class", unlike the game's own screen.
    EXPECT_EQ(play.keys(),
              (std::vector<std::string>{"kind", "image", "position", "scale", "rotation", "anchor", "opacity",
                                        "visible", "z", "tag", "children"}));
    EXPECT_EQ(play["image"].string, "Btn_Play.png");
    EXPECT_EQ(play["position"][0].number, 10);
    EXPECT_EQ(play["position"][1].number, 20);
    EXPECT_EQ(play["scale"][0].number, 2);
    EXPECT_EQ(play["scale"][1].number, 3);
    EXPECT_EQ(play["rotation"].number, 45);
    EXPECT_EQ(play["anchor"][0].number, 0);
    EXPECT_EQ(play["anchor"][1].number, 1);
    EXPECT_EQ(play["opacity"].number, 128);
    EXPECT_FALSE(play["visible"].boolean);
    EXPECT_EQ(play["z"].number, 3);
    EXPECT_EQ(play["tag"].number, 7);
    EXPECT_EQ(screenChild(0)["tag"].number, 5);
    EXPECT_EQ(screenChild(0)["z"].number, -1);
}

TEST_F(LauncherTreeDump, EachKindSaysWhatItShows) {
    EXPECT_FALSE(screenChild(2).has("image"));
    EXPECT_TRUE(screenChild(2)["placeholder"].boolean);
    EXPECT_EQ(screenChild(3)["text"].string, "Hello \"there\"");
    EXPECT_FALSE(screenChild(3).has("image"));
    EXPECT_EQ(screenChild(4)["plist"].string, "WaterParticle.plist");
    const JsonValue& menu = screenChild(5);
    EXPECT_FALSE(menu["enabled"].boolean);
    const JsonValue& item = menu["children"][0];
    EXPECT_EQ(item["kind"].string, "menu item");
    EXPECT_FALSE(item["enabled"].boolean);
    // A menu item's picture is dumped as a child node, not as a field of the item.
    EXPECT_EQ(item["children"][0]["image"].string, "BTN_Close.png");
    EXPECT_FALSE(screenChild(6).has("enabled"));
}

}  // namespace
