/*
 * Lays changes of settings over a JSON document and queues them for saving. LayPageBatch works on
 * a scratch object of the sections that a batch names: PageWriteChanges splits each write into the
 * changes it needs, and LayChange makes them there before the next write is looked at.
 * PendingChanges files each change twice, by path to find what a later one covers and by number to
 * keep the order, so both maps must be altered together.
 */
#include "service/Changes.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "platform/Utf8.h"

namespace {

const Json::Value* FindMember(const Json::Value& object, const std::string& name)
{
    return object.isObject() ? object.find(name.data(), name.data() + name.size()) : nullptr;
}

// The size is tested first, as std::equal reads as many names of `path` as the prefix has. A path
// starts with itself.
bool StartsWith(const std::vector<std::string>& path, const std::vector<std::string>& prefix)
{
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

}  // namespace

// Any other value, such as 2.5, falls to the last line and replaces only null, an object or an
// array. So 2.5 is refused over 2, and true is refused over null.
bool MayReplace(const Json::Value& stored, const Json::Value& value)
{
    if (value.isInt())
        return stored.isInt();
    if (value.isBool() || value.isString())
        return stored.type() == value.type();
    return stored.isNull() || stored.isObject() || stored.isArray();
}

bool LayChange(const SettingChange& change, Json::Value& document)
{
    if (change.path.empty())
        return false;
    // The level that holds the setting. A missing level is made, unless the change removes or is passed over
    // where the setting is missing.
    const bool makesNoLevel = !change.value || change.onlyOver;
    Json::Value* level = &document;
    for (auto name = change.path.begin(); name + 1 != change.path.end(); ++name) {
        if (!level->isObject() && !level->isNull())
            return makesNoLevel;
        // Looked up first, because [] would create the missing member.
        if (makesNoLevel && !FindMember(*level, *name))
            return true;
        // Below a level that [] has just made all is null, so no refusal can follow. A change that
        // returns false has therefore made no level.
        level = &(*level)[*name];
    }
    if (!level->isObject() && !level->isNull())
        return makesNoLevel;
    const std::string& name = change.path.back();
    if (!change.value) {
        if (level->isObject())
            level->removeMember(name);
        return true;
    }
    const Json::Value* current = FindMember(*level, name);
    if (change.onlyOver && (!current || *current != *change.onlyOver))
        return true;
    if (change.checksKind && current && !MayReplace(*current, *change.value))
        return false;
    (*level)[name] = *change.value;
    return true;
}

std::vector<std::string> ToNames(const std::vector<std::wstring>& path)
{
    std::vector<std::string> names;
    std::ranges::transform(path, std::back_inserter(names),
                           [](const std::wstring& name) { return Zelvo::Platform::ToUtf8(name); });
    return names;
}

// Setting a, b to 1 over {"a": 5} gives two changes: a becomes {}, then a, b becomes 1. A removal
// or a repair starts with a null `level` and is returned alone.
std::vector<SettingChange> PageWriteChanges(const Json::Value& document, SettingChange change)
{
    std::vector<SettingChange> changes;
    const Json::Value* level = change.value && !change.onlyOver ? &document : nullptr;
    for (std::size_t depth = 0; level && depth < change.path.size(); ++depth) {
        if (!level->isObject() && !level->isNull()) {
            const auto end = change.path.begin() + static_cast<std::ptrdiff_t>(depth);
            changes.push_back({{change.path.begin(), end}, Json::objectValue});
            break;
        }
        level = FindMember(*level, change.path[depth]);
    }
    changes.push_back(std::move(change));
    return changes;
}

PageBatch LayPageBatch(const Json::Value& document, std::vector<SettingChange> writes)
{
    PageBatch batch{{}, Json::objectValue};
    std::set<std::string> read;
    for (SettingChange& write : writes) {
        if (write.path.empty())
            continue;
        // A section is copied once, at the first write that names it. Copied again, it would undo
        // the earlier writes, such as a removal of the whole section.
        if (const std::string& name = write.path.front(); read.insert(name).second) {
            if (const Json::Value* section = FindMember(document, name))
                batch.sections[name] = *section;
        }
        for (SettingChange& made : PageWriteChanges(batch.sections, std::move(write))) {
            LayChange(made, batch.sections);
            batch.changes.push_back(std::move(made));
        }
    }
    return batch;
}

// Vectors sort by their names in turn, a prefix before what extends it. With a; a, b; a, b, c and
// b queued, adding a, b drops the second and third and stops at b.
PendingChanges::Number PendingChanges::Add(SettingChange change)
{
    // The path itself and those below it follow one another in the map. A repair covers none of them.
    for (auto covered = m_byPath.lower_bound(change.path);
         !change.onlyOver && covered != m_byPath.end() && StartsWith(covered->first, change.path);) {
        m_inOrder.erase(covered->second);
        covered = m_byPath.erase(covered);
    }
    const Number number = m_next++;
    // The path is copied here before the next line moves the change away.
    m_byPath.emplace(change.path, number);
    m_inOrder.emplace(number, std::move(change));
    return number;
}

// Removes the entry by path only; the caller erases the one by number, and does so afterwards, as
// `path` may lie in it.
void PendingChanges::Forget(const std::vector<std::string>& path, Number number)
{
    const auto [first, last] = m_byPath.equal_range(path);
    const auto found = std::find_if(first, last, [number](const auto& entry) { return entry.second == number; });
    if (found != last)
        m_byPath.erase(found);
}

// The counter goes on, so numbers are not reused.
void PendingChanges::Clear()
{
    m_byPath.clear();
    m_inOrder.clear();
}
