#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class SpriteFrame;

// The frames of a frame animation, each shown for `delayPerUnit` seconds: the whole lasts
// count x delayPerUnit. Animate plays it on a sprite.
class Animation : public Ref {
  public:
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    bool init() { return true; }
    // Null frames are logged and left out; a negative delay is logged and taken as 0.
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit);

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture of an image file, through the texture cache (its placeholder when it is missing).
    void addSpriteFrameWithFileName(const std::string& fileName);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float delayPerUnit);
    float getDuration() const { return delayPerUnit_ * float(frames_.size()); }
    // Whether Animate puts back the frame the sprite showed before it started; off unless set.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

  private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
