#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "engine/grid/grid_action.h"

namespace engine {

// Effects that break a node's picture into tiles that move on their own (see TiledGrid3DAction). Ranges
// and amplitudes are in the window's points; waves and jumps count whole periods over the duration.

// Every tile jitters as a whole by up to `range` points each frame (in depth too with `shakeZ`).
class ShakyTiles3D : public TiledGrid3DAction {
  public:
    static ShakyTiles3D* create(float duration, GridSize size, int range, bool shakeZ);
    bool init(float duration, GridSize size, int range, bool shakeZ);
    ShakyTiles3D* clone() const override { return create(duration_, gridSize_, range_, shakeZ_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    int range_ = 0;
    bool shakeZ_ = false;
    Random random_;
};

// The picture shatters once, at the start: every corner of every tile moves by up to `range` points (in
// depth too with `shatterZ`) and stays there.
class ShatteredTiles3D : public TiledGrid3DAction {
  public:
    static ShatteredTiles3D* create(float duration, GridSize size, int range, bool shatterZ);
    bool init(float duration, GridSize size, int range, bool shatterZ);
    ShatteredTiles3D* clone() const override { return create(duration_, gridSize_, range_, shatterZ_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    int range_ = 0;
    bool shatterZ_ = false;
    bool shattered_ = false;
    Random random_;
};

// The tiles slide to places shuffled by `seed` (the same seed, the same shuffle) and back by the end.
class ShuffleTiles : public TiledGrid3DAction {
  public:
    static ShuffleTiles* create(float duration, GridSize size, unsigned seed);
    bool init(float duration, GridSize size, unsigned seed);
    ShuffleTiles* clone() const override { return create(duration_, gridSize_, seed_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    unsigned seed_ = 0;
    std::vector<int> places_;  // where each tile goes, by index
};

// The tiles shrink away as a sweep crosses the picture, each once the sweep reaches it: from the lower-left
// corner towards the upper-right one (FadeOutTRTiles), the other way (FadeOutBLTiles), from the bottom up
// (FadeOutUpTiles) or from the top down (FadeOutDownTiles). At the end no tile is left.
class FadeOutTilesAction : public TiledGrid3DAction {
  public:
    void update(float t) override;

  protected:
    // When the sweep reaches tile (x, y), in steps of a tile, and how many steps it makes in all.
    virtual float reachedAt(int x, int y) const = 0;
    virtual float sweepLength() const = 0;
};

class FadeOutTRTiles : public FadeOutTilesAction {
  public:
    static FadeOutTRTiles* create(float duration, GridSize size);
    bool init(float duration, GridSize size) { return initGridAction(duration, size); }
    FadeOutTRTiles* clone() const override { return create(duration_, gridSize_); }

  protected:
    float reachedAt(int x, int y) const override { return static_cast<float>(x + y); }
    float sweepLength() const override { return static_cast<float>(gridSize_.columns + gridSize_.rows - 2); }
};

class FadeOutBLTiles : public FadeOutTilesAction {
  public:
    static FadeOutBLTiles* create(float duration, GridSize size);
    bool init(float duration, GridSize size) { return initGridAction(duration, size); }
    FadeOutBLTiles* clone() const override { return create(duration_, gridSize_); }

  protected:
    float reachedAt(int x, int y) const override {
        return static_cast<float>(gridSize_.columns - 1 - x + gridSize_.rows - 1 - y);
    }
    float sweepLength() const override { return static_cast<float>(gridSize_.columns + gridSize_.rows - 2); }
};

class FadeOutUpTiles : public FadeOutTilesAction {
  public:
    static FadeOutUpTiles* create(float duration, GridSize size);
    bool init(float duration, GridSize size) { return initGridAction(duration, size); }
    FadeOutUpTiles* clone() const override { return create(duration_, gridSize_); }

  protected:
    float reachedAt(int, int y) const override { return static_cast<float>(y); }
    float sweepLength() const override { return static_cast<float>(gridSize_.rows - 1); }
};

class FadeOutDownTiles : public FadeOutTilesAction {
  public:
    static FadeOutDownTiles* create(float duration, GridSize size);
    bool init(float duration, GridSize size) { return initGridAction(duration, size); }
    FadeOutDownTiles* clone() const override { return create(duration_, gridSize_); }

  protected:
    float reachedAt(int, int y) const override { return static_cast<float>(gridSize_.rows - 1 - y); }
    float sweepLength() const override { return static_cast<float>(gridSize_.rows - 1); }
};

// The tiles switch off one by one in an order shuffled by `seed`; at the end all are off.
class TurnOffTiles : public TiledGrid3DAction {
  public:
    static TurnOffTiles* create(float duration, GridSize size);
    static TurnOffTiles* create(float duration, GridSize size, unsigned seed);
    bool init(float duration, GridSize size, unsigned seed);
    TurnOffTiles* clone() const override { return create(duration_, gridSize_, seed_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    unsigned seed_ = 0;
    std::vector<int> order_;  // tile indices, in the order they switch off
};

// Waves of depth run over the tiles, each tile rising and sinking as a whole.
class WavesTiles3D : public TiledGrid3DAction {
  public:
    static WavesTiles3D* create(float duration, GridSize size, unsigned waves, float amplitude);
    bool init(float duration, GridSize size, unsigned waves, float amplitude);
    WavesTiles3D* clone() const override { return create(duration_, gridSize_, waves_, amplitude_); }
    void update(float t) override;

  private:
    unsigned waves_ = 0;
    float amplitude_ = 0;
};

// The tiles jump towards and away from the viewer, neighbours in turn, like the squares of a chessboard.
class JumpTiles3D : public TiledGrid3DAction {
  public:
    static JumpTiles3D* create(float duration, GridSize size, unsigned jumps, float amplitude);
    bool init(float duration, GridSize size, unsigned jumps, float amplitude);
    JumpTiles3D* clone() const override { return create(duration_, gridSize_, jumps_, amplitude_); }
    void update(float t) override;

  private:
    unsigned jumps_ = 0;
    float amplitude_ = 0;
};

// The picture splits into `rows` rows that slide out of the window sideways, every other one to the right.
class SplitRows : public TiledGrid3DAction {
  public:
    static SplitRows* create(float duration, unsigned rows);
    bool init(float duration, unsigned rows);
    SplitRows* clone() const override { return create(duration_, static_cast<unsigned>(gridSize_.rows)); }
    void update(float t) override;
};

// The picture splits into `columns` columns that slide out of the window, every other one upwards.
class SplitCols : public TiledGrid3DAction {
  public:
    static SplitCols* create(float duration, unsigned columns);
    bool init(float duration, unsigned columns);
    SplitCols* clone() const override { return create(duration_, static_cast<unsigned>(gridSize_.columns)); }
    void update(float t) override;
};

}  // namespace engine
