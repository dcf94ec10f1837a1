/*
 * Routes each renderer start to the one registered client: with none it logs and returns, with a
 * view present it restores graphics, otherwise it starts the application at the given size.
 */
#include "host/renderer_start.h"

#include "engine/base/log.h"

namespace brenvik {

namespace {
// Borrowed pointer, never deleted here; null means no client.
RendererClient* registeredClient = nullptr;
}

void setRendererClient(RendererClient* client) {
    registeredClient = client;
}

}  // namespace brenvik

void brenvikRendererStart(int width, int height) {
    using brenvik::registeredClient;
    if (!registeredClient) {
        engine::log("renderer start %dx%d: no game is registered to start", width, height);
        return;
    }
    if (registeredClient->hasView()) {
        registeredClient->restoreGraphics();
    } else {
        registeredClient->startApplication(width, height);
    }
}
