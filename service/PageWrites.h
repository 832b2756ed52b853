// What a settings page hands the service when it is saved: only the settings that the user changed on it.
#pragma once

#include <optional>
#include <vector>

#include "ZelvoInterface/ZVTConfigI.h"

class PageWrites {
public:
    struct Change {
        Zelvo::Interface::ZVTConfigI::Path path;
        std::optional<Json::Value> value;  // nothing: the member is removed
    };

    // Makes each change as SetOptionValue would, without a kind check, in order, and saves once. False, with
    // nothing changed, when a change is refused; false too when the save failed, as for a setter.
    virtual bool SetOptionValues(const std::vector<Change>& changes) = 0;

protected:
    ~PageWrites() = default;
};
