// From the name of a product in a section of default values to what the host knows of its contracts.
// The host is asked every time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZelvoInterface/TradeRecords.h"

// The first of `codes` that can be traded; empty when none can.
std::wstring FirstValidContract(const Zelvo::Interface::AccountContext& context,
                                const std::vector<std::wstring>& codes);

// The decimals of the product's prices, or -1 when it has no contract with a quote. `tabName` becomes the
// name of its exchange as soon as that is known.
int ResolveProductExchange(const std::wstring& code, std::wstring& tabName);

struct PriceSteps {
    double tick = 1.0;  // 0 for a contract that does not say
    std::optional<int> decimals;
};

// Of the product's first contract. Unlike the above it finds only the entry of just that code and name.
PriceSteps FindPriceSteps(const std::wstring& code, const std::wstring& name);
