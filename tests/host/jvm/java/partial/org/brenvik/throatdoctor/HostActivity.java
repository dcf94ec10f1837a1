package org.brenvik.throatdoctor;

import org.brenvik.test.HostCallLog;

/** An older host's activity: it lacks most of the methods the bridge calls (hideMore among them). */
public final class HostActivity {
    private HostActivity() {}

    public static HostActivity getInstance() {
        HostCallLog.record("getInstance");
        return new HostActivity();
    }
}
