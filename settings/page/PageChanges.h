// Which settings a page's save changes.
#pragma once

#include <vector>

#include <json/value.h>

#include "service/PageWrites.h"

namespace PageChanges {

using Path = Zelvo::Interface::ZVTConfigI::Path;

// What stands at one place for each side; null where a side has nothing there.
struct Sides {
    const Json::Value* shown;         // what the page would have stored right after it loaded
    const Json::Value* stored;        // what the user's document holds now
    const Json::Value* restored;      // what a restore of the page set
    const Json::Value* loaded;        // what the page loaded
    const Json::Value* storedAtLoad;  // what the user's document held when the page loaded
};

// The changes that storing `value` at `path` makes, as ParamSettingDlg::WriteSection says.
std::vector<PageWrites::Change> Find(const Path& path, const Json::Value& value, const Sides& sides);

}  // namespace PageChanges
