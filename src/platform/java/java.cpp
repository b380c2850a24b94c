#include "platform/java/java.h"

#include <dlfcn.h>
#include <jni.h>

#include <mutex>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/reflect/json_mapping.h"
#include "platform/scene/scene.h"

namespace tactics {
namespace {

constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;

// Texts cross as UTF-16, since Java's own "UTF" is not UTF-8 for zero and beyond U+FFFF.

jstring ToJava(JNIEnv& java, std::string_view text) {
    std::vector<jchar> units;
    for (size_t offset = 0; offset < text.size();) {
        char32_t character = NextCharacter(text, offset);
        if (character >= kFirstPairedCharacter) {
            character -= kFirstPairedCharacter;
            units.push_back(kHighSurrogate + (character >> 10));
            character = kLowSurrogate + (character & 0x3FF);
        }
        units.push_back(character);
    }
    return java.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string FromJava(JNIEnv& java, jstring string) {
    std::vector<jchar> units(string ? java.GetStringLength(string) : 0);
    if (!units.empty()) {
        java.GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());
    }
    const auto is = [&](size_t index, char32_t surrogate) {
        return index < units.size() && (units[index] & 0xFC00) == surrogate;
    };
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (is(i, kHighSurrogate) && is(i + 1, kLowSurrogate)) {
            character = kFirstPairedCharacter + ((character & 0x3FF) << 10 | (units[++i] & 0x3FF));
        } else if (is(i, kHighSurrogate) || is(i, kLowSurrogate)) {
            character = U'\uFFFD';
        }
        AppendCharacter(text, character);
    }
    return text;
}

/// Takes Java's messages for as long as the world lasts; the JVM lasts longer. A service.
class Mailbox {
public:
    Mailbox() { SetWorld(&World::Current()); }
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;
    ~Mailbox() { SetWorld(nullptr); }

    static void JNICALL Receive(JNIEnv* java, jclass /*engine*/, jstring object, jstring method,
                                jstring text) {
        auto deliver = [object = FromJava(*java, object), method = FromJava(*java, method),
                        text = FromJava(*java, text)] { Deliver(object, method, text); };
        const std::lock_guard lock(mutex_);
        if (world_) {
            world_->Post(std::move(deliver));
        }
    }

private:
    static void SetWorld(World* world) {
        const std::lock_guard lock(mutex_);
        world_ = world;
    }

    static void Deliver(const std::string& objectName, const std::string& method,
                        const Json& text) {
        bool isReceived = false;
        if (const Handle<SceneObject> object = FindObject(objectName)) {
            for (const Handle<Component>& component : object->GetComponents<Component>()) {
                isReceived |= component && CallByName(*component, method, {&text, 1});
            }
        }
        if (!isReceived) {
            // Not the text: it may be a login or a payment.
            LogWarning("nothing receives Java's message {} for \"{}\"", method, objectName);
        }
    }

    static inline std::mutex mutex_;
    static inline World* world_ = nullptr;
};

JNIEnv* StartJvm(const std::string& classPath) {
    void* library = dlopen(JVM_LIBRARY, RTLD_NOW);
    if (!library) {
        throw Error("Java cannot be loaded: {}", dlerror());
    }
    // The program keeps its own signals, and the JVM leaves no file of counters behind.
    std::string texts[] = {"-Djava.class.path=" + classPath, "-Xrs", "-XX:-UsePerfData",
                           "-XX:+UseSerialGC"};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) {
        options.push_back({text.data(), nullptr});
    }
    JavaVMInitArgs settings{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(),
                            JNI_FALSE};
    const auto create =
        reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    JavaVM* machine = nullptr;
    JNIEnv* java = nullptr;
    if (!create || create(&machine, reinterpret_cast<void**>(&java), &settings) != JNI_OK) {
        throw Error("Java cannot be started");
    }
    if (jclass engine = java->FindClass("tactics/Engine")) {
        std::string name = "sendMessage";
        std::string signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod native{name.data(), signature.data(),
                                     reinterpret_cast<void*>(&Mailbox::Receive)};
        java->RegisterNatives(engine, &native, 1);
    }
    java->ExceptionClear();
    return java;
}

JNIEnv& MainThreadJava() {
    const Device& device = Service<Device>();
    const Json* configured = device.configuration.Find("javaClassPath");
    if (!configured) {
        throw Error(
            "Java is not available: the application's configuration has no \"javaClassPath\"");
    }
    Service<Mailbox>();
    static JNIEnv* const kJava = [&] {
        std::string classPath;
        for (const std::string& entry : Split(configured->Text(), ':')) {
            classPath += (classPath.empty() ? "" : ":") + JoinPath(device.packagePath, entry);
        }
        return StartJvm(classPath);
    }();
    return *kJava;
}

/// One call: its arguments, its signature, and the local references that it makes.
class JavaCall {
public:
    JavaCall(std::string_view what, JavaArguments arguments = {}) : what_(what) {
        java.PushLocalFrame(static_cast<jint>(arguments.size()) + 8);
        for (const JavaArgument& argument : arguments) {
            if (const bool* flag = std::get_if<bool>(&argument)) {
                parameters_ += "Z";
                values.push_back({.z = static_cast<jboolean>(*flag)});
            } else {
                const auto& text = std::get<OptionalText>(argument);
                parameters_ += "Ljava/lang/String;";
                values.push_back({.l = text ? ToJava(java, *text) : nullptr});
            }
        }
    }
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;
    ~JavaCall() { java.PopLocalFrame(nullptr); }

    std::string Signature(std::string_view result) const {
        return fmt::format("({}){}", parameters_, result);
    }

    /// Turns what Java threw into an Error.
    void Check() const {
        jthrowable thrown = java.ExceptionOccurred();
        if (!thrown) {
            return;
        }
        java.ExceptionClear();
        jmethodID toString =
            java.GetMethodID(java.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
        auto* text = static_cast<jstring>(java.CallObjectMethod(thrown, toString));
        java.ExceptionClear();
        throw Error("Java's {} failed: {}", what_, FromJava(java, text));
    }

    template <class T>
    T Checked(T result) const {
        Check();
        return result;
    }

    std::shared_ptr<void> Keep(jobject local) const {
        if (!Checked(local)) {
            throw Error("Java's {} gave null", what_);
        }
        return {java.NewGlobalRef(local), [&java = java](void* global) {
                    java.DeleteGlobalRef(static_cast<jobject>(global));
                }};
    }

    JNIEnv& java = MainThreadJava();
    std::vector<jvalue> values;

private:
    std::string_view what_;
    std::string parameters_;
};

}  // namespace

void JavaObject::Call(const char* method, JavaArguments arguments) const {
    const JavaCall call(method, arguments);
    auto* object = static_cast<jobject>(reference_.get());
    jmethodID id = call.Checked(call.java.GetMethodID(call.java.GetObjectClass(object), method,
                                                      call.Signature("V").c_str()));
    call.java.CallVoidMethodA(object, id, call.values.data());
    call.Check();
}

JavaClass::JavaClass(std::string_view name) : internalName_(ReplaceAll(name, ".", "/")) {
    const JavaCall call(name);
    reference_ = call.Keep(call.java.FindClass(internalName_.c_str()));
}

void JavaClass::Call(const char* method, JavaArguments arguments) const {
    const JavaCall call(method, arguments);
    auto* type = static_cast<jclass>(reference_.get());
    jmethodID id =
        call.Checked(call.java.GetStaticMethodID(type, method, call.Signature("V").c_str()));
    call.java.CallStaticVoidMethodA(type, id, call.values.data());
    call.Check();
}

JavaObject JavaClass::CallForInstance(const char* method, JavaArguments arguments) const {
    const JavaCall call(method, arguments);
    auto* type = static_cast<jclass>(reference_.get());
    const std::string signature = call.Signature("L" + internalName_ + ";");
    jmethodID id = call.Checked(call.java.GetStaticMethodID(type, method, signature.c_str()));
    return JavaObject(call.Keep(call.java.CallStaticObjectMethodA(type, id, call.values.data())));
}

}  // namespace tactics

#if __has_feature(address_sanitizer)
// The JVM lasts as long as the process, and frees nothing at the end; so does the desktop's
// message bus, which the window system opens on a real display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libdbus-1.so\n";
}

// The sanitizer's record of the dynamic thread storage of the JVM's compiler threads goes stale,
// and the leak check at the exit then crashes on it. That storage is the JVM's, which is not
// checked for leaks anyway.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

#if __has_feature(thread_sanitizer)
// The JVM orders its own threads by means that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libjvm.so\n";
}
#endif
