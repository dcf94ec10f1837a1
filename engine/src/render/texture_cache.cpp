/*
 * Hands out textures by image name, each kept for reuse under its name. addImage tries the
 * textures already made, then the atlas index, then the image file itself, and falls back to a
 * checkerboard placeholder. loadScreen can run ahead of it to start decoding a screen's pages and
 * own files on worker threads; the pixels are collected later through DecodingFile::take. The maps
 * textures_ and pages_ each hold a reference, and removeUnusedTextures drops what nothing else
 * refers to. Page and screen numbers are positions in the current index, so they are forgotten
 * whenever it is read anew.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "base/worker_pool.h"
#include "engine/base/frame_loads.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/render/image_file.h"
#include "render/atlas_index.h"
#include "render/clear_texel_bleed.h"

namespace engine {
namespace {

// Squares of 8 pixels: at (0, 0) the sum is 0 and the pixel magenta, at (8, 0) it is 1 and white,
// at (8, 8) it is 2 and magenta again.
Image checkerboard(int width, int height) {
    constexpr int kSquare = 8;
    const Color4B magenta(255, 0, 255, 255);
    const Color4B white(255, 255, 255, 255);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ((x / kSquare + y / kSquare) % 2) ? white : magenta);
    }
    return image;
}

// A file's picture, bled unless the asset pipeline has done so; false with a reason.
bool decodeBytes(const std::string& bytes, Image& image, std::string& error,
                 ImageFileFacts* facts = nullptr) {
    // Kept locally because the bleeding below needs the facts even when the caller passes no place
    // for them; the caller's copy is written on success alone.
    ImageFileFacts found;
    if (!decodeImage(bytes, image, error, &found))
        return false;
    if (!found.clearTexelsBled)
        bleedColourIntoClearTexels(image);
    if (facts)
        *facts = found;
    return true;
}

// A file decoded on a worker thread: read from its path, decoded and bled there. What the texture takes is
// the picture, or a checkerboard of the size the index gave when the file is missing, damaged or of
// another size, with a log line naming it.
class DecodingFile final : public PendingPixels {
  public:
    // Decoding starts here, not in take. An empty path posts no task, so task_ stays null and take
    // goes straight to the checkerboard.
    DecodingFile(std::string name, std::string path, int width, int height)
        : name_(std::move(name)), width_(width), height_(height), result_(std::make_shared<Result>()) {
        if (path.empty()) {
            result_->error = "the file is missing";
            return;
        }
        // The job shares the result and owns its path but holds nothing of this object, so the
        // DecodingFile may be destroyed while the job is still queued or running.
        task_ = WorkerPool::shared().post([result = result_, path = std::move(path)] {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            if (!in)
                result->error = "it cannot be read";
            else
                result->decoded = decodeBytes(bytes.str(), result->image, result->error);
        });
    }

    Image take() override {
        // The worker writes the result without a lock, so it must not be read before finish has
        // returned. An answer of false is counted as a load within the frame.
        if (task_ && !task_->finish())
            countFrameLoad();
        // The places of pictures on a page are measured against the size in the index. A file of
        // 512 x 512 where the index says 1024 x 512 would put them over the wrong texels, so it is
        // turned into a failure and takes the same way out as a damaged file.
        if (result_->decoded && (result_->image.width != width_ || result_->image.height != height_)) {
            result_->decoded = false;
            result_->error = "it is " + std::to_string(result_->image.width) + " x " +
                             std::to_string(result_->image.height) + " pixels, not " +
                             std::to_string(width_) + " x " + std::to_string(height_) +
                             " as the atlas index says";
        }
        if (!result_->decoded) {
            log("Cannot decode image file: %s (%s); showing a placeholder", name_.c_str(),
                result_->error.c_str());
            return checkerboard(width_, height_);
        }
        // The picture is moved out, not copied, so take can give it once.
        return std::move(result_->image);
    }

  private:
    struct Result {
        Image image;
        std::string error;
        bool decoded = false;
    };

    std::string name_;
    int width_, height_;
    std::shared_ptr<Result> result_;
    std::shared_ptr<BackgroundTask> task_;
};

// The file of the game's files named `name`, decoded on a worker thread, for a texture of that size.
std::shared_ptr<PendingPixels> decodingAhead(const std::string& name, int width, int height) {
    // The full path is looked up on the calling thread; the worker receives a finished path and
    // does not touch Resources.
    return std::make_shared<DecodingFile>(name, Resources::shared().fullPathForFilename(name), width, height);
}

// A texture of a screen loaded again that had let go of its pixels has them decoded ahead once more.
void decodeAgainIfLetGo(Texture2D& texture) {
    // The texture's file name must be that of the file its pixels came from, as page and
    // decodedAhead set it, since it is what gets decoded again.
    if (texture.pixelsLetGo())
        texture.remakeAhead(
            decodingAhead(texture.getFileName(), texture.getPixelsWide(), texture.getPixelsHigh()));
}

// The pixels of a file decoded anew, for a texture that let go of its own once the renderer had them.
std::function<Image()> decodingAgain(const std::string& name, int width, int height) {
    // Keeps the name, not the path, so the file is looked up afresh in the search folders of the
    // moment. The take follows the construction directly: whoever calls this needs the pixels at
    // once.
    return [name, width, height] {
        return DecodingFile(name, Resources::shared().fullPathForFilename(name), width, height).take();
    };
}

// Reads and decodes on the calling thread, which is why it counts as a frame load. Null means that
// the file could not be read or decoded or that no texture came of it; addImage then shows the
// placeholder.
Texture2D* decodeFile(const std::string& fileName) {
    const std::optional<std::string> bytes = Resources::shared().readFile(fileName);
    if (!bytes)
        return nullptr;
    countFrameLoad();
    Image image;
    std::string error;
    ImageFileFacts facts;
    if (!decodeBytes(*bytes, image, error, &facts)) {
        log("Cannot decode image file: %s (%s)", fileName.c_str(), error.c_str());
        return nullptr;
    }
    // Taken before the image is moved into the texture below.
    const int width = image.width, height = image.height;
    Texture2D* texture = Texture2D::createWithImage(std::move(image), ClearTexels::AlreadyBled);
    if (!texture)
        return nullptr;
    // Set on the texture that owns the pixels, also when a region over it is returned: the region
    // has none of its own to make again.
    texture->setRemakePixels(decodingAgain(fileName, width, height));
    texture->setFileName(fileName);
    // A picture drawn larger than its texels is all of its texture, stretched to its size.
    if (facts.drawnWidth > 0 && (facts.drawnWidth != width || facts.drawnHeight != height)) {
        // With 64 x 64 texels and a drawn size of 128 x 128, the region covers the whole 64 x 64
        // and reports 128 x 128 as its size.
        return Texture2D::createRegion(
            texture, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
            Size(static_cast<float>(facts.drawnWidth), static_cast<float>(facts.drawnHeight)));
    }
    return texture;
}

}  // namespace

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

// Reads the index on first use and again when the search folders differ from those it was read
// with. References into the old index, such as places or screens, end with that, so they must not
// be kept across such a change.
const AtlasIndex& TextureCache::index() {
    Resources& resources = Resources::shared();
    if (index_ && indexFolders_ == resources.searchDirectories())
        return *index_;
    indexFolders_ = resources.searchDirectories();
    // These are keyed by positions in the old index, where the new one may have other pages and
    // screens. Textures already made stay under their names.
    pages_.clear();
    loadedScreens_.clear();
    // An empty index stands in when there is no file, so the callers need no special case and the
    // next call does not look for the file again.
    index_ = std::make_unique<AtlasIndex>();
    if (!resources.exists(AtlasIndex::kFile))
        return *index_;
    const std::optional<std::string> text = resources.readFile(AtlasIndex::kFile);
    std::vector<std::string> problems;
    *index_ = AtlasIndex::parse(text ? *text : std::string(), problems);
    for (const std::string& problem : problems)
        log("The atlas index %s has a line it cannot use, %s", std::string(AtlasIndex::kFile).c_str(),
            problem.c_str());
    return *index_;
}

// Makes a page on first request and gives the same texture afterwards. The number must be a
// position in the index's page list; it is not checked.
Texture2D* TextureCache::page(int number) {
    if (const auto found = pages_.find(number); found != pages_.end())
        return found->second.get();
    const AtlasIndex::Page& entry = index().pages()[static_cast<std::size_t>(number)];
    // The size comes from the index, so regions can be cut from the page before its pixels have
    // been decoded.
    Texture2D* texture = Texture2D::createPending(entry.width, entry.height,
                                                  decodingAhead(entry.file, entry.width, entry.height));
    if (texture) {
        texture->setFileName(entry.file);
        texture->markAtlasPage();
        texture->setRemakePixels(decodingAgain(entry.file, entry.width, entry.height));
    }
    pages_[number] = texture;
    return texture;
}

// The counterpart of page for a picture with a file of its own. The caller files the result under
// its name; nothing is stored here.
Texture2D* TextureCache::decodedAhead(const std::string& fileName, Size size) {
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    Texture2D* texture = Texture2D::createPending(width, height, decodingAhead(fileName, width, height));
    if (texture) {
        texture->setFileName(fileName);
        texture->setRemakePixels(decodingAgain(fileName, width, height));
    }
    return texture;
}

// Null means that the index does not list the name, which sends addImage on to the file. A listed
// picture becomes a region of its page, and asking for the page starts its decoding if loadScreen
// has not.
Texture2D* TextureCache::fromIndex(const std::string& fileName) {
    const std::vector<AtlasIndex::Place>& places = index().placesOf(fileName);
    if (places.empty())
        return nullptr;
    // The place on a screen loaded last, or else the first.
    const AtlasIndex::Place* chosen = &places.front();
    // Walked from the newest screen back. With screens 2 and 5 loaded in that order and the
    // picture placed on both, the place on 5 is chosen.
    for (auto screen = loadedScreens_.rbegin(); screen != loadedScreens_.rend(); ++screen) {
        const auto onIt = std::find_if(places.begin(), places.end(), [&](const AtlasIndex::Place& place) {
            return place.screen == *screen;
        });
        if (onIt != places.end()) {
            chosen = &*onIt;
            break;
        }
    }
    const int width = static_cast<int>(chosen->size.width), height = static_cast<int>(chosen->size.height);
    // A blank picture has its size but no page, so no page is loaded for its sake.
    if (chosen->blank)
        return Texture2D::createBlank(width, height);
    return Texture2D::createRegion(page(chosen->page), chosen->onPage, chosen->size);
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    if (Texture2D* cached = textureForKey(fileName))
        return cached;
    Texture2D* texture = fromIndex(fileName);
    if (!texture)
        texture = decodeFile(fileName);
    if (texture) {
        // A region gets the name it was asked for here; the page under it keeps the name of the
        // page file. The placeholder is left out because several names share it.
        texture->setFileName(fileName);
    } else {
        log("Showing a placeholder for the image file: %s", fileName.c_str());
        texture = placeholder();
    }
    // A failure is stored too, so a broken name is tried and logged once and not at each request.
    textures_[fileName] = texture;
    return texture;
}

// Starts the decoding of what the screen needs and returns references to it. While the caller
// keeps them, the pages count more than the cache's own reference and outlive
// removeUnusedTextures. An unknown screen gives an empty list.
std::vector<RefPtr<Texture2D>> TextureCache::loadScreen(const std::string& screen) {
    const AtlasIndex& atlas = index();
    const int number = atlas.screenNamed(screen);
    std::vector<RefPtr<Texture2D>> held;
    if (number < 0) {
        // Remembered so that a screen opened many times is reported once, until removeAllTextures
        // clears the list.
        if (std::find(unknownScreens_.begin(), unknownScreens_.end(), screen) == unknownScreens_.end()) {
            unknownScreens_.push_back(screen);
            log("The atlas index names no screen \"%s\"; its pictures load as they are first shown",
                screen.c_str());
        }
        return held;
    }
    // Loading a screen again moves it to the end instead of listing it twice: with 2 and 5 loaded,
    // loading 2 gives 5, 2, and fromIndex prefers 2.
    std::erase(loadedScreens_, number);
    loadedScreens_.push_back(number);
    const AtlasIndex::Screen& entry = atlas.screens()[static_cast<std::size_t>(number)];
    forgetOtherPlaces(number);
    for (const int pageNumber : entry.pages) {
        if (Texture2D* texture = page(pageNumber)) {
            decodeAgainIfLetGo(*texture);
            held.emplace_back(texture);
        }
    }
    for (const AtlasIndex::OwnFile& own : entry.ownFiles) {
        Texture2D* texture = textureForKey(own.name);
        if (!texture) {
            texture = decodedAhead(own.name, own.size);
            if (!texture)
                continue;
            // Filed under its name, so a later addImage finds this texture and does not decode the
            // file a second time.
            textures_[own.name] = texture;
        }
        decodeAgainIfLetGo(*texture);
        held.emplace_back(texture);
    }
    return held;
}

// A picture of the screen already made from another screen's page (the screen before shared it) is made
// anew from this one's when next asked for, so that the screen draws from its own pages; what shows it now
// keeps what it has.
void TextureCache::forgetOtherPlaces(int number) {
    const AtlasIndex::Screen& screen = index().screens()[static_cast<std::size_t>(number)];
    for (const std::string& picture : screen.pictures) {
        const auto cached = textures_.find(picture);
        // Blank pictures are left alone, for they lie on no page and would fail the page test each
        // time.
        if (cached != textures_.end() && !cached->second->isBlank() && !onPagesOf(*cached->second, number))
            textures_.erase(cached);
    }
}

// Compares the texture the picture draws from with the screen's pages already made; a page not yet
// made matches nothing. It uses index_ directly, so the index must have been read before the call.
bool TextureCache::onPagesOf(const Texture2D& picture, int number) const {
    const AtlasIndex::Screen& screen = index_->screens()[static_cast<std::size_t>(number)];
    return std::any_of(screen.pages.begin(), screen.pages.end(), [&](int page) {
        const auto found = pages_.find(page);
        return found != pages_.end() && found->second.get() == picture.drawnTexture();
    });
}

void TextureCache::letGoOfScreen(const std::string& screen) {
    // Nothing is loaded (and the index not read) after the textures were all removed.
    if (!index_ || loadedScreens_.empty())
        return;
    const int number = index_->screenNamed(screen);
    if (number < 0 || std::find(loadedScreens_.begin(), loadedScreens_.end(), number) == loadedScreens_.end())
        return;
    // Taken off the list first, so that pictures asked for again are no longer drawn from this
    // screen by preference. The pages themselves stay in pages_ until removeUnusedTextures finds
    // them without other users.
    std::erase(loadedScreens_, number);
    for (const std::string& picture : index_->screens()[static_cast<std::size_t>(number)].pictures) {
        const auto cached = textures_.find(picture);
        if (cached != textures_.end() && !cached->second->isBlank() && onPagesOf(*cached->second, number))
            textures_.erase(cached);
    }
}

// An unknown screen has no sounds and, unlike in loadScreen, is not logged.
std::vector<std::string> TextureCache::screenSounds(const std::string& screen) {
    const AtlasIndex& atlas = index();
    const int number = atlas.screenNamed(screen);
    return number < 0 ? std::vector<std::string>() : atlas.screens()[static_cast<std::size_t>(number)].sounds;
}

// Replaces what stood under the key. A null is ignored, so the walks over textures_ can follow
// each pointer unchecked.
void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (texture)
        textures_[key] = texture;
}

Texture2D* TextureCache::textureForKey(std::string_view key) const {
    const auto it = textures_.find(std::string(key));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() {
    // The placeholder is shared between names and held by the cache once more.
    std::erase_if(textures_, [this](const auto& entry) {
        // A count of 1 is the map's own reference. The placeholder's entries are kept whatever its
        // count, so failed names are not tried again.
        const Texture2D* texture = entry.second.get();
        return texture == placeholder_.get() ? false : texture->referenceCount() == 1;
    });
    // The pictures gone, a page only the cache holds is unused too.
    std::erase_if(pages_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    pages_.clear();
    // With the index gone, the next request reads it anew, and letGoOfScreen returns early until
    // then.
    index_.reset();
    loadedScreens_.clear();
    unknownScreens_.clear();
    // What was queued to be decoded for them is not needed any more.
    WorkerPool::shared().dropQueued();
}

void TextureCache::removeTextureForKey(std::string_view key) {
    textures_.erase(std::string(key));
}

// Drops each name the texture stands under, where removeTextureForKey drops one name and leaves
// the others.
void TextureCache::removeTexture(const Texture2D* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

std::size_t TextureCache::memoryBytes() const {
    // The placeholder may stand under several names; count each texture once.
    std::unordered_set<const Texture2D*> counted;
    std::size_t bytes = 0;
    for (const auto& [key, texture] : textures_) {
        if (counted.insert(texture.get()).second)
            bytes += texture->memoryBytes();
    }
    // Pages are kept apart from the named textures, so they are added here.
    for (const auto& [number, page] : pages_)
        bytes += page->memoryBytes();
    return bytes;
}

std::string TextureCache::report() const {
    std::vector<std::string> keys;
    for (const auto& [key, texture] : textures_)
        keys.push_back(key);
    // Sorted so that the lines come in the same order whatever order the map is walked in.
    std::sort(keys.begin(), keys.end());
    std::string text;
    for (const std::string& key : keys) {
        const Texture2D& texture = *textures_.at(key);
        // A region draws from another texture, and that one's file name tells which page it lies
        // on. Otherwise the texture is its own, or blank.
        const std::string onPage = texture.drawnTexture() != &texture
                                       ? " on " + texture.drawnTexture()->getFileName()
                                       : std::string(texture.isBlank() ? " (blank)" : "");
        text +=
            formatText("\"%s\" %d x %d, references %u, %.1f KiB%s%s\n", key.c_str(), texture.getPixelsWide(),
                       texture.getPixelsHigh(), texture.referenceCount(), texture.memoryBytes() / 1024.0,
                       texture.isPlaceholder() ? " (placeholder)" : "", onPage.c_str());
    }
    for (const auto& [number, page] : pages_) {
        text += formatText("page \"%s\" %d x %d, references %u, %.1f KiB%s\n", page->getFileName().c_str(),
                           page->getPixelsWide(), page->getPixelsHigh(), page->referenceCount(),
                           page->memoryBytes() / 1024.0, page->isPending() ? " (decoding)" : "");
    }
    text += formatText("TextureCache: %zu textures, %zu pages, %.2f MiB", textures_.size(), pages_.size(),
                       memoryBytes() / (1024.0 * 1024.0));
    return text;
}

void TextureCache::dumpCachedTextureInfo() const {
    const std::string text = report();
    std::size_t start = 0;
    while (start < text.size()) {
        // The last line has no line break, so find gives npos and min turns it into the text's
        // end; start then lies one past the end and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        logLine(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
}

// Made on the first failure and kept by the cache from then on; removeAllTextures does not drop
// it.
Texture2D* TextureCache::placeholder() {
    if (!placeholder_) {
        placeholder_ = Texture2D::createWithImage(checkerboard(kPlaceholderSize, kPlaceholderSize));
        placeholder_->markPlaceholder();
    }
    return placeholder_.get();
}

}  // namespace engine
