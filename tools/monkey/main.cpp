// velko_monkey: runs seeded random editor sessions headless on a scratch drive and checks
// after each that the animation and the drive are sound. Usage in tools/monkey/README.md.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/monkey/monkey_drive.h"
#include "tools/monkey/monkey_run.h"
#include "tools/monkey/monkey_script.h"

namespace {

// Exit statuses: 0 when every session passes, 1 for a broken invariant, a crash or an exception, 2
// for a bad command line.
constexpr int kExitBroken = 1;  // a broken invariant or a crash
constexpr int kExitUsage = 2;   // a bad command line

struct Settings {
    uint32_t seed = 1;
    long long events = 10000;
    int chunk = 1000;
    bool quit = false;
    bool printOnly = false;
    bool faults = false;
    // Defaults to the drive named at build time by VELKO_DEFAULT_DRIVE.
    std::string drive = VELKO_DEFAULT_DRIVE;
};

// Prints `why` (when given) and the usage, and ends the process with `status`.
[[noreturn]] void usage(const char* why, int status = kExitUsage) {
    if (why != nullptr) std::fprintf(stderr, "velko_monkey: %s\n", why);
    // --help passes status 0, so the usage goes to stdout and the process succeeds; for errors it
    // goes to stderr.
    std::fprintf(status == 0 ? stdout : stderr,
                 "usage: velko_monkey [--seed N] [--events N] [--chunk N] [--quit] [--faults] "
                 "[--drive DIR]\n"
                 "                    [--print]\n"
                 "  --seed N    seed of the first session (default 1); session i uses N + i\n"
                 "  --events N  input events in all (default 10000)\n"
                 "  --chunk N   events per session, each a fresh start of the editor on the\n"
                 "              same drive (default 1000)\n"
                 "  --quit      sessions may click Quit (which ends that session)\n"
                 "  --drive DIR the drive copied for the run (default: the generated one)\n"
                 "  --print     print the first session's script and run nothing\n");
    std::exit(status);
}

long long number(const char* text, long long low, long long high) {
    char* end = nullptr;
    const long long n = std::strtoll(text, &end, 10);
    // Rejects empty text, trailing characters and values outside low..high. '12x' stops at 'x',
    // and an overflowing number comes back as LLONG_MAX, above every high used here.
    if (end == text || *end != '\0' || n < low || n > high) usage("bad number");
    return n;
}

Settings parse(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last falls to the final branch, so '--seed' alone
        // reports 'unknown option or missing value: --seed'.
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue)
            s.seed = static_cast<uint32_t>(number(argv[++i], 0, UINT32_MAX));
        else if (arg == "--events" && hasValue)
            s.events = number(argv[++i], 1, 1LL << 40);
        else if (arg == "--chunk" && hasValue)
            s.chunk = static_cast<int>(number(argv[++i], 1, 1 << 24));
        else if (arg == "--drive" && hasValue)
            s.drive = argv[++i];
        else if (arg == "--quit")
            s.quit = true;
        else if (arg == "--print")
            s.printOnly = true;
        else if (arg == "--faults")
            s.faults = true;
        else if (arg == "--help" || arg == "-h")
            usage(nullptr, 0);
        else
            usage(("unknown option or missing value: " + arg).c_str());
    }
    return s;
}

// The line a crash prints: which session was running and where its script is.
char crashNote[1024] = "velko_monkey: crashed before the first session\n";

extern "C" void on_crash(int signal) {
    // Uses only write on a buffer filled before the session, since stdio and allocation cannot be
    // relied on inside a signal handler. Restoring the default action and raising again ends the
    // process with the same signal.
    const ssize_t ignored = ::write(STDERR_FILENO, crashNote, std::strlen(crashNote));
    (void)ignored;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
    const Settings s = parse(argc, argv);
    // Each script starts with a wait of kPanelReadyMs. It depends only on seed, event count and
    // --quit, so the same command line rebuilds every session's script.
    auto session_script = [&](uint32_t seed, int events) {
        return "wait " + std::to_string(monkey::kPanelReadyMs) + "\n" +
               monkey::random_events({seed, events, s.quit});
    };
    if (s.printOnly) {
        // Prints the first session only, capped at the event total: --events 300 --chunk 1000
        // prints 300 events.
        std::fputs(session_script(s.seed, int(std::min<long long>(s.chunk, s.events))).c_str(),
                   stdout);
        return 0;
    }
    // Handlers are installed only for real runs, after --print has returned.
    for (const int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, on_crash);

    // The rerun line repeats every setting except --print, so it replays the same seeds in the
    // same order up to the failing session.
    const std::string rerun = "velko_monkey --seed " + std::to_string(s.seed) + " --events " +
                              std::to_string(s.events) + " --chunk " + std::to_string(s.chunk) +
                              (s.quit ? " --quit" : "") + (s.faults ? " --faults" : "") +
                              " --drive " + s.drive;
    try {
        monkey::ScratchDrive drive(s.drive);
        const std::string scriptPath = (drive.folder() / "session.txt").string();
        auto fail = [&](uint32_t seed, const std::vector<std::string>& problems) {
            // keep stops the drive's destructor from deleting it, so the printed drive path still
            // exists. The faults are recomputed from the seed the session ran with.
            drive.keep();
            const std::string faultNote =
                s.faults ? " (" + monkey::describe(monkey::random_faults(seed)) + ")" : "";
            std::fprintf(stderr, "velko_monkey: session of seed %u%s broke an invariant:\n", seed,
                         faultNote.c_str());
            for (const std::string& p : problems) std::fprintf(stderr, "  %s\n", p.c_str());
            std::fprintf(stderr,
                         "  the session's script: %s\n  the drive as it was left: %s\n"
                         "  reproduce the whole run (it stops at the same session): %s\n",
                         scriptPath.c_str(), drive.drive().string().c_str(), rerun.c_str());
            return kExitBroken;
        };
        // Checking before any session separates a drive that was already unsound from one a
        // session broke.
        if (const auto problems = drive.problems(); !problems.empty()) {
            std::fprintf(stderr, "velko_monkey: the drive %s is not sound before any session:\n",
                         s.drive.c_str());
            for (const std::string& p : problems) std::fprintf(stderr, "  %s\n", p.c_str());
            return kExitBroken;
        }

        const auto start = std::chrono::steady_clock::now();
        long long done = 0;
        int quits = 0;
        uint32_t seed = s.seed;
        // Each session gets the next seed and chunk events, the last one fewer: --events 2500
        // --chunk 1000 runs seeds N, N+1 and N+2 with 1000, 1000 and 500 events.
        for (; done < s.events; ++seed) {
            const int events = static_cast<int>(std::min<long long>(s.chunk, s.events - done));
            const std::string script = session_script(seed, events);
            // The script is on disk before the editor runs, so a crash still leaves it at the path
            // crashNote names.
            std::ofstream(scriptPath) << script;
            // Restores any trap the previous session removed or replaced, so every session meets
            // the same links.
            drive.replant();
            // snprintf truncates to the buffer, so crashNote stays terminated for the handler.
            std::snprintf(crashNote, sizeof crashNote,
                          "velko_monkey: crashed in the session of seed %u; its script: %s\n"
                          "  reproduce: %s\n",
                          seed, scriptPath.c_str(), rerun.c_str());
            const monkey::Outcome outcome =
                monkey::run_editor(drive.drive().string(), script,
                                   s.faults ? monkey::random_faults(seed) : monkey::DriveFaults{});
            std::vector<std::string> problems = monkey::end_problems(outcome, s.quit);
            const auto more = drive.problems();
            problems.insert(problems.end(), more.begin(), more.end());
            // The first session with a problem ends the run; later seeds are not tried.
            if (!problems.empty()) return fail(seed, problems);
            quits += outcome.result.exited ? 1 : 0;
            done += events;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string quitNote =
            s.quit ? " (" + std::to_string(quits) + " ended by Quit)" : std::string();
        // The loop leaves seed one past the last session, so seed - s.seed is the session count
        // and seed - 1 the last seed run.
        std::printf(
            "velko_monkey: %lld events in %u sessions%s (seeds %u..%u) in %.1f s, "
            "%.0f events/s: no broken invariant\n",
            done, seed - s.seed, quitNote.c_str(), s.seed, seed - 1, seconds,
            seconds > 0 ? double(done) / seconds : 0.0);
        return 0;
    } catch (const std::exception& e) {
        // Exceptions, such as filesystem errors from ScratchDrive, end the run with status 1 like
        // a broken invariant.
        std::fprintf(stderr, "velko_monkey: %s\n", e.what());
        return kExitBroken;
    }
}
