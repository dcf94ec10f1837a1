/*
 * Checks what QelArray holds and who owns it, by reading reference counts and the autorelease
 * pool. An array made with new belongs to the caller, who must release it, while one from
 * setObjects is left to the pool.
 */
#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "toolkit/QelArray.h"

namespace {

using engine::AutoreleasePool;
using engine::RefPtr;

TEST(QelArrayTest, TheDefaultArrayIsEmptyAndBelongsToTheCaller) {
    auto* array = new QelArray();

    EXPECT_EQ(array->fetchObjectCount(), 0u);
    EXPECT_EQ(array->referenceCount(), 1u);
    EXPECT_FALSE(AutoreleasePool::shared().contains(array));
    array->release();
}

TEST(QelArrayTest, SetObjectAppendsAndRetains) {
    // The RefPtr keeps the nodes alive past the array's release, so that their counts can still be
    // read.
    RefPtr<engine::Node> first = engine::Node::create();
    RefPtr<engine::Node> second = engine::Node::create();
    auto* array = new QelArray();

    array->setObject(first.get());
    array->setObject(second.get());

    EXPECT_EQ(array->fetchObjectCount(), 2u);
    EXPECT_EQ(array->fetchObject(0), first.get());
    EXPECT_EQ(array->fetchObject(1), second.get());
    // An index past the end gives null instead of failing.
    EXPECT_EQ(array->fetchObject(2), nullptr);
    EXPECT_EQ(first->referenceCount(), 3u) << "the pool, the test and the array";
    array->release();
    EXPECT_EQ(first->referenceCount(), 2u);
}

TEST(QelArrayTest, SetObjectsTakesTheObjectsUpToTheFirstNullIntoAnAutoreleasedArray) {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* afterTheEnd = engine::Node::create();

    QelArray* array = QelArray::setObjects(first, second, nullptr, afterTheEnd);

    // Stops the test here on null, as the checks below dereference the array.
    ASSERT_NE(array, nullptr);
    EXPECT_TRUE(AutoreleasePool::shared().contains(array));
    EXPECT_EQ(array->fetchObjectCount(), 2u);
    EXPECT_EQ(array->fetchObject(1), second);
}

TEST(QelArrayTest, SetObjectsWithANullFirstObjectGivesNull) {
    // The result is null and not an empty array, so a caller whose first object may be null has to
    // check it.
    EXPECT_EQ(QelArray::setObjects(nullptr, engine::Node::create(), nullptr), nullptr);
}

}  // namespace
