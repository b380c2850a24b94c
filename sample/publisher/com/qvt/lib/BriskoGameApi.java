package com.qvt.lib;

import tactics.StandIn;

/** Stands in for the publisher's SDK. Everybody is a guest, and nothing costs anything. */
public final class BriskoGameApi {
    public static void Init(String target, String back) {
        StandIn.note("Init", target, back);
        StandIn.answer(target, back, "0|ready");
    }

    public static void Login(String target, String type, String back) {
        StandIn.note("Login", target, type, back);
        StandIn.answer(target, back, "0|guest");
    }

    public static void Logout(String target, String back) {
        StandIn.note("Logout", target, back);
        StandIn.answer(target, back, "0|logged out");
    }

    public static void RoleCreate(String roleId, String roleName, String roleLevel, String serverId,
            String serverName, String vipLv, String balance) {
        StandIn.note("RoleCreate", roleId, roleName, roleLevel, serverId, serverName, vipLv,
                balance);
    }

    public static void RoleLauncher(String roleId, String roleName, String roleLevel,
            String serverId, String serverName, String vipLv, String balance) {
        StandIn.note("RoleLauncher", roleId, roleName, roleLevel, serverId, serverName, vipLv,
                balance);
    }

    public static void RoleUpgrade(String roleId, String roleName, String roleLevel,
            String serverId, String serverName, String vipLv, String balance) {
        StandIn.note("RoleUpgrade", roleId, roleName, roleLevel, serverId, serverName, vipLv,
                balance);
    }

    public static void Charge(String target, String back, String roleId, String roleName,
            String roleLevel, String serverId, String serverName, String orderId, String notifyUrl,
            String callInfo, String price, String productId, String productName,
            String productDescription) {
        StandIn.note("Charge", target, back, roleId, roleName, roleLevel, serverId, serverName,
                orderId, notifyUrl, callInfo, price, productId, productName, productDescription);
        StandIn.answer(target, back, "paid|" + orderId);
    }

    public static void HasBindAccount(String target, String back) {
        StandIn.note("HasBindAccount", target, back);
        StandIn.answer(target, back, "unbound");
    }

    public static void OpenBindAccount(String target, String back) {
        StandIn.note("OpenBindAccount", target, back);
        StandIn.answer(target, back, "bound");
    }

    public static void IsGmCenterEnable(String target, String back) {
        StandIn.note("IsGmCenterEnable", target, back);
        StandIn.answer(target, back, "enabled");
    }

    public static void OpenGmCenter() {
        StandIn.note("OpenGmCenter");
    }

    public static void FaceBookSharingUrl(String target, String back, String url, String title,
            String content) {
        StandIn.note("FaceBookSharingUrl", target, back, url, title, content);
        StandIn.answer(target, back, "shared");
    }

    public static void LineSharingUrl(String url, String title, String content) {
        StandIn.note("LineSharingUrl", url, title, content);
    }
}
