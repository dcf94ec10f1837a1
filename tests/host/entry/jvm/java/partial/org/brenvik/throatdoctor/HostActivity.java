package org.brenvik.throatdoctor;

import org.brenvik.test.HostCallLog;

/**
 * An older host's activity: it lacks most of the methods the bridge calls (hideMore among them), and its
 * more-games button fails.
 */
public final class HostActivity {
    private HostActivity() {}

    public static HostActivity getInstance() {
        HostCallLog.record("getInstance");
        return new HostActivity();
    }

    public static HostActivity showMore() {
        throw new IllegalStateException("the more-games button is not ready");
    }
}
