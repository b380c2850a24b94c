package tactics;

/** The client's side in Java. The client supplies the method when it starts the JVM. */
public final class Engine {
    /** Calls a method of the components of the named scene object, in a later frame. Any thread. */
    public static native void sendMessage(String object, String method, String text);
}
