#pragma once
#include <atomic>
#include <cstddef>
#include <string>

namespace velmo {

// One bounded HTTP(S) GET with libcurl, for a worker thread: a total time-out, a cap on the body size
// (counted after decompression), redirects only to http/https, and a flag that aborts it early.
class HttpFetcher {
public:
    struct Request {
        std::string url;
        double timeoutSeconds = 20.0;
        size_t maxBytes = 4 * 1024 * 1024;
    };
    struct Result {
        bool ok = false;
        long status = 0;
        std::string body;
        std::string error; // why it failed, for the log
    };

    // Blocks until done, failed, timed out or cancelled. Never throws.
    static Result Fetch(const Request& request, const std::atomic<bool>& cancel);
};

} // namespace velmo
