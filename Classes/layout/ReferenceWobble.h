#pragma once

#include "engine/action/finite_time_action.h"
#include "layout/ReferenceCanvas.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"

// Squashed flat, stretched, squashed a little and stretched again, then at the reference scale: half a
// second in five steps. The instruments wobble so when they treat a wound, the torch's words when they come
// and a gift when it is picked.
inline engine::FiniteTimeAction* referenceWobble() {
    const float sx = ReferenceCanvas::scaleX();
    const float sy = ReferenceCanvas::scaleY();
    return QelSequence::applySequence(
        QelScaleTo::applyScale(0.1f, sx * 0.7f, sy), QelScaleTo::applyScale(0.1f, sx, sy * 0.9f),
        QelScaleTo::applyScale(0.1f, sx * 0.9f, sy), QelScaleTo::applyScale(0.1f, sx, sy * 0.9f),
        QelScaleTo::applyScale(0.1f, sx, sy));
}
