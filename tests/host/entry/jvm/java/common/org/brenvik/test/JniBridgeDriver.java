package org.brenvik.test;

import org.brenvik.engine.EngineRenderer;
import org.brenvik.throatdoctor.NativeBridge;

/**
 * Loads the game's library as the Android host does and runs commands against it, one an argument:
 * NAME or NAME=ARGUMENT (nativeRender=N draws N frames). For each it prints, tab-separated: "begin" and the
 * command, a "call" line for each call that reached the host, a "log" line for each line the game logged,
 * "state" lines, and "end".
 */
public final class JniBridgeDriver {
    private JniBridgeDriver() {}

    public static void main(String[] args) {
        System.load(args[0]);
        System.load(args[1]);
        for (int i = 2; i < args.length; ++i) {
            run(args[i]);
        }
    }

    private static void run(String command) {
        int equals = command.indexOf('=');
        String name = equals < 0 ? command : command.substring(0, equals);
        String argument = equals < 0 ? null : command.substring(equals + 1);
        System.out.println("begin\t" + command);
        if (!dispatch(name, argument)) {
            System.out.println("error\tunknown command");
        }
        for (String call : HostCallLog.drain()) {
            System.out.println("call\t" + call);
        }
        for (String line : BridgeProbe.drainLog()) {
            System.out.println("log\t" + line);
        }
        System.out.println("state\tScalePixels\t" + BridgeProbe.scalePixels());
        System.out.println("state\tIsScaleWithAnimation\t" + BridgeProbe.isScaleWithAnimation());
        System.out.println("state\tisAdColonyAdAvailable\t" + BridgeProbe.adColonyAdAvailable());
        System.out.println("end");
    }

    private static boolean dispatch(String name, String argument) {
        switch (name) {
            case "ScaleMyView":
                NativeBridge.ScaleMyView(argument);
                return true;
            case "isAdColonyAdAvailable":
                NativeBridge.isAdColonyAdAvailable();
                return true;
            case "AdColonyVideoShown":
                NativeBridge.AdColonyVideoShown();
                return true;
            case "nativeInit":
                String[] size = argument.split("x");
                EngineRenderer.nativeInit(Integer.parseInt(size[0]), Integer.parseInt(size[1]));
                return true;
            case "nativeRender":
                int frames = Integer.parseInt(argument);
                for (int frame = 0; frame < frames; ++frame) {
                    EngineRenderer.nativeRender();
                }
                return true;
            default:
                return BridgeProbe.call(name, argument == null ? "" : argument);
        }
    }
}
