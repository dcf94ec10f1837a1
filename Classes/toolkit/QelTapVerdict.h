#pragma once

// Whether a touch on a menu's item ended as a tap rather than a drag, judged by its horizontal travel and
// the latest move: after a move to the right, an end less than `distance` right of the start (or anywhere
// left of it); after a move to the left, an end less than `distance` left of the start (or anywhere right of
// it); without a sideways move, any end. The x values are in the scene's world coordinates.
inline bool QelEndedAsTap(float beganX, float latestMovedX, float endX, float distance) {
    const bool movedRight = latestMovedX > beganX;
    const bool movedLeft = latestMovedX < beganX;
    const bool movedNotSideways = latestMovedX == beganX;
    return (movedRight && endX - beganX < distance) ||
           (movedLeft && (endX == beganX || beganX - endX < distance)) || movedNotSideways;
}
