#pragma once

#include <functional>
#include <string>

#include <json/value.h>

#include "CommandLine.h"
#include "host/StandInHost.h"

// Throws UsageError unless the file holds one whole JSON object.
Json::Value ReadObject(const std::string& path);

// Each answers whether it was done, found or allowed, and throws UsageError for bad input.
bool RunSettings(const Zelvo::Host::StandInHost& host, const CommandLine& line);
bool RunOrder(const Zelvo::Host::StandInHost& host, const CommandLine& line);
bool RunGet(const Zelvo::Host::StandInHost& host, const CommandLine& line);
// A change that the setter could not save is looked for in the user's copy once `stopPlugin` has stopped the
// plug-in, which saves what it could not save before.
bool RunSet(const Zelvo::Host::StandInHost& host, const CommandLine& line, const std::function<void()>& stopPlugin);
