#include "service/Changes.h"

#include <algorithm>
#include <iterator>

namespace {

std::optional<Json::Value> CopyOf(const Json::Value* value)
{
    return value ? std::optional(*value) : std::nullopt;
}

bool HoldsMembers(const Json::Value& value)
{
    return value.isObject() || value.isNull();
}

const Json::Value* FindMember(const Json::Value* object, const std::string& name)
{
    return object && object->isObject() ? object->find(name.data(), name.data() + name.size()) : nullptr;
}

}  // namespace

bool MayReplace(const Json::Value& stored, const Json::Value& value)
{
    if (value.isInt())
        return stored.isInt();
    if (value.isBool() || value.isString())
        return stored.type() == value.type();
    return stored.isNull() || stored.isObject() || stored.isArray();
}

void FindChanges(const Json::Value* before, const Json::Value& after, std::vector<std::string>& path, bool checksKind,
                 std::vector<SettingChange>& changes)
{
    if (before && *before == after)
        return;
    // An empty object where there was none is a change of its own: no member would make it.
    const bool hadObject = before && before->isObject();
    if (!after.isObject() || (before && !HoldsMembers(*before)) || (after.empty() && !hadObject)) {
        changes.push_back({path, after, CopyOf(before), checksKind});
        return;
    }
    for (auto member = after.begin(); member != after.end(); ++member) {
        path.push_back(member.name());
        FindChanges(FindMember(before, path.back()), *member, path, checksKind, changes);
        path.pop_back();
    }
    if (!hadObject)
        return;
    for (auto member = before->begin(); member != before->end(); ++member) {
        path.push_back(member.name());
        if (!FindMember(&after, path.back()))
            changes.push_back({path, std::nullopt, *member, checksKind});
        path.pop_back();
    }
}

std::size_t AddChanges(std::vector<SettingChange>& changes, std::vector<SettingChange> added)
{
    for (SettingChange& change : added) {
        const auto earlier =
            std::ranges::find(changes, change.path, [](const SettingChange& each) { return each.path; });
        if (earlier != changes.end()) {
            change.was = std::move(earlier->was);
            changes.erase(earlier);
        }
    }
    const std::size_t first = changes.size();
    std::ranges::move(added, std::back_inserter(changes));
    return first;
}

bool LayChange(SettingChange& change, Json::Value& document)
{
    // Where the setting stands now; null when it is not there.
    const Json::Value* current = &document;
    for (const std::string& name : change.path) {
        if (current && !HoldsMembers(*current))
            return false;
        current = FindMember(current, name);
    }
    const bool changedSince = current ? !change.was || *change.was != *current : change.was.has_value();
    if (changedSince && change.checksKind && change.value && current && !MayReplace(*current, *change.value))
        return false;

    change.was = CopyOf(current);
    if (change.value) {
        Json::Value* place = &document;
        for (const std::string& name : change.path)
            place = &(*place)[name];
        *place = *change.value;
    } else if (current && !change.path.empty()) {
        // Every level above it is there, and an object.
        Json::Value* parent = &document;
        for (auto name = change.path.begin(); name + 1 != change.path.end(); ++name)
            parent = &(*parent)[*name];
        parent->removeMember(change.path.back());
    }
    return true;
}
