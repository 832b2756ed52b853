#pragma once

#include <string>

#include "ZelvoInterface/TradeRecords.h"
#include "platform/Types.h"

// Shows the order with the tips of its automatic functions and answers whether the user confirmed. A market
// that has no text of its own is confirmed without a box.
bool ConfirmInsertOrder(const Zelvo::Interface::AccountContext& context, const std::wstring& market,
                        const Zelvo::Interface::HostOrderRecord& order,
                        const Zelvo::Interface::OrderAutoParams& orderParams, HWND parent);
