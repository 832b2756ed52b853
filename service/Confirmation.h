#pragma once

#include <string>

#include "ZelvoInterface/TradeRecords.h"
#include "platform/Types.h"

// Shows the order with the tips of its automatic functions and answers whether the user confirmed. Of the
// markets, 黄金 and 套利 have no text of their own and are confirmed without a box; the pre-send check lets no
// other name come here.
bool ConfirmInsertOrder(const Zelvo::Interface::AccountContext& context, const std::wstring& market,
                        const Zelvo::Interface::HostOrderRecord& order,
                        const Zelvo::Interface::OrderAutoParams& orderParams, HWND parent);
