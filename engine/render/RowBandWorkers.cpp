#include "engine/render/RowBandWorkers.h"

#include <algorithm>
#include <cstdlib>

namespace velmo {

namespace {

// Two threads where there are four cores or more, unless VELMO_RENDER_THREADS=N asks for N (1: the calling
// thread alone). A second thread takes about a quarter off the frame for a quarter more CPU; more threads
// took little more off and cost far more CPU, which on a phone is battery (docs/PERFORMANCE.md).
int SharedThreads() {
    int threads = std::thread::hardware_concurrency() >= 4 ? 2 : 1;
    if (const char* env = std::getenv("VELMO_RENDER_THREADS")) {
        char* end = nullptr;
        const long asked = std::strtol(env, &end, 10);
        if (end != env && *end == '\0' && asked >= 1) threads = static_cast<int>(std::min(asked, 64L));
    }
    return threads;
}

} // namespace

RowBandWorkers& RowBandWorkers::Shared() {
    static RowBandWorkers workers(SharedThreads() - 1);
    return workers;
}

RowBandWorkers::RowBandWorkers(int threads) {
    SetThreads(threads + 1);
}

RowBandWorkers::~RowBandWorkers() {
    Stop();
}

void RowBandWorkers::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
    threads_.clear();
    stop_ = false;
}

void RowBandWorkers::SetThreads(int threads) {
    Stop();
    for (int i = 1; i < threads; ++i)
        threads_.emplace_back([this] { Work(); });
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
