package org.escape.game;

import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.Executor;

/**
 * What the game's native ad services call (through JNI, on the game thread) and what calls
 * them back. Calls are handed to the UI thread, where the ad networks must be used; what the
 * game asks synchronously (is an ad loaded, can a zone show) is answered from the state the
 * networks last reported. Notifications go to the native side, which queues them for the
 * game thread.
 */
public final class AdBridge {
    private static AdNetwork network;
    private static Executor uiThread;
    private static final Set<Integer> loadedInterstitials = new HashSet<>();
    private static final Set<String> readyZones = new HashSet<>();
    private static boolean secondVideoReady;

    private AdBridge() {}

    /**
     * Called by the activity before the game starts. The process can outlive an activity:
     * what the networks reported to the one before is forgotten, as the native side numbers
     * its ads from 1 again.
     */
    public static synchronized void install(AdNetwork adNetwork, Executor onUiThread) {
        loadedInterstitials.clear();
        readyZones.clear();
        secondVideoReady = false;
        network = adNetwork;
        uiThread = onUiThread;
        network.setListener(new AdNetwork.Listener() {
            @Override
            public void interstitialLoaded(int handle, boolean loaded) {
                synchronized (AdBridge.class) {
                    if (loaded) loadedInterstitials.add(handle);
                    else loadedInterstitials.remove(handle);
                }
            }

            @Override
            public void interstitialClosed(int handle) {
                nativeInterstitialClosed(handle);
            }

            @Override
            public void primaryVideoReady(String zoneId, boolean ready) {
                synchronized (AdBridge.class) {
                    if (ready) readyZones.add(zoneId);
                    else readyZones.remove(zoneId);
                }
            }

            @Override
            public void secondVideoReady(boolean ready) {
                synchronized (AdBridge.class) {
                    secondVideoReady = ready;
                }
            }
        });
    }

    private static void onUi(Runnable call) {
        Executor executor;
        synchronized (AdBridge.class) {
            executor = uiThread;
        }
        if (executor != null) executor.execute(call);
    }

    // The request extras arrive as key, value, key, value ...
    static Map<String, String> extras(String[] pairs) {
        Map<String, String> out = new HashMap<>();
        for (int i = 0; i + 1 < pairs.length; i += 2) out.put(pairs[i], pairs[i + 1]);
        return out;
    }

    public static void createBanner(int handle, String adUnitId, boolean top) {
        onUi(() -> network.createBanner(handle, adUnitId, top));
    }

    public static void loadBanner(int handle, String[] extras) {
        Map<String, String> request = extras(extras);
        onUi(() -> network.loadBanner(handle, request));
    }

    public static void showBanner(int handle) {
        onUi(() -> network.showBanner(handle));
    }

    public static void hideBanner(int handle) {
        onUi(() -> network.hideBanner(handle));
    }

    public static void destroyBanner(int handle) {
        onUi(() -> network.destroyBanner(handle));
    }

    public static void createInterstitial(int handle, String adUnitId) {
        onUi(() -> network.createInterstitial(handle, adUnitId));
    }

    public static void loadInterstitial(int handle, String[] extras) {
        Map<String, String> request = extras(extras);
        onUi(() -> network.loadInterstitial(handle, request));
    }

    public static synchronized boolean isInterstitialLoaded(int handle) {
        return loadedInterstitials.contains(handle);
    }

    public static void showInterstitial(int handle) {
        synchronized (AdBridge.class) {
            loadedInterstitials.remove(handle);  // showing uses the ad up
        }
        onUi(() -> network.showInterstitial(handle));
    }

    public static void destroyInterstitial(int handle) {
        synchronized (AdBridge.class) {
            loadedInterstitials.remove(handle);
        }
        onUi(() -> network.destroyInterstitial(handle));
    }

    public static void startPrimaryVideo(String mediaId) {
        onUi(() -> network.startPrimaryVideo(mediaId));
    }

    public static synchronized boolean canShowPrimaryVideo(String zoneId) {
        return readyZones.contains(zoneId);
    }

    public static void showPrimaryVideo(String zoneId) {
        synchronized (AdBridge.class) {
            readyZones.remove(zoneId);
        }
        onUi(() -> network.showPrimaryVideo(zoneId));
    }

    public static synchronized boolean isSecondVideoReady() {
        return secondVideoReady;
    }

    public static void showSecondVideo() {
        synchronized (AdBridge.class) {
            secondVideoReady = false;
        }
        onUi(() -> network.showSecondVideo());
    }

    /** Queues "the player closed this interstitial" for the game thread. */
    static native void nativeInterstitialClosed(int handle);
}
