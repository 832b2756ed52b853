// What the settings window hands the service at 确定: only the settings that the user changed on its pages,
// all in one batch.
#pragma once

#include <optional>
#include <vector>

#include "ZelvoInterface/ZVTConfigI.h"

class PageWrites {
public:
    struct Change {
        Zelvo::Interface::ZVTConfigI::Path path;
        std::optional<Json::Value> value;  // nothing: the member is removed
        // Set for a repair of what a page could not show as it was stored: the change is made only where the
        // document still holds this at the path, here and in the file at the save. Elsewhere another process
        // has stored something else since the page loaded, and that stays.
        std::optional<Json::Value> onlyOver;
    };

    enum class Outcome {
        kSaved,
        kUnsaved,  // made, and answered by every reader, but not in the file: the next save takes it there
        kRefused,  // nothing was changed
    };

    // Makes each change as SetOptionValue would, without a kind check, in order, and saves once.
    virtual Outcome SetOptionValues(const std::vector<Change>& changes) = 0;

protected:
    ~PageWrites() = default;
};
