// The changes that this process makes to the user's document, kept until a save has them on disk, so
// that they can be laid over what another process has saved in the meantime.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

// Whether a setter that checks kinds may store `value` over `stored`.
bool MayReplace(const Json::Value& stored, const Json::Value& value);

// One setting that was changed, to what it was set to. A setter's change is the value that it is given, whole,
// at the place that it names, whatever this process held there before.
struct SettingChange {
    std::vector<std::string> path;     // member names from the top of the document, in UTF-8
    std::optional<Json::Value> value;  // nothing for a member that was removed
    bool checksKind = false;           // made by a setter that checks kinds
    // Where set, the change is made only where the setting holds this; elsewhere it is passed over, as
    // what stands there now is to stay.
    std::optional<Json::Value> onlyOver;
};

// Makes the change in `document`. False, leaving the document as it is, where a level above the setting is
// neither an object nor null, or where the change checks kinds and the value there is one that it may not
// replace. Removing what is not there succeeds, and so does a change passed over for its `onlyOver`.
bool LayChange(const SettingChange& change, Json::Value& document);

// The names of a path of wide names, in UTF-8.
std::vector<std::string> ToNames(const std::vector<std::wstring>& path);

// What a settings page's write of `change` makes of `document`: where a level on its way holds a plain value,
// that level first becomes members, as a page stores its settings there whatever stood above them; a repair
// (one with `onlyOver`) makes no level, as it stands only where its setting does.
std::vector<SettingChange> PageWriteChanges(const Json::Value& document, SettingChange change);

// A batch of a settings window's writes, laid in order: each is worked out by PageWriteChanges over what the
// earlier ones made. Both the service, which records the changes, and the window, which reads back what its
// pages stored, lay a batch by this alone, so that they agree.
struct PageBatch {
    std::vector<SettingChange> changes;  // in order
    Json::Value sections;                // an object of the sections that the writes name, as they leave them
};
// Only the sections that the writes name are read of `document`.
PageBatch LayPageBatch(const Json::Value& document, std::vector<SettingChange> writes);

// The changes not yet on disk, in the order in which they were made. A change replaces any earlier one of
// the same setting or of a setting below it, which it covers, so that it is not kept twice; each costs a
// time logarithmic in the number kept. A repair replaces none: it was made over this process's document,
// earlier changes included, so it is laid after them and holds where they leave what it was made over. Were
// it to replace them, a save that finds another value in the file would pass it over and lose both.
class PendingChanges {
public:
    using Number = std::uint64_t;

    // Returns the number of the change; later changes have higher numbers.
    Number Add(SettingChange change);
    bool IsEmpty() const { return m_inOrder.empty(); }
    void Clear();

    // Lays each over `document` in order, and drops those that cannot be laid, telling `dropped` of each.
    template <class Dropped>
    void LayOver(Json::Value& document, Dropped dropped)
    {
        for (auto change = m_inOrder.begin(); change != m_inOrder.end();) {
            if (LayChange(change->second, document)) {
                ++change;
                continue;
            }
            dropped(change->first, change->second);
            Forget(change->second.path, change->first);
            change = m_inOrder.erase(change);
        }
    }

private:
    void Forget(const std::vector<std::string>& path, Number number);

    // A setting has more than one change only where repairs follow a change of it.
    std::multimap<std::vector<std::string>, Number> m_byPath;
    std::map<Number, SettingChange> m_inOrder;
    Number m_next = 0;
};
