/*
 * Answers JNI calls without a Java VM, through a function table whose entries are static
 * functions. Each entry gets back from the JNIEnv to the one live fake, then works on that fake's
 * lists, counters and pending flag. Objects and methods are kept in deques, and their addresses go
 * out as jobject and jmethodID, to be cast back when the caller passes them in again. Static calls
 * go through one recorder, whose text is both what a test compares and the key for int answers.
 */
#include "fake_jni.h"

#include <stdexcept>

namespace {
FakeJni* current = nullptr;
constexpr const char* kGamePackage = "org/escape/game/";
}  // namespace

FakeJni::FakeJni() {
    table_.FindClass = findClass;
    table_.NewGlobalRef = newGlobalRef;
    table_.DeleteGlobalRef = deleteGlobalRef;
    table_.DeleteLocalRef = deleteLocalRef;
    table_.GetStaticMethodID = getStaticMethodID;
    table_.CallStaticVoidMethodA = callStaticVoidMethodA;
    table_.CallStaticBooleanMethodA = callStaticBooleanMethodA;
    table_.CallStaticIntMethodA = callStaticIntMethodA;
    table_.NewStringUTF = newStringUTF;
    table_.NewObjectArray = newObjectArray;
    table_.SetObjectArrayElement = setObjectArrayElement;
    table_.ExceptionCheck = exceptionCheck;
    table_.ExceptionClear = exceptionClear;
    table_.ExceptionDescribe = exceptionDescribe;
    env_.functions = &table_;
    // The table's functions have no object of their own, so they reach the fake through this
    // pointer. Keep one fake alive at a time: a second would take the pointer over, and calls on
    // the first env would then throw.
    current = this;
}

FakeJni::~FakeJni() {
    current = nullptr;
}

FakeJni& FakeJni::of(JNIEnv* env) {
    if (!current || env != &current->env_) throw std::logic_error("a call on an unknown JNIEnv");
    return *current;
}

// JNI allows only the exception functions and deleting references while an exception is
// pending; anything else is a fault of the caller.
FakeJni& FakeJni::calm(JNIEnv* env) {
    FakeJni& f = of(env);
    if (f.pending_) throw std::logic_error("a JNI call with an exception pending");
    return f;
}

jobject FakeJni::make(Object object) {
    // A deque keeps its elements in place when it grows at the end, so addresses handed out
    // earlier stay valid; a vector would move them.
    objects_.push_back(std::move(object));
    localRefs_++;
    return reinterpret_cast<jobject>(&objects_.back());
}

std::string FakeJni::describe(jobject value) const {
    if (!value) return "null";
    auto* o = reinterpret_cast<const Object*>(value);
    if (o->kind == Object::String) return "\"" + o->text + "\"";
    if (o->kind == Object::Class) return o->text;
    // Elements are parted by spaces, not commas: an array of "a" and null reads ["a" null].
    std::string out = "[";
    for (size_t i = 0; i < o->items.size(); i++) {
        if (i) out += " ";
        out += o->items[i] ? describe(reinterpret_cast<jobject>(const_cast<Object*>(o->items[i])))
                           : "null";
    }
    return out + "]";
}

// "name(1, "text", true)" by the method's signature.
std::string FakeJni::record(jmethodID method, const jvalue* args) {
    auto* m = reinterpret_cast<const Method*>(method);
    std::string out = m->name + "(";
    size_t n = 0;
    for (size_t i = 1; i < m->signature.size() && m->signature[i] != ')'; n++) {
        if (n) out += ", ";
        char c = m->signature[i];
        if (c == 'I')
            out += std::to_string(args[n].i), i++;
        else if (c == 'Z')
            out += args[n].z ? "true" : "false", i++;
        else {
            out += describe(args[n].l);
            while (m->signature[i] == '[') i++;
            // An object type, or an array of them, ends at its ';'. Signatures used here must keep
            // to I, Z and such types.
            i = m->signature.find(';', i) + 1;
        }
    }
    out += ")";
    calls.push_back(out);
    // The call is already in the list by now, so a throwing method is still recorded.
    if (throwing.count(m->name)) pending_ = true;
    return m->name;
}

jclass JNICALL FakeJni::findClass(JNIEnv* env, const char* name) {
    FakeJni& f = calm(env);
    if (std::string(name).rfind(kGamePackage, 0) == 0 && f.classMissing) {
        f.pending_ = true;  // NoClassDefFoundError
        return nullptr;
    }
    return static_cast<jclass>(f.make({Object::Class, name, {}}));
}

jobject JNICALL FakeJni::newGlobalRef(JNIEnv* env, jobject object) {
    calm(env).globalRefs_++;
    return object;
}
void JNICALL FakeJni::deleteGlobalRef(JNIEnv* env, jobject) {
    of(env).globalRefs_--;
}
void JNICALL FakeJni::deleteLocalRef(JNIEnv* env, jobject) {
    of(env).localRefs_--;
}

jmethodID JNICALL FakeJni::getStaticMethodID(JNIEnv* env, jclass, const char* name,
                                             const char* signature) {
    FakeJni& f = calm(env);
    if (f.missing.count(name)) {
        f.pending_ = true;  // NoSuchMethodError
        return nullptr;
    }
    f.methods_.push_back({name, signature});
    return reinterpret_cast<jmethodID>(&f.methods_.back());
}

void JNICALL FakeJni::callStaticVoidMethodA(JNIEnv* env, jclass, jmethodID method,
                                            const jvalue* args) {
    calm(env).record(method, args);
}

jboolean JNICALL FakeJni::callStaticBooleanMethodA(JNIEnv* env, jclass, jmethodID method,
                                                   const jvalue* args) {
    FakeJni& f = calm(env);
    std::string name = f.record(method, args);
    return f.answers[name] ? JNI_TRUE : JNI_FALSE;
}

jint JNICALL FakeJni::callStaticIntMethodA(JNIEnv* env, jclass, jmethodID method,
                                           const jvalue* args) {
    FakeJni& f = calm(env);
    f.record(method, args);
    // The key is the whole call with its arguments, such as safeInset(1). A call with no number
    // set gives 0, and a throwing one still returns its number, so the caller has to check for the
    // exception.
    return f.numbers[f.calls.back()];
}

jstring JNICALL FakeJni::newStringUTF(JNIEnv* env, const char* text) {
    return static_cast<jstring>(calm(env).make({Object::String, text, {}}));
}

jobjectArray JNICALL FakeJni::newObjectArray(JNIEnv* env, jsize length, jclass, jobject) {
    // Elements start as null whatever initial value the caller passes.
    Object array{Object::Array, "", std::vector<const Object*>(static_cast<size_t>(length))};
    return static_cast<jobjectArray>(calm(env).make(std::move(array)));
}

void JNICALL FakeJni::setObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index,
                                            jobject value) {
    calm(env);
    auto* a = reinterpret_cast<Object*>(array);
    a->items.at(static_cast<size_t>(index)) = reinterpret_cast<const Object*>(value);
}

jboolean JNICALL FakeJni::exceptionCheck(JNIEnv* env) {
    return of(env).pending_ ? JNI_TRUE : JNI_FALSE;
}
void JNICALL FakeJni::exceptionClear(JNIEnv* env) {
    of(env).pending_ = false;
}
void JNICALL FakeJni::exceptionDescribe(JNIEnv* env) {
    of(env);
}
