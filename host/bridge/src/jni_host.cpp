/*
 * Takes each call through JNI in a fixed order: get the thread's environment, open a local
 * reference frame, resolve the class and method, convert the arguments, invoke, and check for an
 * exception. A step that fails logs the reason and ends the call, and the game simply carries on.
 * Both calls declare the thread object before the frame; destruction runs in reverse, so the
 * references are popped while the thread is still attached.
 */
#include "host/jni_host.h"

#include <string_view>

#include "engine/base/log.h"

namespace brenvik {

namespace {

// The calling thread's JNI environment. A thread that is not attached to the VM is attached for as long
// as this lives.
class ThreadEnvironment {
  public:
    // When no environment can be had, env() is null, so callers test it before using JNI.
    explicit ThreadEnvironment(JavaVM* vm) : vm_(vm) {
        void* env = nullptr;
        const jint state = vm->GetEnv(&env, JNI_VERSION_1_4);
        if (state == JNI_OK) {
            env_ = static_cast<JNIEnv*>(env);
        } else if (state == JNI_EDETACHED && attach() == JNI_OK) {
            // Only an attachment made here is undone by the destructor. A thread that was already
            // attached, such as one that came in from Java, must stay so.
            attached_ = true;
        }
    }
    ~ThreadEnvironment() {
        if (attached_)
            vm_->DetachCurrentThread();
    }
    ThreadEnvironment(const ThreadEnvironment&) = delete;
    ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;

    JNIEnv* env() const { return env_; }

  private:
    jint attach() {
#ifdef __ANDROID__
        // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**.
        return vm_->AttachCurrentThread(&env_, nullptr);
#else
        return vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr);
#endif
    }

    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Frees every local reference a call makes, however it ends; the game calls the host every frame.
class LocalFrame {
  public:
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(8) == JNI_OK) {}
    ~LocalFrame() {
        // Popping without a successful push would take away a frame that belongs to the caller.
        if (pushed_)
            env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

  private:
    JNIEnv* env_;
    bool pushed_;
};

struct ResolvedMethod {
    jclass javaClass = nullptr;
    jmethodID id = nullptr;
};

void logSkipped(const JavaMethod& method, const char* reason) {
    engine::log("host call skipped: %s %s.%s %s", reason, method.classPath, method.name, method.signature);
}

// Looks the class and method up now; on failure clears the Java exception the lookup left and logs it.
ResolvedMethod resolve(JNIEnv* env, const JavaMethod& method, bool isStatic) {
    ResolvedMethod resolved;
    resolved.javaClass = env->FindClass(method.classPath);
    if (!resolved.javaClass) {
        // The failed lookup leaves an exception pending, and most JNI functions must not be called
        // until it is cleared.
        env->ExceptionClear();
        logSkipped(method, "no class for");
        return {};
    }
    // Static and instance methods have separate lookups, and an id from one must not be used with
    // the other's call functions.
    resolved.id = isStatic ? env->GetStaticMethodID(resolved.javaClass, method.name, method.signature)
                           : env->GetMethodID(resolved.javaClass, method.name, method.signature);
    if (!resolved.id) {
        env->ExceptionClear();
        logSkipped(method, "no method");
        return {};
    }
    return resolved;
}

// A Java exception thrown by the host's method ends there: it is described in the log and cleared.
bool threwException(JNIEnv* env, const JavaMethod& method) {
    if (!env->ExceptionCheck())
        return false;
    engine::log("host call failed: %s.%s %s threw", method.classPath, method.name, method.signature);
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

bool answersObject(const JavaMethod& method) {
    // "(Ljava/lang/String;)V" ends in V and counts as void, although it contains a semicolon.
    // Primitive answers are not told apart from void, so methods called here must answer with an
    // object or nothing.
    return std::string_view(method.signature).ends_with(';');
}

// Calls a static method, or an instance method when there is an instance; the answer is dropped.
void invoke(JNIEnv* env, const ResolvedMethod& resolved, jobject instance, const JavaMethod& method,
            const jvalue* arguments) {
    // JNI has a separate call function for each kind of answer, so the choice must follow the
    // signature.
    if (instance && answersObject(method)) {
        env->CallObjectMethodA(instance, resolved.id, arguments);
    } else if (instance) {
        env->CallVoidMethodA(instance, resolved.id, arguments);
    } else if (answersObject(method)) {
        env->CallStaticObjectMethodA(resolved.javaClass, resolved.id, arguments);
    } else {
        env->CallStaticVoidMethodA(resolved.javaClass, resolved.id, arguments);
    }
}

}  // namespace

void JniHost::callStatic(const JavaMethod& method, const std::vector<std::string>& arguments) {
    ThreadEnvironment thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) {
        logSkipped(method, "no Java thread for");
        return;
    }
    LocalFrame frame(env);
    const ResolvedMethod resolved = resolve(env, method, true);
    if (!resolved.id)
        return;
    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // NewStringUTF expects modified UTF-8, which the ASCII arguments already are. The new
        // strings are local references that the frame frees, on the early return too.
        values[i].l = env->NewStringUTF(arguments[i].c_str());
        if (!values[i].l) {
            env->ExceptionClear();
            logSkipped(method, "no memory for the arguments of");
            return;
        }
    }
    invoke(env, resolved, nullptr, method, values.data());
    threwException(env, method);
}

void JniHost::callOnInstance(const JavaMethod& getter, const JavaMethod& method) {
    ThreadEnvironment thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) {
        logSkipped(getter, "no Java thread for");
        return;
    }
    LocalFrame frame(env);
    const ResolvedMethod resolvedGetter = resolve(env, getter, true);
    if (!resolvedGetter.id)
        return;
    const jobject instance =
        env->CallStaticObjectMethodA(resolvedGetter.javaClass, resolvedGetter.id, nullptr);
    // Checked before the null test, because a getter that threw has no usable answer and its
    // exception must be cleared before the next lookup.
    if (threwException(env, getter))
        return;
    if (!instance) {
        logSkipped(method, "null instance for");
        return;
    }
    // The lookup uses the class named in `method`, not the instance's own, so the getter must
    // answer with an object of that class.
    const ResolvedMethod resolved = resolve(env, method, false);
    if (!resolved.id)
        return;
    invoke(env, resolved, instance, method, nullptr);
    threwException(env, method);
}

void handOverJavaVm(JavaVM* vm) {
    // Built from the first VM only; being static, it outlives the bare pointer that setHost keeps.
    static JniHost javaHost(vm);
    setHost(&javaHost);
}

}  // namespace brenvik
