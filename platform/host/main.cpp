#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "host/HostError.h"
#include "host/HostProgram.h"
#include "host/TerminalSafeBuffer.h"

int main(int argc, char** argv) {
    // A reader that goes away (`| head`) must not kill the program after a commit: the
    // failed write is seen on the stream and reported through the exit code instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Messages echo what the input carried; standard output is JSON, whose writer escapes.
    TerminalSafeBuffer safeErrors(std::cerr.rdbuf());
    std::ostream err(&safeErrors);
    int code = HostProgram::kFailed;
    try {
        code = HostProgram(std::cout, err).Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        err << "calicore: " << HostError::Describe(e) << '\n';
    }
    std::cout.flush();
    if (!std::cout && code == HostProgram::kDone) {
        err << "calicore: the output could not be written\n";
        code = HostProgram::kFailed;
    }
    err.flush();
    return code;
}
