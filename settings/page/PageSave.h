// What the pages store and tell at one 确定, gathered so that the service saves the user's document once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

#include "service/PageWrites.h"

// While one lives, it is the one that the pages' saves on this thread write into. The window makes one only
// once every page has accepted, so that a refusal stores and tells nothing.
class PageSave {
public:
    using Path = Zelvo::Interface::ZVTConfigI::Path;
    using Outcome = PageWrites::Outcome;

    explicit PageSave(Zelvo::Interface::ZVTConfigI& service);
    PageSave(const PageSave&) = delete;
    PageSave& operator=(const PageSave&) = delete;
    ~PageSave();

    // Null when none lives.
    static PageSave* Current();

    // Each page's save begins here. What the page tells the host before its first write is told at once; what
    // it tells after that waits for the save, and is told only where the save was not refused.
    void BeginPage() { m_pageHasWritten = false; }
    void Tell(std::function<void()> call);
    // A page's write, with the changes that it makes; `whole` is what it stores, for a service that cannot
    // take changes.
    void Add(const Path& path, const Json::Value& whole, std::vector<PageWrites::Change> changes);

    // What the user's document holds at the path with the changes gathered so far made in it, as the service
    // lays a batch; nothing where it holds nothing.
    std::optional<Json::Value> Stored(const Path& path) const;

    // Hands the changes to the service in one batch and one save, then tells what waited. It is done after.
    Outcome Hand();

private:
    struct Whole {
        Path path;
        Json::Value value;
    };

    Zelvo::Interface::ZVTConfigI& m_service;
    PageSave* m_outer;
    bool m_handed = false;
    bool m_pageHasWritten = false;
    std::vector<PageWrites::Change> m_changes;
    std::vector<Whole> m_wholes;
    std::vector<std::function<void()>> m_afterSave;
};
