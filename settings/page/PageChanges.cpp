#include "settings/page/PageChanges.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"

using namespace Zelvo::Utility;

namespace PageChanges {
namespace {

const Json::Value* Member(const Json::Value* value, const char* name, const char* end)
{
    return value && value->isObject() ? value->find(name, end) : nullptr;
}

// Whether a reader of the kind of `written` takes `stored` for one of its own.
bool IsOfKind(const Json::Value& stored, const Json::Value& written)
{
    switch (written.type()) {
    case Json::nullValue: return true;  // the page stores nothing of its own there
    case Json::intValue:
    case Json::uintValue: return stored.isInt();
    case Json::realValue: return stored.isNumeric();
    default: return stored.type() == written.type();
    }
}

void FindBelow(Path& path, const Json::Value& value, const Sides& sides, bool hasDroppedSibling,
               std::vector<PageWrites::Change>& changes)
{
    const Json::Value* stored = sides.stored;
    const bool descends = value.isObject() && !value.empty() && (!stored || stored->isObject());
    if (!descends) {
        const bool edited = !sides.shown || *sides.shown != value;
        const bool differs = !stored || *stored != value;
        if (sides.restored || (hasDroppedSibling && !stored) || (edited && differs)) {
            changes.push_back({path, value, std::nullopt});
            return;
        }
        // The page repairs what it showed otherwise than it loaded it, as when it clamps a value, and what is
        // stored in a kind that it does not write: only over what it loaded, which another process may have
        // replaced since.
        const bool converted = sides.loaded && sides.shown && !sides.shown->isNull() && *sides.loaded != *sides.shown;
        if (stored && differs && (converted || !IsOfKind(*stored, value)) && sides.storedAtLoad &&
            *sides.storedAtLoad == *stored)
            changes.push_back({path, value, *stored});
        return;
    }
    // A member that the page loaded and now leaves out is removed, where it is still stored.
    bool drops = false;
    if (sides.loaded && sides.loaded->isObject() && stored) {
        for (auto member = sides.loaded->begin(); member != sides.loaded->end(); ++member) {
            const char* end = nullptr;
            const char* name = member.memberName(&end);
            if (!value.find(name, end) && stored->find(name, end)) {
                path.push_back(FromUtf8(std::string_view(name, end - name)));
                changes.push_back({path, std::nullopt, std::nullopt});
                path.pop_back();
                drops = true;
            }
        }
    }
    for (auto member = value.begin(); member != value.end(); ++member) {
        const char* end = nullptr;
        const char* name = member.memberName(&end);
        path.push_back(FromUtf8(std::string_view(name, end - name)));
        const Sides below{Member(sides.shown, name, end), Member(stored, name, end), Member(sides.restored, name, end),
                          Member(sides.loaded, name, end), Member(sides.storedAtLoad, name, end)};
        FindBelow(path, *member, below, drops && !member->isObject(), changes);
        path.pop_back();
    }
}

}  // namespace

std::vector<PageWrites::Change> Find(const Path& path, const Json::Value& value, const Sides& sides)
{
    std::vector<PageWrites::Change> changes;
    Path place = path;
    FindBelow(place, value, sides, false, changes);
    return changes;
}

}  // namespace PageChanges
