package android.view;

public class View {
    public interface OnApplyWindowInsetsListener {
        WindowInsets onApplyWindowInsets(View v, WindowInsets insets);
    }

    public void setOnApplyWindowInsetsListener(OnApplyWindowInsetsListener listener) { throw new RuntimeException("stub"); }
    public WindowInsets onApplyWindowInsets(WindowInsets insets) { throw new RuntimeException("stub"); }
    public void requestApplyInsets() { throw new RuntimeException("stub"); }
}
