// The native methods of org.escape.game.AdBridge.
#include <jni.h>

#include "backends/android_ads/jni_ads.h"

// The test build generates the class's JNI header with javac -h: including it makes the
// compiler hold these definitions to the Java declarations.
#if __has_include("org_escape_game_AdBridge.h")
#include "org_escape_game_AdBridge.h"
#endif

extern "C" JNIEXPORT void JNICALL
Java_org_escape_game_AdBridge_nativeInterstitialClosed(JNIEnv*, jclass, jint handle) {
    android_ads::JniAds::interstitialClosed(static_cast<int>(handle));
}
