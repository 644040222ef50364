import java.util.ArrayList;
import java.util.List;
import java.util.Map;

import org.escape.game.AdBridge;
import org.escape.game.AdNetwork;

/**
 * The process outlives an activity: a relaunch installs the bridge again while the native
 * side numbers its ads from 1 again, so nothing the networks told the earlier activity may
 * stay (run on the desktop's JVM: the bridge uses no Android class).
 */
public final class AdBridgeRelaunchTest {
    /** A network that reports what the test says, and records the calls it gets. */
    static final class ReportingNetwork implements AdNetwork {
        Listener listener;
        final List<String> calls = new ArrayList<>();

        @Override public void setListener(Listener l) { listener = l; }
        @Override public void createBanner(int h, String unit, boolean top) { calls.add("createBanner " + h); }
        @Override public void loadBanner(int h, Map<String, String> extras) { calls.add("loadBanner " + h); }
        @Override public void showBanner(int h) { calls.add("showBanner " + h); }
        @Override public void hideBanner(int h) { calls.add("hideBanner " + h); }
        @Override public void destroyBanner(int h) { calls.add("destroyBanner " + h); }
        @Override public void createInterstitial(int h, String unit) { calls.add("createInterstitial " + h); }
        @Override public void loadInterstitial(int h, Map<String, String> extras) { calls.add("loadInterstitial " + h); }
        @Override public void showInterstitial(int h) { calls.add("showInterstitial " + h); }
        @Override public void destroyInterstitial(int h) { calls.add("destroyInterstitial " + h); }
        @Override public void startPrimaryVideo(String media) { calls.add("startPrimaryVideo"); }
        @Override public void showPrimaryVideo(String zone) { calls.add("showPrimaryVideo"); }
        @Override public void showSecondVideo() { calls.add("showSecondVideo"); }
    }

    private static int failures = 0;

    private static void expect(boolean holds, String what) {
        if (!holds) {
            System.out.println("FAILED: " + what);
            failures++;
        }
    }

    public static void main(String[] args) {
        ReportingNetwork first = new ReportingNetwork();
        AdBridge.install(first, Runnable::run);
        first.listener.interstitialLoaded(1, true);
        first.listener.primaryVideoReady("zone", true);
        first.listener.secondVideoReady(true);
        expect(AdBridge.isInterstitialLoaded(1), "the first activity's interstitial 1 is loaded");
        expect(AdBridge.canShowPrimaryVideo("zone"), "the first activity's zone is ready");
        expect(AdBridge.isSecondVideoReady(), "the first activity's second video is ready");

        ReportingNetwork relaunched = new ReportingNetwork();
        AdBridge.install(relaunched, Runnable::run);
        expect(!AdBridge.isInterstitialLoaded(1), "a relaunch's new interstitial 1 is not loaded yet");
        expect(!AdBridge.canShowPrimaryVideo("zone"), "a relaunch's zone is not ready yet");
        expect(!AdBridge.isSecondVideoReady(), "a relaunch's second video is not ready yet");

        AdBridge.createInterstitial(1, "unit");
        relaunched.listener.interstitialLoaded(1, true);
        expect(AdBridge.isInterstitialLoaded(1), "what the new network reports counts");
        expect(first.calls.isEmpty() && relaunched.calls.equals(List.of("createInterstitial 1")),
               "calls go to the network installed last: " + first.calls + " " + relaunched.calls);
        if (failures > 0) System.exit(1);
        System.out.println("AdBridge starts clean on every install");
    }
}
