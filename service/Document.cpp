// Loading, upgrading and saving the parameter document.
#include "ZelvoUtility/FileCache.h"
#include "ZelvoUtility/Folders.h"
#include "ZelvoUtility/JsonFile.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "kernel/Getters.h"
#include "platform/Files.h"
#include "service/ZVTConfigInterface.h"

using namespace Zelvo;
using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

constexpr int kInstanceId = 1;

constexpr wchar_t kDefaultsPath[] = L"..\\cfg\\TradeCfg\\TradeOptions.json";
constexpr wchar_t kFolderName[] = L"\\TradeCfg";
constexpr wchar_t kFileName[] = L"\\TradeOptions.json";

constexpr wchar_t kVersion[] = L"LatestVersion";
constexpr wchar_t kForcedByUpgrade[] = L"Replace";

void TellLog(const std::wstring& title, const std::wstring& path)
{
    if (const auto log = GetLogSvc())
        log->WriteOperationLog2(Interface::kLogSettings, title, ReplaceAll(path, L"\\", L"/"), kLogModule);
}

// The host may change its current folder later on.
std::wstring AbsoluteDefaultsPath()
{
    try {
        return FromUtf8(ToAbsolutePath(kDefaultsPath).string());
    } catch (const std::runtime_error&) {
        return kDefaultsPath;
    }
}

Json::Value ReadDefaults()
{
    Json::Value defaults = ReadJsonFile(kDefaultsPath);
    if (!defaults.isObject())
        defaults = Json::nullValue;
    const auto options = GetPrivateOptionSvc();
    return options ? MergeJson(options->GetAllOptions(Json::nullValue), std::move(defaults)) : defaults;
}

// Empty when the host has no folder for the user.
std::wstring UserSettingsFolder(Interface::UserMgrSvcI& users)
{
    const std::wstring home = users.GetUserPath(users.GetCurrentUser(Json::nullValue), Json::nullValue);
    return home.empty() ? home : home + kFolderName;
}

// Where a text breaks off the reader leaves a null, which no setter would replace by a plain value.
void DropNulls(Json::Value& value)
{
    if (!value.isObject())
        return;
    for (const std::string& name : value.getMemberNames()) {
        if (value[name].isNull())
            value.removeMember(name);
        else
            DropNulls(value[name]);
    }
}

Json::Value Upgrade(Json::Value document, const Json::Value& defaults)
{
    const std::wstring installed = JsonGetString(defaults, kVersion);
    if (!IsNewerVersion(JsonGetString(document, kVersion), installed))
        return document;
    const Json::Value& forced = JsonAt(defaults, kForcedByUpgrade);
    document = forced.isNull() ? defaults : MergeJson(forced, std::move(document));
    JsonSlot(document, kVersion) = JsonString(installed);
    return document;
}

}  // namespace

ZVTConfigInterface::ZVTConfigInterface(ServiceEnvironment& environment)
    : ServiceInterface(kName, kInstanceId), m_environment(environment)
{}

void ZVTConfigInterface::Start()
{
    const RecursiveLockGuard guard(m_lock);
    m_defaultsPath = AbsoluteDefaultsPath();
    const Json::Value& defaults = m_environment.DefaultsDocument() = ReadDefaults();
    Json::Value copy = ReadUserCopy();
    userDocument = copy.isObject() ? Upgrade(std::move(copy), defaults) : defaults;
    m_userIndex.IndexAll(userDocument);
}

void ZVTConfigInterface::Stop()
{
    const RecursiveLockGuard guard(m_lock);
    SaveTradeOptions();
}

Json::Value ZVTConfigInterface::ReadUserCopy()
{
    m_damagedPath.clear();
    const auto users = GetUserMgrSvc();
    const std::wstring folder = users ? UserSettingsFolder(*users) : std::wstring();
    const std::wstring path = folder + kFileName;

    Json::Value copy;
    if (!folder.empty() && Platform::PathExists(path) && !(CFileCache::ReadFile(path, copy) && copy.isObject())) {
        m_damagedPath = path;
        DropNulls(copy);
        TellLog(L"交易参数文件已损坏", path);
    }
    return copy;
}

bool ZVTConfigInterface::SaveTradeOptions()
{
    const auto users = GetUserMgrSvc();
    if (!users)
        return true;
    if (const std::wstring folder = UserSettingsFolder(*users); EnsureDirectory(folder))
        return WriteUserCopy(folder);

    const std::wstring fallback = GetTradeCfgFolder();
    EnsureDirectory(fallback);
    const bool saved = WriteUserCopy(fallback);
    if (saved)
        TellLog(L"用户目录不可用，交易参数已保存到备用位置", fallback + kFileName);
    return saved;
}

bool ZVTConfigInterface::WriteUserCopy(const std::wstring& folder)
{
    // Where letter case is ignored, the fallback folder is that of the defaults, which all users share.
    const std::wstring path = folder + kFileName;
    const bool isDefaults =
        Platform::IsSameFile(path, m_defaultsPath) || Platform::IsSameFile(folder, GetParentPath(m_defaultsPath));

    // A null document, as without any defaults, would be taken for a damaged one at the next start.
    static const Json::Value empty(Json::objectValue);
    const bool saved = !isDefaults && (path != m_damagedPath || SetDamagedCopyAside()) &&
                       WriteJsonFile(userDocument.isNull() ? empty : userDocument, path);
    if (!saved)
        TellLog(L"交易参数保存失败", path);
    return saved;
}

bool ZVTConfigInterface::SetDamagedCopyAside()
{
    if (Platform::PathExists(m_damagedPath)) {
        std::wstring kept = m_damagedPath + L".bad";
        for (int number = 1; Platform::PathExists(kept); ++number)
            kept = m_damagedPath + L".bad." + IntToString(number);
        if (!Platform::PreserveFile(m_damagedPath, kept))
            return false;
        TellLog(L"已保留损坏的交易参数文件", kept);
    }
    m_damagedPath.clear();
    return true;
}
