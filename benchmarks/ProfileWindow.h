#pragma once

/// With the environment variable `HARROWFEN_BENCH_PERF_CONTROL` set to `CONTROL,ACK`, the two named pipes of
/// `perf record --control fifo:CONTROL,ACK -D -1`, the profiler's events are on while a window lives and off
/// otherwise, so that a profile holds only the frames that a benchmark measures, not the set-up before them. Under
/// `valgrind --tool=callgrind --instr-atstart=no`, the window is what callgrind instruments.
class ProfileWindow {
public:
    ProfileWindow();
    ~ProfileWindow();

    ProfileWindow(const ProfileWindow&) = delete;
    ProfileWindow& operator=(const ProfileWindow&) = delete;
};
