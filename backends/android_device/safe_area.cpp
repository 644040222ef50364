/*
 * Collects the window's four insets from Java, one JNI call a side, and gives either all four or
 * zeros.
 */
#include "backends/android_device/safe_area.h"

#include <algorithm>

#include "backends/android_device/jni_exception.h"

namespace android_device {

namespace {

// The sides in DeviceBridge's order.
enum Side : jint { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };

bool ask(JNIEnv* env, jclass device, jmethodID safeInset, SafeInsets& out) {
    // Must keep the order of Side, whose values index it: side 2 lands in out.right.
    int* sides[] = {&out.left, &out.top, &out.right, &out.bottom};
    for (jint side : {kLeft, kTop, kRight, kBottom}) {
        jvalue arg;
        arg.i = side;
        jint pixels = env->CallStaticIntMethodA(device, safeInset, &arg);
        if (exceptionCleared(env)) return false;
        *sides[side] = std::max<jint>(0, pixels);
    }
    return true;
}
}  // namespace

SafeInsets safeInsets(JNIEnv* env) {
    if (!env) return {};
    jclass device = env->FindClass("org/escape/game/DeviceBridge");
    if (exceptionCleared(env) || !device) return {};
    SafeInsets insets;
    jmethodID safeInset = env->GetStaticMethodID(device, "safeInset", "(I)I");
    // A throw at the third side comes after left and top were written, so the partial result is
    // reset here.
    if (exceptionCleared(env) || !safeInset || !ask(env, device, safeInset, insets)) insets = {};
    env->DeleteLocalRef(device);
    return insets;
}

}  // namespace android_device
