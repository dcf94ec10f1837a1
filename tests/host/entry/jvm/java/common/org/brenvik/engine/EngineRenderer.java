package org.brenvik.engine;

/** The engine's renderer: tells the game that the rendering surface was created, and asks for frames. */
public final class EngineRenderer {
    private EngineRenderer() {}

    public static native void nativeInit(int width, int height);

    public static native void nativeRender();
}
