package org.escape.game;

import android.graphics.Insets;
import android.os.Build;
import android.view.DisplayCutout;
import android.view.View;
import android.view.WindowInsets;

/**
 * Hands the window's insets to the game: the parts of the screen that the status bar, a
 * cutout or the gesture bar cover, where the game draws no control. The app is drawn edge to
 * edge from Android 15 on; a full-screen window still has its cutout and gesture strip.
 */
final class SafeArea {
    private SafeArea() {}

    /** Reports the insets now and whenever they change. */
    static void watch(View decorView) {
        decorView.setOnApplyWindowInsetsListener((view, insets) -> {
            report(insets);
            return view.onApplyWindowInsets(insets);
        });
        decorView.requestApplyInsets();
    }

    private static void report(WindowInsets insets) {
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.R) {
            reportFrom(insets.getInsets(WindowInsets.Type.systemBars()
                    | WindowInsets.Type.displayCutout()
                    | WindowInsets.Type.mandatorySystemGestures()));
        } else {
            reportBeforeApi30(insets);
        }
    }

    private static void reportFrom(Insets i) {
        DeviceBridge.setSafeInsets(i.left, i.top, i.right, i.bottom);
    }

    // Before Android 11 the bars' insets, and from Android 9 the cutout's and from 10 the
    // gesture strip's, each asked on its own.
    @SuppressWarnings("deprecation")
    private static void reportBeforeApi30(WindowInsets insets) {
        int left = insets.getSystemWindowInsetLeft(), top = insets.getSystemWindowInsetTop();
        int right = insets.getSystemWindowInsetRight(), bottom = insets.getSystemWindowInsetBottom();
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.P && insets.getDisplayCutout() != null) {
            DisplayCutout cutout = insets.getDisplayCutout();
            left = Math.max(left, cutout.getSafeInsetLeft());
            top = Math.max(top, cutout.getSafeInsetTop());
            right = Math.max(right, cutout.getSafeInsetRight());
            bottom = Math.max(bottom, cutout.getSafeInsetBottom());
        }
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.Q) {
            Insets gestures = insets.getMandatorySystemGestureInsets();
            left = Math.max(left, gestures.left);
            top = Math.max(top, gestures.top);
            right = Math.max(right, gestures.right);
            bottom = Math.max(bottom, gestures.bottom);
        }
        DeviceBridge.setSafeInsets(left, top, right, bottom);
    }
}
