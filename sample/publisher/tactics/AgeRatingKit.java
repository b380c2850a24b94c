package tactics;

/** Stands in for the age-rating kit. It admits everybody but the user "minor". */
public final class AgeRatingKit {
    private static final String ADMITTED = "500";
    private static final String REFUSED = "1030";

    private static String target;
    private static String resultMethod;

    public static void init(String clientId, boolean timeLimit, boolean paymentLimit,
            boolean switchButton, String answerTarget, String answerMethod) {
        StandIn.note("init", clientId, "" + timeLimit, "" + paymentLimit, "" + switchButton);
        target = answerTarget;
        resultMethod = answerMethod;
    }

    public static void startCheck(boolean useOwnLogin, String userId) {
        if (target == null) {
            throw new IllegalStateException("the kit is not initialised");
        }
        StandIn.note("startCheck", "" + useOwnLogin, userId);
        StandIn.answer(target, resultMethod, userId.equals("minor") ? REFUSED : ADMITTED);
    }
}
