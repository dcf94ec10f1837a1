/*
 * Checks registration, delivery and removal in the one shared notification center. An observer
 * node writes down the object of each notice it gets and can run a callback in the middle of a
 * delivery, which lets a test change the registrations while a post is under way. Registrations
 * outlast a test unless removed, and two tests expect a final count of zero, so each test must
 * leave the center empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/base/notification_center.h"
#include "engine/scene/node.h"

namespace {

using engine::NotificationCenter;
using engine::RefPtr;

struct Observer : engine::Node {
    std::vector<engine::Ref*> received;
    std::function<void()> onNotice;
    void notice(engine::Ref* object) {
        received.push_back(object);
        if (onNotice)
            onNotice();
    }
};

constexpr const char* kForeground = "event_come_to_foreground";

TEST(NotificationCenter, DeliversToObserversOfTheNameWithTheObject) {
    RefPtr<Observer> observer = engine::createAutoreleased<Observer>();
    RefPtr<Observer> other = engine::createAutoreleased<Observer>();
    NotificationCenter& center = NotificationCenter::shared();
    center.addObserver(observer.get(), engine::method(&Observer::notice), kForeground);
    // The same observer, method and name a second time adds no second delivery: the two posts
    // below give two entries, not four.
    center.addObserver(observer.get(), engine::method(&Observer::notice), kForeground);
    center.addObserver(other.get(), engine::method(&Observer::notice), "something else");
    center.postNotification(kForeground, other.get());
    center.postNotification(kForeground);
    EXPECT_EQ(observer->received, (std::vector<engine::Ref*>{other.get(), nullptr}));
    EXPECT_TRUE(other->received.empty());
    center.removeObserver(observer.get(), kForeground);
    center.postNotification(kForeground);
    EXPECT_EQ(observer->received.size(), 2u);
    center.removeAllObservers(other.get());
    EXPECT_EQ(center.observerCount(), 0u);
}

TEST(NotificationCenter, ObserversMayComeAndGoWhileANotificationIsPosted) {
    RefPtr<Observer> first = engine::createAutoreleased<Observer>();
    RefPtr<Observer> second = engine::createAutoreleased<Observer>();
    RefPtr<Observer> late = engine::createAutoreleased<Observer>();
    NotificationCenter& center = NotificationCenter::shared();
    // This runs inside the first post. `second` was registered when the post began but is not
    // called once removed, and `late` has to wait for the next post.
    first->onNotice = [&] {
        center.removeAllObservers(second.get());
        center.addObserver(late.get(), engine::method(&Observer::notice), kForeground);
    };
    center.addObserver(first.get(), engine::method(&Observer::notice), kForeground);
    center.addObserver(second.get(), engine::method(&Observer::notice), kForeground);
    center.postNotification(kForeground);
    EXPECT_EQ(first->received.size(), 1u);
    EXPECT_TRUE(second->received.empty());
    EXPECT_TRUE(late->received.empty());
    // The callback runs again here and adds `late` once more, yet `late` hears this post once.
    center.postNotification(kForeground);
    EXPECT_EQ(late->received.size(), 1u);
    center.removeAllObservers(first.get());
    center.removeAllObservers(late.get());
}

TEST(NotificationCenter, ANodeObserverLeavesWhenItIsDestroyed) {
    NotificationCenter& center = NotificationCenter::shared();
    {
        RefPtr<Observer> observer = engine::createAutoreleased<Observer>();
        center.addObserver(observer.get(), engine::method(&Observer::notice), kForeground);
        // Draining gives up the pool's hold on the node, so `observer` is the last owner and the
        // node dies at the closing brace.
        engine::AutoreleasePool::shared().drain();
    }
    EXPECT_EQ(center.observerCount(), 0u);
    center.postNotification(kForeground);
}

}  // namespace
