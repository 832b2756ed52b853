#pragma once

#include "controls/CaptionDialog.h"
#include "controls/MessageBox.h"

// The window of a message box: as large as its text needs, up to a size beyond which the text scrolls.
class MessageDialog : public CCustomCaption2Dlg {
public:
    explicit MessageDialog(const MessageBoxRequest& request);

protected:
    void OnCommand(int id) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Returns the rectangle that the text takes.
    QRect AddText(const MessageBoxRequest& request, const QPoint& corner);
    void AddButtons(const MessageBoxRequest& request, int top);

    unsigned m_icon;
    QRect m_iconRect;
};
