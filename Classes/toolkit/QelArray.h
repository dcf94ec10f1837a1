#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "toolkit/QelArgumentList.h"

// The toolkit's array of engine objects; it retains what it holds.
class QelArray : public engine::Array {
  public:
    // An empty array; made with new, its one reference belongs to the caller.
    QelArray() = default;

    // A new autoreleased array of `first` and the further objects up to a null; null when `first` is null.
    template <class... More>
    requires QelListOf<engine::Ref, More...>
    static QelArray* setObjects(engine::Ref* first, More... more) {
        return setObjects(QelArgumentsBeforeNull<engine::Ref>(first, {more...}));
    }

    void setObject(engine::Ref* object) { addObject(object); }
    std::size_t fetchObjectCount() const { return count(); }
    // Null past the end.
    engine::Ref* fetchObject(std::size_t index) const { return objectAtIndex(index); }

  private:
    static QelArray* setObjects(const std::vector<engine::Ref*>& objects);
};

// The elements of `array` in order, as T; a null array gives none, and an element that is not a T is
// logged (as not being `kind`) and left out.
template <class T>
std::vector<T*> QelElementsOf(const engine::Array* array, const char* kind) {
    std::vector<T*> elements;
    if (!array)
        return elements;
    for (engine::Ref* element : *array) {
        if (auto* wanted = dynamic_cast<T*>(element)) {
            elements.push_back(wanted);
        } else {
            engine::log("Qel: an array element that is not %s is left out", kind);
        }
    }
    return elements;
}
