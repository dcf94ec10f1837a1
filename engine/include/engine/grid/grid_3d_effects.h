#pragma once

#include "engine/base/random.h"
#include "engine/grid/grid_action.h"

namespace engine {

// Effects that bend a node's picture as one sheet (see Grid3DAction). Positions and radii are in the
// window's points; waves and twirls count whole periods over the duration; amplitudes are in points.

// Every point jitters by up to `range` points each frame, across and up (and in depth with `shakeZ`).
class Shaky3D : public Grid3DAction {
  public:
    static Shaky3D* create(float duration, GridSize size, int range, bool shakeZ);
    bool init(float duration, GridSize size, int range, bool shakeZ);
    Shaky3D* clone() const override { return create(duration_, gridSize_, range_, shakeZ_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    int range_ = 0;
    bool shakeZ_ = false;
    Random random_;
};

// Waves of depth run across the picture along its diagonal.
class Waves3D : public Grid3DAction {
  public:
    static Waves3D* create(float duration, GridSize size, unsigned waves, float amplitude);
    bool init(float duration, GridSize size, unsigned waves, float amplitude);
    Waves3D* clone() const override { return create(duration_, gridSize_, waves_, amplitude_); }
    void update(float t) override;

  private:
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

// The picture turns half a turn about the window's upright (FlipX3D) or level (FlipY3D) centre line, so
// that it shows its back at the end.
class FlipX3D : public Grid3DAction {
  public:
    static FlipX3D* create(float duration);
    bool init(float duration) { return initGridAction(duration, {1, 1}); }
    FlipX3D* clone() const override { return create(duration_); }
    void update(float t) override;
};

class FlipY3D : public Grid3DAction {
  public:
    static FlipY3D* create(float duration);
    bool init(float duration) { return initGridAction(duration, {1, 1}); }
    FlipY3D* clone() const override { return create(duration_); }
    void update(float t) override;
};

// Rings of depth spread from `centre` out to `radius`, fading towards it.
class Ripple3D : public Grid3DAction {
  public:
    static Ripple3D* create(float duration, GridSize size, Vec2 centre, float radius, unsigned waves,
                            float amplitude);
    bool init(float duration, GridSize size, Vec2 centre, float radius, unsigned waves, float amplitude);
    Ripple3D* clone() const override {
        return create(duration_, gridSize_, centre_, radius_, waves_, amplitude_);
    }
    void update(float t) override;

  private:
    Vec2 centre_;
    float radius_ = 0;
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

// The picture wobbles like a liquid: its inner points sway across and up; its edges stay.
class Liquid : public Grid3DAction {
  public:
    static Liquid* create(float duration, GridSize size, unsigned waves, float amplitude);
    bool init(float duration, GridSize size, unsigned waves, float amplitude);
    Liquid* clone() const override { return create(duration_, gridSize_, waves_, amplitude_); }
    void update(float t) override;

  private:
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

// Flat waves: bands of the picture sway across (horizontal) and up and down (vertical).
class Waves : public Grid3DAction {
  public:
    static Waves* create(float duration, GridSize size, unsigned waves, float amplitude, bool horizontal,
                         bool vertical);
    bool init(float duration, GridSize size, unsigned waves, float amplitude, bool horizontal, bool vertical);
    Waves* clone() const override {
        return create(duration_, gridSize_, waves_, amplitude_, horizontal_, vertical_);
    }
    void update(float t) override;

  private:
    unsigned waves_ = 0;
    float amplitude_ = 0;
    bool horizontal_ = false;
    bool vertical_ = false;
};

// The picture twists round `centre`, most near it, back and forth `twirls` times.
class Twirl : public Grid3DAction {
  public:
    static Twirl* create(float duration, GridSize size, Vec2 centre, unsigned twirls, float amplitude);
    bool init(float duration, GridSize size, Vec2 centre, unsigned twirls, float amplitude);
    Twirl* clone() const override { return create(duration_, gridSize_, centre_, twirls_, amplitude_); }
    void update(float t) override;

  private:
    Vec2 centre_;
    unsigned twirls_ = 0;
    float amplitude_ = 0;
};

// A magnifying glass of `radius` over `centre`: what lies under it shows larger and nearer.
class Lens3D : public Grid3DAction {
  public:
    static Lens3D* create(float duration, GridSize size, Vec2 centre, float radius);
    bool init(float duration, GridSize size, Vec2 centre, float radius);
    Lens3D* clone() const override { return create(duration_, gridSize_, centre_, radius_); }
    void update(float t) override;

  private:
    Vec2 centre_;
    float radius_ = 0;
};

// The picture is lifted at its lower-right corner and rolled over towards the upper left, like a page
// turned forward, until it has left the window.
class PageTurn3D : public Grid3DAction {
  public:
    static PageTurn3D* create(float duration, GridSize size);
    bool init(float duration, GridSize size) { return initGridAction(duration, size); }
    PageTurn3D* clone() const override { return create(duration_, gridSize_); }
    void update(float t) override;
};

// The four corners of a 1 x 1 grid turned by `turn` radians about a line through the window's centre at
// `axis` radians from the level, then scaled by `scale` about the centre: the flips' and zoom flips' sheet.
void turnSheet(Grid3D& grid, float axis, float turn, float scale);

}  // namespace engine
