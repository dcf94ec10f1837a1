#pragma once

#include <curl/curl.h>

#include <string>

namespace engine::net {

// The calls of libcurl that transfers make. libcurl is loaded when the first transfer needs it rather than
// with the program: most runs send nothing, and it brings its TLS, Kerberos, LDAP and SSH libraries along,
// a good part of the memory and the start-up time of the process.
struct CurlCalls {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiStrerror;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
};

// libcurl's calls, loaded and set up (curl_global_init) by the first call from any thread; null when the
// library cannot be loaded or lacks one of them, with the reason in `why`. The same calls from then on.
CurlCalls* curlCalls(std::string& why);

}  // namespace engine::net
