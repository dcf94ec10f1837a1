/*
 * Checks when reference-counted objects die, by counting the live instances of a small type around
 * pool drains, releases and array removal.
 */
#include <gtest/gtest.h>

#include "engine/base/array.h"
#include "engine/base/ref.h"

namespace {

struct Counted : engine::Ref {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    auto* kept = new Counted;
    // Autorelease hands the first reference to the pool and `retain` adds a second, so the drain
    // takes the count from 2 to 1.
    kept->autorelease();
    kept->retain();
    auto* dropped = new Counted;
    dropped->autorelease();
    EXPECT_EQ(Counted::alive, 2);
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Ref, ArrayRetainsWhatItHolds) {
    engine::RefPtr<engine::Array> array = engine::Array::create();
    auto* item = new Counted;
    item->autorelease();
    array->addObject(item);
    // After the drain the array holds the last reference, so removing the item destroys it.
    engine::AutoreleasePool::shared().drain();
    EXPECT_EQ(Counted::alive, 1);
    array->removeObject(item);
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
