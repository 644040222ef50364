#pragma once

#include <jni.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

// A Java VM as far as the ad bridge and the device bridge use them: classes with static
// methods, strings and string arrays. Every static call is recorded as "method(arg, arg, ...)";
// boolean and int methods answer what the test set; a method may be left out of the class or
// made to throw. Local references are counted, so a leak shows.
class FakeJni {
  public:
    FakeJni();
    ~FakeJni();
    JNIEnv* env() { return &env_; }

    std::vector<std::string> calls;
    std::map<std::string, bool> answers;  // method name -> what a boolean method returns
    std::map<std::string, int> numbers;   // a recorded call -> what an int method returns
    std::set<std::string> missing;        // methods the class does not have
    std::set<std::string> throwing;       // methods that throw when called
    bool classMissing = false;            // the game's own classes (org.escape.game) are not there
    long liveLocalRefs() const { return localRefs_; }
    long liveGlobalRefs() const { return globalRefs_; }
    bool exceptionPending() const { return pending_; }

  private:
    struct Object {
        enum Kind { Class, String, Array } kind;
        std::string text;                  // a class name or a string's characters
        std::vector<const Object*> items;  // an array's elements
    };
    struct Method {
        std::string name, signature;
    };

    static FakeJni& of(JNIEnv* env);
    static FakeJni& calm(JNIEnv* env);
    jobject make(Object object);
    std::string describe(jobject value) const;
    std::string record(jmethodID method, const jvalue* args);

    static jclass JNICALL findClass(JNIEnv* env, const char* name);
    static jobject JNICALL newGlobalRef(JNIEnv* env, jobject object);
    static void JNICALL deleteGlobalRef(JNIEnv* env, jobject object);
    static void JNICALL deleteLocalRef(JNIEnv* env, jobject object);
    static jmethodID JNICALL getStaticMethodID(JNIEnv* env, jclass cls, const char* name,
                                               const char* signature);
    static void JNICALL callStaticVoidMethodA(JNIEnv* env, jclass cls, jmethodID method,
                                              const jvalue* args);
    static jint JNICALL callStaticIntMethodA(JNIEnv* env, jclass cls, jmethodID method,
                                             const jvalue* args);
    static jboolean JNICALL callStaticBooleanMethodA(JNIEnv* env, jclass cls, jmethodID method,
                                                     const jvalue* args);
    static jstring JNICALL newStringUTF(JNIEnv* env, const char* text);
    static jobjectArray JNICALL newObjectArray(JNIEnv* env, jsize length, jclass cls,
                                               jobject initial);
    static void JNICALL setObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index,
                                              jobject value);
    static jboolean JNICALL exceptionCheck(JNIEnv* env);
    static void JNICALL exceptionClear(JNIEnv* env);
    static void JNICALL exceptionDescribe(JNIEnv* env);

    JNINativeInterface_ table_{};
    JNIEnv env_{};
    std::deque<Object> objects_;
    std::deque<Method> methods_;
    long localRefs_ = 0, globalRefs_ = 0;
    bool pending_ = false;
};
