/*
 * Keeps an ordered list of reference-counted objects and holds one reference for each entry:
 * adding retains, removing releases, and the destructor releases what is left. An object added
 * twice is held twice.
 */
#include "engine/base/array.h"

#include <algorithm>

namespace engine {

Array::~Array() { removeAllObjects(); }

Array* Array::create() {
    auto* array = new Array();
    array->autorelease();
    return array;
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    objects_.push_back(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object) return;
    object->retain();
    // An index past the end is clamped to the size, so the object is appended.
    objects_.insert(objects_.begin() + static_cast<long>(std::min(index, objects_.size())), object);
}

void Array::removeObject(Ref* object) {
    // Only the first entry that matches goes; later duplicates keep their references.
    const auto it = std::find(objects_.begin(), objects_.end(), object);
    if (it == objects_.end()) return;
    // The entry leaves the list before the release, which may delete the object and run code that
    // looks at this array.
    objects_.erase(it);
    object->release();
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= objects_.size()) return;
    Ref* object = objects_[index];
    objects_.erase(objects_.begin() + static_cast<long>(index));
    object->release();
}

void Array::removeAllObjects() {
    std::vector<Ref*> removed;
    // The member list is already empty when destructors run, so whatever they do to the array does
    // not disturb the loop.
    removed.swap(objects_);
    for (Ref* object : removed) object->release();
}

Ref* Array::objectAtIndex(std::size_t index) const { return index < objects_.size() ? objects_[index] : nullptr; }

Ref* Array::lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) >= 0; }

long Array::indexOfObject(const Ref* object) const {
    const auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? -1 : static_cast<long>(it - objects_.begin());
}

}  // namespace engine
