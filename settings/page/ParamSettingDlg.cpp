#include "settings/page/ParamSettingDlg.h"

#include <span>

#include "ZelvoUtility/JsonHelpers.h"
#include "controls/Edit.h"
#include "controls/MessageBox.h"
#include "kernel/Getters.h"
#include "settings/page/HostCalls.h"
#include "settings/page/PageChanges.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

ParamSettingDlg::ParamSettingDlg(const DialogTemplate& layout, QWidget* parent, PageEnvironment& environment)
    : CUnifyFontDlg2(layout, parent), m_environment(environment)
{}

Json::Value ParamSettingDlg::ReadSection(const std::wstring& name) const
{
    // What a restore sets is what the page stores over nothing.
    if (m_rehearsal == Rehearsal::kRestored)
        return Json::objectValue;
    Json::Value section;
    GetZVTConfigSvc()->GetKeyValue(name, section, true);
    if (!m_loaded.contains(name) && !m_loaded.contains(L""))
        m_loaded.emplace(name, section);
    return section;
}

const Json::Value* ParamSettingDlg::LoadedSection(const std::wstring& name) const
{
    if (const auto loaded = m_loaded.find(name); loaded != m_loaded.end())
        return &loaded->second;
    const auto document = m_loaded.find(L"");
    return document == m_loaded.end() ? nullptr : JsonFind(document->second, name);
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
    Rehearse(Rehearsal::kRestored, m_restored);
}

void ParamSettingDlg::Rehearse(Rehearsal rehearsal, Json::Value& into)
{
    const QuietHost quiet;
    m_rehearsal = rehearsal;
    m_rehearsed = &into;
    try {
        SaveSettings();
    } catch (...) {
        m_rehearsal = Rehearsal::kNone;
        throw;
    }
    m_rehearsal = Rehearsal::kNone;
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
    const auto service = GetZVTConfigSvc();
    Json::Value stored;
    bool isStored = service->GetOptionValue(path, stored, true);
    // Below a level that holds something else than members, all that the page stores is a change.
    for (auto end = path.begin() + 1; !isStored && end != path.end(); ++end) {
        Json::Value level;
        if (service->GetOptionValue({path.begin(), end}, level, true) && !level.isObject() && !level.isNull()) {
            stored = Json::Value(Json::arrayValue);
            isStored = true;
        }
    }
    const Json::Value* loaded = JsonFindPath(LoadedSection(path.front()), std::span(path).subspan(1));

    const PageChanges::Sides sides{JsonFindPath(&m_shown, path), isStored ? &stored : nullptr,
                                   JsonFindPath(&m_restored, path), loaded};
    const std::vector<PageWrites::Change> changes = PageChanges::Find(path, value, sides);
    if (!changes.empty() && !PageChanges::Hand(*service, changes, path, value))
        m_environment.saveFailed = true;
}

Json::Value ParamSettingDlg::UpdateSection(const std::wstring& name, const Form& form)
{
    Json::Value section = ReadSection(name);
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

CZvEdit2& ParamSettingDlg::Edit(int id) const
{
    return Item<CZvEdit2>(id);
}
