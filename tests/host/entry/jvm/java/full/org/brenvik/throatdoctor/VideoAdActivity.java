package org.brenvik.throatdoctor;

import org.brenvik.test.HostCallLog;

/** The host's video-ad activity. */
public final class VideoAdActivity {
    private VideoAdActivity() {}

    public static void showAdColonyVideoAd() {
        HostCallLog.record("showAdColonyVideoAd");
    }
}
