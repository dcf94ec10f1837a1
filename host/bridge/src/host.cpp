/*
 * Keeps only a pointer to the chosen host, which must outlive its use.
 */
#include "host/host.h"

#include "host/desktop_host.h"

namespace brenvik {

namespace {
Host* chosenHost = nullptr;
}

void setHost(Host* host) {
    chosenHost = host;
}

Host& currentHost() {
    return chosenHost ? *chosenHost : desktopHost();
}

}  // namespace brenvik
