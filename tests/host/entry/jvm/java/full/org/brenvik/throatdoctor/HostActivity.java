package org.brenvik.throatdoctor;

import org.brenvik.test.HostCallLog;

/** The host's activity with every method the bridge calls, each recording its call. */
public final class HostActivity {
    private static final HostActivity instance = new HostActivity();

    private HostActivity() {}

    private static HostActivity recorded(String method) {
        HostCallLog.record(method);
        return instance;
    }

    public static HostActivity getInstance() {
        return recorded("getInstance");
    }

    public static HostActivity showMore() {
        return recorded("showMore");
    }

    public static HostActivity hideMore() {
        return recorded("hideMore");
    }

    public static HostActivity mainScreenTrue() {
        return recorded("mainScreenTrue");
    }

    public static HostActivity mainScreenFalse() {
        return recorded("mainScreenFalse");
    }

    public static HostActivity showAdDialog() {
        return recorded("showAdDialog");
    }

    public static HostActivity getAd() {
        return recorded("getAd");
    }

    public static void call_multilang(String languageIndex) {
        HostCallLog.record("call_multilang", languageIndex);
    }

    public void adshow() {
        HostCallLog.record("adshow");
    }

    public void adhide() {
        HostCallLog.record("adhide");
    }
}
