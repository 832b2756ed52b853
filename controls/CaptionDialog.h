#pragma once

#include <optional>

#include "controls/Dialog.h"

// A pop-up that draws its own caption, with a close box, over the first 16 dialog units of its template.
class CCustomCaption2Dlg : public CUnifyFontDlg2 {
public:
    CCustomCaption2Dlg(const DialogTemplate& layout, QWidget* parent);

protected:
    QRect CaptionRect() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* m_closeBox;
    std::optional<QPoint> m_grip;  // where the caption is held, while we move the window ourselves
};
