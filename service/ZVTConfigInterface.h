#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "ZelvoInterface/ZVTConfigI.h"
#include "kernel/ServiceInterface.h"
#include "platform/Files.h"
#include "service/Changes.h"
#include "service/PageWrites.h"
#include "service/SectionIndex.h"

using Zelvo::Interface::AccountContext;
using Zelvo::Interface::ContractKey;
using Zelvo::Interface::HostMessage;
using Zelvo::Interface::HostOrderRecord;
using Zelvo::Interface::OrderAutoParams;

// The module under which the service writes to the host's log.
inline constexpr wchar_t kLogModule[] = L"ZVTConfig";

// Tells one content of a file from another: its length and a hash of its bytes. A replacement that keeps the
// length, the second and even the inode still changes it.
struct ContentPrint {
    std::size_t size = 0;
    std::size_t hash = 0;

    static ContentPrint Of(std::string_view bytes) { return {bytes.size(), std::hash<std::string_view>()(bytes)}; }
    bool operator==(const ContentPrint&) const = default;
};

// What a read of the user's copy found, as far as a save has to tell one from another.
enum class CopyFound { kNothing, kBytes, kTooLarge, kUnreadable };

// Titles and texts for the host's log.
using Notes = std::vector<std::pair<std::wstring, std::wstring>>;

// What the service needs of the application around it, which outlives it.
class ServiceEnvironment {
public:
    // Filled by the service at its start, and then read by anyone without a lock.
    virtual Json::Value& DefaultsDocument() = 0;

    virtual void ShowConfigDialog() = 0;
    virtual bool ShowSettingsDialogForMenu(const HostMessage& message, const AccountContext& context,
                                           const Json::Value& params) = 0;
    virtual bool PreTranslateMessage(MSG* message) = 0;

protected:
    ~ServiceEnvironment() = default;
};

// The trade-parameter service. ZVTConfigI says what each operation does; the headings say where it is.
class ZVTConfigInterface final : public Zelvo::Interface::ZVTConfigI,
                                 public Zelvo::Kernel::ServiceInterface,
                                 public PageWrites {
public:
    explicit ZVTConfigInterface(ServiceEnvironment& environment);

    // Document.cpp
    void Start() override;
    void Stop() override;

    // HostEntries.cpp
    int OnMessage(const HostMessage* message, const AccountContext& context, const Json::Value& params, int) override;
    bool PreTranslateMessage(MSG* message) override;
    void GetComponentDescription(Json::Value& description) override;
    void ShowConfigDialog() override;
    void NotifyMenuChangeAfterOrder(const std::wstring& market, int functionItem,
                                    const AccountContext& context) override;
    void AddToWatchListAfterBuy(const AccountContext& context, const ContractKey& contract) override;

    // Access.cpp
    bool HasOption(const Path& path) override;
    bool SetOptionValue(const Path& path, const Json::Value& value) override;
    bool SetSectionValue(const std::wstring& section, const std::wstring& key, const Json::Value& value) override;
    bool SetKeyValue(const std::wstring& key, const Json::Value& value) override;
    bool GetOptionInt(const Path& path, int& value, bool) override;
    bool GetSectionInt(const std::wstring& section, const std::wstring& key, int& value, bool preferUser) override;
    bool GetKeyInt(const std::wstring& key, int& value, bool preferUser) override;
    bool GetOptionBool(const Path& path, bool& value, bool) override;
    bool GetSectionBool(const std::wstring& section, const std::wstring& key, bool& value, bool preferUser) override;
    bool GetKeyBool(const std::wstring& key, bool& value, bool preferUser) override;
    bool GetOptionValue(const Path& path, Json::Value& value, bool) override;
    bool GetSectionValue(const std::wstring& section, const std::wstring& key, Json::Value& value,
                         bool preferUser) override;
    bool GetKeyValue(const std::wstring& key, Json::Value& value, bool preferUser) override;
    bool GetOptionString(const Path& path, std::wstring& value, bool) override;
    bool GetSectionString(const std::wstring& section, const std::wstring& key, std::wstring& value,
                          bool preferUser) override;
    bool GetKeyString(const std::wstring& key, std::wstring& value, bool preferUser) override;
    Json::Value GetAllOptions() override;
    Outcome SetOptionValues(const std::vector<Change>& changes) override;

    // Checks.cpp
    bool InsertOrderFrontConfigWork(const std::wstring& market, const AccountContext& context,
                                    const HostOrderRecord& order, const OrderAutoParams& orderParams, HWND parent,
                                    bool force) override;
    bool CheckBuyPrice(const std::wstring& market, double price, double lastPrice) override;
    bool CheckSellPrice(const std::wstring& market, double price, double lastPrice) override;
    bool CheckOrderAmount(const std::wstring& market, const HostOrderRecord& order) override;
    bool CheckOrderVolume(const std::wstring& market, const HostOrderRecord& order) override;

    // Confirmation.cpp
    bool ConfirmWithTips(const std::wstring& label, const std::wstring& text, const OrderAutoParams& orderParams,
                         const Json::Value& options, HWND parent) override;

    // OptionChecks.cpp
    bool IsContractVirtualTipDueToday(const std::wstring& kind, const std::wstring& contractCode,
                                      const AccountContext& context) override;
    void SetContractVirtualTipShownToday(const std::wstring& kind, const std::wstring& contractCode,
                                         const AccountContext& context) override;

    // Records.cpp
    bool GetAutoCancelOrder(const std::wstring& market, OrderAutoParams& params, const std::wstring& scene) override;
    void GetSplitOrderParam(const std::wstring& market, OrderAutoParams& params) override;
    void GetReorderParam(const std::wstring& market, OrderAutoParams& params) override;
    void GetCancelOrderParam(const std::wstring& market, OrderAutoParams& params) override;
    bool GetPositionStopParam(const AccountContext& context, const std::wstring& market, OrderAutoParams& params,
                              const HostOrderRecord& order, const std::wstring& direction) override;

    // Rights.cpp
    bool GetQuoteRightBit(int right) override;
    void SetQuoteRightBit(int right, int on) override;
    bool CheckArbitrageFunctionAllowed(int) override;
    bool IsNonStandardArbitrageContract(const ContractKey& contract) override;

    // Queries.cpp
    bool GetAutoAddWatchListAfterBuy() override;
    bool GetInvalidDataTip() override;
    bool GetSyncQuoteContract() override;
    std::wstring GetOrderSectionName(const std::wstring& market) override;
    bool GetShowTodayOrdersAfterSend(const std::wstring& market) override;
    bool GetOrderSettingBool(const AccountContext& context, const std::wstring& key) override;
    bool GetResetOpenAfterClose(const std::wstring& market) override;
    bool GetAutoCancelCloseOverAvail(const std::wstring& market, const HostOrderRecord& order) override;
    bool GetResetPriceAfterOrder(const std::wstring& market) override;
    bool GetResetVolumeAfterOrder(const std::wstring& market) override;
    bool GetDeepOutOfMoneyRemind(const std::wstring& market) override;
    int GetDeepOutOfMoneyRemindType(const std::wstring& market) override;
    int GetDeepOutOfMoneyRemindPercent(const std::wstring& market) override;
    bool GetFirstOrderOfDayRemind(const std::wstring& market) override;
    bool GetExpireRemindSwitch(const std::wstring& market) override;
    int GetExpireRemindDays(const std::wstring& market) override;
    bool GetCostNotCoveredRemind(const std::wstring& market) override;
    int GetDefaultOrderVolume(const std::wstring& market, const ContractKey& contract, bool open) override;
    std::wstring GetHedgeType(const std::wstring& market) override;
    bool GetShowOpenFeeOnBoard(const std::wstring& market) override;
    int GetExpireRemindDays2(const std::wstring& market) override;
    bool GetTradeReturnPopup(const std::wstring& market) override;
    int GetStopOrderDefaultValidity(const std::wstring& market) override;
    bool AlwaysFalse() override;
    bool GetAutoCancelSelfTrade(const std::wstring& market) override;
    std::wstring GetBoardPriceType(const std::wstring& market) override;
    int GetBoardPriceOffset(const std::wstring& market) override;
    std::wstring GetHotKeyPriceType(const std::wstring& market) override;
    int GetHotKeyPriceOffset(const std::wstring& market) override;
    bool GetQuickReverseType(const std::wstring& market) override;
    std::wstring GetStopSectionName(const std::wstring& market) override;
    std::wstring GetCommonSectionName(const std::wstring& market) override;
    Json::Value GetAutoSplitSection(const std::wstring& market) override;
    bool GetFutureAutoChaseSwitch(const std::wstring& market, int, int) override;
    Json::Value GetAutoChaseSection(const std::wstring& market) override;
    bool GetAutoChaseSwitch(const std::wstring& market, int, int) override;
    Json::Value GetAutoCancelSection(const std::wstring& market) override;
    int GetClosePriority(const std::wstring& market) override;
    int GetNonTradingTimePreorderTip() override;
    bool GetAutoFollowQuote(const std::wstring& market) override;
    int GetDefaultPriceType(const std::wstring& market, int side) override;
    int GetVolumeUnit(const std::wstring& market) override;
    std::wstring GetFixedOrderAmount(const std::wstring& market, int side) override;
    int GetProfitCurrencyType(const std::wstring& market) override;
    int GetLockScreenMinutes(int, int) override;
    bool GetLockScreenSwitch(int, int) override;
    bool GetExitOnUnlockFailure(int) override;
    int GetUnlockFailureCount(int) override;
    bool GetLockOnMinimize(int) override;
    bool GetHideNameFundsOnMinimize(int) override;
    bool GetHideAccountBarOnMinimize(int) override;
    int GetMaskDigits(int) override;
    bool GetProtectAccount(int) override;
    bool GetAutoShowLoginWindow(int) override;
    bool GetShowMainTradeAfterLogin(int) override;
    bool GetHideInnerBoardOnPopup(const std::wstring& market, int) override;
    bool GetVerifyPasswordEachTrade(int) override;
    bool GetDrawingOrderDefaultVolume() override;
    bool GetConfirmFollowsOrderButton() override;
    int GetPriceInputMode() override;
    bool GetConditionOrderUseQueuePrice() override;

private:
    // Document.cpp. Tells the host's log what `notes` hold, in order. Called with m_saveLock released, so that
    // a log that calls a setter, or anything else that saves, does not wait for itself.
    static void Tell(const Notes& notes);
    // All that follow are called with m_saveLock held. What they have to tell the host's log waits in `notes`
    // until the lock is released.
    void TakeUserCopy(const std::wstring& path, Notes& notes);
    // Writes what the file lacks. False when that could not be written, or when a change numbered
    // `firstOwn` or later has been dropped, as it would replace what another process saved.
    bool SaveTradeOptions(Notes& notes, PendingChanges::Number firstOwn = PendingChanges::Number(-1));
    bool SaveToUserCopy(const std::wstring& path, PendingChanges::Number firstOwn, Notes& notes);
    // Writes the pending changes over what the fallback holds, and leaves them pending for the user's copy.
    bool SaveToFallback(const std::wstring& userFolder, PendingChanges::Number firstOwn, Notes& notes);
    bool IsDefaultsFile(const std::wstring& path) const;
    // Takes the turn of the file at `path` and reads it, reaching only what `owned` lets be reached. Nothing,
    // with the failure noted, when the file is the defaults, the turn cannot be had, or the file cannot be read.
    std::optional<Zelvo::Platform::FileRead> ReadInTurn(const std::wstring& path,
                                                        std::optional<Zelvo::Platform::FileTurn>& turn, Notes& notes,
                                                        const Zelvo::Platform::Ownership& owned);
    // Puts a document in place of the user's, with the index made for it.
    void Publish(Json::Value document, SectionIndex index);
    void PublishWithIndex(Json::Value document);
    // Keeps what the user's copy was found to hold, as what the next save compares with.
    void TakeFound(const std::wstring& path, CopyFound found, std::optional<ContentPrint> print);
    // Makes the changes that are checked already in the user's document and keeps them for the next save.
    PendingChanges::Number Record(std::vector<SettingChange> changes);
    // Whether the copy, written with `changes` made, stays within what a start reads; else `notes` say why. When
    // they fit, it counts them in m_writtenSize, as the caller records them next.
    bool Fits(const std::vector<SettingChange>& changes, Notes& notes);

    // Access.cpp. A null section stands for the top level. T is int, bool, std::wstring or Json::Value.
    template <class T>
    bool Read(const std::wstring* section, const std::wstring& key, T& value, bool preferUser);
    template <class T>
    bool ReadPath(const Path& path, T& value);
    bool Write(const Path& path, const Json::Value& value, bool checkKind);
    // The setting, or `fallback`. Unlike the generic getters it needs no std::wstring for the names; it
    // makes them only to ask the layers below the user's document.
    template <class T>
    T Query(std::wstring_view section, std::wstring_view key, T fallback);
    Json::Value QuerySection(std::wstring_view section);
    // Queries.cpp. A switch of the order section of the account's market.
    bool QueryAccountOrderSetting(const AccountContext& context, std::wstring_view key, bool fallback);

    // Checks.cpp
    bool CheckSecuritiesOrder(const std::wstring& market, const HostOrderRecord& order);
    std::optional<int> FindLimit(const std::wstring& market, const std::wstring& key);

    // OptionChecks.cpp
    struct OptionOrder;
    bool CheckOptionConfirm(const std::wstring& market, const AccountContext& context, const HostOrderRecord& order,
                            HWND parent);
    bool ConfirmOutOfMoney(const OptionOrder& order);
    bool ConfirmExpiry(const OptionOrder& order);

    ServiceEnvironment& m_environment;

    // Readers take only m_documentLock, and hold it while they look up or copy what they read; nothing else
    // is called meanwhile. A setter holds m_saveLock from its check to the end of its save, and takes
    // m_documentLock only to put what it has made in place, so that no reader waits for the disk or for
    // another process. Only the holder of m_saveLock changes the user's document, and it reads it without
    // the other lock.
    mutable std::mutex m_documentLock;
    Json::Value userDocument;
    SectionIndex m_userIndex;

    // Guards what follows, and is taken before m_documentLock. Of the host, only the user manager is called
    // while it is held.
    std::mutex m_saveLock;
    std::wstring m_defaultsPath;     // absolute
    bool m_defaultsDamaged = false;  // they did not parse whole: no upgrade, and nothing of them in a copy
    // How long the copy is that this process would write of its document now; nothing where it is not known.
    std::optional<std::size_t> m_writtenSize;
    // The file that this process last read or wrote, and what it found there: a print of the bytes that it
    // read or wrote, or nothing for no file, one too large to read or one that could not be read. A save
    // reads the file again under the file's turn, and starts afresh from it when it has changed.
    std::wstring m_copyPath;
    CopyFound m_copyFound = CopyFound::kNothing;
    std::optional<ContentPrint> m_copyPrint;
    bool m_copyDamaged = false;  // what the file held could not be read whole, and has not been set aside
    // What this process holds that the user's copy lacks though nothing changed: what start made of it (an
    // upgrade, a first copy), or its own document where a damaged copy has been set aside.
    bool m_startUnsaved = false;
    PendingChanges m_changes;
};
