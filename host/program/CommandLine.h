#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Bad arguments, or an input file that cannot be read.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

extern const char kUsage[];

// Every path in it is absolute, so the current folder may change afterwards.
struct CommandLine {
    // Throws UsageError.
    static CommandLine Parse(std::vector<std::string> arguments);

    bool help = false;
    std::string userFolder;
    std::string scenario;  // empty for the shipped one
    std::string command = "settings";
    std::vector<std::string> operands;

    std::optional<int> group;
    std::optional<int> page;
    std::string screenshot;
    std::optional<bool> answer;
};
