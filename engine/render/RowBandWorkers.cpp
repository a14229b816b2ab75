#include "engine/render/RowBandWorkers.h"

#include <algorithm>
#include <cstdlib>

namespace velmo {

RowBandWorkers& RowBandWorkers::Shared() {
    // Up to eight threads in all: a frame of 360 rows has little left to split beyond that.
    static RowBandWorkers workers(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8) -
                                  1);
    return workers;
}

RowBandWorkers::RowBandWorkers(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Work(); });
}

RowBandWorkers::~RowBandWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void RowBandWorkers::Take(Job& job, std::mutex& m, std::condition_variable& done) {
    for (int band = job.next++; band < job.bands; band = job.next++) {
        (*job.draw)(band);
        if (--job.left == 0) {
            std::lock_guard<std::mutex> lock(m); // so the waiter cannot miss the signal
            done.notify_all();
        }
    }
}

void RowBandWorkers::Work() {
    uint64_t seen = 0;
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            job = job_;
        }
        if (job) Take(*job, mutex_, done_);
    }
}

void RowBandWorkers::Run(int bands, const std::function<void(int)>& draw) {
    if (bands <= 0) return;
    if (threads_.empty() || bands == 1) {
        for (int b = 0; b < bands; ++b)
            draw(b);
        return;
    }
    auto job = std::make_shared<Job>();
    job->draw = &draw;
    job->bands = bands;
    job->left = bands;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = job;
        ++generation_;
    }
    wake_.notify_all();
    Take(*job, mutex_, done_);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return job->left.load() == 0; });
    job_.reset();
}

} // namespace velmo
