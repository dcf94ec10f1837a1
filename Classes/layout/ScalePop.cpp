/*
 * Turns a list of scale steps into one sequence of scale actions, run in list order.
 */
#include "layout/ScalePop.h"

#include "engine/base/array.h"
#include "toolkit/QelAction.h"
#include "toolkit/QelActionComposite.h"
#include "toolkit/QelActionEase.h"

engine::IntervalAction* scalePop(std::span<const ScaleStep> steps, float unit, bool bounceEased) {
    engine::Array* actions = engine::Array::create();
    for (const ScaleStep& step : steps) {
        // Targets are absolute, not compounded: scale 1.2 with unit 0.5 ends at 0.6, whatever the
        // step before.
        engine::IntervalAction* scale = QelScaleTo::applyScale(step.seconds, step.scale * unit);
        actions->addObject(bounceEased ? QelEaseBounce::applyEaseBounce(scale) : scale);
    }
    return QelSequence::applyWithArray(actions);
}
