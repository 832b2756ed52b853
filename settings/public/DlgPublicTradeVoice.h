#pragma once

#include <array>
#include <vector>

#include "settings/page/ParamSettingDlg.h"

class CCheckListBoxEx;

// Controls that are shown and hidden together.
class CControlSet {
public:
    void SetItems(const CUnifyFontDlg2& parent, std::initializer_list<int> ids);
    void ShowAll() const { SetVisible(true); }
    void HideAll() const { SetVisible(false); }

private:
    void SetVisible(bool visible) const;

    std::vector<QWidget*> m_items;
};

// 声音信息提示: which of fourteen events sound, and with which file. The last four are times of day.
class CDlgPublicTradeVoice : public ParamSettingDlg {
public:
    static constexpr int kEventCount = 14;

    CDlgPublicTradeVoice(QWidget* parent, PageEnvironment& environment);
    ~CDlgPublicTradeVoice() override;

    void RestoreDefaults() override;

private:
    struct SoundEventItem {
        std::wstring file;       // loaded, or chosen with 浏览
        std::wstring typedFile;  // what the edit held, if that was a file when the event was left
        std::wstring time;

        const std::wstring& File() const { return typedFile.empty() ? file : typedFile; }
    };

    void OnInitDialog() override;
    void OnCommand(int id) override;
    void SaveSettings() override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    void ReloadSettings();
    void LoadSettings(const Json::Value& section);
    void ApplyTheme();
    void OnSelChangeEventList();
    void OnBnClickedUseSound();
    void OnBnClickedBrowse();
    void OnBnClickedPreview();
    void StoreCurrentEvent();
    void StopPreview() const;

    CCheckListBoxEx& m_list;
    CControlSet m_fileRow;
    CControlSet m_timeRow;
    QFont m_descriptionFont;
    std::array<SoundEventItem, kEventCount> m_events;
    int m_current = -1;  // the event that the edit and the time picker show
    bool m_previewed = false;
};
