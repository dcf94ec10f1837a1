package org.brenvik.engine;

import org.brenvik.test.HostCallLog;

/** The engine's surface view as the bridge sees it: multi-touch on and off. */
public final class EngineSurfaceView {
    private EngineSurfaceView() {}

    public static void multitouchon(String flag) {
        HostCallLog.record("multitouchon", flag);
    }

    public static void multitouchoff(String flag) {
        HostCallLog.record("multitouchoff", flag);
    }
}
