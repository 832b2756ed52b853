// What an order's confirmation says. These are pure functions of the order and of what the host has told.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZelvoInterface/TradeRecords.h"
#include "platform/Types.h"

struct ContractFacts {
    std::optional<int> decimals;
    bool showsProtectionPrice = false;
};

struct OrderText {
    std::vector<std::wstring> paragraphs;
    COLORREF color = 0;
    bool allowsStopTip = true;
};

// Whether the order is of a market type and has a price all the same.
bool HasProtectionPrice(const Zelvo::Interface::HostOrderRecord& order);

OrderText DescribeFuturesOrder(const Zelvo::Interface::HostOrderRecord& order, const ContractFacts& facts);
// `items` are the concrete orders that the net-position order comes to.
OrderText DescribeNetPositionOrder(const Zelvo::Interface::HostOrderRecord& order, const ContractFacts& facts,
                                   const Json::Value& items);
OrderText DescribeForeignOrder(const Zelvo::Interface::HostOrderRecord& order, const ContractFacts& facts);
OrderText DescribeSecuritiesOrder(const Zelvo::Interface::HostOrderRecord& order, const ContractFacts& facts);
OrderText DescribeStockOptionOrder(const Zelvo::Interface::HostOrderRecord& order, const ContractFacts& facts);
