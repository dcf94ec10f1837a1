/*
 * Checks how the shared texture cache loads, keeps and lets go of pictures, using small files in a
 * scratch folder. The fixture points the resource lookup at that folder alone, so a bare name such
 * as red.png is both the file to find and the key it is kept under. Cache and search folders
 * outlive a single test, so the fixture empties the one and restores the other at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "captured_log.h"
#include "engine/base/resources.h"
#include "engine/render/image_file.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "forged_picture.h"
#include "headless_director.h"
#include "scratch_folder.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::RefPtr;
using engine::Resources;
using engine::Texture2D;
using engine::TextureCache;

// A search folder with a few image files of its own for the life of the test.
class TextureCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        savedDirectories_ = Resources::shared().searchDirectories();
        Resources::shared().setSearchDirectories({folder_.path().string()});
        writePng("red.png", Image(8, 4, Color4B(255, 0, 0, 255)));
        writePng("blue.png", Image(8, 4, Color4B(0, 0, 255, 255)));
        // The stream is a temporary that closes at the end of its statement, so the bytes are
        // written out before a test reads them. This file is found but holds no PNG, so it fails
        // in decoding and not in lookup.
        std::ofstream(folder_ / "broken.png") << "not a picture at all";
        std::ofstream(folder_ / "huge.png", std::ios::binary) << testing_support::forgedHugePng();
    }
    void TearDown() override {
        TextureCache::shared().removeAllTextures();
        Resources::shared().setSearchDirectories(savedDirectories_);
    }
    // ASSERT_TRUE leaves only this helper, so a failed write is reported but the caller runs on.
    void writePng(const std::string& name, const Image& image, engine::ImageFileFacts facts = {}) {
        std::string error;
        ASSERT_TRUE(engine::writePng(image, (folder_ / name).string(), error, facts)) << error;
    }

    testing_support::ScratchFolder folder_;
    std::vector<std::string> savedDirectories_;
    TextureCache& cache_ = TextureCache::shared();
};

// The asset pipeline bleeds the colour of visible texels into clear ones and marks the file; loading does it
// only for a file without the mark. A clear black texel beside a red one shows which was done.
TEST_F(TextureCacheTest, BleedsClearTexelsOnlyOfPicturesNotMarkedAsBled) {
    Image picture(2, 1, Color4B(0, 0, 0, 0));
    picture.setPixel(0, 0, Color4B(255, 0, 0, 255));
    writePng("marked.png", picture, engine::ImageFileFacts{true});
    writePng("unmarked.png", picture);
    // The marked file keeps its clear texel black; in the unmarked one that texel takes the red of
    // its one neighbour and keeps alpha 0.
    EXPECT_EQ(cache_.addImage("marked.png")->image().pixelAt(1, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(cache_.addImage("unmarked.png")->image().pixelAt(1, 0), Color4B(255, 0, 0, 0));
}

TEST_F(TextureCacheTest, DecodesAFileOnceAndKeepsItUnderItsBareName) {
    Texture2D* red = cache_.addImage("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(red->isPlaceholder());
    EXPECT_EQ(red->getPixelsWide(), 8);
    EXPECT_EQ(red->getPixelsHigh(), 4);
    EXPECT_EQ(red->image().pixelAt(3, 2), Color4B(255, 0, 0, 255));
    EXPECT_EQ(cache_.addImage("red.png"), red);
    EXPECT_EQ(cache_.textureForKey("red.png"), red);
    // 8 by 4 pixels at 4 bytes each are 128 bytes.
    EXPECT_EQ(cache_.memoryBytes(), 8u * 4 * 4);
    EXPECT_NE(cache_.report().find("\"red.png\" 8 x 4"), std::string::npos);
}

struct UnreadableCase {
    // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    const char* file;
    const char* logged;
};

// The fixture is already a testing::Test, so the parameter comes by WithParamInterface;
// TestWithParam would bring in a second Test base.
class UnreadableImage : public TextureCacheTest, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableImage, IsLoggedOnceAndShowsThePlaceholder) {
    testing_support::CapturedLog log;
    Texture2D* texture = cache_.addImage(GetParam().file);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isPlaceholder());
    EXPECT_EQ(texture->getPixelsWide(), TextureCache::kPlaceholderSize);
    // The placeholder is kept under the failed name, so asking again returns the same texture and
    // adds no second line to the log.
    EXPECT_EQ(cache_.addImage(GetParam().file), texture);
    EXPECT_EQ(log.countContaining(GetParam().logged), 1);

    engine::Sprite* sprite = engine::Sprite::create(GetParam().file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(64, 64));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableImage,
    testing::Values(UnreadableCase{"Missing", "nowhere.png", "Missing resource file: nowhere.png"},
                    UnreadableCase{"Undecodable", "broken.png", "Cannot decode image file: broken.png"},
                    UnreadableCase{"TooLarge", "huge.png",
                                   "Cannot decode image file: huge.png (the picture declares 65535 by 65535 "
                                   "pixels, more than 8192 on a side)"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST_F(TextureCacheTest, RemovingUnusedKeepsTexturesThatSpritesShow) {
    // The RefPtr keeps the sprite, and with it red.png, alive when the pool is drained. Nothing
    // but the cache is left to hold blue.png after that, so it counts as unused.
    RefPtr<engine::Sprite> sprite = engine::Sprite::create("red.png");
    cache_.addImage("blue.png");
    engine::AutoreleasePool::shared().drain();
    cache_.removeUnusedTextures();
    EXPECT_NE(cache_.textureForKey("red.png"), nullptr);
    EXPECT_EQ(cache_.textureForKey("blue.png"), nullptr);

    cache_.removeTextureForKey("red.png");
    EXPECT_EQ(cache_.textureCount(), 0u);
    EXPECT_EQ(sprite->getTexture()->image().pixelAt(0, 0),
              Color4B(255, 0, 0, 255));                           // the sprite keeps its own
    // The old texture still lives in the sprite, so the two addresses cannot be equal by chance.
    EXPECT_NE(cache_.addImage("red.png"), sprite->getTexture());  // decoded anew
    cache_.removeTexture(cache_.textureForKey("red.png"));
    EXPECT_EQ(cache_.textureCount(), 0u);
}

// Once a scene has replaced another, the pictures only the one that left showed leave the cache; those the
// new one shows, and those held elsewhere, stay, and frames without a change of scene let nothing go.
TEST_F(TextureCacheTest, AChangeOfSceneLetsGoOfThePicturesOnlyTheSceneThatLeftShowed) {
    writePng("green.png", Image(8, 4, Color4B(0, 255, 0, 255)));
    testing_support::HeadlessDirector headless;
    engine::Scene* first = engine::Scene::create();
    first->addChild(engine::Sprite::create("red.png"));
    first->addChild(engine::Sprite::create("blue.png"));
    headless.show(first);
    // This reference alone keeps green.png through the change of scene, as no sprite shows it.
    const RefPtr<Texture2D> held = cache_.addImage("green.png");
    engine::Scene* second = engine::Scene::create();
    second->addChild(engine::Sprite::create("blue.png"));
    headless.show(second);
    EXPECT_EQ(cache_.textureForKey("red.png"), nullptr);
    EXPECT_NE(cache_.textureForKey("blue.png"), nullptr);
    EXPECT_EQ(cache_.textureForKey("green.png"), held.get());

    // Neither the scene nor the test holds red.png now, yet five frames of the same scene must
    // leave it in the cache.
    cache_.addImage("red.png");
    headless.step(5);
    EXPECT_NE(cache_.textureForKey("red.png"), nullptr);
}

TEST_F(TextureCacheTest, RemovingAllEmptiesTheCacheAndTheReport) {
    cache_.addImage("red.png");
    cache_.addImage("nowhere.png");
    // The placeholder for the missing file counts as a texture too.
    EXPECT_EQ(cache_.textureCount(), 2u);
    cache_.removeAllTextures();
    EXPECT_EQ(cache_.textureCount(), 0u);
    EXPECT_EQ(cache_.memoryBytes(), 0u);
    EXPECT_EQ(cache_.report(), "TextureCache: 0 textures, 0 pages, 0.00 MiB");
}

TEST_F(TextureCacheTest, PlaceholderIsVisibleOnScreen) {
    testing_support::HeadlessDirector headless;
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* sprite = engine::Sprite::create("nowhere.png");
    // The sprite is 64 points square, so it covers 68 to 132 across and 348 to 412 down; pixel
    // (70, 350) lies two pixels inside its top-left corner.
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    headless.show(scene);
    // The checkerboard's top-left square is magenta.
    EXPECT_EQ(headless.picture().pixelAt(70, 350), Color4B(255, 0, 255, 255));
}

}  // namespace
