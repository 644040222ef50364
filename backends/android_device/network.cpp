/*
 * Asks Java through JNI whether the phone is online; a failure at any step answers false.
 */
#include "backends/android_device/network.h"

#include "backends/android_device/jni_exception.h"

namespace android_device {

bool networkReachable(JNIEnv* env) {
    if (!env) return false;
    jclass device = env->FindClass("org/escape/game/DeviceBridge");
    // The exception check comes before the null test, so a failed lookup's exception is not left
    // pending for the caller.
    if (exceptionCleared(env) || !device) return false;
    bool online = false;
    jmethodID isOnline = env->GetStaticMethodID(device, "isOnline", "()Z");
    if (!exceptionCleared(env) && isOnline) {
        jboolean answer = env->CallStaticBooleanMethodA(device, isOnline, nullptr);
        online = !exceptionCleared(env) && answer == JNI_TRUE;
    }
    env->DeleteLocalRef(device);
    return online;
}

}  // namespace android_device
