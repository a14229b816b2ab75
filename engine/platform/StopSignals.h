#pragma once

namespace velmo {

// SIGTERM and SIGINT, turned into a request the frame loop reads between frames: the frame that is
// running (and a save written in it) completes, then the run ends as a quit would. One object while the
// program runs; the handlers that were there before come back when it goes.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to stop, 0 while none has.
    static int Received();
    // The exit status of a run a signal stopped: 128 + the signal, as shells report it.
    static int ExitCode(int signal) { return 128 + signal; }
};

} // namespace velmo
