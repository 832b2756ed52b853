#pragma once

#include "ZelvoInterface/ZVTConfigI.h"

// The answer of every typed query that is about a setting, under the name of the operation.
Json::Value TypedAnswers(Zelvo::Interface::ZVTConfigI& service, const std::wstring& market);

// Those, the records, and what is said of the contract of `order`.
Json::Value AllAnswers(Zelvo::Interface::ZVTConfigI& service, const std::wstring& market, const Json::Value& order);
