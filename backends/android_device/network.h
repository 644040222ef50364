#pragma once

#include <jni.h>

namespace android_device {

// Whether the phone has a network that reaches the internet, as Android's connectivity
// service says through org.escape.game.DeviceBridge.isOnline() (newer Android versions close
// the kernel's routing tables to apps). False when Java cannot answer; a Java exception is
// cleared.
bool networkReachable(JNIEnv* env);

}  // namespace android_device
