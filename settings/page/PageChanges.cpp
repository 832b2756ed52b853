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
        // The page changed what it loaded where it showed another value than that, as when it clamps one.
        const bool converted = sides.loaded && sides.shown && !sides.shown->isNull() && *sides.loaded != *sides.shown;
        const bool edited = !sides.shown || *sides.shown != value;
        const bool changed = sides.restored || (hasDroppedSibling && !stored) ||
                             (stored && !IsOfKind(*stored, value)) ||
                             ((edited || converted) && (!stored || *stored != value));
        if (changed)
            changes.push_back({path, value});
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
                changes.push_back({path, std::nullopt});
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
                          Member(sides.loaded, name, end)};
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

bool Hand(Zelvo::Interface::ZVTConfigI& service, const std::vector<PageWrites::Change>& changes, const Path& path,
          const Json::Value& value)
{
    if (auto* const writes = dynamic_cast<PageWrites*>(&service))
        return writes->SetOptionValues(changes);
    return service.SetOptionValue(path, value);
}

}  // namespace PageChanges
