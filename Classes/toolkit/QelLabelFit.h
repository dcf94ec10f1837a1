#pragma once

#include "engine/text/label.h"

// The rule every label keeps: it never runs out of its room. Each label has a width it may take; a text
// wider than that is drawn at the largest size at which it fits, never larger than the size its screen
// gives it. Rooms are widths in the label's own points, before its scale and rotation; sizes are tried in
// steps of a quarter point.
namespace QelLabelFit {

// Gives `label` its `size`, or the largest smaller one at which its text fits `room`, and returns the size
// it got. A room of no width gives the label its size, unfitted.
float fitToRoom(engine::Label* label, float size, float room);

// A text drawn twice, a coloured copy behind the white one: each at its own size, or both made smaller by
// the same number of points, the fewest with which both fit `room`, so that the copy keeps its rim and
// stays just behind the text. Returns the points taken off (0 when both fit at their sizes).
float fitPairToRoom(engine::Label* back, float backSize, engine::Label* front, float frontSize, float room);

}  // namespace QelLabelFit
