#include "settings/page/ParamSettingDlg.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "controls/Edit.h"
#include "controls/MessageBox.h"
#include "kernel/Getters.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

ParamSettingDlg::ParamSettingDlg(const DialogTemplate& layout, QWidget* parent, PageEnvironment& environment)
    : CUnifyFontDlg2(layout, parent), m_environment(environment)
{}

Json::Value ParamSettingDlg::ReadSection(const std::wstring& name) const
{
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

Json::Value ParamSettingDlg::OverStored(const std::wstring& name, const Json::Value& section) const
{
    const Json::Value* loaded = LoadedSection(name);
    if (!loaded || !loaded->isObject() || !section.isObject())
        return section;
    Json::Value stored = ReadSection(name);
    if (!stored.isObject())
        return section;
    for (auto member = section.begin(); member != section.end(); ++member) {
        const std::string key = member.name();
        if (const Json::Value* was = loaded->find(key.data(), key.data() + key.size()); !was || *was != *member)
            stored[key] = *member;
    }
    for (const std::string& dropped : loaded->getMemberNames()) {
        if (!section.isMember(dropped))
            stored.removeMember(dropped);
    }
    return stored;
}

Json::Value ParamSettingDlg::SectionToShow(const std::wstring& name, bool restore) const
{
    const Json::Value stored = ReadSection(name);
    return restore || stored.isNull() ? JsonAt(Defaults(), name) : stored;
}

void ParamSettingDlg::WriteSection(const std::wstring& name, const Json::Value& section)
{
    const Json::Value changed = OverStored(name, section);
    const auto service = GetZVTConfigSvc();
    if (!service->SetKeyValue(name, changed) && !service->SetOptionValue({name}, changed))
        m_environment.saveFailed = true;
}

void ParamSettingDlg::WriteKey(const std::wstring& name, const std::wstring& key, const Json::Value& value)
{
    const Json::Value* loaded = LoadedSection(name);
    if (const Json::Value* was = loaded ? JsonFind(*loaded, key) : nullptr; was && *was == value)
        return;
    const auto service = GetZVTConfigSvc();
    if (service->SetSectionValue(name, key, value))
        return;
    // By way of the whole section, as that may be what is of the wrong kind.
    Json::Value section;
    service->GetOptionValue({name}, section, true);
    JsonSlot(section, key) = value;
    if (!service->SetOptionValue({name}, section))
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
