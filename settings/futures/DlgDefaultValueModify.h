#pragma once

#include "controls/CaptionDialog.h"
#include "settings/futures/DefaultValues.h"

// 修改: edits the lots or the distances of one row. Distances go in whole ticks of the product.
class CDlgDefaultValueModify : public CCustomCaption2Dlg {
public:
    CDlgDefaultValueModify(QWidget* parent, DefaultsMode mode, DefaultValueItem row);

    // With the user's changes, once DoModal has returned IDOK.
    const DefaultValueItem& Row() const { return m_row; }

    void OnOK() override;

private:
    void OnInitDialog() override;
    LRESULT WindowProc(const WindowMessage& message) override;

    void SetUpLots();
    void SetUpDistances();
    void OnEnKillfocusOpenLots();
    void OnEnKillfocusCloseLots();
    void OnDeltaposSpin(int editId, double change, int decimals, double maximum);

    DefaultsMode m_mode;
    DefaultValueItem m_row;
    double m_tick = 1.0;
};
