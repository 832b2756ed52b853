/*
 * Gathers what the pages write at one save, with the notices that must wait for it, and passes
 * both on together. Each instance makes itself the current one and remembers the one it displaced,
 * so instances nest and must end in reverse order. Through Stored a later page can read what
 * earlier ones have gathered, before the service has any of it.
 */
#include "settings/page/PageSave.h"

#include <algorithm>

#include "ZelvoUtility/JsonHelpers.h"
#include "service/Changes.h"

using namespace Zelvo::Utility;

namespace {

// The settings window and its pages live on the user-interface thread alone.
PageSave* current = nullptr;

}  // namespace

PageSave::PageSave(Zelvo::Interface::ZVTConfigI& service) : m_service(service), m_outer(current)
{
    current = this;
}

PageSave::~PageSave()
{
    if (!m_handed)
        current = m_outer;
}

PageSave* PageSave::Current()
{
    return current;
}

void PageSave::Tell(std::function<void()> call)
{
    if (m_pageHasWritten)
        m_afterSave.push_back(std::move(call));
    else
        call();
}

void PageSave::Add(const Path& path, const Json::Value& whole, std::vector<PageWrites::Change> changes)
{
    // Set even when nothing changes, so that the page's later notices still wait for the save.
    m_pageHasWritten = true;
    if (changes.empty())
        return;
    m_wholes.push_back({path, whole});
    std::ranges::move(changes, std::back_inserter(m_changes));
}

std::optional<Json::Value> PageSave::Stored(const Path& path) const
{
    // Only the changes of the section bear on it, laid as the service will lay them.
    std::vector<SettingChange> writes;
    for (const PageWrites::Change& change : m_changes) {
        if (change.path.front() == path.front())
            writes.push_back({ToNames(change.path), change.value, false, change.onlyOver});
    }
    Json::Value value;
    if (writes.empty())
        return m_service.GetOptionValue(path, value, true) ? std::optional(value) : std::nullopt;

    Json::Value document(Json::objectValue);
    if (m_service.GetOptionValue({path.front()}, value, true))
        JsonSlot(document, path.front()) = std::move(value);
    const PageBatch batch = LayPageBatch(document, std::move(writes));
    const Json::Value* stored = JsonFindPath(&batch.sections, path);
    return stored ? std::optional(*stored) : std::nullopt;
}

PageSave::Outcome PageSave::Hand()
{
    m_handed = true;
    // The outer save is current again before any notice runs, and the destructor then leaves the
    // pointer alone.
    current = m_outer;
    Outcome outcome = Outcome::kSaved;
    if (auto* const writes = dynamic_cast<PageWrites*>(&m_service)) {
        if (!m_changes.empty())
            outcome = writes->SetOptionValues(m_changes);
    } else {
        // Without the batch each write goes as a whole, and saves on its own.
        for (const Whole& whole : m_wholes) {
            // One failed write does not stop the rest, and the waiting notices still go out, since
            // only a refusal holds them back.
            if (!m_service.SetOptionValue(whole.path, whole.value))
                outcome = Outcome::kUnsaved;
        }
    }
    if (outcome != Outcome::kRefused) {
        for (const std::function<void()>& call : m_afterSave)
            call();
    }
    return outcome;
}
