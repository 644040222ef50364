package android.app;

import android.content.Context;
import android.os.Bundle;
import android.view.Window;
import android.window.OnBackInvokedDispatcher;

public class Activity extends Context {
    @Override
    public Object getSystemService(String name) { throw new RuntimeException("stub"); }
    protected void onCreate(Bundle savedInstanceState) { throw new RuntimeException("stub"); }
    public final void runOnUiThread(Runnable action) { throw new RuntimeException("stub"); }
    public Window getWindow() { throw new RuntimeException("stub"); }
    public OnBackInvokedDispatcher getOnBackInvokedDispatcher() { throw new RuntimeException("stub"); }
    public void finish() { throw new RuntimeException("stub"); }
}
