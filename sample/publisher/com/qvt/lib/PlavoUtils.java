package com.qvt.lib;

import tactics.StandIn;

/** Stands in for the publisher's helper class. A desktop program is not restarted. */
public final class PlavoUtils {
    public static PlavoUtils getInstance(String name) {
        StandIn.note("getInstance", name);
        return new PlavoUtils();
    }

    public void RestartGame() {
        StandIn.note("RestartGame");
    }
}
