/*
 * Asks a Java method whether the phone is online; each step that can throw is followed by
 * cleared(), because a pending exception would make the next JNI calls invalid.
 */
#include "backends/android_device/network.h"

namespace android_device {

namespace {
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}
}  // namespace

bool networkReachable(JNIEnv* env) {
    if (!env) return false;
    jclass device = env->FindClass("org/escape/game/DeviceBridge");
    if (cleared(env) || !device) return false;
    bool online = false;
    jmethodID isOnline = env->GetStaticMethodID(device, "isOnline", "()Z");
    if (!cleared(env) && isOnline) {
        jboolean answer = env->CallStaticBooleanMethodA(device, isOnline, nullptr);
        online = !cleared(env) && answer == JNI_TRUE;
    }
    // Reached when the lookup or call fails too, so the reference does not leak.
    env->DeleteLocalRef(device);
    return online;
}

}  // namespace android_device
