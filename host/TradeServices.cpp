/*
 * Answers the plug-in's questions about the trade engine, contracts, quotes and options from the
 * scenario alone. The engine service takes the account, its lock and its context from the shared
 * TradeSession, appends what it is told to the log, and keeps the profile both in memory and in
 * profile.json. The other three services share one constant Catalogue: a contract's code or key
 * becomes an index into it, and that index leads to the contract's data. A contract that the
 * catalogue lacks gets default answers, not an error.
 */
#include "ZelvoInterface/TradeServices.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#include "ZelvoUtility/FileCache.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "host/Catalogue.h"
#include "host/Services.h"
#include "host/TradeSession.h"
#include "platform/Files.h"

namespace Zelvo::Host {
namespace {

using namespace Interface;
using namespace Utility;
using CataloguePointer = std::shared_ptr<const Catalogue>;

class Engine : public Service<ZVTEngineI> {
public:
    explicit Engine(const Setting& setting)
        : m_options(setting.scenario["engineOptions"]),
          m_marketIndex(JsonGetInt(setting.session->Account(), L"marketIndex", 8)),
          m_session(setting.session),
          m_log(setting.log),
          m_folder(setting.userFolder),
          m_profile(ReadProfile())
    {}

    int GetInt(const std::wstring& name, int* value) override
    {
        // An option the scenario lacks reads as 0. The result is also stored through `value`,
        // unless that is null.
        const int option = JsonGetInt(m_options, name, 0);
        return value ? *value = option : option;
    }

    bool IsTradeLocked() override { return m_session->IsLocked(); }
    int GetMarketIndex(const AccountContext&) override { return m_marketIndex; }
    AccountContext GetContext() override { return m_session->Context(); }

    // Closes what the account holds on the other side, and opens the rest.
    Json::Value Query(const AccountContext&, const HostOrderRecord& order, const Json::Value&) override
    {
        // Reads a tag of the order as text, whichever JSON type it was stored as.
        const auto text = [&](const wchar_t* tag) { return JsonValueToWString(JsonAt(order, tag)); };
        const Json::Value& position = JsonAt(JsonAt(m_session->Account(), L"positions"), text(Tag::kContract));
        // A negative volume becomes 0, since std::clamp below needs an upper bound that is not
        // under its lower one.
        const int volume = std::max(StringToInt(text(Tag::kVolume)), 0);
        // Direction "0" is matched against the short holding, any other direction against the long
        // one. Without a position, nothing is held.
        const int held = JsonGetInt(position, text(Tag::kDirection) == L"0" ? L"short" : L"long", 0);
        const int closed = std::clamp(held, 0, volume);

        Json::Value items(Json::arrayValue);
        // The closing item comes first, then the opening one, and a part of no lots is left out.
        // With volume 5, direction "0" and 3 held short, the result is offset "1" with 3 lots,
        // then offset "0" with 2. Volume 0 gives an empty array.
        for (const auto& [offset, lots] : {std::pair("1", closed), std::pair("0", volume - closed)}) {
            if (lots > 0) {
                // Each item starts as a full copy of the order, so tags other than offset and
                // volume pass through unchanged.
                Json::Value& item = items.append(order);
                JsonSlot(item, Tag::kOffset) = offset;
                JsonSlot(item, Tag::kVolume) = std::to_string(lots);
            }
        }
        return items;
    }

    void AddToWatchList(const AccountContext& context, const ContractKey& contract) override
    {
        m_log->Append(MakeObject({{"kind", "watchList"}, {"context", context}, {"contract", contract}}));
    }

    void ReadProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& fallback,
                           wchar_t* buffer, int bufferSize, int, const AccountContext&) override
    {
        // Guards m_profile, which WriteProfileString may be changing on another thread.
        const std::lock_guard lock(m_profileMutex);
        CopyWideStringBounded({buffer, static_cast<std::size_t>(bufferSize)},
                              JsonGetString(JsonAt(m_profile, section), key, fallback));
    }

    void WriteProfileString(const std::wstring& section, const std::wstring& key, const std::wstring& value, int, int,
                            const AccountContext&) override
    {
        // Held until the file is written too, so that an older state of the profile cannot replace
        // a newer one on disk.
        const std::lock_guard lock(m_profileMutex);
        JsonSlot(JsonSlot(m_profile, section), key) = JsonString(value);
        // As the user's own file, whoever runs the host.
        if (Zelvo::Platform::CreateFolders(m_folder)) {
            Zelvo::Platform::FileTurn turn(ProfilePath(), Zelvo::Platform::kTurnPatience,
                                           Zelvo::Platform::OwnedBelow(m_folder));
            // The whole profile is written, not just the changed key. The result is dropped: if
            // the write fails, the new value still counts for ReadProfileString while this engine
            // lives.
            std::ignore = turn.Replace(JsonToStyledBytes(m_profile));
        }
    }

    void WriteLog(int type, const std::wstring& title, const std::wstring& text, const std::wstring& module) override
    {
        m_log->Append(MakeLogRecord("engine", type, title, text, module));
    }

private:
    std::wstring ProfilePath() const { return m_folder + L"/profile.json"; }

    // Runs from the constructor's initialiser list, so it may use only members declared before
    // m_profile.
    Json::Value ReadProfile() const
    {
        const auto read = CFileCache::Read(ProfilePath(), Zelvo::Platform::OwnedBelow(m_folder));
        Json::Value profile;
        if (read.found == Zelvo::Platform::FileRead::Found::kContent)
            ParseJsonBytes(read.bytes, profile);
        // A file that is missing, unreadable or holds something other than an object starts an
        // empty profile, so that WriteProfileString has an object to add sections to.
        return profile.isObject() ? profile : Json::Value(Json::objectValue);
    }

    const Json::Value m_options;
    const int m_marketIndex;
    const std::shared_ptr<TradeSession> m_session;
    const std::shared_ptr<RecordFile> m_log;
    // Must stay declared before m_profile: members are initialised in order of declaration, and
    // ReadProfile needs the folder.
    const std::wstring m_folder;
    std::mutex m_profileMutex;
    Json::Value m_profile;
};

template <class I>
class CatalogueService : public Service<I> {
public:
    explicit CatalogueService(CataloguePointer catalogue) : m_catalogue(std::move(catalogue)) {}

protected:
    // One that is not there has the answers of an empty one.
    const Catalogue::Contract& At(int index) const
    {
        // Static, so that the returned reference stays valid after the call.
        static const Catalogue::Contract unknown;
        const Catalogue::Contract* contract = m_catalogue->At(index);
        return contract ? *contract : unknown;
    }

    // Shared with the other catalogue services, and constant, so that it can be read without a
    // lock.
    const CataloguePointer m_catalogue;
};

class Contracts : public CatalogueService<ZVTContractI> {
public:
    using CatalogueService::CatalogueService;

    ContractData GetContractData(const AccountContext&, const ContractKey& key) override
    {
        return {m_catalogue->IndexOf(key)};
    }

    HostOrderRecord FindContract(const AccountContext&, const std::wstring& code) override
    {
        // Stays without any tags when the code is unknown.
        HostOrderRecord record;
        if (const Catalogue::Contract* contract = m_catalogue->At(m_catalogue->IndexOf(code))) {
            JsonSlot(record, Tag::kExchange) = JsonString(contract->exchange);
            JsonSlot(record, Tag::kContract) = JsonString(contract->code);
            JsonSlot(record, Tag::kTick) = JsonString(contract->tick);
        }
        return record;
    }

    std::shared_ptr<const ProductMap> GetProductMap(const AccountContext&) override
    {
        // The pointer aims at the map but shares ownership of the whole catalogue, so the map
        // stays valid as long as the caller keeps the result, even after this service is gone.
        return {m_catalogue, &m_catalogue->products};
    }
    std::shared_ptr<const ProductMap> GetProductMap2(const AccountContext&) override
    {
        return {m_catalogue, &m_catalogue->options};
    }

    bool IsCloseTodaySeparate(const ContractKey& key) override
    {
        return At(m_catalogue->IndexOf(key)).closeTodaySeparate;
    }
    bool IsArbitrageContract(const ContractKey& key) override
    {
        return !At(m_catalogue->IndexOf(key)).arbitrage.empty();
    }
    bool IsStandardArbitrage(const ContractKey& key) override
    {
        return At(m_catalogue->IndexOf(key)).arbitrage == L"standard";
    }

    std::wstring GetProductCode(const std::wstring& code) override
    {
        const int index = m_catalogue->IndexOf(code);
        // A code outside the catalogue still gets a product, taken from the code itself.
        return index < 0 ? GetLeadingNonDigits(code) : At(index).product;
    }
};

class Quotes : public CatalogueService<BaseQuoteDataSvcI> {
public:
    using CatalogueService::CatalogueService;

    std::shared_ptr<const QuoteRecord> GetQuote(int index) override { return At(index).quote; }
};

class Options : public CatalogueService<OptionsDataSvcI> {
public:
    using CatalogueService::CatalogueService;

    bool IsOptionContract(const ContractData& data) override { return At(data.index).isOption; }
    void GetOutOfMoneyDegree(const ContractData& data, double& value) override { value = At(data.index).outOfMoney; }
    void GetPremiumRate(const ContractData& data, double& value) override { value = At(data.index).premiumRate; }

    // The scenario gives the expiry as days from today, so the date moves along with the local
    // calendar. With 3 days on 30 January 2024, it is 2 February 2024. Without a number of days,
    // the result is false and `expiry` is left as it was; 0 days is a valid expiry today.
    bool GetOptionData(const ContractData& data, DateRecord& expiry) override
    {
        const std::optional<int> days = At(data.index).daysToExpiry;
        if (days) {
            const std::chrono::year_month_day date = ToDays(GetLocalDate()) + std::chrono::days(*days);
            expiry = {int{date.year()}, static_cast<int>(unsigned{date.month()}),
                      static_cast<int>(unsigned{date.day()})};
        }
        return days.has_value();
    }

    int GetDaysBetween(const DateRecord& from, const DateRecord& to) override
    {
        // Negative when `to` is the earlier date. From 28 February to 1 March 2024 it is 2, as
        // that year has a 29 February.
        return static_cast<int>((ToDays(to) - ToDays(from)).count());
    }

private:
    // Turns a date into a count of days, so that adding and subtracting cross months and years
    // correctly. The month must be from 1 to 12.
    static std::chrono::sys_days ToDays(const DateRecord& date)
    {
        return std::chrono::year(date.year) / date.month / date.day;
    }
};

}  // namespace

Services MakeTradeServices(const Setting& setting)
{
    // One catalogue for all three, so that an index from Contracts means the same contract in
    // Quotes and Options.
    const auto catalogue = std::make_shared<const Catalogue>(setting.scenario);
    return {new Engine(setting), new Contracts(catalogue), new Quotes(catalogue), new Options(catalogue)};
}

}  // namespace Zelvo::Host
