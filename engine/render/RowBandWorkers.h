#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmo {

// A few threads that draw bands of the frame's rows side by side. Run hands out the bands and returns
// when all are drawn; the calling thread draws bands too. The work must touch only its own rows.
class RowBandWorkers {
public:
    // Shared by every engine of the process; threads start on first use.
    static RowBandWorkers& Shared();
    explicit RowBandWorkers(int threads);
    ~RowBandWorkers();
    RowBandWorkers(const RowBandWorkers&) = delete;
    RowBandWorkers& operator=(const RowBandWorkers&) = delete;

    // The threads drawing, the caller included.
    int Threads() const { return static_cast<int>(threads_.size()) + 1; }
    // Draws with `threads` from now on (the caller included); not while a Run is under way.
    void SetThreads(int threads);
    void Run(int bands, const std::function<void(int band)>& draw);

private:
    struct Job {
        const std::function<void(int)>* draw = nullptr;
        int bands = 0;
        std::atomic<int> next{0};
        std::atomic<int> left{0};
    };
    void Work();
    void Stop();
    static void Take(Job& job, std::mutex& m, std::condition_variable& done);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::shared_ptr<Job> job_;
    uint64_t generation_ = 0;
    bool stop_ = false;
};

} // namespace velmo
