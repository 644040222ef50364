#pragma once

#include <jni.h>

namespace android_device {

// How far the status bar, a cutout and the gesture bar reach into the window from each side,
// in the window's pixels.
struct SafeInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The insets the activity last heard from Android (org.escape.game.DeviceBridge.safeInset).
// None when Java cannot answer; a Java exception is cleared. A negative answer reads as 0.
SafeInsets safeInsets(JNIEnv* env);

}  // namespace android_device
