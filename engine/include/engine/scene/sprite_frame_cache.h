#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/sprite_frame.h"

namespace engine {

// Sprite frames by name, for the game to share frames between sprites and animations.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& shared();

    // Keeps `frame` under `name`, replacing any frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has that name; callers report it.
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;
    void removeSpriteFrameByName(std::string_view name);
    // Frames that only the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t size() const { return frames_.size(); }

  private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
