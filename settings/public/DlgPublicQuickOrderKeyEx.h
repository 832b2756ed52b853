#pragma once

#include "settings/page/ParamSettingDlg.h"

class CZvComboBox2;
class CZvOwnerDrawList2;
struct HotKeyRow;

// 键盘下单: the order keys in a grid whose cells are edited in place. The rows live in the hotkey model,
// which every edit changes at once; only OK writes them to the document.
class CDlgPublicQuickOrderKeyEx : public ParamSettingDlg {
public:
    CDlgPublicQuickOrderKeyEx(QWidget* parent, PageEnvironment& environment);

    void RestoreDefaults() override;

private:
    enum Column : int { kKeyColumn, kActionColumn, kSideColumn, kOpenCloseColumn };

    void OnInitDialog() override;
    void OnCommand(int id) override;
    LRESULT WindowProc(const WindowMessage& message) override;
    void SaveSettings() override;

    void CreateKeyList();
    void ShowRows();
    void DrawListItem(QPainter& painter, int index, int column, const QRect& rect) const;
    std::wstring ActionText(const HotKeyRow& row) const;
    void OnAddRow();
    void OnDeleteRow();

    void OnCellClick();
    void FillChoices(const HotKeyRow& row);
    void EndCellEdit();
    void ChangeAction(int action);
    void OnOutsideClick(POINT point);

    // KeyCapture.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;
    // For a key pressed in the key edit. True when it is used up.
    bool PreTranslateMessage(const QKeyEvent& event);
    void LoadQuoteHotKey();

    Json::Value m_actionSwitches;  // which actions are offered, and in which order
    std::wstring m_quoteHotKey;
    int m_editColumn = -1;
    int m_editRow = -1;
    CZvOwnerDrawList2* m_grid = nullptr;
    CZvEdit2* m_keyEdit = nullptr;
    CZvComboBox2* m_choices = nullptr;
};
