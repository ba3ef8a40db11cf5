/*
 * Starts the program with posix_spawn, its output redirected to files, waits for it to end and
 * only then reads those files back. The fixed names stdout.txt and stderr.txt mean that a second
 * run in the same folder replaces the first one's output, and that concurrent runs need separate
 * folders.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

ProgramRun ProgramRun::Of(const std::filesystem::path& program,
                          const std::vector<std::string>& args, const std::filesystem::path& folder,
                          int stdoutFd) {
    const std::string outFile = (folder / "stdout.txt").string();
    const std::string errFile = (folder / "stderr.txt").string();
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers borrow the buffers of `words`, which must not change until posix_spawn
    // returns. The closing null ends the array.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // argv[0] is used as a path, with no PATH search.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot run " + program.string());

    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    // WEXITSTATUS has a meaning only after a normal exit, hence the check first.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (stdoutFd < 0) run.out = ReadFile(outFile);
    run.err = ReadFile(errFile);
    return run;
}
