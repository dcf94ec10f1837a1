package org.brenvik.engine;

import org.brenvik.test.HostCallLog;

/** The engine's activity as the bridge sees it: interstitials and the more-games page. */
public final class EngineActivity {
    private EngineActivity() {}

    public static void showInterstitialAd() {
        HostCallLog.record("showInterstitialAd");
    }

    public static void openMoreApps() {
        HostCallLog.record("openMoreApps");
    }
}
