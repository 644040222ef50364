package android.net;

@Deprecated
public class NetworkInfo {
    @Deprecated
    public boolean isConnected() { throw new RuntimeException("stub"); }
}
