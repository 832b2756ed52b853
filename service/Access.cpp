// Reading and writing single settings. Other components read on the order path, so a read copies
// nothing but its result.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <new>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Text.h"
#include "controls/DryRun.h"
#include "kernel/Getters.h"
#include "service/Changes.h"
#include "service/ZVTConfigInterface.h"

using namespace Zelvo::Utility;
using Zelvo::Interface::PrivateOptionSvcI;

namespace {

// For each type of result: which values count as one, their conversion, and the host's getters for it.
template <class T>
struct Kind;

// An int is what JsonCpp calls one, judged by value and not by storage: 3.0 counts, while 3.5,
// 3000000000 and true do not. The layered reads ask Holds first; ReadPath skips it and lets
// Convert try, so there 3.5 reads as 3.
template <>
struct Kind<int> {
    static bool Holds(const Json::Value& value) { return value.isInt(); }
    static int Convert(const Json::Value& value) { return value.asInt(); }
    static constexpr auto kInSection = &PrivateOptionSvcI::GetSectionInt;
    static constexpr auto kAtTop = &PrivateOptionSvcI::GetKeyInt;
};

template <>
struct Kind<bool> {
    static bool Holds(const Json::Value& value) { return value.isBool(); }
    static bool Convert(const Json::Value& value) { return value.asBool(); }
    static constexpr auto kInSection = &PrivateOptionSvcI::GetSectionBool;
    static constexpr auto kAtTop = &PrivateOptionSvcI::GetKeyBool;
};

template <>
struct Kind<std::wstring> {
    static bool Holds(const Json::Value& value) { return value.isString(); }
    static std::wstring Convert(const Json::Value& value) { return FromUtf8(value.asString()); }
    static constexpr auto kInSection = &PrivateOptionSvcI::GetSectionString;
    static constexpr auto kAtTop = &PrivateOptionSvcI::GetKeyString;
};

template <>
struct Kind<Json::Value> {
    static bool Holds(const Json::Value& value) { return value.isObject() || value.isArray(); }
    static Json::Value Convert(const Json::Value& value) { return value; }
    static constexpr auto kInSection = &PrivateOptionSvcI::GetSectionValue;
    static constexpr auto kAtTop = &PrivateOptionSvcI::GetKeyValue;
};

// Leaves `value` alone unless it returns true. Read and Query rely on this: they try one layer
// after another on the same variable, and where nothing is found the caller's default is still in
// it.
template <class T>
bool Take(const Json::Value* found, T& value)
{
    if (!found || !Kind<T>::Holds(*found))
        return false;
    value = Kind<T>::Convert(*found);
    return true;
}

template <class T>
bool ReadDocument(const Json::Value& document, const std::wstring* section, const std::wstring& key, T& value)
{
    if (section)
        return Take(JsonFind(JsonAt(document, *section), key), value);
    // Only a read of a Json::Value takes the whole document by an empty key; for the other types
    // an empty key is looked up like any name.
    return Take(std::same_as<T, Json::Value> && key.empty() ? &document : JsonFind(document, key), value);
}

template <class T>
bool ReadPrivateOptions(const std::wstring* section, const std::wstring& key, T& value)
{
    const auto options = Zelvo::Kernel::GetPrivateOptionSvc();
    if (!options)
        return false;
    const T fallback = value;
    const Json::Value& scope = Json::Value::nullSingleton();
    return section ? (*options.*Kind<T>::kInSection)(*section, key, fallback, &value, scope)
                   : (*options.*Kind<T>::kAtTop)(key, fallback, &value, scope);
}

// Null for the empty path too.
const Json::Value* FindPath(const Json::Value& document, const ZVTConfigInterface::Path& path)
{
    return path.empty() ? nullptr : JsonFindPath(&document, path);
}

// Whether every level above the last name is an object or can become one without loss.
bool CanHoldPath(const Json::Value& document, const ZVTConfigInterface::Path& path)
{
    // A level is tested before the step out of it, so the value at the last name is never tested:
    // over {"a": 5} the path a passes, while a, b fails at the 5. A null level ends the walk with
    // true, as it holds nothing to lose.
    const Json::Value* level = &document;
    for (const std::wstring& name : path) {
        if (!level->isObject())
            return level->isNull();
        level = &JsonAt(*level, name);
    }
    return !path.empty();
}

bool IsUtf8(const char* begin, const char* end)
{
    return Zelvo::Platform::IsUtf8({begin, static_cast<std::size_t>(end - begin)});
}

// What the file could not give back as it was: an infinity or NaN, which it would hold as null; a text that
// is no UTF-8, which would leave the file none; nesting past the reader's limit, which would make it unreadable.
bool CanBeReadBack(const Json::Value& value, std::size_t depth)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    // The depth is tested first, so the recursion itself goes no further than one level past the
    // limit. The document counts as level 1: for a path of two names the callers start at 2 + 1 =
    // 3.
    if (depth > kJsonNestingLimit || (value.type() == Json::realValue && !std::isfinite(value.asDouble())) ||
        (value.getString(&begin, &end) && !IsUtf8(begin, end)))
        return false;
    for (auto child = value.begin(); child != value.end(); ++child) {
        if (value.isObject()) {
            begin = child.memberName(&end);
            if (!IsUtf8(begin, end))
                return false;
        }
        if (!CanBeReadBack(*child, depth + 1))
            return false;
    }
    return true;
}

}  // namespace

// Asks the layers in turn: the user's document, the host's private options, then the defaults. The
// first that yields a value wins and nothing is merged. In the two documents a value of the wrong
// kind is passed over like a missing one.
template <class T>
bool ZVTConfigInterface::Read(const std::wstring* section, const std::wstring& key, T& value, bool preferUser)
{
    if (preferUser) {
        const std::lock_guard lock(m_documentLock);
        if (section ? Take(m_userIndex.Find(*section, key), value) : ReadDocument(userDocument, nullptr, key, value))
            return true;
    }
    // The layers below are not ours to change, and the host's options are called without a lock.
    return ReadPrivateOptions(section, key, value) ||
           ReadDocument(m_environment.DefaultsDocument(), section, key, value);
}

// Reads the user's document alone, and converts what it finds instead of demanding its kind. A
// text read as an int throws in Convert, before the assignment, so `value` keeps what it had and
// the result is false.
template <class T>
bool ZVTConfigInterface::ReadPath(const Path& path, T& value)
{
    const std::lock_guard lock(m_documentLock);
    const Json::Value* found = FindPath(userDocument, path);
    try {
        if (found)
            value = Kind<T>::Convert(*found);
        return found != nullptr;
    } catch (const Json::LogicError&) {
        return false;
    }
}

// `fallback` is the default, the buffer and the result in one. The names become strings only after
// the index has missed, so a setting that the user has costs no such copy.
template <class T>
T ZVTConfigInterface::Query(std::wstring_view section, std::wstring_view key, T fallback)
{
    if (section.empty())
        return fallback;
    {
        const std::lock_guard lock(m_documentLock);
        if (Take(m_userIndex.Find(section, key), fallback))
            return fallback;
    }
    const std::wstring sectionName(section);
    Read(&sectionName, std::wstring(key), fallback, false);
    return fallback;
}

// The template's body is in this file alone, so other files can link only to the types named here;
// a further type needs its own line.
template int ZVTConfigInterface::Query(std::wstring_view, std::wstring_view, int);
template bool ZVTConfigInterface::Query(std::wstring_view, std::wstring_view, bool);
template std::wstring ZVTConfigInterface::Query(std::wstring_view, std::wstring_view, std::wstring);

// Null when the name is empty or no layer yields a value. The section comes whole from one layer:
// members that it lacks are not filled in from those below.
Json::Value ZVTConfigInterface::QuerySection(std::wstring_view section)
{
    // To GetKeyValue the empty name, which a market without the section has, would be the whole document.
    Json::Value members;
    if (!section.empty())
        GetKeyValue(std::wstring(section), members, true);
    return members;
}

// Needs the save lock held and no empty path, as both callers see to. Returns the number of the
// first change, which they hand to SaveTradeOptions: changes numbered 7, 8 and 9 give 7.
PendingChanges::Number ZVTConfigInterface::Record(std::vector<SettingChange> changes)
{
    PendingChanges::Number first = 0;
    {
        // Each change touches only its own place, so readers wait no longer than that takes.
        const std::lock_guard lock(m_documentLock);
        for (const SettingChange& change : changes) {
            LayChange(change, userDocument);
            const std::wstring section = FromUtf8(change.path.front());
            // Keeps the index in step with the document. A change of a whole section indexes all
            // of it; a deeper one indexes the member at its second name, so s, k, x renews only k
            // in s.
            if (change.path.size() == 1)
                m_userIndex.IndexSection(section, JsonAt(userDocument, section));
            else
                m_userIndex.IndexMember(section, JsonAt(userDocument, section), FromUtf8(change.path[1]));
        }
    }
    // This loop moves the changes away, so it has to follow the one that lays them.
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        const PendingChanges::Number number = m_changes.Add(std::move(*change));
        first = change == changes.begin() ? number : first;
    }
    return first;
}

// The setters of a single value end here. Checks, recording and save run under one hold of the
// save lock, so that no other setter gets between them; the notes are told after it is released.
bool ZVTConfigInterface::Write(const Path& path, const Json::Value& value, bool checkKind)
{
    if (DryRun::Refuses(L"setter", path.empty() ? L"" : path.front()))
        return false;
    Notes notes;
    const bool saved = [&] {
        try {
            const std::lock_guard save(m_saveLock);
            const Json::Value* stored = FindPath(userDocument, path);
            // CanHoldPath also turns away the empty path, which Record could not take. Kinds are
            // compared only where something is stored: a new setting may be of any kind.
            if (!CanHoldPath(userDocument, path) || (checkKind && stored && !MayReplace(*stored, value)) ||
                !CanBeReadBack(value, path.size() + 1))
                return false;
            // A value that it is given is meant even where it is what this process holds already, as the file may
            // hold another by now.
            std::vector<SettingChange> changes = {{ToNames(path), value, checkKind}};
            // The order counts: what does not fit is not recorded, and Fits reads the list before
            // it is moved.
            return Fits(changes, notes) && SaveTradeOptions(notes, Record(std::move(changes)));
        } catch (const std::bad_alloc&) {
            return false;
        }
    }();
    Tell(notes);
    return saved;
}

// Checks the paths and values of all changes before it records any, so one bad entry refuses the
// batch. Kinds are not compared. kUnsaved means that the changes were recorded but
// SaveTradeOptions returned false.
PageWrites::Outcome ZVTConfigInterface::SetOptionValues(const std::vector<Change>& changes)
{
    if (DryRun::Refuses(L"setter",
                        changes.empty() || changes.front().path.empty() ? L"" : changes.front().path.front()))
        return Outcome::kRefused;
    Notes notes;
    const Outcome outcome = [&] {
        try {
            const std::lock_guard save(m_saveLock);
            std::vector<SettingChange> writes;
            for (const auto& [path, value, onlyOver] : changes) {
                if (path.empty() || (value && !CanBeReadBack(*value, path.size() + 1)))
                    return Outcome::kRefused;
                writes.push_back({ToNames(path), value, false, onlyOver});
            }
            std::vector<SettingChange> made = LayPageBatch(userDocument, std::move(writes)).changes;
            // Each write yields at least one change, so this is the empty batch, which starts no
            // save.
            if (made.empty())
                return Outcome::kSaved;
            if (!Fits(made, notes))
                return Outcome::kRefused;
            return SaveTradeOptions(notes, Record(std::move(made))) ? Outcome::kSaved : Outcome::kUnsaved;
        } catch (const std::bad_alloc&) {
            return Outcome::kRefused;
        }
    }();
    Tell(notes);
    return outcome;
}

bool ZVTConfigInterface::HasOption(const Path& path)
{
    const std::lock_guard lock(m_documentLock);
    return FindPath(userDocument, path) != nullptr;
}

bool ZVTConfigInterface::SetOptionValue(const Path& path, const Json::Value& value)
{
    return Write(path, value, false);
}

bool ZVTConfigInterface::SetSectionValue(const std::wstring& section, const std::wstring& key, const Json::Value& value)
{
    return Write({section, key}, value, true);
}

// Replaces the whole top-level member; members that the new value lacks are gone, as nothing is
// merged.
bool ZVTConfigInterface::SetKeyValue(const std::wstring& key, const Json::Value& value)
{
    return Write({key}, value, true);
}

// The unnamed argument has no effect in the getters by path, which have one layer to read.
bool ZVTConfigInterface::GetOptionInt(const Path& path, int& value, bool)
{
    return ReadPath(path, value);
}

bool ZVTConfigInterface::GetSectionInt(const std::wstring& section, const std::wstring& key, int& value,
                                       bool preferUser)
{
    return Read(&section, key, value, preferUser);
}

bool ZVTConfigInterface::GetKeyInt(const std::wstring& key, int& value, bool preferUser)
{
    return Read(nullptr, key, value, preferUser);
}

bool ZVTConfigInterface::GetOptionBool(const Path& path, bool& value, bool)
{
    return ReadPath(path, value);
}

bool ZVTConfigInterface::GetSectionBool(const std::wstring& section, const std::wstring& key, bool& value,
                                        bool preferUser)
{
    return Read(&section, key, value, preferUser);
}

bool ZVTConfigInterface::GetKeyBool(const std::wstring& key, bool& value, bool preferUser)
{
    return Read(nullptr, key, value, preferUser);
}

bool ZVTConfigInterface::GetOptionValue(const Path& path, Json::Value& value, bool)
{
    return ReadPath(path, value);
}

bool ZVTConfigInterface::GetSectionValue(const std::wstring& section, const std::wstring& key, Json::Value& value,
                                         bool preferUser)
{
    return Read(&section, key, value, preferUser);
}

bool ZVTConfigInterface::GetKeyValue(const std::wstring& key, Json::Value& value, bool preferUser)
{
    return Read(nullptr, key, value, preferUser);
}

// By path a stored number also comes back as text, and a null as an empty one.
bool ZVTConfigInterface::GetOptionString(const Path& path, std::wstring& value, bool)
{
    return ReadPath(path, value);
}

bool ZVTConfigInterface::GetSectionString(const std::wstring& section, const std::wstring& key, std::wstring& value,
                                          bool preferUser)
{
    return Read(&section, key, value, preferUser);
}

bool ZVTConfigInterface::GetKeyString(const std::wstring& key, std::wstring& value, bool preferUser)
{
    return Read(nullptr, key, value, preferUser);
}

// A copy made under the lock, so later writes do not show in it.
Json::Value ZVTConfigInterface::GetAllOptions()
{
    const std::lock_guard lock(m_documentLock);
    // Without defaults or a copy the document is still null, and is an empty one all the same.
    return userDocument.isNull() ? Json::Value(Json::objectValue) : userDocument;
}
