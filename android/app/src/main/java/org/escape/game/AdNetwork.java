package org.escape.game;

import java.util.Map;

/**
 * The ad networks as the game uses them: a banner and interstitial service, a primary video
 * service asked per zone and a second video service with one default placement. Every method
 * is called on the UI thread; the network reports back through the {@link Listener}, from
 * any thread.
 */
public interface AdNetwork {
    interface Listener {
        void interstitialLoaded(int handle, boolean loaded);
        void interstitialClosed(int handle);
        void primaryVideoReady(String zoneId, boolean ready);
        void secondVideoReady(boolean ready);
    }

    void setListener(Listener listener);

    void createBanner(int handle, String adUnitId, boolean top);
    void loadBanner(int handle, Map<String, String> extras);
    void showBanner(int handle);
    void hideBanner(int handle);
    void destroyBanner(int handle);

    void createInterstitial(int handle, String adUnitId);
    void loadInterstitial(int handle, Map<String, String> extras);
    void showInterstitial(int handle);
    void destroyInterstitial(int handle);

    void startPrimaryVideo(String mediaId);
    void showPrimaryVideo(String zoneId);

    void showSecondVideo();
}
