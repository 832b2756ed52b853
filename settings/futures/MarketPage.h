#pragma once

#include "settings/page/ParamSettingDlg.h"

// A page that can edit its kind of section for any market. The host says which by the section's title.
class CMarketPage : public ParamSettingDlg {
public:
    using ParamSettingDlg::ParamSettingDlg;

    void Init(std::wstring_view title);
    void RestoreDefaults() override { LoadSettings(true); }

protected:
    virtual void LoadSettings(bool restore)
    {
        m_form.Load(SectionToShow(m_title, restore));
        UpdateControlState();
    }
    // Enables what the loaded settings make editable.
    virtual void UpdateControlState() {}

    // The title that the page's section has for the market; empty when the page does not serve it.
    virtual std::wstring TitleFor(std::wstring_view market) const = 0;
    bool IsFor(std::wstring_view market) const { return !m_title.empty() && m_title == TitleFor(market); }
    bool IsForAnyMarket() const;

    // Replaces the whole section, unless the title is none that the page serves.
    void WriteSectionIfCurrent(const Json::Value& section);
    // Copies a member that no page edits from the stored section, where that has it.
    void CarryOver(Json::Value& section, std::wstring_view key) const;

    std::wstring m_title;
};
