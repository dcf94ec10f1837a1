package org.brenvik.throatdoctor;

/** The game's native methods that the host calls: the view scale and the video-ad callbacks. */
public final class NativeBridge {
    private NativeBridge() {}

    public static native void ScaleMyView(String percent);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();
}
