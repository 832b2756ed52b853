// Loading, upgrading and saving the parameter document.
#include "ZelvoUtility/FileCache.h"
#include "ZelvoUtility/Folders.h"
#include "ZelvoUtility/JsonFile.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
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

// Whether the installation is newer than the copy; it then takes the installation's forced settings,
// or, without any, its defaults.
bool Upgrade(Json::Value& document, const Json::Value& defaults)
{
    const std::wstring installed = JsonGetString(defaults, kVersion);
    if (!IsNewerVersion(JsonGetString(document, kVersion), installed))
        return false;
    const Json::Value& forced = JsonAt(defaults, kForcedByUpgrade);
    document = forced.isNull() ? defaults : MergeJson(forced, std::move(document));
    JsonSlot(document, kVersion) = JsonString(installed);
    return true;
}

std::wstring UserCopyPath()
{
    const auto users = GetUserMgrSvc();
    const std::wstring folder = users ? UserSettingsFolder(*users) : std::wstring();
    return folder.empty() ? folder : folder + kFileName;
}

// A null document, as without any defaults, would be taken for a damaged one at the next start.
const Json::Value& AsStored(const Json::Value& document)
{
    static const Json::Value empty(Json::objectValue);
    return document.isNull() ? empty : document;
}

void Tell(const Notes& notes)
{
    for (const auto& [title, text] : notes)
        TellLog(title, text);
}

std::wstring PathText(const std::vector<std::string>& path)
{
    Json::Value names(Json::arrayValue);
    for (const std::string& name : path)
        names.append(name);
    return JsonToCompactText(names);
}

}  // namespace

ZVTConfigInterface::ZVTConfigInterface(ServiceEnvironment& environment)
    : ServiceInterface(kName, kInstanceId), m_environment(environment)
{}

void ZVTConfigInterface::Start()
{
    const RecursiveLockGuard guard(m_lock);
    m_defaultsPath = AbsoluteDefaultsPath();
    m_environment.DefaultsDocument() = ReadDefaults();
    m_changes.clear();
    Notes notes;
    userDocument = TakeUserCopy(UserCopyPath(), notes);
    m_userIndex.IndexAll(userDocument);
    Tell(notes);
}

void ZVTConfigInterface::Stop()
{
    const RecursiveLockGuard guard(m_lock);
    if (m_startUnsaved || !m_changes.empty())
        SaveTradeOptions();
}

Json::Value ZVTConfigInterface::TakeUserCopy(const std::wstring& path, Notes& notes)
{
    m_damagedPath.clear();
    m_copyPath = path;
    // Taken before the read: a copy replaced in between is read again at the next save.
    m_copyStamp = path.empty() ? std::nullopt : Platform::StampOf(path);

    Json::Value copy;
    if (m_copyStamp && !(CFileCache::ReadFile(path, copy) && copy.isObject())) {
        m_damagedPath = path;
        DropNulls(copy);
        notes.emplace_back(L"交易参数文件已损坏", path);
    }
    const Json::Value& defaults = m_environment.DefaultsDocument();
    if (!copy.isObject()) {
        m_startUnsaved = true;
        return defaults;
    }
    m_startUnsaved = Upgrade(copy, defaults) || !m_damagedPath.empty();
    return copy;
}

bool ZVTConfigInterface::SaveTradeOptions(std::size_t ownChanges)
{
    const auto users = GetUserMgrSvc();
    if (!users)
        return true;
    const std::wstring folder = UserSettingsFolder(*users);
    Notes notes;
    const bool saved =
        EnsureDirectory(folder) ? SaveUserCopy(folder + kFileName, ownChanges, notes) : SaveToFallback(notes);
    Tell(notes);
    return saved;
}

bool ZVTConfigInterface::SaveUserCopy(const std::wstring& path, std::size_t ownChanges, Notes& notes)
{
    CFileCache::WriteTurn turn(path);
    bool kept = true;
    if (turn.IsHeld() && (path != m_copyPath || Platform::StampOf(path) != m_copyStamp))
        kept = TakeOthersChanges(path, ownChanges, notes);
    if (turn.IsHeld() && !m_startUnsaved && m_changes.empty())
        return kept;

    Platform::FileStamp written;
    const bool saved = turn.IsHeld() && !IsDefaultsFile(path) &&
                       (path != m_damagedPath || SetDamagedCopyAside(notes)) &&
                       turn.Write(AsStored(userDocument), written);
    if (!saved) {
        notes.emplace_back(L"交易参数保存失败", path);
        return false;
    }
    m_copyPath = path;
    m_copyStamp = written;
    m_startUnsaved = false;
    m_changes.clear();
    return kept;
}

// Reads the copy that another process has saved, as start would, and lays this process's unsaved changes
// over it. False when one of its own changes from `ownChanges` on is dropped.
bool ZVTConfigInterface::TakeOthersChanges(const std::wstring& path, std::size_t ownChanges, Notes& notes)
{
    Json::Value document = TakeUserCopy(path, notes);
    bool kept = true;
    std::vector<SettingChange> laid;
    for (std::size_t index = 0; index < m_changes.size(); ++index) {
        if (LayChange(m_changes[index], document)) {
            laid.push_back(std::move(m_changes[index]));
            continue;
        }
        kept = kept && index < ownChanges;
        notes.emplace_back(L"交易参数修改与其他进程保存的类型不符，未保存", PathText(m_changes[index].path));
    }
    m_changes = std::move(laid);
    userDocument = std::move(document);
    m_userIndex.IndexAll(userDocument);
    return kept;
}

// The fallback is not read at the next start, so what goes there stays unsaved for the user's copy.
bool ZVTConfigInterface::SaveToFallback(Notes& notes)
{
    const std::wstring folder = GetTradeCfgFolder();
    const std::wstring path = folder + kFileName;
    EnsureDirectory(folder);
    const bool saved = !IsDefaultsFile(path) && WriteJsonFile(AsStored(userDocument), path);
    notes.emplace_back(saved ? L"用户目录不可用，交易参数已保存到备用位置" : L"交易参数保存失败", path);
    return saved;
}

// Where letter case is ignored, the fallback folder is that of the defaults, which all users share.
bool ZVTConfigInterface::IsDefaultsFile(const std::wstring& path) const
{
    return Platform::IsSameFile(path, m_defaultsPath) ||
           Platform::IsSameFile(GetParentPath(path), GetParentPath(m_defaultsPath));
}

bool ZVTConfigInterface::SetDamagedCopyAside(Notes& notes)
{
    if (Platform::PathExists(m_damagedPath)) {
        std::wstring kept = m_damagedPath + L".bad";
        for (int number = 1; Platform::PathExists(kept); ++number)
            kept = m_damagedPath + L".bad." + IntToString(number);
        if (!Platform::PreserveFile(m_damagedPath, kept))
            return false;
        notes.emplace_back(L"已保留损坏的交易参数文件", kept);
    }
    m_damagedPath.clear();
    return true;
}
