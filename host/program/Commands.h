#pragma once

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
bool RunSet(const Zelvo::Host::StandInHost& host, const CommandLine& line);
