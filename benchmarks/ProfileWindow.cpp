/*
 * Switches an outside profiler on when a window is constructed and off again when it is destroyed.
 * The first window opens the two pipes and later ones share them; without pipes, `Send` returns at
 * once, while the callgrind macros work independently of them.
 */
#include "ProfileWindow.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAS_CALLGRIND 1
#endif

namespace {

/// The profiler's pipes, opened at the first window; none when the variable is not set.
struct Pipes {
    std::FILE* Control = nullptr;
    std::FILE* Ack = nullptr;

    Pipes() {
        const char* const names = std::getenv("HARROWFEN_BENCH_PERF_CONTROL");
        const std::string text = names ? names : "";
        const std::size_t comma = text.find(',');
        if (comma == std::string::npos) {
            if (names) {
                std::fprintf(stderr, "HARROWFEN_BENCH_PERF_CONTROL names no CONTROL,ACK pipes; the profile stays on\n");
            }
            return;
        }
        Control = std::fopen(text.substr(0, comma).c_str(), "w");
        // Tried only once `Control` is open, so a non-null `Ack` means that both are; `Send`
        // therefore tests `Ack` alone.
        Ack = Control ? std::fopen(text.substr(comma + 1).c_str(), "r") : nullptr;
        if (!Ack) {
            std::fprintf(stderr, "The profiler's pipes in HARROWFEN_BENCH_PERF_CONTROL cannot be opened\n");
        }
    }

    /// Sends a command and waits until the profiler has carried it out.
    void Send(const char* command) const {
        if (!Ack) {
            return;
        }
        std::fprintf(Control, "%s\n", command);
        // Without the flush, the command could stay in the stream's buffer while the read below
        // waits for its answer.
        std::fflush(Control);
        std::array<char, 16> answer{};
        std::fgets(answer.data(), static_cast<int>(answer.size()), Ack);
    }
};

const Pipes& Profiler() {
    static const Pipes pipes;
    return pipes;
}

} // namespace

ProfileWindow::ProfileWindow() {
    Profiler().Send("enable");
#ifdef BENCH_HAS_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

ProfileWindow::~ProfileWindow() {
#ifdef BENCH_HAS_CALLGRIND
    // Reverses the constructor's order, so that callgrind does not instrument the exchange over
    // the pipes.
    CALLGRIND_STOP_INSTRUMENTATION;
#endif
    Profiler().Send("disable");
}
