// The changes that this process makes to the user's document, kept until a save has them on disk, so
// that they can be laid over what another process has saved in the meantime.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

// Whether a setter that checks kinds may store `value` over `stored`.
bool MayReplace(const Json::Value& stored, const Json::Value& value);

// One setting that was changed: where, to what, and from what.
struct SettingChange {
    std::vector<std::string> path;     // member names from the top of the document, in UTF-8
    std::optional<Json::Value> value;  // nothing for a member that was removed
    std::optional<Json::Value> was;    // nothing for one that was not there
    bool checksKind = false;           // made by a setter that checks kinds
};

// Appends the changes that turn `before` (null for nothing) into `after` at `path`, member by member
// where both hold members, so that they touch no setting that stays as it was.
void FindChanges(const Json::Value* before, const Json::Value& after, std::vector<std::string>& path, bool checksKind,
                 std::vector<SettingChange>& changes);

// Adds `added` at the end of `changes`, in place of any earlier change of just the same setting, so that
// a setting changed again and again is kept once. Returns where the added ones start.
std::size_t AddChanges(std::vector<SettingChange>& changes, std::vector<SettingChange> added);

// Makes the change in `document`, where what stands there now is counted as what it was changed from.
// False, leaving the document as it is, where a level above the setting is neither an object nor null, or
// where someone else has since given a setting of a kind-checked change a value that it may not replace.
bool LayChange(SettingChange& change, Json::Value& document);
