#pragma once

#include "settings/page/ParamSettingDlg.h"

class CZvListBox2;

// 快捷键: short keys that stand for longer texts, each kept as a line "key = text".
class CDlgPublicTradeHotKey : public ParamSettingDlg {
public:
    CDlgPublicTradeHotKey(QWidget* parent, PageEnvironment& environment);

    void RestoreDefaults() override { LoadSettings(Defaults()); }

private:
    void OnInitDialog() override { LoadSettings(ReadSection(L"")); }
    void OnCommand(int id) override;
    void LoadSettings(const Json::Value& document);
    void SaveSettings() override;

    void OnAdd();
    void OnDelete();
    void OnSelChange();
    void OnKeyChange();
    void LabelAddButton(bool replaces);

    // -1 when no line has that key. Letter case counts.
    int FindKey(const std::wstring& key) const;
    bool KeyExists(const std::wstring& key) const { return FindKey(key) >= 0; }

    CZvListBox2& m_lines;
};
