package org.escape.game;

import android.os.Build;
import android.os.Bundle;
import android.view.KeyEvent;
import android.window.OnBackInvokedDispatcher;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, with the SDL add-on libraries the game links, and the device
 * services and ad networks bound before the game thread starts.
 */
public class EscapeActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        DeviceBridge.install(this);
        AdBridge.install(new SdkAdNetwork(this), this::runOnUiThread);
        super.onCreate(savedInstanceState);
        SafeArea.watch(getWindow().getDecorView());
        if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.TIRAMISU) catchBackGesture();
    }

    // From Android 13 the back gesture (and from 16, at the store's target, every back press)
    // reaches an app as a callback, not as the back key: the game hears it as its back key,
    // which opens the quit dialog.
    private void catchBackGesture() {
        getOnBackInvokedDispatcher().registerOnBackInvokedCallback(
                OnBackInvokedDispatcher.PRIORITY_DEFAULT, this::backPressed);
    }

    private void backPressed() {
        if (SDLActivity.mBrokenLibraries) {
            finish();  // SDL could not start: nothing native to hand the press to
            return;
        }
        SDLActivity.onNativeKeyDown(KeyEvent.KEYCODE_BACK);
        SDLActivity.onNativeKeyUp(KeyEvent.KEYCODE_BACK);
    }
}
