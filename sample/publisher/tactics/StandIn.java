package tactics;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** What the stand-ins share: they answer from another thread, and remember what they were asked. */
public final class StandIn {
    private static final ExecutorService ANSWERS = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "publisher answers");
        thread.setDaemon(true);
        return thread;
    });
    private static final StringBuilder CALLS = new StringBuilder();

    public static void answer(String target, String method, String text) {
        ANSWERS.execute(() -> Engine.sendMessage(target, method, text));
    }

    public static synchronized void note(String call, String... arguments) {
        CALLS.append(call).append('(').append(String.join(",", arguments)).append(")\n");
    }

    /** Answers with the calls noted since this was last asked, so that tests can see them. */
    public static synchronized void reportCalls(String target, String method) {
        answer(target, method, CALLS.toString());
        CALLS.setLength(0);
    }
}
