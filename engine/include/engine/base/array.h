/*
 * Wraps a vector of raw Ref pointers, whose order and size are those of the list.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

// An ordered list of engine objects; it retains what it holds.
class Array : public Ref {
public:
    Array() = default;
    ~Array() override;

    static Array* create();

    void addObject(Ref* object);
    void insertObject(Ref* object, std::size_t index);
    void removeObject(Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects();
    Ref* objectAtIndex(std::size_t index) const;
    Ref* lastObject() const;
    std::size_t count() const { return objects_.size(); }
    bool containsObject(const Ref* object) const;
    long indexOfObject(const Ref* object) const;

    // These are the vector's own iterators, so adding or removing objects inside a range-for can
    // invalidate them; finish the loop first.
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
