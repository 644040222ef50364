/*
 * Turns plain C++ calls into static calls on one Java class. The constructor looks up the class
 * and its methods once; afterwards each public call packs its arguments into jvalues and goes
 * through callVoid or callBoolean, which ask envFor whether the method can be called and then let
 * thrown clear a Java exception. A failed lookup leaves a null class or method id, and that null
 * is what turns later calls into no-ops.
 */
#include "backends/android_ads/java_bridge.h"

namespace android_ads {

// Indexed by the Method enum, so the rows must stay in the enum's order. A signature lists the
// argument types, then the result: (ILjava/lang/String;Z)V takes an int, a String and a boolean
// and returns nothing.
const JavaBridge::MethodSpec JavaBridge::kMethods[kMethodCount] = {
    {"createBanner", "(ILjava/lang/String;Z)V"},
    {"loadBanner", "(I[Ljava/lang/String;)V"},
    {"showBanner", "(I)V"},
    {"hideBanner", "(I)V"},
    {"destroyBanner", "(I)V"},
    {"createInterstitial", "(ILjava/lang/String;)V"},
    {"loadInterstitial", "(I[Ljava/lang/String;)V"},
    {"isInterstitialLoaded", "(I)Z"},
    {"showInterstitial", "(I)V"},
    {"destroyInterstitial", "(I)V"},
    {"startPrimaryVideo", "(Ljava/lang/String;)V"},
    {"canShowPrimaryVideo", "(Ljava/lang/String;)Z"},
    {"showPrimaryVideo", "(Ljava/lang/String;)V"},
    {"isSecondVideoReady", "()Z"},
    {"showSecondVideo", "()V"},
};

// JNI frees local references by itself only when native code returns to Java, so a long-running
// native loop would pile them up. Not copyable, since two owners would delete the same reference
// twice.
class JavaBridge::Local {
  public:
    Local(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
    ~Local() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    jobject get() const { return ref_; }

  private:
    JNIEnv* env_;
    jobject ref_;
};

JavaBridge::JavaBridge(EnvSource env, ErrorLog log) : env_(std::move(env)), log_(std::move(log)) {
    JNIEnv* e = env_ ? env_() : nullptr;
    if (!e) {
        log_("ads: no Java environment; no ad will load");
        return;
    }
    jclass local = e->FindClass(kClassName);
    if (!local || e->ExceptionCheck()) {
        // A failed lookup leaves a Java exception pending, and few JNI calls are allowed until it
        // is cleared.
        e->ExceptionClear();
        log_(std::string("ads: the Java class ") + kClassName + " is missing; no ad will load");
        return;
    }
    // FindClass gives a local reference; keeping the class for later calls needs a global one.
    class_ = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    for (int m = 0; m < kMethodCount; m++) {
        methods_[m] = e->GetStaticMethodID(class_, kMethods[m].name, kMethods[m].signature);
        if (!methods_[m] || e->ExceptionCheck()) {
            e->ExceptionClear();
            // A null id disables this one method; the others stay usable.
            methods_[m] = nullptr;
            log_(std::string("ads: AdBridge has no method ") + kMethods[m].name +
                 kMethods[m].signature);
        }
    }
}

JavaBridge::~JavaBridge() {
    // A class was found only if env_ holds a function, so env_ itself needs no check below.
    if (!class_) return;
    if (JNIEnv* e = env_()) e->DeleteGlobalRef(class_);
}

JNIEnv* JavaBridge::envFor(Method method) {
    if (!class_ || !methods_[method]) return nullptr;
    return env_();
}

bool JavaBridge::thrown(Method method) {
    JNIEnv* e = env_();
    if (!e->ExceptionCheck()) return false;
    e->ExceptionDescribe();  // into the device log, with the Java stack
    e->ExceptionClear();
    log_(std::string("ads: AdBridge.") + kMethods[method].name + " threw");
    return true;
}

void JavaBridge::callVoid(Method method, const std::vector<jvalue>& args) {
    JNIEnv* e = envFor(method);
    if (!e) return;
    e->CallStaticVoidMethodA(class_, methods_[method], args.data());
    thrown(method);
}

bool JavaBridge::callBoolean(Method method, const std::vector<jvalue>& args) {
    JNIEnv* e = envFor(method);
    if (!e) return false;
    jboolean answer = e->CallStaticBooleanMethodA(class_, methods_[method], args.data());
    // thrown comes first so that it clears the exception whatever the answer; after an exception
    // the returned value means nothing.
    return !thrown(method) && answer == JNI_TRUE;
}

void JavaBridge::withHandle(Method method, int handle) {
    jvalue h;
    h.i = handle;
    callVoid(method, {h});
}

void JavaBridge::withString(Method method, const std::string& text) {
    JNIEnv* e = envFor(method);
    // Checked before the string is made, so an unavailable method costs no JNI work; callVoid
    // checks again.
    if (!e) return;
    Local s(e, e->NewStringUTF(text.c_str()));
    jvalue v;
    v.l = s.get();
    callVoid(method, {v});
}

// Flattens the map into a String array of alternating keys and values, in key order: {a: 1, b: 2}
// becomes a, 1, b, 2 in an array of four. No extras give an empty array, not null.
void JavaBridge::withHandleAndExtras(Method method, int handle, const Extras& extras) {
    JNIEnv* e = envFor(method);
    if (!e) return;
    Local stringClass(e, e->FindClass("java/lang/String"));
    Local pairs(e, e->NewObjectArray(static_cast<jsize>(extras.size() * 2),
                                     static_cast<jclass>(stringClass.get()), nullptr));
    jsize i = 0;
    for (auto& [key, value] : extras) {
        // The array holds its own references to the strings, so these two can go at the end of
        // each round and their number does not grow with the extras.
        Local k(e, e->NewStringUTF(key.c_str()));
        Local v(e, e->NewStringUTF(value.c_str()));
        e->SetObjectArrayElement(static_cast<jobjectArray>(pairs.get()), i++, k.get());
        e->SetObjectArrayElement(static_cast<jobjectArray>(pairs.get()), i++, v.get());
    }
    jvalue h, a;
    h.i = handle;
    a.l = pairs.get();
    callVoid(method, {h, a});
}

void JavaBridge::createBanner(int handle, const std::string& adUnitId, bool top) {
    JNIEnv* e = envFor(CreateBanner);
    if (!e) return;
    // Must outlive callVoid, which gets only the bare reference.
    Local id(e, e->NewStringUTF(adUnitId.c_str()));
    jvalue h, i, t;
    h.i = handle;
    i.l = id.get();
    t.z = top ? JNI_TRUE : JNI_FALSE;
    callVoid(CreateBanner, {h, i, t});
}
void JavaBridge::loadBanner(int handle, const Extras& extras) {
    withHandleAndExtras(LoadBanner, handle, extras);
}
void JavaBridge::showBanner(int handle) {
    withHandle(ShowBanner, handle);
}
void JavaBridge::hideBanner(int handle) {
    withHandle(HideBanner, handle);
}
void JavaBridge::destroyBanner(int handle) {
    withHandle(DestroyBanner, handle);
}

void JavaBridge::createInterstitial(int handle, const std::string& adUnitId) {
    JNIEnv* e = envFor(CreateInterstitial);
    if (!e) return;
    Local id(e, e->NewStringUTF(adUnitId.c_str()));
    jvalue h, i;
    h.i = handle;
    i.l = id.get();
    callVoid(CreateInterstitial, {h, i});
}
void JavaBridge::loadInterstitial(int handle, const Extras& extras) {
    withHandleAndExtras(LoadInterstitial, handle, extras);
}
bool JavaBridge::isInterstitialLoaded(int handle) {
    jvalue h;
    h.i = handle;
    return callBoolean(IsInterstitialLoaded, {h});
}
void JavaBridge::showInterstitial(int handle) {
    withHandle(ShowInterstitial, handle);
}
void JavaBridge::destroyInterstitial(int handle) {
    withHandle(DestroyInterstitial, handle);
}

void JavaBridge::startPrimaryVideo(const std::string& mediaId) {
    withString(StartPrimaryVideo, mediaId);
}
bool JavaBridge::canShowPrimaryVideo(const std::string& zoneId) {
    JNIEnv* e = envFor(CanShowPrimaryVideo);
    if (!e) return false;
    Local zone(e, e->NewStringUTF(zoneId.c_str()));
    jvalue z;
    z.l = zone.get();
    return callBoolean(CanShowPrimaryVideo, {z});
}
void JavaBridge::showPrimaryVideo(const std::string& zoneId) {
    withString(ShowPrimaryVideo, zoneId);
}

bool JavaBridge::isSecondVideoReady() {
    return callBoolean(IsSecondVideoReady, {});
}
void JavaBridge::showSecondVideo() {
    callVoid(ShowSecondVideo, {});
}

}  // namespace android_ads
