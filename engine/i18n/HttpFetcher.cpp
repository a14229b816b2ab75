#include "engine/i18n/HttpFetcher.h"

#include <curl/curl.h>

#include <cmath>
#include <mutex>

namespace velmo {

namespace {

struct Transfer {
    std::string* body;
    size_t maxBytes;
    bool oversize = false;
    const std::atomic<bool>* cancel;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body->size() + n > t->maxBytes) {
        t->oversize = true;
        return 0; // aborts the transfer
    }
    t->body->append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->cancel->load() ? 1 : 0;
}

void GlobalInit() {
    // Not thread-safe in libcurl, so once, before any worker uses it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpFetcher::Result HttpFetcher::Fetch(const Request& request, const std::atomic<bool>& cancel) {
    Result result;
    GlobalInit();
    CURL* h = curl_easy_init();
    if (!h) {
        result.error = "the HTTP client could not start";
        return result;
    }
    Transfer transfer{&result.body, request.maxBytes, false, &cancel};
    char curlError[CURL_ERROR_SIZE] = {};
    const long timeoutMs = static_cast<long>(std::lround(std::max(0.001, request.timeoutSeconds) * 1000.0));
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Velmo");

    CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(h);

    if (transfer.oversize || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the download is larger than " + std::to_string(request.maxBytes) + " bytes";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = "cancelled";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        result.error = "no answer within " + std::to_string(timeoutMs) + " ms";
    } else if (code != CURLE_OK) {
        result.error =
            std::string(curl_easy_strerror(code)) + (curlError[0] ? std::string(": ") + curlError : "");
    } else if (result.status < 200 || result.status > 299) {
        result.error = "the server answered HTTP " + std::to_string(result.status);
    } else {
        result.ok = true;
        return result;
    }
    result.body.clear();
    return result;
}

} // namespace velmo
