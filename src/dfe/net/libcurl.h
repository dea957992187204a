// libcurl's functions, loaded with the first transfer rather than with the program, whose start would otherwise pay
// for the library and the thirty that it brings along. Private to this folder.
#pragma once

#include <curl/curl.h>

namespace velvora::net {

struct Libcurl {
    /// Loads the library and starts it once, or throws ErroDeRede.
    static const Libcurl& Carregada();

    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_free) mime_free;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_type) mime_type;
    decltype(&curl_mime_encoder) mime_encoder;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_mime_subparts) mime_subparts;
};

} // namespace velvora::net
