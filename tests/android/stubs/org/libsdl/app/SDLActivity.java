package org.libsdl.app;

import android.app.Activity;
import android.os.Bundle;

// SDL 2.26's activity, as far as the game's activity uses it.
public class SDLActivity extends Activity {
    public static boolean mBrokenLibraries = true;

    protected String[] getLibraries() { throw new RuntimeException("stub"); }
    @Override
    protected void onCreate(Bundle savedInstanceState) { throw new RuntimeException("stub"); }
    public static native void onNativeKeyDown(int keycode);
    public static native void onNativeKeyUp(int keycode);
}
