/*
 * Loads libcurl at run time and fills the table of function pointers through which it is called.
 * The first Get does so by way of Open, and later calls answer with the same table.
 */
#include "Platform/Http/Curl.h"

#include <string>

#include "Platform/LocalLibrary.h"
#include "Runtime/Errors.h"

namespace Platform::Curl {
namespace {

Library Open() {
    const LocalLibrary curl("libcurl.so.4");
    if (!curl.IsOpen()) throw Runtime::Error(std::string("The game cannot open libcurl: ") + ::dlerror());
    Library library;
    // The type is deduced from the pointer passed in, so each function keeps the signature that
    // curl.h declares. The first name that is not found ends the opening.
    const auto find = [&curl]<class Function>(Function*& function, const char* name) {
        if (!curl.Find(function, name)) throw Runtime::Error(std::string("The libcurl installed has no ") + name + ".");
    };
    // A pointer that is added to Library needs its line here too, or it stays null.
    find(library.global_init, "curl_global_init");
    find(library.easy_init, "curl_easy_init");
    find(library.easy_setopt, "curl_easy_setopt");
    find(library.easy_getinfo, "curl_easy_getinfo");
    find(library.easy_reset, "curl_easy_reset");
    find(library.easy_cleanup, "curl_easy_cleanup");
    find(library.easy_strerror, "curl_easy_strerror");
    find(library.easy_escape, "curl_easy_escape");
    find(library.free, "curl_free");
    find(library.slist_append, "curl_slist_append");
    find(library.slist_free_all, "curl_slist_free_all");
    find(library.multi_init, "curl_multi_init");
    find(library.multi_add_handle, "curl_multi_add_handle");
    find(library.multi_remove_handle, "curl_multi_remove_handle");
    find(library.multi_perform, "curl_multi_perform");
    find(library.multi_info_read, "curl_multi_info_read");
    find(library.multi_poll, "curl_multi_poll");
    find(library.multi_cleanup, "curl_multi_cleanup");
    find(library.url, "curl_url");
    find(library.url_set, "curl_url_set");
    find(library.url_get, "curl_url_get");
    find(library.url_cleanup, "curl_url_cleanup");
    return library;
}

}  // namespace

const Library& Get() {
    // If Open throws, the static stays uninitialized and the next call tries again.
    static const Library library = Open();
    return library;
}

}  // namespace Platform::Curl
