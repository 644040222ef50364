package org.escape.game;

import android.content.Context;
import android.net.ConnectivityManager;
import android.net.Network;
import android.net.NetworkCapabilities;

/** What the game asks of the device that SDL does not answer. */
public final class DeviceBridge {
    private static ConnectivityManager connectivity;

    private DeviceBridge() {}

    /** Called once by the activity before the game starts. */
    public static synchronized void install(Context context) {
        connectivity = (ConnectivityManager) context.getSystemService(Context.CONNECTIVITY_SERVICE);
    }

    /** Whether the active network reaches the internet; called from the game thread. */
    public static synchronized boolean isOnline() {
        if (connectivity == null) return false;
        Network network = connectivity.getActiveNetwork();
        if (network == null) return false;
        NetworkCapabilities caps = connectivity.getNetworkCapabilities(network);
        return caps != null && caps.hasCapability(NetworkCapabilities.NET_CAPABILITY_INTERNET);
    }
}
