package android.view;

import android.graphics.Insets;

public final class WindowInsets {
    public static final class Type {
        private Type() {}

        public static int systemBars() { throw new RuntimeException("stub"); }
        public static int displayCutout() { throw new RuntimeException("stub"); }
        public static int mandatorySystemGestures() { throw new RuntimeException("stub"); }
    }

    public Insets getInsets(int typeMask) { throw new RuntimeException("stub"); }
    @Deprecated
    public int getSystemWindowInsetLeft() { throw new RuntimeException("stub"); }
    @Deprecated
    public int getSystemWindowInsetTop() { throw new RuntimeException("stub"); }
    @Deprecated
    public int getSystemWindowInsetRight() { throw new RuntimeException("stub"); }
    @Deprecated
    public int getSystemWindowInsetBottom() { throw new RuntimeException("stub"); }
    public DisplayCutout getDisplayCutout() { throw new RuntimeException("stub"); }
    @Deprecated
    public Insets getMandatorySystemGestureInsets() { throw new RuntimeException("stub"); }
}
