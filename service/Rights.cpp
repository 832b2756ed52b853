// The rights of the quote account, and the gate before the arbitrage functions.
#include "ZelvoUtility/JsonHelpers.h"
#include "controls/DryRun.h"
#include "controls/MessageBox.h"
#include "kernel/Getters.h"
#include "service/ZVTConfigInterface.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

constexpr wchar_t kRightsOption[] = L"jpath://QMRV/Zelvo/System/Quote/RB";
constexpr wchar_t kLoginIdOption[] = L"jpath://QMRV/Zelvo/System/Quote/QuoteLoginID";
constexpr wchar_t kBillingOption[] = L"jpath://QMRV/Zelvo/System/Quote/AllowBill";

constexpr int kArbitrageRight = 51;
constexpr int kRightsPerElement = 8;

constexpr wchar_t kNoRightText[] = L"   尊敬的用户：由于您的账号没有授权，此功能受到限制。";
constexpr wchar_t kNoConsentText[] = L"   尊敬的用户：此功能需要您同意<<衡岚宝流量计费免责声明>>后，才能使用。您\r\n"
                                     L"可以选择以下两种方式操作:\r\n"
                                     L"\r\n"
                                     L"  1、重启程序，同意<<衡岚宝流量计费免责声明>>。\r\n"
                                     L"  2、点击左上角菜单，选择\"套利\\衡岚宝流量计费免责声明\"，勾选同意。";

// Null when the list has no element for the right.
Json::Value* ElementOf(Json::Value& rights, int right)
{
    if (right < 1 || !rights.isArray())
        return nullptr;
    const Json::ArrayIndex index = (right - 1) / kRightsPerElement;
    return index < rights.size() ? &rights[index] : nullptr;
}

int BitOf(int right)
{
    return 1 << (right - 1) % kRightsPerElement;
}

}  // namespace

bool ZVTConfigInterface::GetQuoteRightBit(int right)
{
    Json::Value rights = GetPlatformOption(kRightsOption);
    const Json::Value* element = ElementOf(rights, right);
    return element && (JsonToInt(*element) & BitOf(right)) != 0;
}

void ZVTConfigInterface::SetQuoteRightBit(int right, int on)
{
    if (DryRun::Refuses(L"setter", L"SetQuoteRightBit"))
        return;
    Json::Value rights = GetPlatformOption(kRightsOption);
    if (Json::Value* element = ElementOf(rights, right)) {
        *element = on == 1 ? JsonToInt(*element) | BitOf(right) : JsonToInt(*element) & ~BitOf(right);
        SetPlatformOption(kRightsOption, rights);
    }
}

bool ZVTConfigInterface::CheckArbitrageFunctionAllowed(int)
{
    bool agreed = false;
    GetKeyBool(GetPlatformOptionString(kLoginIdOption, L"") + L"同意计费条款", agreed, true);
    const bool authorised = GetQuoteRightBit(kArbitrageRight);
    const bool billed = GetPlatformOptionString(kBillingOption, L"") == L"1";
    if (authorised && (agreed || !billed))
        return true;
    ZVUI_MsgBox(0, authorised ? kNoConsentText : kNoRightText, L"功能受限提醒", 0, MB_OK);
    return false;
}

bool ZVTConfigInterface::IsNonStandardArbitrageContract(const ContractKey& contract)
{
    const auto contracts = GetZVTContractSvc();
    return contracts && contracts->IsArbitrageContract(contract) && !contracts->IsStandardArbitrage(contract);
}
