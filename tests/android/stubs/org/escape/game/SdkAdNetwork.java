package org.escape.game;

import android.app.Activity;

import java.util.Map;

// The game's binding of the ad SDKs, which cannot be compiled without them: its shape only.
public final class SdkAdNetwork implements AdNetwork {
    public SdkAdNetwork(Activity activity) { throw new RuntimeException("stub"); }
    @Override public void setListener(Listener listener) { throw new RuntimeException("stub"); }
    @Override public void createBanner(int handle, String adUnitId, boolean top) { throw new RuntimeException("stub"); }
    @Override public void loadBanner(int handle, Map<String, String> extras) { throw new RuntimeException("stub"); }
    @Override public void showBanner(int handle) { throw new RuntimeException("stub"); }
    @Override public void hideBanner(int handle) { throw new RuntimeException("stub"); }
    @Override public void destroyBanner(int handle) { throw new RuntimeException("stub"); }
    @Override public void createInterstitial(int handle, String adUnitId) { throw new RuntimeException("stub"); }
    @Override public void loadInterstitial(int handle, Map<String, String> extras) { throw new RuntimeException("stub"); }
    @Override public void showInterstitial(int handle) { throw new RuntimeException("stub"); }
    @Override public void destroyInterstitial(int handle) { throw new RuntimeException("stub"); }
    @Override public void startPrimaryVideo(String mediaId) { throw new RuntimeException("stub"); }
    @Override public void showPrimaryVideo(String zoneId) { throw new RuntimeException("stub"); }
    @Override public void showSecondVideo() { throw new RuntimeException("stub"); }
}
