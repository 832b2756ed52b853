/*
 * Turns the program's arguments into a CommandLine, or throws UsageError with a text for the user.
 * Parse first sorts the arguments into operands and option pairs, then settles the command and
 * checks its number of operands, and only then applies the options, since some belong to one
 * command. Paths are made absolute on the way.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Utf8.h"

const char kUsage[] = R"(usage: zvt-host [--user-dir DIR] [--scenario FILE] [COMMAND]

  settings [--group N] [--page N] [--screenshot FILE]
        open the settings window (the default command); with --screenshot, save it as PNG and cancel
  order FILE [--answer yes|no]
        run the pre-send check on {"market": ..., "order": {...}, "params": {...}, "force": false};
        with --answer, print the text of each box on standard output and answer it so
  get [SECTION] KEY
        print one setting as JSON, as another component would read it
  set [SECTION] KEY JSON
        write one setting; where only the plug-in's stop could save it, say so

Exit status: 0 done, found or may be sent; 1 refused, not found or not saved; 2 bad arguments or input.
)";

namespace {

// The counts leave out the command's own name. They also let the commands index their operands
// without checking again.
constexpr struct Command {
    std::string_view name;
    std::size_t fewestOperands;
    std::size_t mostOperands;
} kCommands[] = {{"settings", 0, 0}, {"order", 1, 1}, {"get", 1, 2}, {"set", 2, 3}};

std::string Absolute(const std::string& path)
{
    if (path.empty())
        throw UsageError("a path is empty");
    // Does not require that the path exists.
    std::string absolute = std::filesystem::absolute(path).string();
    // Paths later travel as wide strings, so the conversion there and back has to give the same
    // bytes.
    if (Zelvo::Platform::ToNativePath(Zelvo::Platform::FromUtf8(absolute)) != absolute)
        throw UsageError("a path must be UTF-8 without a backslash: " + absolute);
    return absolute;
}

int ToNumber(const std::string& option, const std::string& text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "-3" is taken, while "12x" stops early and "" or a
    // number beyond int is an error.
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(option + " takes a whole number, not '" + text + "'");
    return number;
}

std::string DefaultUserFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as not set.
    if (data && *data)
        return Absolute(data) + "/zvt-host";
    if (home && *home)
        return Absolute(home) + "/.local/share/zvt-host";
    throw UsageError("neither XDG_DATA_HOME nor HOME is set; give --user-dir");
}

void SetOption(CommandLine& line, const std::string& option, const std::string& value)
{
    const bool settings = line.command == "settings";
    if (option == "--user-dir")
        line.userFolder = Absolute(value);
    else if (option == "--scenario")
        line.scenario = Absolute(value);
    else if (settings && option == "--group")
        line.group = ToNumber(option, value);
    else if (settings && option == "--page")
        line.page = ToNumber(option, value);
    else if (settings && option == "--screenshot")
        line.screenshot = Absolute(value);
    else if (line.command != "order" || option != "--answer")
        throw UsageError("'" + line.command + "' has no option " + option);
    else if (value == "yes" || value == "no")
        line.answer = value == "yes";
    else
        throw UsageError("--answer takes yes or no");
}

}  // namespace

CommandLine CommandLine::Parse(std::vector<std::string> arguments)
{
    CommandLine line;
    std::vector<std::pair<std::string, std::string>> options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Help wins over mistakes that are found only after this loop, such as an unknown command
        // or option.
        if (*argument == "--help" || *argument == "-h")
            return {.help = true};
        // Only a double dash marks an option, so "set KEY -5" passes -5 on as its value.
        if (!argument->starts_with("--")) {
            line.operands.push_back(*argument);
        } else if (const auto option = argument++; argument != arguments.end()) {
            // The argument after an option is its value, whatever it looks like: in "--user-dir
            // --help", the folder is "--help".
            options.emplace_back(*option, *argument);
        } else {
            throw UsageError(*option + " needs a value");
        }
    }

    if (!line.operands.empty()) {
        line.command = line.operands.front();
        line.operands.erase(line.operands.begin());
    }
    const auto* command = std::ranges::find(kCommands, line.command, &Command::name);
    if (command == std::end(kCommands))
        throw UsageError("there is no command '" + line.command + "'; see --help");
    if (line.operands.size() < command->fewestOperands || line.operands.size() > command->mostOperands)
        throw UsageError("wrong number of arguments for '" + line.command + "'; see --help");

    // Options may stand before the command, so they wait until it is known. Of a repeated one, the
    // last counts.
    for (const auto& [option, value] : options)
        SetOption(line, option, value);
    if (line.command == "order")
        line.operands.front() = Absolute(line.operands.front());
    // Worked out only when needed, so that --user-dir also works without HOME.
    if (line.userFolder.empty())
        line.userFolder = DefaultUserFolder();
    return line;
}
