// What the host asks of the service as a trade component, and what the service asks of the host after an order.
#include "ZelvoUtility/JsonHelpers.h"
#include "kernel/Getters.h"
#include "service/TradeCodes.h"
#include "service/ZVTConfigInterface.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

// A null message gives -1. Otherwise the result is 0 or 1: && asks m_environment only about menu
// commands, so messages of other types give 0 without reaching it.
int ZVTConfigInterface::OnMessage(const HostMessage* message, const AccountContext& context, const Json::Value& params,
                                  int)
{
    if (!message)
        return -1;
    return message->type == HostMessage::kMenuCommand &&
           m_environment.ShowSettingsDialogForMenu(*message, context, params);
}

bool ZVTConfigInterface::PreTranslateMessage(MSG* message)
{
    return m_environment.PreTranslateMessage(message);
}

// Hosts know the component by these values, the file name and the thirteenth month included.
void ZVTConfigInterface::GetComponentDescription(Json::Value& description)
{
    JsonSlot(description, L"ComponentID") = "6";
    description["ComponentName"] = "交易配置模块";
    description["ComponentAuthor"] = "Zelvo";
    description["ComponentFile"] = "ZVTConfig.dll";
    description["ComponentCreateDate"] = 20161218;
    description["ComponentModifyDate"] = 20161320;
    description["ComponentVersion"] = "B001";
}

void ZVTConfigInterface::ShowConfigDialog()
{
    m_environment.ShowConfigDialog();
}

// Two sources of the market are at work. The `market` argument picks the section whose switch is
// read, while FuncType comes from the market index that the trading engine has for the account.
void ZVTConfigInterface::NotifyMenuChangeAfterOrder(const std::wstring& market, int functionItem,
                                                    const AccountContext& context)
{
    if (!GetShowTodayOrdersAfterSend(market))
        return;
    Json::Value params;
    params["FuncType"] = JsonString(MarketIndexToKey(GetZVTEngineSvc()->GetMarketIndex(context)));
    params["FuncItemID"] = functionItem;
    params["FuncName"] = "交易";
    // Without an instruction service the notice is dropped silently; the order that led to it is
    // not affected.
    if (const auto instructions = GetInstructSvc())
        instructions->SendInstruct(L"ZVTIMenuChange", params, Json::nullValue);
}

// The switch is one for all markets. Nothing here looks at the side of the order, so the caller
// must call this for buys only.
void ZVTConfigInterface::AddToWatchListAfterBuy(const AccountContext& context, const ContractKey& contract)
{
    if (GetAutoAddWatchListAfterBuy())
        GetZVTEngineSvc()->AddToWatchList(context, MakeContractKey(contract));
}
