#pragma once

#include "engine/base/color.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace engine {

// Leads from the scene running when it is made to `incoming` over a duration; hand it to
// Director::replaceScene or pushScene in place of the incoming scene. The incoming scene enters when the
// transition starts, so its actions and timers run from the first frame; when the transition ends, the
// director runs the incoming scene itself and the outgoing one leaves (and, unless it was pushed, is cleaned
// up). No touch is dispatched meanwhile. A transition into the running scene itself cannot be made.
//
// A transition may move, turn, scale and reshape (through grids) the two scenes as it likes: when it ends,
// or is left before its end, each scene gets back the position, scale, rotation, anchor and visibility it
// had at the start, and no grid.
class TransitionScene : public Scene {
  public:
    bool initWithDuration(float seconds, Scene* incoming);
    ~TransitionScene() override;

    bool isTransition() const override { return true; }
    Scene* getInScene() const { return inScene_.get(); }
    float getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(RenderQueue& queue, const AffineTransform& parentToTarget) override;

  protected:
    // Progress from 0 to 1, once a frame.
    virtual void progress(float t) = 0;
    void showInScene(bool inSceneShown) { inSceneShown_ = inSceneShown; }
    // Draws the scenes as the transition shows them, under its own children: by default the one that
    // showInScene chose.
    virtual void drawScenes(RenderQueue& queue, const AffineTransform& parentToTarget);
    // Null when no scene ran before the transition.
    Scene* getOutScene() const { return outScene_.get(); }
    // Visits the scene, when there is one.
    static void drawScene(Scene* scene, RenderQueue& queue, const AffineTransform& parentToTarget);
    // Puts back what the transition changed in the scenes; once, at the end or on leaving early.
    virtual void restoreScenes();

  private:
    // What a transition may change in a scene.
    struct Look {
        Vec2 position, anchor;
        float scaleX = 1, scaleY = 1, rotation = 0;
        bool visible = true;
    };
    static Look lookOf(const Scene& scene);
    static void restore(Scene& scene, const Look& look);

    void tick(float elapsedSeconds);
    void finish();
    void restoreOnce();

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    Look inLook_, outLook_;  // as they were when the transition entered
    bool entered_ = false;
    bool restored_ = false;
    float duration_ = 0;
    float elapsed_ = 0;
    bool inSceneShown_ = false;
    bool finished_ = false;
    bool cleanupOutScene_ = false;
};

// Fades the outgoing scene out to a colour over the first half, and the incoming scene in from it over the
// second half.
class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float seconds, Scene* incoming, Color3B color = Color3B::black());
    bool initWithDuration(float seconds, Scene* incoming, Color3B color);
    ~TransitionFade() override;

  protected:
    void progress(float t) override;

  private:
    RefPtr<LayerColor> curtain_;
};

}  // namespace engine
