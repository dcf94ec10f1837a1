#include "engine/base/ref.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ++references_;
}

void Ref::release() {
    ENGINE_CHECK_OR_RETURN(references_ > 0, , "release of an object without references");
    if (--references_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more, for the next drain: the objects drained go from a list of their own,
    // whose room the pool takes back when nothing came meanwhile, so that a frame's pool allocates nothing.
    std::vector<Ref*> draining;
    draining.swap(objects_);
    for (Ref* object : draining)
        object->release();
    if (objects_.empty()) {
        draining.clear();
        objects_.swap(draining);
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
