/*
 * Works out which settings a save hands on by running the page's own SaveSettings more than once.
 * After a load or a restore it runs as a rehearsal, and WriteAt puts the values into m_shown or
 * m_restored. At OK it runs for real, and WriteAt compares each value with those records, with
 * what was loaded and with what is stored now. The rehearsal after a load must come before the
 * user can edit, or the edits would count as shown.
 */
#include "settings/page/ParamSettingDlg.h"

#include <span>

#include "ZelvoUtility/JsonHelpers.h"
#include "controls/DryRun.h"
#include "controls/Edit.h"
#include "controls/MessageBox.h"
#include "kernel/Getters.h"
#include "settings/page/HostCalls.h"
#include "settings/page/PageChanges.h"
#include "settings/page/PageSave.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

ParamSettingDlg::ParamSettingDlg(const DialogTemplate& layout, QWidget* parent, PageEnvironment& environment)
    : CUnifyFontDlg2(layout, parent), m_environment(environment)
{}

void ParamSettingDlg::OnOK()
{
    const auto service = GetZVTConfigSvc();
    // Declared after the service that it refers to, so it is destroyed first. When SaveSettings
    // throws, it goes without being handed on, and nothing in it is stored.
    std::optional<PageSave> own;
    m_save = PageSave::Current();
    if (!m_save)
        m_save = &own.emplace(*service);
    m_save->BeginPage();
    try {
        SaveSettings();
    } catch (...) {
        m_save = nullptr;
        throw;
    }
    m_save = nullptr;
    if (own)
        own->Hand();
}

Json::Value ParamSettingDlg::ReadSection(const std::wstring& name) const
{
    // What a restore sets is what the page stores over nothing.
    if (m_rehearsal == Rehearsal::kRestored)
        return Json::objectValue;
    const auto service = GetZVTConfigSvc();
    Json::Value section;
    if (std::optional<Json::Value> written = m_save && !name.empty() ? m_save->Stored({name}) : std::nullopt;
        written && (written->isObject() || written->isArray()))
        section = std::move(*written);
    else
        service->GetKeyValue(name, section, true);
    // Only the first read counts as loaded, as a read during the save can already hold this page's
    // own writes. After the whole document has been read, a section needs no entry: LoadedSection
    // finds it in there.
    if (!m_loaded.contains(name) && !m_loaded.contains(L"")) {
        m_loaded.emplace(name, section);
        // What came from below the user's document, or in place of what it holds.
        Json::Value stored;
        // With {a: 5} loaded and nothing stored, an empty entry is kept. With {a: 5} in both there
        // is no entry, and StoredAtLoad falls back on the loaded value.
        if (const bool has = !name.empty() && service->GetOptionValue({name}, stored, true); !has || stored != section)
            m_storedAtLoad.emplace(name, has ? std::optional(stored) : std::nullopt);
    }
    return section;
}

const Json::Value* ParamSettingDlg::LoadedSection(const std::wstring& name) const
{
    if (const auto loaded = m_loaded.find(name); loaded != m_loaded.end())
        return &loaded->second;
    const auto document = m_loaded.find(L"");
    return document == m_loaded.end() ? nullptr : JsonFind(document->second, name);
}

const Json::Value* ParamSettingDlg::StoredAtLoad(const Path& path) const
{
    const auto below = std::span(path).subspan(1);
    if (const auto stored = m_storedAtLoad.find(path.front()); stored != m_storedAtLoad.end())
        return stored->second ? JsonFindPath(&*stored->second, below) : nullptr;
    return JsonFindPath(LoadedSection(path.front()), below);
}

Json::Value ParamSettingDlg::SectionToShow(const std::wstring& name, bool restore) const
{
    const Json::Value stored = ReadSection(name);
    return restore || stored.isNull() ? JsonAt(Defaults(), name) : stored;
}

void ParamSettingDlg::NoteShown()
{
    m_shown = Json::Value();
    Rehearse(Rehearsal::kShown, m_shown);
}

void ParamSettingDlg::NoteRestored()
{
    // Unlike m_shown, m_restored is not cleared first, so several restores add up.
    Rehearse(Rehearsal::kRestored, m_restored);
}

void ParamSettingDlg::Rehearse(Rehearsal rehearsal, Json::Value& into)
{
    std::vector<std::wstring> refused;
    {
        const QuietHost quiet;
        const DryRun dryRun;
        m_rehearsal = rehearsal;
        m_rehearsed = &into;
        try {
            SaveSettings();
        } catch (...) {
            // Left set, it would send the next real save into the rehearsal's tree.
            m_rehearsal = Rehearsal::kNone;
            throw;
        }
        m_rehearsal = Rehearsal::kNone;
        refused = dryRun.Refused();
    }
    // Logged after the block, because the host is told nothing while the QuietHost lives.
    if (!refused.empty())
        LogRefusedInRehearsal(objectName().toStdWString(), refused);
}

void ParamSettingDlg::WriteSection(const std::wstring& name, const Json::Value& section)
{
    WriteAt({name}, section);
}

void ParamSettingDlg::WriteKey(const std::wstring& name, const std::wstring& key, const Json::Value& value)
{
    WriteAt({name, key}, value);
}

void ParamSettingDlg::WriteAt(const Path& path, const Json::Value& value)
{
    if (m_rehearsal != Rehearsal::kNone) {
        // A save may store a key and then its section, which it reads back with that key in it.
        Json::Value* place = m_rehearsed;
        for (const std::wstring& name : path)
            place = &JsonSlot(*place, name);
        *place = value.isObject() && place->isObject() ? MergeJson(value, std::move(*place)) : value;
        return;
    }
    const std::wstring& name = path.front();
    const std::optional<Json::Value> section = m_save->Stored({name});
    const std::optional<Json::Value> stored = path.size() == 1 ? section : m_save->Stored(path);
    PageChanges::Sides sides{JsonFindPath(&m_shown, path), stored ? &*stored : nullptr, JsonFindPath(&m_restored, path),
                             JsonFindPath(LoadedSection(name), std::span(path).subspan(1)), StoredAtLoad(path)};

    // A section that the user's document lacks, or holds as no object where the page writes a key of it, is
    // written whole once the user changes anything in it, and repaired whole where it is still what it was.
    const bool lacksSection = !section || section->isNull();
    if (lacksSection || (path.size() > 1 && !section->isObject())) {
        // Find now reports only edited or restored values, since dropped members and repairs need
        // something stored.
        sides.stored = nullptr;
        std::optional<Json::Value> onlyOver;
        if (PageChanges::Find(path, value, sides).empty()) {
            const Json::Value* before = StoredAtLoad({name});
            if (lacksSection || !before || *before != *section) {
                // No change goes in, but the write still counts, so what the page tells next waits
                // for the save.
                m_save->Add(path, value, {});
                return;
            }
            onlyOver = *section;
        }
        // If the section is stored as the number 3 and the page writes its key k just as it showed
        // it, the new object replaces the 3 only where it is still there. An edited k replaces it
        // without that condition.
        m_save->Add(path, value, {{{name}, WholeSection(path, value), std::move(onlyOver)}});
        return;
    }
    // For example, a value loaded and shown as 5, stored as 7 since then and saved as 5 gives no
    // change, so the 7 stays. One loaded and still stored as 150, shown clamped to 100 and saved
    // as 100, gives a change that holds only over 150.
    m_save->Add(path, value, PageChanges::Find(path, value, sides));
}

Json::Value ParamSettingDlg::WholeSection(const Path& path, const Json::Value& value) const
{
    // What the page shows of it, over what is in effect for it now.
    const Json::Value* shown = JsonFind(m_shown, path.front());
    Json::Value whole = shown && shown->isObject() ? *shown : Json::Value(Json::objectValue);
    if (path.size() == 1)
        return value.isObject() ? MergeJson(value, std::move(whole)) : value;
    // The written key goes in last and wins: {a: 1} shown over {a: 2, b: 3} in effect, with 5
    // written at c, gives {a: 1, b: 3, c: 5}.
    if (const Json::Value inEffect = ReadSection(path.front()); inEffect.isObject())
        whole = MergeJson(whole, inEffect);
    Json::Value* place = &whole;
    for (const std::wstring& name : std::span(path).subspan(1))
        place = &JsonSlot(*place, name);
    *place = value;
    return whole;
}

Json::Value ParamSettingDlg::UpdateSection(const std::wstring& name, const Form& form)
{
    Json::Value section = ReadSection(name);
    // While a restore is rehearsed the section starts out empty, so only what the form stores
    // counts as restored.
    form.Store(section);
    WriteSection(name, section);
    return section;
}

void ParamSettingDlg::ShowNotice(const std::wstring& text)
{
    ZVUI_MsgBox(GetSafeHwnd(), text, kNoticeCaption, 0, MB_ICONINFORMATION);
}

bool ParamSettingDlg::Refuse(const std::wstring& reason, int editId)
{
    ShowNotice(reason);
    Edit(editId).setFocus();
    Edit(editId).deselect();
    return false;
}

bool ParamSettingDlg::AcceptsTyped(const Form& form)
{
    const std::optional<Refusal> refusal = form.FindUnsaveable();
    return !refusal || Refuse(refusal->reason, refusal->editId);
}

CZvEdit2& ParamSettingDlg::Edit(int id) const
{
    return Item<CZvEdit2>(id);
}
