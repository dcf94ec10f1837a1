/*
 * Loads libcurl at run time and fills a table of pointers to its functions. curlCalls runs load a
 * single time; load opens the library, looks up one function after another and finishes with the
 * global set-up. The outcome, good or bad, stays in one static Loaded that later calls read: a
 * failure is not tried again.
 */
#include "net/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace engine::net {
namespace {

struct Loaded {
    CurlCalls calls{};
    bool complete = false;
    std::string why;
};

// Finds `name` in the library into `call`; false, with the reason, when it is not there.
template <class Call>
bool find(void* library, const char* name, Call& call, std::string& why) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    if (!call)
        why = std::string(BRENVIK_CURL_LIBRARY " has no ") + name;
    return call != nullptr;
}

Loaded load() {
    Loaded loaded;
    // Kept for the rest of the run: its handles may live until the end.
    void* library = dlopen(BRENVIK_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may have no message to give, and a std::string must not be built from null.
        const char* error = dlerror();
        loaded.why = std::string("cannot load ") + (error ? error : BRENVIK_CURL_LIBRARY);
        return loaded;
    }
    CurlCalls& c = loaded.calls;
    std::string& why = loaded.why;
    // The && chain stops at the first function that is missing, so why names that one; if
    // curl_multi_wakeup is not there, it ends in "has no curl_multi_wakeup" and nothing after it
    // is looked up.
    loaded.complete = find(library, "curl_global_init", c.globalInit, why) &&
                      find(library, "curl_multi_init", c.multiInit, why) &&
                      find(library, "curl_multi_cleanup", c.multiCleanup, why) &&
                      find(library, "curl_multi_wakeup", c.multiWakeup, why) &&
                      find(library, "curl_multi_add_handle", c.multiAddHandle, why) &&
                      find(library, "curl_multi_remove_handle", c.multiRemoveHandle, why) &&
                      find(library, "curl_multi_perform", c.multiPerform, why) &&
                      find(library, "curl_multi_poll", c.multiPoll, why) &&
                      find(library, "curl_multi_info_read", c.multiInfoRead, why) &&
                      find(library, "curl_multi_strerror", c.multiStrerror, why) &&
                      find(library, "curl_easy_init", c.easyInit, why) &&
                      find(library, "curl_easy_cleanup", c.easyCleanup, why) &&
                      find(library, "curl_easy_setopt", c.easySetopt, why) &&
                      find(library, "curl_easy_getinfo", c.easyGetinfo, why) &&
                      find(library, "curl_easy_strerror", c.easyStrerror, why);
    // libcurl's global set-up is not thread-safe on every build: done once, before the first handle.
    if (loaded.complete && c.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.complete = false;
        why = "libcurl could not set itself up";
    }
    return loaded;
}

}  // namespace

CurlCalls* curlCalls(std::string& why) {
    static Loaded loaded;
    static std::once_flag once;
    // A thread that arrives while another is still loading waits here, so none sees a half-filled
    // table.
    std::call_once(once, [] { loaded = load(); });
    why = loaded.why;
    return loaded.complete ? &loaded.calls : nullptr;
}

}  // namespace engine::net
