package org.escape.game;

import android.os.Bundle;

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
    }
}
