/*
 * Gives each grid effect a class with one static function that forwards to the engine's create.
 * Columns and rows are packed by cells, while counts that the engine takes as unsigned go through
 * count first. Nothing is stored here, so the caller has to run the returned action or retain it
 * before the autorelease pool lets it go.
 */
#pragma once

#include <algorithm>

#include "engine/grid/grid_3d_effects.h"
#include "engine/grid/tile_effects.h"

// The toolkit's facades of the engine's grid effects: each returns the engine's action of the same kind,
// new, autoreleased and not yet run, with the arguments passed through in their order. The grid is given
// as columns and rows; counts of waves, twirls and jumps below 0 count as 0. Positions and radii are in
// the window's points.

namespace qel_grid {
// Columns come first. Unlike count, this does not clamp: zero or negative sizes go on to the
// engine as given.
inline engine::GridSize cells(int columns, int rows) {
    return {columns, rows};
}
// Clamps before the cast, because a negative int cast to unsigned wraps to a huge number: -3 gives
// 0 here, not over four billion.
inline unsigned count(int number) {
    return static_cast<unsigned>(std::max(number, 0));
}
}  // namespace qel_grid

class QelShaky3D {
  public:
    // The range stays a signed int and is passed on without clamping.
    static engine::Shaky3D* applyShaky3D(float duration, int columns, int rows, int range, bool shakeZ) {
        return engine::Shaky3D::create(duration, qel_grid::cells(columns, rows), range, shakeZ);
    }
};

class QelWaves3D {
  public:
    // Only the wave count is clamped; a negative amplitude reaches the engine unchanged.
    static engine::Waves3D* applyWaves3D(float duration, int columns, int rows, int waves, float amplitude) {
        return engine::Waves3D::create(duration, qel_grid::cells(columns, rows), qel_grid::count(waves),
                                       amplitude);
    }
};

class QelFlipX3D {
  public:
    // Takes no grid size, so the duration is all a caller can choose; the same goes for
    // applyFlipY3D.
    static engine::FlipX3D* applyFlipX3D(float duration) { return engine::FlipX3D::create(duration); }
};

class QelFlipY3D {
  public:
    static engine::FlipY3D* applyFlipY3D(float duration) { return engine::FlipY3D::create(duration); }
};

class QelRipple3D {
  public:
    // The numeric arguments convert silently into one another, so a call with radius and waves
    // swapped still compiles. The order is centre, radius, waves, amplitude.
    static engine::Ripple3D* applyRipple3D(float duration, int columns, int rows, float x, float y,
                                           float radius, int waves, float amplitude) {
        return engine::Ripple3D::create(duration, qel_grid::cells(columns, rows), {x, y}, radius,
                                        qel_grid::count(waves), amplitude);
    }
};

class QelLiquid {
  public:
    // Has the same parameters as applyWaves3D, so switching between the two effects only means
    // changing the class and function name.
    static engine::Liquid* applyLiquid(float duration, int columns, int rows, int waves, float amplitude) {
        return engine::Liquid::create(duration, qel_grid::cells(columns, rows), qel_grid::count(waves),
                                      amplitude);
    }
};

class QelWaves {
  public:
    // The two direction switches are adjacent bools and independent of each other; swapping them
    // compiles without complaint.
    static engine::Waves* applyWaves(float duration, int columns, int rows, int waves, float amplitude,
                                     bool horizontal, bool vertical) {
        return engine::Waves::create(duration, qel_grid::cells(columns, rows), qel_grid::count(waves),
                                     amplitude, horizontal, vertical);
    }
};

class QelTwirl {
  public:
    // Takes a centre like applyRipple3D but no radius, so the twirl count follows the position
    // directly.
    static engine::Twirl* applyTwirl(float duration, int columns, int rows, float x, float y, int twirls,
                                     float amplitude) {
        return engine::Twirl::create(duration, qel_grid::cells(columns, rows), {x, y},
                                     qel_grid::count(twirls), amplitude);
    }
};

class QelShakyTiles3D {
  public:
    // The parameters match those of applyShaky3D, including the unclamped range.
    static engine::ShakyTiles3D* applyShakyTiles3D(float duration, int columns, int rows, int range,
                                                   bool shakeZ) {
        return engine::ShakyTiles3D::create(duration, qel_grid::cells(columns, rows), range, shakeZ);
    }
};

class QelShatteredTiles3D {
  public:
    // The last flag plays the part that shakeZ has in the shaky effects and is passed on as it is.
    static engine::ShatteredTiles3D* applyShatteredTiles3D(float duration, int columns, int rows, int range,
                                                           bool shatterZ) {
        return engine::ShatteredTiles3D::create(duration, qel_grid::cells(columns, rows), range, shatterZ);
    }
};

class QelShuffleTiles {
  public:
    static engine::ShuffleTiles* applyShuffleTiles(float duration, int columns, int rows, int seed) {
        // The seed is cast, not clamped, so different negative seeds stay different: -1 becomes
        // the largest unsigned value. Passing it through count would turn all of them into 0.
        return engine::ShuffleTiles::create(duration, qel_grid::cells(columns, rows),
                                            static_cast<unsigned>(seed));
    }
};

class QelFadeOutTRTiles {
  public:
    // The four fade-out facades take the same arguments; the direction lies only in the class that
    // is called.
    static engine::FadeOutTRTiles* applyFadeOutTRTiles(float duration, int columns, int rows) {
        return engine::FadeOutTRTiles::create(duration, qel_grid::cells(columns, rows));
    }
};

class QelFadeOutBLTiles {
  public:
    static engine::FadeOutBLTiles* applyFadeOutBLTiles(float duration, int columns, int rows) {
        return engine::FadeOutBLTiles::create(duration, qel_grid::cells(columns, rows));
    }
};

class QelFadeOutUpTiles {
  public:
    static engine::FadeOutUpTiles* applyFadeOutUpTiles(float duration, int columns, int rows) {
        return engine::FadeOutUpTiles::create(duration, qel_grid::cells(columns, rows));
    }
};

class QelFadeOutDownTiles {
  public:
    static engine::FadeOutDownTiles* applyFadeOutDownTiles(float duration, int columns, int rows) {
        return engine::FadeOutDownTiles::create(duration, qel_grid::cells(columns, rows));
    }
};

class QelTurnOffTiles {
  public:
    // Takes no seed, unlike applyShuffleTiles, so a caller cannot choose one through this facade.
    static engine::TurnOffTiles* applyTurnOffTiles(float duration, int columns, int rows) {
        return engine::TurnOffTiles::create(duration, qel_grid::cells(columns, rows));
    }
};

class QelWavesTiles3D {
  public:
    static engine::WavesTiles3D* applyWavesTiles3D(float duration, int columns, int rows, int waves,
                                                   float amplitude) {
        // The arguments follow the order of applyWaves3D, with the count clamped and the amplitude
        // left alone.
        return engine::WavesTiles3D::create(duration, qel_grid::cells(columns, rows), qel_grid::count(waves),
                                            amplitude);
    }
};

class QelJumpTiles3D {
  public:
    static engine::JumpTiles3D* applyJumpTiles3D(float duration, int columns, int rows, int jumps,
                                                 float amplitude) {
        // A jump count of -2 reaches the engine as 0.
        return engine::JumpTiles3D::create(duration, qel_grid::cells(columns, rows), qel_grid::count(jumps),
                                           amplitude);
    }
};

class QelSplitRows {
  public:
    // Needs only a number of rows, so it goes through count instead of cells, and a negative
    // number becomes 0.
    static engine::SplitRows* applySplitRows(float duration, int rows) {
        return engine::SplitRows::create(duration, qel_grid::count(rows));
    }
};

class QelSplitCols {
  public:
    // The counterpart of applySplitRows, with the number of columns clamped in the same way.
    static engine::SplitCols* applySplitCols(float duration, int columns) {
        return engine::SplitCols::create(duration, qel_grid::count(columns));
    }
};

class QelLens3D {
  public:
    // Takes a centre and a radius but no count or amplitude; the radius is not checked here.
    static engine::Lens3D* applyLens3D(float duration, int columns, int rows, float x, float y,
                                       float radius) {
        return engine::Lens3D::create(duration, qel_grid::cells(columns, rows), {x, y}, radius);
    }
};
