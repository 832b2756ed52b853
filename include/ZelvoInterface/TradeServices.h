// The host's services for trading, contracts and quotes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "ZelvoInterface/ServiceInterfaceI.h"
#include "ZelvoInterface/TradeRecords.h"
#include "ZelvoUtility/Date.h"

namespace Zelvo::Interface {

class ZVTEngineI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.ZVTEngine";

    // An integer option. It is returned, and stored in `value` unless that is null. The plug-in asks only for
    // "SoftwareType", the product variant: 13 is the restricted one, any other value the full client.
    virtual int GetInt(const std::wstring& name, int* value) = 0;
    virtual bool IsTradeLocked() = 0;
    // 0 securities, 5 margin credit, 6 stock options, 7 gold, 8 futures, 9 foreign futures.
    virtual int GetMarketIndex(const AccountContext& context) = 0;
    virtual AccountContext GetContext() = 0;

    // The array of concrete orders that a net-position order comes to; empty when there are none.
    virtual Json::Value Query(const AccountContext& context, const HostOrderRecord& order,
                              const Json::Value& options) = 0;
    // `contract` is in the form {"54", "63"}.
    virtual void AddToWatchList(const AccountContext& context, const ContractKey& contract) = 0;

    // Small texts that outlive the process. `buffer` is always terminated. `store` and `mode` are the host's
    // own numbers: the trade-parameter service always passes store 4 and, to write, mode 2. It keeps the UTC
    // day (as 20270305) of each option warning in section "ContractVirtualTip" under "<contract code>|<kind>"
    // (its own kinds are "虚值度", "溢价率" and "到期提醒"), and reads it with a buffer of 260.
    virtual void ReadProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& fallback,
                                   wchar_t* buffer, int bufferSize, int store, const AccountContext& context) = 0;
    virtual void WriteProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                                    int store, int mode, const AccountContext& context) = 0;

    virtual void WriteLog(int type, const std::wstring& title, const std::wstring& text,
                          const std::wstring& module) = 0;
};

// The contract service's reference to a contract.
struct ContractData {
    int index = -1;  // of its quote; negative for a contract that is not known
};

// From a product key to contract codes.
using ProductMap = std::map<std::wstring, std::vector<std::wstring>>;

class ZVTContractI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.ZVTContract";

    // The trade-parameter service passes {"ExchangeCode", "ContractCode"} to GetContractData and
    // IsCloseTodaySeparate. IsArbitrageContract and IsStandardArbitrage get the key as its caller gave it to
    // ZVTConfigI::GetDefaultOrderVolume or IsNonStandardArbitrageContract, so they take either form.
    virtual ContractData GetContractData(const AccountContext& context, const ContractKey& contract) = 0;
    // With the tags "54", "63" and "245"; null when there is no such contract.
    virtual HostOrderRecord FindContract(const AccountContext& context, const std::wstring& code) = 0;

    // A key is a product's code without "期权", then blanks up to six characters (at least one), then the
    // product's name: "cu    沪铜". An option product is listed under its code and under its name ("cu    沪铜期权"
    // and "沪铜    沪铜期权"), with its option product code, "cu期权", as the one value. The tables are shared and
    // never change; null stands for an empty one.
    virtual std::shared_ptr<const ProductMap> GetProductMap(const AccountContext& context) = 0;
    // From the option product code that the first table lists to its option contracts.
    virtual std::shared_ptr<const ProductMap> GetProductMap2(const AccountContext& context) = 0;

    // Whether the exchange closes today's positions apart from older ones.
    virtual bool IsCloseTodaySeparate(const ContractKey& contract) = 0;
    virtual bool IsArbitrageContract(const ContractKey& contract) = 0;
    virtual bool IsStandardArbitrage(const ContractKey& contract) = 0;
    // The name of the contract's product in a section of default values, as "cu" or "m期权".
    virtual std::wstring GetProductCode(const std::wstring& contractCode) = 0;
};

struct QuoteRecord {
    int priceDecimals = 0;
};

class BaseQuoteDataSvcI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.BaseQuoteDataSvc";

    // By ContractData::index; null when there is no quote.
    virtual std::shared_ptr<const QuoteRecord> GetQuote(int index) = 0;
};

// Facts about option contracts.
class OptionsDataSvcI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.OptionsDataSvc";

    virtual bool IsOptionContract(const ContractData& contract) = 0;
    // Both in per cent; `value` stays as it is when the indicator is not known.
    virtual void GetOutOfMoneyDegree(const ContractData& contract, double& value) = 0;
    virtual void GetPremiumRate(const ContractData& contract, double& value) = 0;
    // False when the day of expiry is not known.
    virtual bool GetOptionData(const ContractData& contract, Utility::DateRecord& expiry) = 0;
    // Negative when `to` is the earlier day.
    virtual int GetDaysBetween(const Utility::DateRecord& from, const Utility::DateRecord& to) = 0;
};

}  // namespace Zelvo::Interface
