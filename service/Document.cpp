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

constexpr std::size_t kLongestFolder = 256;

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

Json::Value ReadDefaults(const std::wstring& path, Notes& notes)
{
    Json::Value defaults = ReadJsonFile(kDefaultsPath);
    if (!defaults.isObject()) {
        notes.emplace_back(Platform::IsFile(path) ? L"交易参数默认文件无法读取" : L"未找到交易参数默认文件", path);
        defaults = Json::nullValue;
    }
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

// The path that failed, and why, after the file that could not be saved.
std::wstring FailureText(const std::wstring& path, const std::wstring& why)
{
    return why.empty() ? path : path + L" (" + why + L")";
}

// Why a user's folder cannot hold the copy.
std::wstring WhyUnusable(const std::wstring& folder)
{
    if (folder.empty())
        return L"the host gives the user no folder";
    if (folder.size() >= kLongestFolder)
        return folder + L": a path of " + IntToString(static_cast<int>(kLongestFolder)) + L" characters or more";
    return folder + L": " + Platform::WhyNoFolder(folder);
}

}  // namespace

ZVTConfigInterface::ZVTConfigInterface(ServiceEnvironment& environment)
    : ServiceInterface(kName, kInstanceId), m_environment(environment)
{}

void ZVTConfigInterface::Start()
{
    const std::lock_guard save(m_saveLock);
    m_defaultsPath = AbsoluteDefaultsPath();
    Notes notes;
    m_environment.DefaultsDocument() = ReadDefaults(m_defaultsPath, notes);
    m_changes.Clear();
    TakeUserCopy(UserCopyPath(), notes);
    Tell(notes);
}

void ZVTConfigInterface::Stop()
{
    const std::lock_guard save(m_saveLock);
    if (m_startUnsaved || !m_changes.IsEmpty())
        SaveTradeOptions();
}

void ZVTConfigInterface::Publish(Json::Value document, SectionIndex index)
{
    {
        const std::lock_guard lock(m_documentLock);
        // A swap moves no member, so the index still points at them.
        userDocument.swap(document);
        std::swap(m_userIndex, index);
    }
    // The old document goes here, outside the lock.
}

void ZVTConfigInterface::TakeUserCopy(const std::wstring& path, Notes& notes)
{
    m_copyPath = path;
    m_copyDamaged = false;
    const auto bytes = path.empty() ? std::nullopt : CFileCache::ReadBytes(path);
    m_copyPrint = bytes ? std::optional(ContentPrint::Of(*bytes)) : std::nullopt;

    Json::Value copy;
    if (bytes && !(ParseJsonBytes(*bytes, copy) && copy.isObject())) {
        m_copyDamaged = true;
        DropNulls(copy);
        notes.emplace_back(L"交易参数文件已损坏", path);
    }
    if (!copy.isObject()) {
        m_startUnsaved = true;
        copy = m_environment.DefaultsDocument();
    } else {
        m_startUnsaved = Upgrade(copy, m_environment.DefaultsDocument());
    }
    SectionIndex index;
    index.IndexAll(copy);
    Publish(std::move(copy), std::move(index));
}

bool ZVTConfigInterface::SaveTradeOptions(PendingChanges::Number firstOwn)
{
    const auto users = GetUserMgrSvc();
    if (!users)
        return true;
    const std::wstring folder = UserSettingsFolder(*users);
    Notes notes;
    const bool saved = !folder.empty() && EnsureDirectory(folder) ? SaveTo(folder + kFileName, true, firstOwn, notes)
                                                                  : SaveToFallback(folder, firstOwn, notes);
    Tell(notes);
    return saved;
}

bool ZVTConfigInterface::SaveTo(const std::wstring& path, bool userCopy, PendingChanges::Number firstOwn, Notes& notes)
{
    if (IsDefaultsFile(path)) {
        notes.emplace_back(L"交易参数保存失败", path);
        return false;
    }
    Platform::FileTurn turn(path, Platform::kTurnPatience);
    if (!turn.IsHeld()) {
        notes.emplace_back(L"交易参数保存失败", FailureText(path, turn.Failure()));
        return false;
    }
    // Under the turn, what is read is what the write replaces.
    const auto bytes = CFileCache::ReadBytes(path);
    const auto print = bytes ? std::optional(ContentPrint::Of(*bytes)) : std::nullopt;
    bool kept = true;
    if (path != m_copyPath || print != m_copyPrint) {
        // Another process has saved, or the file is another one: start from what it holds now, as start
        // would. A copy that is damaged now is set aside, and this process's own document written.
        m_copyPath = path;
        m_copyPrint = print;
        Json::Value fresh;
        m_copyDamaged = bytes && !(ParseJsonBytes(*bytes, fresh) && fresh.isObject());
        if (m_copyDamaged) {
            notes.emplace_back(L"交易参数文件已损坏", path);
        } else {
            const bool missing = !bytes;
            if (missing)
                fresh = m_environment.DefaultsDocument();
            m_startUnsaved = missing || Upgrade(fresh, m_environment.DefaultsDocument());
            m_changes.LayOver(fresh, [&](PendingChanges::Number number, const SettingChange& change) {
                kept = kept && number < firstOwn;
                notes.emplace_back(L"交易参数修改与其他进程保存的类型不符，未保存", PathText(change.path));
            });
            SectionIndex index;
            index.IndexAll(fresh);
            Publish(std::move(fresh), std::move(index));
        }
    }
    if (!m_copyDamaged && !(userCopy && m_startUnsaved) && m_changes.IsEmpty())
        return kept;

    const std::string written = JsonToStyledBytes(AsStored(userDocument));
    if ((m_copyDamaged && !SetDamagedCopyAside(path, bytes.value_or(""), notes)) || !turn.Replace(written)) {
        notes.emplace_back(L"交易参数保存失败", FailureText(path, turn.Failure()));
        return false;
    }
    m_copyPrint = ContentPrint::Of(written);
    m_copyDamaged = false;
    m_startUnsaved = false;
    m_changes.Clear();
    return kept;
}

// Start never reads the fallback, so only a process that changed something writes there.
bool ZVTConfigInterface::SaveToFallback(const std::wstring& userFolder, PendingChanges::Number firstOwn, Notes& notes)
{
    if (m_changes.IsEmpty())
        return true;
    const std::wstring folder = GetTradeCfgFolder();
    const std::wstring path = folder + kFileName;
    EnsureDirectory(folder);
    notes.emplace_back(L"用户目录不可用", WhyUnusable(userFolder));
    const bool saved = SaveTo(path, false, firstOwn, notes);
    if (saved)
        notes.emplace_back(L"用户目录不可用，交易参数已保存到备用位置", path);
    return saved;
}

// Where letter case is ignored, the fallback folder is that of the defaults, which all users share.
bool ZVTConfigInterface::IsDefaultsFile(const std::wstring& path) const
{
    return Platform::IsSameFile(path, m_defaultsPath) ||
           Platform::IsSameFile(GetParentPath(path), GetParentPath(m_defaultsPath));
}

// The bytes are copied beside the path that the user knows, which may be a link to another file system.
bool ZVTConfigInterface::SetDamagedCopyAside(const std::wstring& path, const std::string& bytes, Notes& notes)
{
    std::wstring kept = path + L".bad";
    for (int number = 1; Platform::NameExists(kept); ++number)
        kept = path + L".bad." + IntToString(number);
    if (!Platform::KeepCopy(kept, bytes))
        return false;
    notes.emplace_back(L"已保留损坏的交易参数文件", kept);
    return true;
}
