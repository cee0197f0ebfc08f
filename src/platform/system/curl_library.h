// The functions of libcurl, loaded on first use. With the thirty libraries that it brings along it would
// otherwise cost every launch a fifth of its time and megabytes of memory, though few ever send a request.
#pragma once

#include <stdexcept>
#include <string>

#include <curl/curl.h>
#include <dlfcn.h>

namespace strandix {

class CurlLibrary {
    // Becomes whichever function pointer it is assigned to.
    struct Symbol {
        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }

        void* address;
    };

    Symbol Find(const char* name) const {
        void* address = m_Library ? dlsym(m_Library, name) : nullptr;
        if (!address) throw std::runtime_error(std::string("libcurl is missing, or has no ") + name);
        return {address};
    }

    void* m_Library = dlopen("libcurl.so.4", RTLD_NOW);

public:
    decltype(&curl_global_init) GlobalInit = Find("curl_global_init");
    decltype(&curl_global_cleanup) GlobalCleanup = Find("curl_global_cleanup");
    decltype(&curl_easy_init) EasyInit = Find("curl_easy_init");
    decltype(&curl_easy_setopt) EasySetopt = Find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) EasyGetinfo = Find("curl_easy_getinfo");
    decltype(&curl_easy_strerror) EasyStrerror = Find("curl_easy_strerror");
    decltype(&curl_easy_cleanup) EasyCleanup = Find("curl_easy_cleanup");
    decltype(&curl_multi_init) MultiInit = Find("curl_multi_init");
    decltype(&curl_multi_add_handle) MultiAddHandle = Find("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = Find("curl_multi_remove_handle");
    decltype(&curl_multi_perform) MultiPerform = Find("curl_multi_perform");
    decltype(&curl_multi_info_read) MultiInfoRead = Find("curl_multi_info_read");
    decltype(&curl_multi_cleanup) MultiCleanup = Find("curl_multi_cleanup");
    decltype(&curl_slist_append) SlistAppend = Find("curl_slist_append");
    decltype(&curl_slist_free_all) SlistFreeAll = Find("curl_slist_free_all");
};

// Throws std::runtime_error when the library cannot be loaded.
inline const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

}  // namespace strandix
