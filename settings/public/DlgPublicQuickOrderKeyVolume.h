#pragma once

#include "controls/Dialog.h"

// 数量设置: asks by how many lots a key raises or lowers the quantity, from 0 to 500.
class CDlgPublicQuickOrderKeyVolume : public CUnifyFontDlg2 {
public:
    CDlgPublicQuickOrderKeyVolume(QWidget* parent, int step);

    int Step() const { return m_step; }

    // Refuses a text that shows no number, which would otherwise be taken as 0.
    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnEnChangeValue();

    int m_step;
};
