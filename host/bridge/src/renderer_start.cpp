/*
 * Tells a first renderer start from a later one by whether the director has a view. The first runs
 * the registered opener and then the starter; a later one only posts a notification.
 */
#include "host/renderer_start.h"

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/base/notification_center.h"

namespace brenvik {

namespace {

ApplicationStarter& registeredStarter() {
    static ApplicationStarter starter;
    return starter;
}

ViewOpener& registeredViewOpener() {
    static ViewOpener opener;
    return opener;
}

void startApplication(int width, int height) {
    // Set first, so that the opener and the starter already find the surface size in the director.
    engine::Director::shared().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    // Tested before the opener runs, so that no view is opened when there is no game to show in
    // it.
    if (!registeredStarter()) {
        engine::log("renderer start %dx%d: no game is registered to start", width, height);
        return;
    }
    // A missing opener is no failure; only one that answers false stops the start.
    if (registeredViewOpener() && !registeredViewOpener()(width, height)) {
        engine::log("renderer start %dx%d: no view could be opened", width, height);
        return;
    }
    registeredStarter()();
}

// The engine's renderer keeps no graphics state that a new surface would invalidate; the scenes only hear
// that the app is back.
void resumeOnNewSurface() {
    engine::NotificationCenter::shared().postNotification("event_come_to_foreground");
}

}  // namespace

void setApplicationStarter(ApplicationStarter starter) {
    registeredStarter() = std::move(starter);
}

void setViewOpener(ViewOpener opener) {
    registeredViewOpener() = std::move(opener);
}

}  // namespace brenvik

void brenvikRendererStart(int width, int height) {
    if (engine::Director::shared().hasView()) {
        brenvik::resumeOnNewSurface();
    } else {
        brenvik::startApplication(width, height);
    }
}
