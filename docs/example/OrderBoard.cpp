/*
 * Reads the trade parameters of futures through a configuration service, which the constructor
 * finds by way of the platform's API manager and keeps for later calls. Both public queries start
 * with fresh OrderAutoParams, which the service fills before they are read or passed back to it.
 */
#include "OrderBoard.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"

using namespace Zelvo;
using namespace Zelvo::Interface;

OrderBoard::OrderBoard(PlatformI& platform)
{
    const auto manager = HandleCast<APIMgrI>(platform.GetService(APIMgrI::kName));
    m_config = HandleCast<ZVTConfigI>(manager->QueryService(ZVTConfigI::kName, 1));
}

std::string OrderBoard::DescribeDefaults() const
{
    OrderAutoParams params;
    // Puts in the CancelOrder part that the text below reads, so it has to come first.
    m_config->GetCancelOrderParam(L"期货", params);
    const bool reopen = m_config->GetResetOpenAfterClose(L"期货");
    return "in " + Utility::ToUtf8(m_config->GetOrderSectionName(L"期货")) +
           ", back to opening after a close: " + (reopen ? "yes" : "no") + ", and cancel after " +
           params["CancelOrder"]["TimeOut"].asString() + " ms";
}

bool OrderBoard::MaySend(const AccountContext& account, const HostOrderRecord& order, HWND window) const
{
    // Gather the automatic functions first, so that the confirmation names them.
    OrderAutoParams params;
    m_config->GetAutoCancelOrder(L"期货", params, L"下单板下单");
    // The direction is taken from the order itself, so the record must already carry that tag.
    m_config->GetPositionStopParam(account, L"期货", params, order, Utility::JsonGetString(order, Tag::kDirection));
    return m_config->InsertOrderFrontConfigWork(L"期货", account, order, params, window, false);
}
