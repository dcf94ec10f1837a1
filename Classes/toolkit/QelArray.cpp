/*
 * An empty list gives null without allocating; otherwise the objects are added in order to an
 * array the caller must retain to keep.
 */
#include "toolkit/QelArray.h"

QelArray* QelArray::setObjects(const std::vector<engine::Ref*>& objects) {
    if (objects.empty())
        return nullptr;
    auto* array = new QelArray();
    for (engine::Ref* object : objects)
        array->addObject(object);
    array->autorelease();
    return array;
}
