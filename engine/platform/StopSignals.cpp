#include "engine/platform/StopSignals.h"

#include <csignal>

namespace velmo {

namespace {
volatile std::sig_atomic_t received = 0;
struct sigaction previousTerm {};
struct sigaction previousInt {};

extern "C" void OnStopSignal(int signal) {
    received = signal;
}
} // namespace

StopSignals::StopSignals() {
    received = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted calls restart, so a save being written when the signal comes is not cut short.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGINT, &action, &previousInt);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
}

int StopSignals::Received() {
    return received;
}

} // namespace velmo
