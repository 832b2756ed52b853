// The rows of the two default-values pages, and how they stand in a section. A member of the wrong kind
// counts as absent.
#pragma once

#include <string>

#include <json/value.h>

enum class DefaultsMode { Distances, Lots };

struct Lots {
    int open = 1;
    int close = 0;
    int step = 1;
};

// Differences of price, not counts of ticks.
struct Distances {
    double takeProfit = 0;
    double pullback = 0;  // shown for stock options, and never written
    double stopLoss = 0;
    double trailing = 0;

    // Whether one of the three that are written is further from 0 than `tolerance`.
    bool AnyAbove(double tolerance) const;
};

struct DefaultValueItem {
    std::wstring member;  // its name in the section
    std::wstring name;
    std::wstring direction;  // 买 or 卖; empty for a row of lots
    int priceDecimals = 0;
    Lots lots;
    Distances distances;

    // As much of the member's name as the list shows.
    std::wstring Code() const;
};

// At most 31 characters of it.
std::wstring ReadProductName(const Json::Value& product);
Lots ReadLots(const Json::Value& product, const Lots& fallback);
Distances ReadDistances(const Json::Value& product, const std::wstring& direction);

// Each leaves alone what the other one writes.
void WriteLots(Json::Value& section, const DefaultValueItem& row);
void WriteDistances(Json::Value& section, const DefaultValueItem& row);
