#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace android_ads {

// The static methods of the Java class org.escape.game.AdBridge, called through JNI on the
// game thread. A method the class lacks, or a Java exception thrown by one, is logged and
// the call does nothing (a query answers false): an ad network's fault never ends the game.
class JavaBridge {
  public:
    using EnvSource = std::function<JNIEnv*()>;
    using ErrorLog = std::function<void(const std::string&)>;
    using Extras = std::map<std::string, std::string>;

    static constexpr const char* kClassName = "org/escape/game/AdBridge";

    JavaBridge(EnvSource env, ErrorLog log);
    ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    bool connected() const { return class_ != nullptr; }

    void createBanner(int handle, const std::string& adUnitId, bool top);
    void loadBanner(int handle, const Extras& extras);
    void showBanner(int handle);
    void hideBanner(int handle);
    void destroyBanner(int handle);

    void createInterstitial(int handle, const std::string& adUnitId);
    void loadInterstitial(int handle, const Extras& extras);
    bool isInterstitialLoaded(int handle);
    void showInterstitial(int handle);
    void destroyInterstitial(int handle);

    void startPrimaryVideo(const std::string& mediaId);
    bool canShowPrimaryVideo(const std::string& zoneId);
    void showPrimaryVideo(const std::string& zoneId);

    bool isSecondVideoReady();
    void showSecondVideo();

  private:
    enum Method {
        CreateBanner,
        LoadBanner,
        ShowBanner,
        HideBanner,
        DestroyBanner,
        CreateInterstitial,
        LoadInterstitial,
        IsInterstitialLoaded,
        ShowInterstitial,
        DestroyInterstitial,
        StartPrimaryVideo,
        CanShowPrimaryVideo,
        ShowPrimaryVideo,
        IsSecondVideoReady,
        ShowSecondVideo,
        kMethodCount
    };
    struct MethodSpec {
        const char* name;
        const char* signature;
    };
    static const MethodSpec kMethods[kMethodCount];

    // A local reference that is deleted when the call is over.
    class Local;

    JNIEnv* envFor(Method method);
    void callVoid(Method method, const std::vector<jvalue>& args);
    bool callBoolean(Method method, const std::vector<jvalue>& args);
    bool thrown(Method method);
    void withHandle(Method method, int handle);
    void withString(Method method, const std::string& text);
    void withHandleAndExtras(Method method, int handle, const Extras& extras);

    EnvSource env_;
    ErrorLog log_;
    jclass class_ = nullptr;
    jmethodID methods_[kMethodCount] = {};
};

}  // namespace android_ads
