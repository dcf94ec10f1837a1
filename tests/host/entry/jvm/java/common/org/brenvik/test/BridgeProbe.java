package org.brenvik.test;

/** The test's view into the game's library: calls the bridge from native code and reads the globals. */
public final class BridgeProbe {
    private BridgeProbe() {}

    /** Calls the bridge function of that name; false when there is none. */
    public static native boolean call(String function, String argument);

    public static native float scalePixels();

    public static native boolean isScaleWithAnimation();

    public static native boolean adColonyAdAvailable();

    /** The game's log lines since the last drain. */
    public static native String[] drainLog();
}
