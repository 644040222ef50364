package org.escape.game;

import android.content.Context;
import android.net.ConnectivityManager;
import android.net.Network;
import android.net.NetworkCapabilities;
import android.net.NetworkInfo;
import android.os.Build;

/** What the game asks of the device that SDL does not answer. */
public final class DeviceBridge {
    private static ConnectivityManager connectivity;
    // Left, top, right, bottom, in the window's pixels (SafeArea writes them on the UI thread).
    private static final int[] safeInsets = new int[4];

    private DeviceBridge() {}

    /** Called once by the activity before the game starts. */
    public static synchronized void install(Context context) {
        connectivity = (ConnectivityManager) context.getSystemService(Context.CONNECTIVITY_SERVICE);
    }

    /** Whether the active network reaches the internet; called from the game thread. */
    public static synchronized boolean isOnline() {
        if (connectivity == null) return false;
        if (Build.VERSION.SDK_INT < Build.VERSION_CODES.M) return isOnlineBeforeApi23();
        Network network = connectivity.getActiveNetwork();
        if (network == null) return false;
        NetworkCapabilities caps = connectivity.getNetworkCapabilities(network);
        return caps != null && caps.hasCapability(NetworkCapabilities.NET_CAPABILITY_INTERNET);
    }

    // Android 5 has no getActiveNetwork: the network information it had instead.
    @SuppressWarnings("deprecation")
    private static boolean isOnlineBeforeApi23() {
        NetworkInfo info = connectivity.getActiveNetworkInfo();
        return info != null && info.isConnected();
    }

    // Under a lock of their own: the UI thread never waits for a network check.
    static void setSafeInsets(int left, int top, int right, int bottom) {
        synchronized (safeInsets) {
            safeInsets[0] = left;
            safeInsets[1] = top;
            safeInsets[2] = right;
            safeInsets[3] = bottom;
        }
    }

    /**
     * How far the status bar, the cutout or the gesture bar reach into the window from one
     * side (0 left, 1 top, 2 right, 3 bottom), in pixels; called from the game thread.
     */
    public static int safeInset(int side) {
        synchronized (safeInsets) {
            return side >= 0 && side < safeInsets.length ? safeInsets[side] : 0;
        }
    }
}
