/*
 * Loads a picture at a parking point, sets it up as its placement says, and moves it to its place
 * last.
 */
#include "layout/ImagePlacement.h"

#include "layout/Parking.h"

QelImage* placeImage(engine::Node* parent, const ImagePlacement& placement) {
    const engine::Vec2 farAway = ReferenceCanvas::point(Parking::kFarAway);
    QelImage* image = QelImage::imageAdd(parent, placement.image, farAway.x, farAway.y);
    if (!image)
        return nullptr;
    parent->reorderChild(image, placement.zOrder);
    ReferenceCanvas::applyScale(image, placement.scale);
    image->applyAnchorPoint(placement.anchor.x, placement.anchor.y);
    image->applyRotation(placement.rotation);
    image->applyHidden(placement.hidden);
    // In a window of 384 by 512 points, reference (384, 512) becomes (192, 256).
    image->setPosition(ReferenceCanvas::point(placement.at.x, placement.at.y));
    return image;
}
