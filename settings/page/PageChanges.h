// Which settings a page's save changes, and handing them to the service.
#pragma once

#include <vector>

#include <json/value.h>

#include "service/PageWrites.h"

namespace PageChanges {

using Path = Zelvo::Interface::ZVTConfigI::Path;

// What stands at one place for each side; null where a side has nothing there.
struct Sides {
    const Json::Value* shown;     // what the page would have stored right after it loaded
    const Json::Value* stored;    // what the user's document holds now
    const Json::Value* restored;  // what a restore of the page set
    const Json::Value* loaded;    // what the page loaded
};

// The changes that storing `value` at `path` makes, as ParamSettingDlg::WriteSection says.
std::vector<PageWrites::Change> Find(const Path& path, const Json::Value& value, const Sides& sides);

// Hands them to the service in one save. A service without PageWrites is given `value` at `path` whole.
bool Hand(Zelvo::Interface::ZVTConfigI& service, const std::vector<PageWrites::Change>& changes, const Path& path,
          const Json::Value& value);

}  // namespace PageChanges
