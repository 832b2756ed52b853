#pragma once

#include <string_view>

#include <QLabel>

#include "platform/Types.h"

// One line of plain text.
class CZvStatic2 : public QLabel {
public:
    CZvStatic2(const QString& text, QWidget* parent);

    // The label keeps the left edge and the middle of `place`, and is as large as its text needs.
    void Place(const QRect& place);
    void SetText(std::wstring_view text);
    void SetTextColor(COLORREF color);

private:
    QRect m_place;
};

// A titled frame that lies behind the controls it groups.
class CZvGroupBox2 : public QWidget {
public:
    CZvGroupBox2(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Plain text that appears while the pointer rests on `tool`. An empty text shows nothing.
class CZvToolTip : public QLabel {
public:
    CZvToolTip(QWidget& tool, std::wstring_view text, int maxWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAt(const QPoint& pointer);

    int m_maxWidth;
};
