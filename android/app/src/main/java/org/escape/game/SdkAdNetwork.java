package org.escape.game;

import android.app.Activity;
import android.os.Bundle;
import android.view.Gravity;
import android.view.View;
import android.view.ViewGroup;
import android.widget.FrameLayout;

import androidx.annotation.NonNull;

import com.google.ads.mediation.admob.AdMobAdapter;
import com.google.android.gms.ads.AdRequest;
import com.google.android.gms.ads.AdSize;
import com.google.android.gms.ads.AdView;
import com.google.android.gms.ads.FullScreenContentCallback;
import com.google.android.gms.ads.LoadAdError;
import com.google.android.gms.ads.MobileAds;
import com.google.android.gms.ads.interstitial.InterstitialAd;
import com.google.android.gms.ads.interstitial.InterstitialAdLoadCallback;
import com.unity3d.ads.IUnityAdsListener;
import com.unity3d.ads.UnityAds;

import java.util.HashMap;
import java.util.Map;

import jp.maio.sdk.android.FailNotificationReason;
import jp.maio.sdk.android.MaioAds;
import jp.maio.sdk.android.MaioAdsListener;

/**
 * The one class that knows the ad networks' SDKs: banners and interstitials through the
 * Google Mobile Ads SDK, the primary video service through maio (media and zone
 * identifiers), the second video service through Unity Ads (its default placement). Binding
 * another SDK is a change of this class alone. Every method runs on the UI thread.
 */
public final class SdkAdNetwork implements AdNetwork {
    private final Activity activity;
    private Listener listener;
    private final Map<Integer, AdView> banners = new HashMap<>();
    private final Map<Integer, String> interstitialUnits = new HashMap<>();
    private final Map<Integer, InterstitialAd> interstitials = new HashMap<>();

    public SdkAdNetwork(Activity activity) {
        this.activity = activity;
        MobileAds.initialize(activity, status -> {});
        startSecondVideo(activity.getString(R.string.second_video_game_id));
    }

    @Override
    public void setListener(Listener listener) {
        this.listener = listener;
    }

    private static AdRequest request(Map<String, String> extras) {
        Bundle bundle = new Bundle();
        for (Map.Entry<String, String> e : extras.entrySet()) bundle.putString(e.getKey(), e.getValue());
        return new AdRequest.Builder().addNetworkExtrasBundle(AdMobAdapter.class, bundle).build();
    }

    @Override
    public void createBanner(int handle, String adUnitId, boolean top) {
        AdView view = new AdView(activity);
        view.setAdUnitId(adUnitId);
        view.setAdSize(AdSize.SMART_BANNER);
        FrameLayout.LayoutParams where = new FrameLayout.LayoutParams(
                ViewGroup.LayoutParams.MATCH_PARENT, ViewGroup.LayoutParams.WRAP_CONTENT,
                (top ? Gravity.TOP : Gravity.BOTTOM) | Gravity.CENTER_HORIZONTAL);
        activity.addContentView(view, where);
        banners.put(handle, view);
    }

    @Override
    public void loadBanner(int handle, Map<String, String> extras) {
        AdView view = banners.get(handle);
        if (view != null) view.loadAd(request(extras));
    }

    @Override
    public void showBanner(int handle) {
        AdView view = banners.get(handle);
        if (view != null) view.setVisibility(View.VISIBLE);
    }

    @Override
    public void hideBanner(int handle) {
        AdView view = banners.get(handle);
        if (view != null) view.setVisibility(View.GONE);
    }

    @Override
    public void destroyBanner(int handle) {
        AdView view = banners.remove(handle);
        if (view == null) return;
        view.destroy();
        ViewGroup parent = (ViewGroup) view.getParent();
        if (parent != null) parent.removeView(view);
    }

    @Override
    public void createInterstitial(int handle, String adUnitId) {
        interstitialUnits.put(handle, adUnitId);
    }

    @Override
    public void loadInterstitial(int handle, Map<String, String> extras) {
        String unit = interstitialUnits.get(handle);
        if (unit == null) return;
        InterstitialAd.load(activity, unit, request(extras), new InterstitialAdLoadCallback() {
            @Override
            public void onAdLoaded(@NonNull InterstitialAd ad) {
                if (!interstitialUnits.containsKey(handle)) return;  // destroyed meanwhile
                ad.setFullScreenContentCallback(new FullScreenContentCallback() {
                    @Override
                    public void onAdDismissedFullScreenContent() {
                        listener.interstitialClosed(handle);
                    }
                });
                interstitials.put(handle, ad);
                listener.interstitialLoaded(handle, true);
            }

            @Override
            public void onAdFailedToLoad(@NonNull LoadAdError error) {
                listener.interstitialLoaded(handle, false);
            }
        });
    }

    @Override
    public void showInterstitial(int handle) {
        InterstitialAd ad = interstitials.remove(handle);
        if (ad != null) ad.show(activity);
    }

    @Override
    public void destroyInterstitial(int handle) {
        interstitialUnits.remove(handle);
        interstitials.remove(handle);
    }

    @Override
    public void startPrimaryVideo(String mediaId) {
        MaioAds.init(activity, mediaId, new MaioAdsListener() {
            @Override
            public void onChangedCanShow(String zoneId, boolean canShow) {
                listener.primaryVideoReady(zoneId, canShow);
            }

            @Override
            public void onFailed(FailNotificationReason reason, String zoneId) {
                listener.primaryVideoReady(zoneId, false);
            }
        });
    }

    @Override
    public void showPrimaryVideo(String zoneId) {
        if (MaioAds.canShow(zoneId)) MaioAds.show(zoneId);
    }

    // The second service sets itself up, with the game identifier of the app's resources.
    private void startSecondVideo(String gameId) {
        UnityAds.initialize(activity, gameId, new IUnityAdsListener() {
            @Override
            public void onUnityAdsReady(String placementId) {
                listener.secondVideoReady(true);
            }

            @Override
            public void onUnityAdsStart(String placementId) {
                listener.secondVideoReady(false);
            }

            @Override
            public void onUnityAdsFinish(String placementId, UnityAds.FinishState result) {
                listener.secondVideoReady(UnityAds.isReady());
            }

            @Override
            public void onUnityAdsError(UnityAds.UnityAdsError error, String message) {
                listener.secondVideoReady(false);
            }
        });
    }

    @Override
    public void showSecondVideo() {
        if (UnityAds.isReady()) UnityAds.show(activity);
    }
}
