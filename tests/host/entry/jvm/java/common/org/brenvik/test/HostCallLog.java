package org.brenvik.test;

import java.util.ArrayList;
import java.util.List;

/** What the test host was asked to do, one tab-separated line a call: the method, then its arguments. */
public final class HostCallLog {
    private static final List<String> calls = new ArrayList<>();

    private HostCallLog() {}

    public static synchronized void record(String method, String... arguments) {
        StringBuilder line = new StringBuilder(method);
        for (String argument : arguments) {
            line.append('\t').append(argument);
        }
        calls.add(line.toString());
    }

    public static synchronized List<String> drain() {
        List<String> drained = new ArrayList<>(calls);
        calls.clear();
        return drained;
    }
}
