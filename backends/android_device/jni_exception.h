#pragma once

#include <jni.h>

namespace android_device {

// Whether the last JNI call left a Java exception, which is cleared: native code goes on with
// its fallback instead of carrying the exception into the next call.
inline bool exceptionCleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace android_device
