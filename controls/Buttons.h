#pragma once

#include <string_view>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Types.h"

class CZvButton2 : public QCheckBox {
public:
    // Where `toggles` is false a click only signals, and the dialog sets the state.
    CZvButton2(const QString& text, bool toggles, QWidget* parent) : QCheckBox(text, parent), m_toggles(toggles) {}

protected:
    void nextCheckState() override;

private:
    bool m_toggles;
};

class CZvRadioButton2 : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // Unlike setChecked, this can leave the whole group clear.
    void SetCheck(bool checked);
};

// A push button. The default one of a dialog is filled with the accent colour.
class CZvImageButton2 : public QPushButton {
public:
    CZvImageButton2(const QString& text, bool isDefault, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A button that is only its text, as a link is.
class CSkinButton2 : public QPushButton {
public:
    CSkinButton2(const QString& text, QWidget* parent);

    void SetFont(const QFont& normal, const QFont& hover, const QFont& pressed);
    void SetTextColor(COLORREF color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_hoverFont;
    QFont m_pressedFont;
};
