/*
 * Moves the loose tiles of a TiledGrid3D to shake, shatter, shuffle, shrink, switch off, wave,
 * jump or split a node's picture. What depends on chance is prepared in startWithTarget, once the
 * base class has the grid: a seeded generator or a shuffled order of the tiles. Each update then
 * places the tiles, mostly through moveTiles, with movedTile and shrunkTile building the new
 * corners. Stored orders number a tile as x * rows + y, so both the lookups and the way back to x
 * and y depend on gridSize_.
 */
#include "engine/grid/tile_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float phase(unsigned periods, float t) {
    return 2 * kPi * static_cast<float>(periods) * t;
}

// The numbers 0 to count - 1 in an order shuffled by `seed`.
std::vector<int> shuffled(int count, std::uint64_t seed) {
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    Random random(seed);
    // A Fisher-Yates shuffle: each place from the last down swaps with one at or before it, so
    // each number stays in the list exactly once. The same seed gives the same order.
    for (int i = count - 1; i > 0; --i) {
        const int j = static_cast<int>(random.next() % static_cast<std::uint64_t>(i + 1));
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    return order;
}

Vec3 jitter(Random& random, float range, bool depth) {
    // The braces fix the order of the draws as x, y, z, which a repeatable sequence depends on.
    // Without depth the third number is not drawn at all.
    return {random.uniformSigned() * range, random.uniformSigned() * range,
            depth ? random.uniformSigned() * range : 0};
}

// How long a tile takes to shrink away once the sweep has reached it, in steps of a tile.
constexpr float kShrinkSteps = 2;

}  // namespace

// --- ShakyTiles3D -----------------------------------------------------------------------------------------

ShakyTiles3D* ShakyTiles3D::create(float duration, GridSize size, int range, bool shakeZ) {
    return createAutoreleased<ShakyTiles3D>(duration, size, range, shakeZ);
}

bool ShakyTiles3D::init(float duration, GridSize size, int range, bool shakeZ) {
    range_ = range;
    shakeZ_ = shakeZ;
    return initGridAction(duration, size);
}

void ShakyTiles3D::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    random_.seed(Random::shared().next());
}

void ShakyTiles3D::update(float) {
    moveTiles([&](const TiledGrid3D::Tile& tile, int, int) {
        // One offset serves the whole tile, so it keeps its shape; ShatteredTiles3D draws one for
        // each corner and so bends its tiles.
        return movedTile(tile, jitter(random_, static_cast<float>(range_), shakeZ_));
    });
}

// --- ShatteredTiles3D -------------------------------------------------------------------------------------

ShatteredTiles3D* ShatteredTiles3D::create(float duration, GridSize size, int range, bool shatterZ) {
    return createAutoreleased<ShatteredTiles3D>(duration, size, range, shatterZ);
}

bool ShatteredTiles3D::init(float duration, GridSize size, int range, bool shatterZ) {
    range_ = range;
    shatterZ_ = shatterZ;
    return initGridAction(duration, size);
}

void ShatteredTiles3D::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    random_.seed(Random::shared().next());
    // Cleared at each start so that an action run again shatters its new mesh too.
    shattered_ = false;
}

void ShatteredTiles3D::update(float) {
    // The corners are thrown once, on the first update; later updates leave the tiles where they
    // landed.
    if (shattered_)
        return;
    shattered_ = true;
    const float range = static_cast<float>(range_);
    moveTiles([&](const TiledGrid3D::Tile& tile, int, int) {
        return TiledGrid3D::Tile{tile.bottomLeft + jitter(random_, range, shatterZ_),
                                 tile.bottomRight + jitter(random_, range, shatterZ_),
                                 tile.topLeft + jitter(random_, range, shatterZ_),
                                 tile.topRight + jitter(random_, range, shatterZ_)};
    });
}

// --- ShuffleTiles -----------------------------------------------------------------------------------------

ShuffleTiles* ShuffleTiles::create(float duration, GridSize size, unsigned seed) {
    return createAutoreleased<ShuffleTiles>(duration, size, seed);
}

bool ShuffleTiles::init(float duration, GridSize size, unsigned seed) {
    seed_ = seed;
    return initGridAction(duration, size);
}

void ShuffleTiles::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    // gridSize_ was already held to the usable range in init, so there is one entry for each tile.
    // The seed is kept, so each start gives the same shuffle.
    places_ = shuffled(gridSize_.columns * gridSize_.rows, seed_);
}

void ShuffleTiles::update(float t) {
    // Out to the shuffled places over the first half, back over the second, easing at both ends.
    const float away = std::sin(kPi * t);
    moveTiles([&](const TiledGrid3D::Tile& tile, int x, int y) {
        // With 3 rows, tile (2, 1) reads entry 7; if that holds 3, the tile heads for column 1,
        // row 0.
        const int place = places_[static_cast<std::size_t>(x * gridSize_.rows + y)];
        const TiledGrid3D::Tile& there =
            grid()->getOriginalTile(place / gridSize_.rows, place % gridSize_.rows);
        // The original tiles are all the same size, so the step between two bottom-left corners
        // fits the other corners too. At t = 0.5 away is 1 and the tile exactly covers its new
        // place.
        return movedTile(tile, (there.bottomLeft - tile.bottomLeft) * away);
    });
}

// --- Fading tiles -----------------------------------------------------------------------------------------

void FadeOutTilesAction::update(float t) {
    // The sweep runs kShrinkSteps past its length, so that a tile reached at the very end still
    // has time to vanish. With a length of 10 it goes from 0 to 12.
    const float sweep = t * (sweepLength() + kShrinkSteps);
    moveTiles([&](const TiledGrid3D::Tile& tile, int x, int y) {
        // Continuing with that length, at t = 0.5 the sweep stands at 6 and a tile reached at 5 is
        // down to half its size. Tiles not yet reached come out above 1 and tiles long passed
        // below 0, hence the clamp.
        const float left = 1 - (sweep - reachedAt(x, y)) / kShrinkSteps;
        return shrunkTile(tile, std::clamp(left, 0.0f, 1.0f));
    });
}

FadeOutTRTiles* FadeOutTRTiles::create(float duration, GridSize size) {
    return createAutoreleased<FadeOutTRTiles>(duration, size);
}

FadeOutBLTiles* FadeOutBLTiles::create(float duration, GridSize size) {
    return createAutoreleased<FadeOutBLTiles>(duration, size);
}

FadeOutUpTiles* FadeOutUpTiles::create(float duration, GridSize size) {
    return createAutoreleased<FadeOutUpTiles>(duration, size);
}

FadeOutDownTiles* FadeOutDownTiles::create(float duration, GridSize size) {
    return createAutoreleased<FadeOutDownTiles>(duration, size);
}

// --- TurnOffTiles -----------------------------------------------------------------------------------------

TurnOffTiles* TurnOffTiles::create(float duration, GridSize size) {
    // Each action made this way gets its own order; the overload with a seed lets a caller repeat
    // one.
    return create(duration, size, static_cast<unsigned>(Random::shared().next()));
}

TurnOffTiles* TurnOffTiles::create(float duration, GridSize size, unsigned seed) {
    return createAutoreleased<TurnOffTiles>(duration, size, seed);
}

bool TurnOffTiles::init(float duration, GridSize size, unsigned seed) {
    seed_ = seed;
    return initGridAction(duration, size);
}

void TurnOffTiles::startWithTarget(Node* target) {
    TiledGrid3DAction::startWithTarget(target);
    // Made once for each start, because the updates must all read the same order for a tile that
    // is off to stay off.
    order_ = shuffled(gridSize_.columns * gridSize_.rows, seed_);
}

void TurnOffTiles::update(float t) {
    const std::size_t count = order_.size();
    // Rounding down turns a tile off only when its full share of the time has passed: of 12 tiles,
    // t = 0.3 gives 3.6 and so 3 are off. The minimum keeps a t beyond 1 from running past the end
    // of the order.
    const std::size_t off =
        std::min(count, static_cast<std::size_t>(std::floor(t * static_cast<float>(count))));
    grid()->reset();
    // The tiles that are off are worked out afresh from t, not added to those of the last call.
    for (std::size_t i = 0; i < off; ++i) {
        const int tile = order_[i];
        const int x = tile / gridSize_.rows, y = tile % gridSize_.rows;
        // A scale of 0 puts all four corners on the centre, and the grid's addMesh leaves such a
        // tile out.
        grid()->setTile(x, y, shrunkTile(grid()->getOriginalTile(x, y), 0));
    }
}

// --- WavesTiles3D -----------------------------------------------------------------------------------------

WavesTiles3D* WavesTiles3D::create(float duration, GridSize size, unsigned waves, float amplitude) {
    return createAutoreleased<WavesTiles3D>(duration, size, waves, amplitude);
}

bool WavesTiles3D::init(float duration, GridSize size, unsigned waves, float amplitude) {
    waves_ = waves;
    amplitude_ = amplitude;
    return initGridAction(duration, size);
}

void WavesTiles3D::update(float t) {
    moveTiles([&](const TiledGrid3D::Tile& tile, int, int) {
        // One corner sets the height of the whole tile, so tiles stay flat and the wave shows as
        // steps between them.
        const Vec3 at = tile.bottomLeft;
        return movedTile(tile, {0, 0, std::sin(phase(waves_, t) + (at.x + at.y) * 0.01f) * amplitude_});
    });
}

// --- JumpTiles3D ------------------------------------------------------------------------------------------

JumpTiles3D* JumpTiles3D::create(float duration, GridSize size, unsigned jumps, float amplitude) {
    return createAutoreleased<JumpTiles3D>(duration, size, jumps, amplitude);
}

bool JumpTiles3D::init(float duration, GridSize size, unsigned jumps, float amplitude) {
    jumps_ = jumps;
    amplitude_ = amplitude;
    return initGridAction(duration, size);
}

void JumpTiles3D::update(float t) {
    // With 2 jumps the first peak comes at t = 0.125, where the phase is pi / 2, and the tiles are
    // level again at t = 1.
    const float height = std::sin(phase(jumps_, t)) * amplitude_;
    moveTiles([&](const TiledGrid3D::Tile& tile, int x, int y) {
        // Tiles alternate like a chessboard, so those sharing a side always move in opposite
        // directions.
        return movedTile(tile, {0, 0, (x + y) % 2 == 0 ? height : -height});
    });
}

// --- Splits -----------------------------------------------------------------------------------------------

SplitRows* SplitRows::create(float duration, unsigned rows) {
    return createAutoreleased<SplitRows>(duration, rows);
}

bool SplitRows::init(float duration, unsigned rows) {
    // One column makes each row a strip as wide as the window. A count of 0 is raised to 1 here,
    // and initGridAction limits the upper end.
    return initGridAction(duration, {1, static_cast<int>(std::max(rows, 1u))});
}

void SplitRows::update(float t) {
    const float width = grid()->getWindowSize().width;
    moveTiles([&](const TiledGrid3D::Tile& tile, int, int y) {
        // Even rows go right and odd rows left, each by a full window width at t = 1, which
        // carries them just out of the window.
        return movedTile(tile, {(y % 2 == 0 ? 1 : -1) * t * width, 0, 0});
    });
}

SplitCols* SplitCols::create(float duration, unsigned columns) {
    return createAutoreleased<SplitCols>(duration, columns);
}

bool SplitCols::init(float duration, unsigned columns) {
    // The same split turned on its side: a single row, so each column is a strip of the window's
    // full height.
    return initGridAction(duration, {static_cast<int>(std::max(columns, 1u)), 1});
}

void SplitCols::update(float t) {
    const float height = grid()->getWindowSize().height;
    moveTiles([&](const TiledGrid3D::Tile& tile, int x, int) {
        // Even columns go up and odd ones down, by the window's height in the end.
        return movedTile(tile, {0, (x % 2 == 0 ? 1 : -1) * t * height, 0});
    });
}

}  // namespace engine
