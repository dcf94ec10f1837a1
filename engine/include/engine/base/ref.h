#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Base of every engine object: an intrusive reference count. A new object holds one reference, owned by
// whoever called new. Factories hand that reference to the autorelease pool, which drops it at the end of
// the frame unless a parent, a container or a running action has retained the object by then.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Hands one reference to the current autorelease pool. Returns this, for chaining in factories.
    Ref* autorelease();
    unsigned referenceCount() const { return references_; }

  protected:
    Ref() = default;

  private:
    unsigned references_ = 1;
};

// Collects autoreleased objects and releases them when drained; the director drains it once a frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    // Releases every collected object. Objects autoreleased while draining are kept for the next drain.
    void drain();
    std::size_t size() const { return objects_.size(); }
    bool contains(const Ref* object) const;

  private:
    std::vector<Ref*> objects_;
};

// Builds an object the way engine factories do: new, init, autorelease; null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The same for objects with several ways to initialise: `initialise(object)` returns whether it succeeded.
template <class T, class Initialise>
T* createAutoreleasedWith(Initialise&& initialise) {
    T* object = new T();
    if (!initialise(*object)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Holds one reference for as long as it lives; for engine internals that keep objects.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {  // NOLINT: implicit by design, like a raw pointer
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    void reset() {
        if (object_)
            std::exchange(object_, nullptr)->release();
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

  private:
    T* object_ = nullptr;
};

}  // namespace engine
