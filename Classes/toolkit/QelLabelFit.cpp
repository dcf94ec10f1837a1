#include "toolkit/QelLabelFit.h"

#include <algorithm>
#include <cmath>

namespace QelLabelFit {

namespace {

constexpr float kStep = 0.25f;
constexpr float kSmallest = 1;

bool fitsAt(engine::Label* label, float size, float room) {
    label->setFontSize(size);
    return label->getContentSize().width <= room;
}

float stepDown(float size) {
    return std::max(kSmallest, std::floor(size / kStep) * kStep);
}

// The largest size, at most `size`, at which the label's text fits; the label is left at it.
float largestFitting(engine::Label* label, float size, float room) {
    if (fitsAt(label, size, room) || room <= 0)
        return size;
    // A text's width grows about in proportion to its size: start there and step to the exact size.
    const float width = label->getContentSize().width;
    float fitting = stepDown(size * room / width);
    while (fitting > kSmallest && !fitsAt(label, fitting, room))
        fitting = stepDown(fitting - kStep);
    while (fitting + kStep < size && fitsAt(label, fitting + kStep, room))
        fitting += kStep;
    label->setFontSize(fitting);
    return fitting;
}

}  // namespace

float fitToRoom(engine::Label* label, float size, float room) {
    return label ? largestFitting(label, size, room) : size;
}

float fitPairToRoom(engine::Label* back, float backSize, engine::Label* front, float frontSize, float room) {
    if (!back || !front)
        return 0;
    const float shrink = std::max(backSize - largestFitting(back, backSize, room),
                                  frontSize - largestFitting(front, frontSize, room));
    back->setFontSize(std::max(kSmallest, backSize - shrink));
    front->setFontSize(std::max(kSmallest, frontSize - shrink));
    return shrink;
}

}  // namespace QelLabelFit
