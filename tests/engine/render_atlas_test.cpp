// Pictures served from atlas pages (atlas/index.txt among the files): a picture keeps its own size and name
// and draws from its page, pictures of one page batch together, a texture swap keeps a sprite's size, the
// screen loaded last wins for a picture on several pages, pictures of one colour and blank ones take (next
// to) no room, and a page that cannot be read shows a placeholder. A scene that leaves takes the pages only
// it held along, and a page the renderer has is decoded again only when its pixels are asked for. A layer
// that stays but shows nothing of the screens it let go of frees their pixels.

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "captured_log.h"
#include "engine/app/screen_assets.h"
#include "engine/base/resources.h"
#include "engine/render/image_file.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "file_text.h"
#include "headless_director.h"
#include "pixel_checks.h"
#include "scratch_folder.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::Texture2D;
using engine::TextureCache;

const Color4B kRed(230, 20, 20, 255), kBlue(20, 20, 230, 255), kGreen(20, 200, 20, 255);
const Color4B kGrey(120, 120, 120, 255);

// Two screens: "one" with a red and a blue picture, a grey one drawn from a block of two texels and a
// blank one; "two" with a red picture of its own page, green there to tell the pages apart.
constexpr const char* kIndex =
    "# written for the test\n"
    "screen one\n"
    "page 20 10 one-1.png\n"
    "region 1 1 6 6 red.png\n"
    "region 9 1 6 6 blue.png\n"
    "solid 16 1 2 50 40 grey.png\n"
    "scaled 9 1 6 6 12 18 tall blue.png\n"
    "blank 30 30 clear.png\n"
    "screen two\n"
    "page 8 8 two-1.png\n"
    "region 1 1 6 6 red.png\n";

void fill(Image& image, int left, int top, int width, int height, Color4B colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x)
            image.setPixel(x, y, colour);
    }
}

// A sprite of the picture at (x, y), four times its size.
engine::Sprite* spriteAt(const std::string& picture, float x, float y, engine::Node* parent) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    sprite->setPosition(x, y);
    sprite->setScale(4);
    parent->addChild(sprite);
    return sprite;
}

class AtlasTest : public testing::Test {
  protected:
    void SetUp() override {
        saved_ = engine::Resources::shared().searchDirectories();
        engine::Resources::shared().setSearchDirectories({folder_.path().string()});
        std::filesystem::create_directory(folder_ / "atlas");
        testing_support::writeFileText(folder_ / "atlas" / "index.txt", kIndex);
        Image one(20, 10);
        fill(one, 0, 0, 8, 8, kRed);
        fill(one, 8, 0, 8, 8, kBlue);
        fill(one, 15, 0, 4, 4, kGrey);
        write("atlas/one-1.png", one);
        Image two(8, 8);
        fill(two, 0, 0, 8, 8, kGreen);
        write("atlas/two-1.png", two);
        TextureCache::shared().removeAllTextures();
    }
    void TearDown() override {
        TextureCache::shared().removeAllTextures();
        engine::Resources::shared().setSearchDirectories(saved_);
    }
    void write(const std::string& name, const Image& image) {
        std::string error;
        ASSERT_TRUE(engine::writePng(image, (folder_ / name).string(), error, engine::ImageFileFacts{true}))
            << error;
    }
    testing_support::ScratchFolder folder_;
    std::vector<std::string> saved_;
    TextureCache& cache_ = TextureCache::shared();
};

TEST_F(AtlasTest, APictureKeepsItsSizeAndNameAndDrawsFromItsPage) {
    Texture2D* red = cache_.addImage("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getPixelsWide(), 6);
    EXPECT_EQ(red->getPixelsHigh(), 6);
    EXPECT_EQ(red->getFileName(), "red.png");
    EXPECT_EQ(cache_.addImage("red.png"), red);
    const Texture2D* page = red->drawnTexture();
    ASSERT_NE(page, red);
    EXPECT_TRUE(page->isAtlasPage());
    EXPECT_EQ(page->getPixelsWide(), 20);
    EXPECT_EQ(cache_.addImage("blue.png")->drawnTexture(), page);
    const engine::TexCoordRect coords = red->drawnCoords({});
    EXPECT_FLOAT_EQ(coords.left * 20, 1);
    EXPECT_FLOAT_EQ(coords.right * 20, 7);
    EXPECT_FLOAT_EQ(coords.top * 10, 1);
    EXPECT_FLOAT_EQ(coords.bottom * 10, 7);
    // Its own pixels, cut from the page.
    EXPECT_EQ(red->image().width, 6);
    EXPECT_EQ(red->image().pixelAt(5, 5), kRed);
}

TEST_F(AtlasTest, PicturesOfOnePageGoInOneDrawCallAndShowTheirOwnPixels) {
    testing_support::HeadlessDirector headless;
    engine::Scene* scene = engine::Scene::create();
    spriteAt("red.png", 50, 50, scene);
    spriteAt("blue.png", 100, 50, scene);
    spriteAt("grey.png", 200, 200, scene);
    spriteAt("clear.png", 150, 300, scene);
    headless.show(scene);
    const engine::RenderQueue& frame = headless.director().lastFrame();
    EXPECT_EQ(frame.batches().size(), 1u);
    EXPECT_EQ(frame.quadCount(), 3u) << "the blank picture sends no quad";
    const Image picture = headless.picture();
    EXPECT_TRUE(testing_support::colourAt(picture, 50, 430, kRed));
    EXPECT_TRUE(testing_support::colourAt(picture, 100, 430, kBlue));
    // 50 x 40 texels of grey, four times as large, from a block of two.
    EXPECT_TRUE(testing_support::colourAt(picture, 200 - 95, 280 - 75, kGrey));
    EXPECT_TRUE(testing_support::colourAt(picture, 200 + 95, 280 + 75, kGrey));
    EXPECT_TRUE(testing_support::colourAt(picture, 200 + 105, 280, Color4B(0, 0, 0, 255)));
}

// A picture drawn larger than its texels (the zoom view's mask): its page's line, or its own file's mark,
// gives the size it is drawn at, and it stretches its fewer texels over that.
TEST_F(AtlasTest, APictureDrawnLargerThanItsTexelsKeepsThatSizeOnAPageAndInAFileOfItsOwn) {
    Image texels(4, 4, kBlue);
    std::string error;
    ASSERT_TRUE(engine::writePng(texels, (folder_ / "own blue.png").string(), error, {true, 12, 18}))
        << error;
    testing_support::HeadlessDirector headless;
    engine::Scene* scene = engine::Scene::create();
    for (const auto& [name, x] : {std::pair{"tall blue.png", 60.0f}, std::pair{"own blue.png", 200.0f}}) {
        SCOPED_TRACE(name);
        Texture2D* texture = cache_.addImage(name);
        EXPECT_EQ(texture->getContentSize(), engine::Size(12, 18));
        EXPECT_FALSE(texture->isPlaceholder());
        spriteAt(name, x, 200, scene);
    }
    EXPECT_EQ(cache_.addImage("own blue.png")->memoryBytes(), 4u * 4 * 4) << "its texels, not its size";
    headless.show(scene);
    const Image picture = headless.picture();
    for (const float x : {60.0f, 200.0f}) {
        // 48 by 72 points, four times its size; the scene's y runs up.
        EXPECT_TRUE(testing_support::colourAt(picture, static_cast<int>(x) - 22, 280 - 34, kBlue));
        EXPECT_TRUE(testing_support::colourAt(picture, static_cast<int>(x) + 22, 280 + 34, kBlue));
        EXPECT_TRUE(testing_support::colourAt(picture, static_cast<int>(x) + 28, 280, Color4B(0, 0, 0, 255)));
        EXPECT_TRUE(testing_support::colourAt(picture, static_cast<int>(x), 280 + 40, Color4B(0, 0, 0, 255)));
    }
}

TEST_F(AtlasTest, ATextureSwapKeepsTheSpritesSizeAndShowsTheOtherPicture) {
    testing_support::HeadlessDirector headless;
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* sprite = spriteAt("red.png", 50, 50, scene);
    headless.show(scene);
    sprite->setTexture(cache_.addImage("blue.png"));
    headless.step();
    EXPECT_EQ(sprite->getContentSize(), engine::Size(6, 6));
    EXPECT_TRUE(testing_support::colourAt(headless.picture(), 50, 430, kBlue));
}

TEST_F(AtlasTest, APictureOnSeveralPagesComesFromTheScreenLoadedLast) {
    const std::vector<engine::RefPtr<Texture2D>> held = cache_.loadScreen("two");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(held[0]->isAtlasPage());
    Texture2D* red = cache_.addImage("red.png");
    EXPECT_EQ(red->drawnTexture(), held[0].get());
    EXPECT_EQ(red->image().pixelAt(0, 0), kGreen);
    EXPECT_TRUE(held[0]->isAtlasPage());
}

// A screen loaded after a picture was made from another screen's page makes it anew from its own; what
// showed the picture keeps what it had.
TEST_F(AtlasTest, LoadingAScreenMakesItsPicturesFromItsOwnPagesFromThenOn) {
    const engine::RefPtr<Texture2D> before(cache_.addImage("red.png"));
    const std::vector<engine::RefPtr<Texture2D>> held = cache_.loadScreen("two");
    Texture2D* after = cache_.addImage("red.png");
    EXPECT_NE(after, before.get());
    EXPECT_EQ(after->drawnTexture(), held[0].get());
    EXPECT_EQ(before->image().pixelAt(0, 0), kRed);
    EXPECT_EQ(after->image().pixelAt(0, 0), kGreen);
    cache_.loadScreen("one");
    EXPECT_EQ(cache_.addImage("red.png")->image().pixelAt(0, 0), kRed);
}

TEST_F(AtlasTest, APageThatCannotBeReadShowsAPlaceholderAndSaysSo) {
    testing_support::writeFileText(folder_ / "atlas" / "one-1.png", "not a picture");
    testing_support::CapturedLog log;
    Texture2D* red = cache_.addImage("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getPixelsWide(), 6);
    const Image& page = red->drawnTexture()->image();
    EXPECT_EQ(page.width, 20);
    EXPECT_EQ(page.pixelAt(0, 0), Color4B(255, 0, 255, 255));
    EXPECT_EQ(log.countContaining("Cannot decode image file: atlas/one-1.png"), 1);
}

TEST_F(AtlasTest, AnUnknownScreenIsLoggedOnceAndPicturesOnNoPageComeFromTheirFiles) {
    testing_support::CapturedLog log;
    EXPECT_TRUE(cache_.loadScreen("nowhere").empty());
    EXPECT_TRUE(cache_.loadScreen("nowhere").empty());
    EXPECT_EQ(log.countContaining("names no screen \"nowhere\""), 1);
    write("own.png", Image(3, 3, kBlue));
    Texture2D* own = cache_.addImage("own.png");
    EXPECT_EQ(own->drawnTexture(), own);
    EXPECT_EQ(own->image().pixelAt(1, 1), kBlue);
}

TEST_F(AtlasTest, RemovingUnusedTexturesLetsGoOfAPageNothingShows) {
    {
        engine::RefPtr<Texture2D> red(cache_.addImage("red.png"));
        engine::AutoreleasePool::shared().drain();
        cache_.removeUnusedTextures();
        EXPECT_EQ(cache_.pageCount(), 1u);
    }
    cache_.removeUnusedTextures();
    EXPECT_EQ(cache_.textureCount(), 0u);
    EXPECT_EQ(cache_.pageCount(), 0u);
}

// A scene holding the screens it names, as the game's scenes do, with a sprite of each picture given.
struct ScreensScene : engine::Scene {
    static ScreensScene* create(std::initializer_list<const char*> screens,
                                std::initializer_list<const char*> pictures) {
        auto* scene = engine::createAutoreleased<ScreensScene>();
        for (const char* screen : screens)
            scene->assets.load(screen);
        for (const char* picture : pictures)
            spriteAt(picture, 160, 240, scene);
        return scene;
    }
    engine::ScreenAssets assets;
};

std::vector<std::string> pageFiles(const TextureCache& cache) {
    std::vector<std::string> files;
    std::string report = cache.report();
    for (const char* file : {"one-1.png", "two-1.png"}) {
        if (report.find(std::string("page \"atlas/") + file) != std::string::npos)
            files.push_back(file);
    }
    return files;
}

// Screen "two" shown, and over it a layer of screen "one" with its blue picture, drawn once.
ScreensScene* layerOfOneOverTwo(testing_support::HeadlessDirector& headless) {
    headless.show(ScreensScene::create({"two"}, {"red.png"}));
    auto* layer = ScreensScene::create({"one"}, {"blue.png"});
    headless.director().getRunningScene()->addChild(layer);
    headless.step();
    return layer;
}

TEST_F(AtlasTest, AScreenThatLeavesTakesAlongThePagesOnlyItHeldAndLeavesThoseTheNextOneHolds) {
    testing_support::HeadlessDirector headless;
    headless.show(ScreensScene::create({"one"}, {"red.png", "blue.png"}));
    EXPECT_EQ(pageFiles(cache_), std::vector<std::string>({"one-1.png"}));
    const Texture2D* pageOne = cache_.addImage("blue.png")->drawnTexture();

    // The next scene holds "one" as well: its page stays the very same, nothing is decoded again.
    headless.show(ScreensScene::create({"two", "one"}, {"blue.png"}));
    headless.step();
    EXPECT_EQ(pageFiles(cache_), std::vector<std::string>({"one-1.png", "two-1.png"}));
    EXPECT_EQ(cache_.addImage("blue.png")->drawnTexture(), pageOne);

    // One that holds only "two" (and shows nothing of "one") lets "one" go.
    headless.show(ScreensScene::create({"two"}, {"red.png"}));
    headless.step();
    EXPECT_EQ(pageFiles(cache_), std::vector<std::string>({"two-1.png"}));
    EXPECT_TRUE(testing_support::colourAt(headless.picture(), 160, 240, kGreen));

    // A layer with screens of its own that goes away mid-scene takes them along too.
    auto* layer = ScreensScene::create({"one"}, {});
    headless.director().getRunningScene()->addChild(layer);
    headless.step();
    EXPECT_EQ(pageFiles(cache_).size(), 2u);
    layer->removeFromParent();
    headless.step();
    EXPECT_EQ(pageFiles(cache_), std::vector<std::string>({"two-1.png"}));
}

TEST_F(AtlasTest, APageTheRendererHasLetsGoOfItsPixelsAndDecodesThemAgainWhenAskedFor) {
    testing_support::HeadlessDirector headless;
    engine::Scene* scene = engine::Scene::create();
    spriteAt("red.png", 50, 50, scene);
    auto* inMemory = Texture2D::createWithImage(Image(4, 4, kBlue));
    scene->addChild(engine::Sprite::createWithTexture(inMemory));
    headless.show(scene);
    Texture2D* page = cache_.addImage("red.png")->drawnTexture();
    EXPECT_EQ(page->memoryBytes(), 20u * 10 * 4);
    EXPECT_TRUE(testing_support::colourAt(headless.picture(), 50, 430, kRed));
    EXPECT_EQ(page->memoryBytes(), 0u);
    EXPECT_EQ(inMemory->memoryBytes(), 4u * 4 * 4) << "a picture made in memory cannot be made again";

    EXPECT_EQ(page->image().pixelAt(10, 5), kBlue);
    EXPECT_EQ(page->memoryBytes(), 20u * 10 * 4);
    // A renderer made anew (the view resized) uploads the pixels decoded again: the picture is the same.
    headless.director().setFrameSize(engine::Size(160, 240));
    headless.step();
    EXPECT_TRUE(testing_support::colourAt(headless.picture(), 25, 215, kRed));
}

// A layer with screens of its own that stays in the scene but shows nothing of them (shrunk to nothing, or
// hidden) once it lets go of them.
struct PutAwayCase {
    const char* name;
    void (*putAway)(engine::Node& layer);
    void (*bringBack)(engine::Node& layer);
};

void PrintTo(const PutAwayCase& c, std::ostream* out) {
    *out << c.name;
}

class AtlasPutAway : public AtlasTest, public testing::WithParamInterface<PutAwayCase> {};

TEST_P(AtlasPutAway, ALayerThatShowsNothingOfTheScreensItLetGoOfFreesTheirPixelsAndShowsThemAgainAlike) {
    testing_support::HeadlessDirector headless;
    auto* layer = layerOfOneOverTwo(headless);
    const Image shown = headless.picture();
    ASSERT_TRUE(testing_support::colourAt(shown, 160, 240, kBlue));
    Texture2D* page = cache_.addImage("blue.png")->drawnTexture();

    GetParam().putAway(*layer);
    layer->assets.release();
    headless.step();
    EXPECT_TRUE(page->pixelsLetGo());
    EXPECT_EQ(page->memoryBytes(), 0u);
    EXPECT_FALSE(page->isPending());
    EXPECT_TRUE(testing_support::colourAt(headless.picture(), 160, 240, kGreen));

    // Shown again, it decodes them again and looks as before.
    GetParam().bringBack(*layer);
    headless.step();
    EXPECT_EQ(cache_.addImage("blue.png")->drawnTexture(), page);
    const Image again = headless.picture();
    EXPECT_FALSE(page->pixelsLetGo());
    EXPECT_EQ(again.pixels, shown.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AtlasPutAway,
    testing::Values(PutAwayCase{"ShrunkToNothing", [](engine::Node& layer) { layer.setScale(0); },
                                [](engine::Node& layer) { layer.setScale(1); }},
                    PutAwayCase{"Hidden", [](engine::Node& layer) { layer.setVisible(false); },
                                [](engine::Node& layer) { layer.setVisible(true); }}),
    [](const testing::TestParamInfo<PutAwayCase>& info) { return info.param.name; });

TEST_F(AtlasTest, ALayerThatLetsGoOfItsScreensWhileStillShownKeepsTheirPixels) {
    testing_support::HeadlessDirector headless;
    auto* layer = layerOfOneOverTwo(headless);
    Texture2D* page = cache_.addImage("blue.png")->drawnTexture();
    const Image shown = headless.picture();

    layer->assets.release();
    headless.step();
    EXPECT_FALSE(page->pixelsLetGo());
    EXPECT_EQ(headless.picture().pixels, shown.pixels);
}

TEST_F(AtlasTest, AScreenLoadedAgainAfterItsPagesLetGoOfTheirPixelsHasThemDecodedAhead) {
    testing_support::HeadlessDirector headless;
    auto* layer = layerOfOneOverTwo(headless);
    Texture2D* page = cache_.addImage("blue.png")->drawnTexture();
    layer->setScale(0);
    layer->assets.release();
    headless.step();
    ASSERT_TRUE(page->pixelsLetGo());

    // A layer made anew for the same screen, as the zoom view is each time it opens.
    auto* next = ScreensScene::create({"one"}, {"blue.png"});
    EXPECT_TRUE(page->isPending()) << "decoded on a worker before it is drawn";
    EXPECT_EQ(cache_.addImage("blue.png")->drawnTexture(), page);
    headless.director().getRunningScene()->addChild(next);
    headless.step();
    EXPECT_TRUE(testing_support::colourAt(headless.picture(), 160, 240, kBlue));
}

TEST_F(AtlasTest, OnceAScreenIsLetGoOfItsPicturesComeFromTheScreensStillLoaded) {
    testing_support::HeadlessDirector headless;
    headless.show(ScreensScene::create({"one"}, {"red.png"}));
    auto* layer = ScreensScene::create({"two"}, {"red.png"});
    headless.director().getRunningScene()->addChild(layer);
    Texture2D* fromTwo = cache_.addImage("red.png");
    ASSERT_EQ(fromTwo->drawnTexture()->getFileName(), "atlas/two-1.png");

    layer->assets.release();
    Texture2D* fromOne = cache_.addImage("red.png");
    EXPECT_EQ(fromOne->drawnTexture()->getFileName(), "atlas/one-1.png");
    EXPECT_NE(fromOne, fromTwo) << "what the layer shows keeps its own";
    // A screen not loaded, or let go of twice, changes nothing.
    cache_.letGoOfScreen("two");
    cache_.letGoOfScreen("three");
    EXPECT_EQ(cache_.addImage("red.png"), fromOne);
}

TEST_F(AtlasTest, LinesTheIndexCannotUseAreLoggedAndLeftOut) {
    testing_support::writeFileText(
        folder_ / "atlas" / "index.txt",
        "screen one\npage 20 10 one-1.png\nregion 1 1 red.png\nregion 9 1 6 6 blue.png\n"
        "scaled 9 1 6 6 3 12 narrow.png\n");
    testing_support::CapturedLog log;
    EXPECT_EQ(cache_.addImage("blue.png")->getPixelsWide(), 6);
    EXPECT_EQ(log.countContaining("a line it cannot use, line 3: region 1 1 red.png"), 1);
    EXPECT_EQ(log.countContaining("a line it cannot use, line 5: scaled 9 1 6 6 3 12 narrow.png"), 1)
        << "drawn narrower than its texels";
}

}  // namespace
