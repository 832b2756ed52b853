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

Json::Value ParamSettingDlg::ReadSection(const std::wstring& name)
{
    Json::Value section;
    GetZVTConfigSvc()->GetKeyValue(name, section, true);
    return section;
}

Json::Value ParamSettingDlg::SectionToShow(const std::wstring& name, bool restore) const
{
    const Json::Value stored = ReadSection(name);
    return restore || stored.isNull() ? JsonAt(Defaults(), name) : stored;
}

void ParamSettingDlg::WriteSection(const std::wstring& name, const Json::Value& section)
{
    const auto service = GetZVTConfigSvc();
    if (!service->SetKeyValue(name, section) && !service->SetOptionValue({name}, section))
        m_environment.saveFailed = true;
}

void ParamSettingDlg::WriteKey(const std::wstring& name, const std::wstring& key, const Json::Value& value)
{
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
