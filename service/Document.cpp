// Loading, upgrading and saving the parameter document.
#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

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

constexpr wchar_t kDamaged[] = L"交易参数文件已损坏";
constexpr wchar_t kUnreadable[] = L"交易参数文件无法读取";
constexpr wchar_t kSaveFailed[] = L"交易参数保存失败";
constexpr wchar_t kUnsynced[] = L"交易参数已保存，但其目录未能同步到磁盘";

using Found = Platform::FileRead::Found;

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

// The path that failed, and why, after the file that could not be saved.
std::wstring FailureText(const std::wstring& path, const std::wstring& why)
{
    return why.empty() ? path : path + L" (" + why + L")";
}

std::wstring ShortOfMemory()
{
    return FromUtf8(std::strerror(ENOMEM));
}

std::wstring TooLargeToWrite()
{
    return L"the copy would be larger than " + FromUtf8(std::to_string(Platform::kLargestRead)) + L" bytes";
}

// Of a text that parsed whole, why it is no document.
std::wstring WhyNoObject(const Json::Value& value)
{
    const wchar_t* kind = L"null";
    switch (value.type()) {
    case Json::arrayValue: kind = L"数组"; break;
    case Json::stringValue: kind = L"字符串"; break;
    case Json::booleanValue: kind = L"布尔值"; break;
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: kind = L"数字"; break;
    case Json::nullValue:
    case Json::objectValue: break;
    }
    return std::wstring(L"不是JSON对象，而是") + kind;
}

// Whether a text ends, or breaks off at a NUL, before anything but blanks, as an empty file does. Nothing of it
// was read whole, which makes it damaged, as an empty copy of the user's is.
bool HoldsNothing(std::string_view bytes)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    return bytes.substr(0, bytes.find('\0')).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A file that does not parse whole is used for what was read whole of it, and `damaged` is set: it is then
// trusted for nothing that would touch the user's copy.
Json::Value ReadDefaults(const std::wstring& path, bool& damaged, Notes& notes)
{
    Platform::FileRead read;
    Json::Value defaults;
    std::string why;
    bool whole = false;
    try {
        read = CFileCache::Read(kDefaultsPath);
        why = read.why;
        whole = read.found == Found::kContent && ParseJsonBytes(read.bytes, defaults, &why);
    } catch (const std::bad_alloc&) {
        // Parsed, a text within the bound of a read could still take more memory than there is.
        read.found = Found::kUnreadable;
        defaults = Json::nullValue;
        why = ToUtf8(ShortOfMemory());
    }
    damaged = !whole && (defaults.isObject() || (read.found == Found::kContent && HoldsNothing(read.bytes)));
    if (damaged) {
        notes.emplace_back(L"交易参数默认文件已损坏", FailureText(path, FromUtf8(why)));
        if (!defaults.isObject())
            defaults = Json::objectValue;
    } else if (!defaults.isObject()) {
        notes.emplace_back(read.found == Found::kNoSuchName ? L"未找到交易参数默认文件" : L"交易参数默认文件无法读取",
                           FailureText(path, whole ? WhyNoObject(defaults) : FromUtf8(why)));
        defaults = Json::nullValue;
    }
    const auto options = GetPrivateOptionSvc();
    return options ? MergeJson(options->GetAllOptions(Json::nullValue), std::move(defaults)) : defaults;
}

// What the user's document starts from where no copy gives it: the defaults, or nothing of defaults that were
// damaged, so that a copy made from it holds only what the user changes.
Json::Value Beneath(const Json::Value& defaults, bool defaultsDamaged)
{
    return defaultsDamaged ? Json::Value(Json::objectValue) : defaults;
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
// or, without any, its defaults. Defaults that were damaged upgrade nothing, as what is missing of them may be
// the forced settings themselves.
bool Upgrade(Json::Value& document, const Json::Value& defaults, bool defaultsDamaged)
{
    if (defaultsDamaged)
        return false;
    const std::wstring installed = JsonGetString(defaults, kVersion);
    if (!IsNewerVersion(JsonGetString(document, kVersion), installed))
        return false;
    const Json::Value& forced = JsonAt(defaults, kForcedByUpgrade);
    document = forced.isNull() ? defaults : MergeJson(forced, std::move(document));
    JsonSlot(document, kVersion) = JsonString(installed);
    return true;
}

// The user's files belong to the owner of their folder, whoever runs the process.
Platform::Ownership UsersOwn(const std::wstring& copyPath)
{
    return Platform::OwnedBelow(GetParentPath(GetParentPath(copyPath)));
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

// How much longer the written copy grows with `changes` made in `document`. Each change touches one top-level
// member, and the members are written one after another, so the difference is that of the members it touches,
// written alone with and without the changes.
std::ptrdiff_t Growth(const Json::Value& document, const std::vector<SettingChange>& changes)
{
    Json::Value before(Json::objectValue);
    for (const SettingChange& change : changes) {
        const std::string& name = change.path.front();
        if (const Json::Value* member =
                document.isObject() ? document.find(name.data(), name.data() + name.size()) : nullptr;
            member && !before.isMember(name))
            before[name] = *member;
    }
    Json::Value after = before;
    for (const SettingChange& change : changes)
        LayChange(change, after);
    return std::ssize(JsonToStyledBytes(after)) - std::ssize(JsonToStyledBytes(before));
}

std::wstring PathText(const std::vector<std::string>& path)
{
    Json::Value names(Json::arrayValue);
    for (const std::string& name : path)
        names.append(name);
    return JsonToCompactText(names);
}

// Why a user's folder cannot hold the copy.
std::wstring WhyUnusable(const std::wstring& folder)
{
    if (folder.empty())
        return L"宿主未给出用户目录";
    if (folder.size() >= kLongestFolder)
        return FailureText(folder, L"路径达到" + IntToString(static_cast<int>(kLongestFolder)) + L"个字符或以上");
    const std::wstring why = Platform::WhyNoFolder(folder);
    return FailureText(folder, why.empty() ? why : L"无法创建该目录：" + why);
}

CopyFound FoundOf(const Platform::FileRead& read)
{
    switch (read.found) {
    case Found::kContent: return CopyFound::kBytes;
    case Found::kNoSuchName: return CopyFound::kNothing;
    case Found::kTooLarge: return CopyFound::kTooLarge;
    case Found::kUnreadable: break;
    }
    return CopyFound::kUnreadable;
}

std::optional<ContentPrint> PrintOf(const Platform::FileRead& read)
{
    return read.found == Found::kContent ? std::optional(ContentPrint::Of(read.bytes)) : std::nullopt;
}

enum class Parsed {
    kWhole,          // one whole object
    kDamaged,        // anything else; `document` holds what was read whole of it
    kShortOfMemory,  // no fault of the bytes: they count as a copy that cannot be read
};

Parsed ParseDocument(const std::string& bytes, Json::Value& document)
{
    try {
        return ParseJsonBytes(bytes, document) && document.isObject() ? Parsed::kWhole : Parsed::kDamaged;
    } catch (const std::bad_alloc&) {
        document = Json::nullValue;
        return Parsed::kShortOfMemory;
    }
}

// A file that is written and renamed is saved, also where its folder could not be synced after.
void NoteUnsynced(const Platform::FileTurn& turn, Notes& notes)
{
    if (!turn.Unsynced().empty())
        notes.emplace_back(kUnsynced, turn.Unsynced());
}

// Whether a damaged copy is renamed, beside itself, which needs no room for a second copy: a plain file, and what
// was too large to read. Where the path that the user knows is a link, which may lead to another file system,
// what the read found is copied beside the link instead, and the link stays a link.
bool IsMovedAside(const Platform::FileTurn& turn, const std::wstring& path, const Platform::FileRead& read)
{
    return read.found == Found::kTooLarge || turn.Target() == FromUtf8(Platform::ToNativePath(path));
}

bool SetDamagedCopyAside(Platform::FileTurn& turn, const std::wstring& path, const Platform::FileRead& read, bool moved,
                         Notes& notes)
{
    const std::wstring beside = moved ? turn.Target() : path;
    std::wstring kept = beside + L".bad";
    for (int number = 1; Platform::NameExists(kept); ++number)
        kept = beside + L".bad." + IntToString(number);
    if (!(moved ? turn.MoveAside(kept) : turn.KeepCopy(kept, read.bytes)))
        return false;
    NoteUnsynced(turn, notes);
    notes.emplace_back(L"已保留损坏的交易参数文件", kept);
    return true;
}

// Tells of each change that is dropped, as another process has saved a value of a kind that it may not
// replace. `kept` turns false for one numbered `firstOwn` or later.
auto Dropping(bool& kept, PendingChanges::Number firstOwn, Notes& notes)
{
    return [&kept, firstOwn, &notes](PendingChanges::Number number, const SettingChange& change) {
        kept = kept && number < firstOwn;
        notes.emplace_back(L"交易参数修改与其他进程保存的类型不符，未保存", PathText(change.path));
    };
}

}  // namespace

bool ZVTConfigInterface::Fits(const std::vector<SettingChange>& changes, Notes& notes)
{
    if (!m_writtenSize)
        m_writtenSize = JsonToStyledBytes(AsStored(userDocument)).size();
    const std::ptrdiff_t growth = Growth(userDocument, changes);
    if (static_cast<std::ptrdiff_t>(*m_writtenSize) + growth <= static_cast<std::ptrdiff_t>(Platform::kLargestRead)) {
        *m_writtenSize = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*m_writtenSize) + growth);
        return true;
    }
    for (const SettingChange& change : changes)
        notes.emplace_back(L"交易参数修改后文件将超过大小上限，未保存",
                           PathText(change.path) + L" (" + TooLargeToWrite() + L")");
    return false;
}

ZVTConfigInterface::ZVTConfigInterface(ServiceEnvironment& environment)
    : ServiceInterface(kName, kInstanceId), m_environment(environment)
{}

void ZVTConfigInterface::Start()
{
    Notes notes;
    // The host's private options are asked for before the lock is taken.
    const std::wstring defaultsPath = AbsoluteDefaultsPath();
    bool defaultsDamaged = false;
    Json::Value defaults = ReadDefaults(defaultsPath, defaultsDamaged, notes);
    {
        const std::lock_guard save(m_saveLock);
        m_defaultsPath = defaultsPath;
        m_defaultsDamaged = defaultsDamaged;
        m_environment.DefaultsDocument() = std::move(defaults);
        m_changes.Clear();
        const std::wstring path = UserCopyPath();
        try {
            TakeUserCopy(path, notes);
        } catch (const std::bad_alloc&) {
            // Too little memory to take the copy in: it counts as one that cannot be read, which nothing replaces.
            TakeFound(path, CopyFound::kUnreadable, std::nullopt);
            m_startUnsaved = false;
            m_writtenSize.reset();
            notes.emplace_back(kUnreadable, FailureText(path, ShortOfMemory()));
            Publish({}, {});
        }
    }
    Tell(notes);
}

void ZVTConfigInterface::Stop()
{
    Notes notes;
    {
        const std::lock_guard save(m_saveLock);
        if (m_startUnsaved || m_copyDamaged || !m_changes.IsEmpty())
            SaveTradeOptions(notes);
    }
    Tell(notes);
}

void ZVTConfigInterface::Tell(const Notes& notes)
{
    for (const auto& [title, text] : notes)
        TellLog(title, text);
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
    Platform::FileRead read = path.empty() ? Platform::FileRead{} : CFileCache::Read(path, UsersOwn(path));
    Json::Value copy;
    const Parsed parsed = read.found == Found::kContent ? ParseDocument(read.bytes, copy) : Parsed::kDamaged;
    if (parsed == Parsed::kShortOfMemory)
        read = {Found::kUnreadable, {}, ToUtf8(ShortOfMemory())};
    TakeFound(path, FoundOf(read), PrintOf(read));
    m_writtenSize.reset();

    if (read.found == Found::kUnreadable) {
        notes.emplace_back(kUnreadable, FailureText(path, FromUtf8(read.why)));
    } else if (read.found != Found::kNoSuchName && parsed != Parsed::kWhole) {
        m_copyDamaged = true;
        DropNulls(copy);
        notes.emplace_back(kDamaged, FailureText(path, FromUtf8(read.why)));
    }
    if (copy.isObject()) {
        m_startUnsaved = Upgrade(copy, m_environment.DefaultsDocument(), m_defaultsDamaged);
    } else {
        // What cannot be read is never replaced, so nothing of this is written unless it can be read by then; nor
        // is anything of defaults that were damaged.
        m_startUnsaved = read.found != Found::kUnreadable && !m_defaultsDamaged;
        copy = Beneath(m_environment.DefaultsDocument(), m_defaultsDamaged);
    }
    PublishWithIndex(std::move(copy));
}

bool ZVTConfigInterface::SaveTradeOptions(Notes& notes, PendingChanges::Number firstOwn)
{
    const auto users = GetUserMgrSvc();
    if (!users)
        return true;
    const std::wstring folder = UserSettingsFolder(*users);
    const std::wstring path = folder + kFileName;
    try {
        const bool usable = !folder.empty() && EnsureDirectory(folder, UsersOwn(path));
        return usable ? SaveToUserCopy(path, firstOwn, notes) : SaveToFallback(folder, firstOwn, notes);
    } catch (const std::bad_alloc&) {
        // Nothing is known of the file now: the next save reads it afresh.
        TakeFound(m_copyPath, CopyFound::kUnreadable, std::nullopt);
        m_writtenSize.reset();
        notes.emplace_back(kSaveFailed, FailureText(path, ShortOfMemory()));
        return false;
    }
}

std::optional<Platform::FileRead> ZVTConfigInterface::ReadInTurn(const std::wstring& path,
                                                                 std::optional<Platform::FileTurn>& turn, Notes& notes,
                                                                 const Platform::Ownership& owned)
{
    if (IsDefaultsFile(path)) {
        notes.emplace_back(kSaveFailed, path);
        return std::nullopt;
    }
    turn.emplace(path, Platform::kTurnPatience, owned);
    if (!turn->IsHeld()) {
        notes.emplace_back(kSaveFailed, FailureText(path, turn->Failure()));
        return std::nullopt;
    }
    // Under the turn, what is read is what the write replaces.
    Platform::FileRead read = CFileCache::Read(path, owned);
    if (read.found == Found::kUnreadable) {
        notes.emplace_back(kSaveFailed, FailureText(path, path + L": " + FromUtf8(read.why)));
        return std::nullopt;
    }
    return read;
}

bool ZVTConfigInterface::SaveToUserCopy(const std::wstring& path, PendingChanges::Number firstOwn, Notes& notes)
{
    std::optional<Platform::FileTurn> turn;
    const auto read = ReadInTurn(path, turn, notes, UsersOwn(path));
    if (!read)
        return false;
    const CopyFound found = FoundOf(*read);
    const std::optional<ContentPrint> print = PrintOf(*read);
    bool damaged = m_copyDamaged;
    bool unsaved = m_startUnsaved;
    bool kept = true;
    // Another process has saved, or the file is another one: start from what it holds now, as start would.
    // A copy that is damaged now is set aside, and this process's own document written. None of it takes the
    // place of this process's document before it is on the disk.
    std::optional<Json::Value> fresh;
    if (path != m_copyPath || found != m_copyFound || print != m_copyPrint) {
        Json::Value document;
        const Parsed parsed = found == CopyFound::kNothing ? Parsed::kWhole : ParseDocument(read->bytes, document);
        if (parsed == Parsed::kShortOfMemory) {
            notes.emplace_back(kSaveFailed, FailureText(path, path + L": " + ShortOfMemory()));
            return false;
        }
        damaged = parsed == Parsed::kDamaged;
        if (damaged) {
            notes.emplace_back(kDamaged, FailureText(path, FromUtf8(read->why)));
        } else {
            const bool first = found == CopyFound::kNothing;
            if (first)
                document = Beneath(m_environment.DefaultsDocument(), m_defaultsDamaged);
            unsaved =
                (first && !m_defaultsDamaged) || Upgrade(document, m_environment.DefaultsDocument(), m_defaultsDamaged);
            m_changes.LayOver(document, Dropping(kept, firstOwn, notes));
            fresh = std::move(document);
        }
    }
    if (!damaged && !unsaved && m_changes.IsEmpty()) {
        TakeFound(path, found, print);
        if (fresh) {
            PublishWithIndex(std::move(*fresh));
            m_writtenSize.reset();
        }
        return kept;
    }

    // Nothing is written that a start would refuse to read.
    const std::string written = JsonToStyledBytes(AsStored(fresh ? *fresh : userDocument));
    if (written.size() > Platform::kLargestRead) {
        notes.emplace_back(kSaveFailed, FailureText(path, path + L": " + TooLargeToWrite()));
        return false;
    }
    if (damaged) {
        const bool moved = IsMovedAside(*turn, path, *read);
        if (!SetDamagedCopyAside(*turn, path, *read, moved, notes)) {
            notes.emplace_back(kSaveFailed, FailureText(path, turn->Failure()));
            return false;
        }
        // Set aside once: what stays at the name is replaced by this process's own document from now on.
        TakeFound(path, moved ? CopyFound::kNothing : found, moved ? std::nullopt : print);
        m_startUnsaved = true;
    }
    if (!turn->Replace(written)) {
        notes.emplace_back(kSaveFailed, FailureText(path, turn->Failure()));
        return false;
    }
    NoteUnsynced(*turn, notes);
    TakeFound(path, CopyFound::kBytes, ContentPrint::Of(written));
    m_writtenSize = written.size();
    m_startUnsaved = false;
    m_changes.Clear();
    if (fresh)
        PublishWithIndex(std::move(*fresh));
    return kept;
}

// Start never reads the fallback, so only a process that changed something writes there. It is a refuge and
// no source: what this process changed is laid over what the fallback holds, the process goes on from its own
// document, and the changes stay pending for the user's copy, which the next save writes once it can.
bool ZVTConfigInterface::SaveToFallback(const std::wstring& userFolder, PendingChanges::Number firstOwn, Notes& notes)
{
    if (m_changes.IsEmpty())
        return true;
    const std::wstring folder = GetTradeCfgFolder();
    const std::wstring path = folder + kFileName;
    EnsureDirectory(folder);
    notes.emplace_back(L"用户目录不可用", WhyUnusable(userFolder));
    std::optional<Platform::FileTurn> turn;
    // Shared by every user of the installation: only this process's own file there is written.
    const auto read = ReadInTurn(path, turn, notes, Platform::OwnFilesIn(folder));
    if (!read)
        return false;

    Json::Value refuge;
    const Parsed parsed = read->found == Found::kNoSuchName ? Parsed::kWhole : ParseDocument(read->bytes, refuge);
    if (parsed == Parsed::kShortOfMemory) {
        notes.emplace_back(kSaveFailed, FailureText(path, path + L": " + ShortOfMemory()));
        return false;
    }
    const bool damaged = parsed == Parsed::kDamaged;
    if (damaged)
        notes.emplace_back(kDamaged, FailureText(path, FromUtf8(read->why)));
    if (read->found == Found::kContent && !damaged)
        Upgrade(refuge, m_environment.DefaultsDocument(), m_defaultsDamaged);
    else
        refuge = userDocument;
    bool kept = true;
    PendingChanges laid = m_changes;
    laid.LayOver(refuge, Dropping(kept, firstOwn, notes));
    const std::string written = JsonToStyledBytes(AsStored(refuge));
    if (written.size() > Platform::kLargestRead) {
        notes.emplace_back(kSaveFailed, FailureText(path, path + L": " + TooLargeToWrite()));
        return false;
    }
    // The folder is shared by every user of the installation.
    if ((damaged && !SetDamagedCopyAside(*turn, path, *read, IsMovedAside(*turn, path, *read), notes)) ||
        !turn->Replace(written, Platform::Readers::kOwnerAlone)) {
        notes.emplace_back(kSaveFailed, FailureText(path, turn->Failure()));
        return false;
    }
    NoteUnsynced(*turn, notes);
    notes.emplace_back(L"用户目录不可用，交易参数已保存到备用位置", path);
    return kept;
}

// Where letter case is ignored, the fallback folder is that of the defaults, which all users share.
bool ZVTConfigInterface::IsDefaultsFile(const std::wstring& path) const
{
    return Platform::IsSameFile(path, m_defaultsPath) ||
           Platform::IsSameFile(GetParentPath(path), GetParentPath(m_defaultsPath));
}

void ZVTConfigInterface::TakeFound(const std::wstring& path, CopyFound found, std::optional<ContentPrint> print)
{
    m_copyPath = path;
    m_copyFound = found;
    m_copyPrint = print;
    m_copyDamaged = false;
}

void ZVTConfigInterface::PublishWithIndex(Json::Value document)
{
    SectionIndex index;
    index.IndexAll(document);
    Publish(std::move(document), std::move(index));
}
