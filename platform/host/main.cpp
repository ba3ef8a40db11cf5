#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "host/HostProgram.h"

int main(int argc, char** argv) {
    try {
        return HostProgram(std::cout, std::cerr)
            .Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "calicore: " << e.what() << '\n';
        return HostProgram::kFailed;
    }
}
