#include "OrderBoard.h"

#include "ZelvoUtility/JsonHelpers.h"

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
    m_config->GetCancelOrderParam(L"期货", params);
    return "offset " + std::to_string(m_config->GetBoardPriceOffset(L"期货")) + ", cancel after " +
           params["CancelOrder"]["TimeOut"].asString() + " ms";
}

bool OrderBoard::MaySend(const AccountContext& account, const HostOrderRecord& order, HWND window) const
{
    // Gather the automatic functions first, so that the confirmation names them.
    OrderAutoParams params;
    m_config->GetAutoCancelOrder(L"期货", params, L"下单板下单");
    m_config->GetPositionStopParam(account, L"期货", params, order, Utility::JsonGetString(order, Tag::kDirection));
    return m_config->InsertOrderFrontConfigWork(L"期货", account, order, params, window, false);
}
