/*
 * Keeps sprite frames by name in one shared table, which holds a reference to each until it is
 * removed or replaced.
 */
#include "engine/scene/sprite_frame_cache.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A null frame leaves an existing entry alone, while a frame under a known name replaces the
    // old one.
    if (frame)
        frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    const auto it = frames_.find(std::string(name));
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    frames_.erase(std::string(name));
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 means that the cache alone still holds the frame.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

}  // namespace engine
