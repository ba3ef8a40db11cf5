/*
 * Starts the host program through a shell pipe and collects its result once the pipe closes. The
 * two paired runs call that single run from threads that write separate members, so they need no
 * lock, and join before returning. The meeting run orders its programs by the gate file's
 * appearance and removal.
 */
#include "testing/CalicoreProgram.h"

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

CalicoreRun RunCalicore(const std::string& arguments, const std::string& testPoint) {
    namespace fs = std::filesystem;
    const fs::path program =
        fs::read_symlink("/proc/self/exe").parent_path() / ".." / "bin" / "calicore";
    const std::string setting =
        testPoint.empty() ? std::string() : "CALICORE_TEST_KILL='" + testPoint + "' ";
    const std::string command = setting + "'" + program.string() + "' " + arguments + " 2>&1";
    CalicoreRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    // Reads to end of file before pclose, since a child facing a full pipe would block.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // A normal exit with 3 gives 3; a shell ended by a signal gives -1, as does a failed popen.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::pair<CalicoreRun, CalicoreRun> RunCalicoreAtOnce(const std::string& first,
                                                      const std::string& second) {
    std::pair<CalicoreRun, CalicoreRun> runs;
    std::thread one([&] { runs.first = RunCalicore(first); });
    std::thread two([&] { runs.second = RunCalicore(second); });
    one.join();
    two.join();
    return runs;
}

MeetingRuns RunCalicoreMeeting(const std::string& held, int nth, const std::string& other,
                               const std::filesystem::path& gate) {
    namespace fs = std::filesystem;
    // A leftover gate would end the wait below at once.
    fs::remove(gate);
    MeetingRuns runs;
    std::thread holder([&] {
        runs.held = RunCalicore(held, "hold:" + std::to_string(nth) + ":" + gate.string());
    });
    // The held program loads every library first: on a busy machine that takes a while.
    for (int i = 0; i < 6000 && !fs::exists(gate); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    runs.reached = fs::exists(gate);
    runs.other = RunCalicore(other);
    fs::remove(gate);
    holder.join();
    return runs;
}
