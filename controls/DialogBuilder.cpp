/*
 * Turns template rows into child widgets with ids, skin, position and initial state. BuildControls
 * feeds the rows in order to one Builder, which remembers the current radio group and the last
 * edit because later rows depend on them. ToPixels converts dialog units for these rows and for
 * the dialogs' own sizes.
 */
#include "controls/DialogBuilder.h"

#include <QButtonGroup>

#include "controls/Buttons.h"
#include "controls/ComboBox.h"
#include "controls/Dpi.h"
#include "controls/Edit.h"
#include "controls/Labels.h"
#include "controls/ListBoxes.h"
#include "controls/Skin.h"
#include "controls/TimeEdit.h"
#include "controls/Tree.h"

namespace {

constexpr double kUnitWidth = 2.0;
constexpr double kUnitHeight = 1.875;

// The memory lasts for one list of rows. A second list starts afresh, so its spin cannot refer to
// an edit of the first, and its first radio button opens a new group.
class Builder {
public:
    explicit Builder(QWidget& dialog) : m_dialog(&dialog) {}

    void Add(const ControlTemplate& row)
    {
        QWidget* control = Make(row);
        control->setObjectName(QString::number(row.id));
        ApplySkin(*control);
        // A label receives its place through its own method, and a spin gets none here because its
        // position comes from its edit.
        if (auto* label = dynamic_cast<CZvStatic2*>(control))
            label->Place(ToPixels(row.rect));
        else if (row.kind != ControlKind::Spin)
            control->setGeometry(ToPixels(row.rect));
        // Controls without the flag are not shown explicitly; they appear together with the
        // dialog.
        if (row.flags & kHidden)
            control->hide();
        if (row.flags & kDisabled)
            control->setEnabled(false);
    }

private:
    QWidget* Make(const ControlTemplate& row)
    {
        const QString text = ToQString(row.text);
        switch (row.kind) {
        case ControlKind::Label: return new CZvStatic2(text, m_dialog);
        case ControlKind::GroupBox: return new CZvGroupBox2(text, m_dialog);
        case ControlKind::CheckBox: return new CZvButton2(text, !(row.flags & kManualCheck), m_dialog);
        case ControlKind::Radio: return MakeRadio(text, row.flags & kStartsGroup);
        case ControlKind::Button: return new CZvImageButton2(text, row.flags & kDefault, m_dialog);
        case ControlKind::LinkButton: return new CSkinButton2(text, m_dialog);
        // The edit is remembered for a spin in a later row.
        case ControlKind::Edit: return m_lastEdit = new CZvEdit2(m_dialog, row.flags & kDigitsOnly);
        case ControlKind::Spin: return MakeSpin(row);
        case ControlKind::DropList: return new CZvComboBox2(m_dialog);
        case ControlKind::TimePicker: return new CZvTimeEdit2(m_dialog);
        case ControlKind::ListBox: return new CZvListBox2(m_dialog);
        case ControlKind::CheckList: return new CCheckListBoxEx(m_dialog);
        case ControlKind::Tree: return new CCustomTreeCtrl2(m_dialog);
        case ControlKind::Frame: break;
        }
        return new QWidget(m_dialog);
    }

    QWidget* MakeRadio(const QString& text, bool startsGroup)
    {
        // The first radio button gets a group even without kStartsGroup, so SetCheck can rely on
        // there being one.
        if (startsGroup || !m_radios)
            m_radios = new QButtonGroup(m_dialog);
        auto* radio = new CZvRadioButton2(text, m_dialog);
        m_radios->addButton(radio);
        return radio;
    }

    QWidget* MakeSpin(const ControlTemplate& row)
    {
        // Without an edit there is nothing to attach to; the exception leaves the dialog's
        // constructor.
        if (!m_lastEdit)
            throw std::logic_error("a spin must follow its edit");
        return new CZvSpin2(*m_lastEdit, !(row.flags & kReportsSteps));
    }

    QWidget* m_dialog;
    QButtonGroup* m_radios = nullptr;
    CZvEdit2* m_lastEdit = nullptr;
};

}  // namespace

QRect ToPixels(const DialogRect& rect)
{
    const double x = kUnitWidth * GetDpiScaleX();
    const double y = kUnitHeight * GetDpiScaleY();
    // Units and screen factor are multiplied before the one rounding, so no error builds up: at a
    // factor of 1.25, 3 units of width give 7.5 and thus 8 pixels.
    return {qRound(rect.x * x), qRound(rect.y * y), qRound(rect.width * x), qRound(rect.height * y)};
}

void BuildControls(QWidget& dialog, std::span<const ControlTemplate> controls)
{
    Builder builder(dialog);
    for (const ControlTemplate& row : controls)
        builder.Add(row);
}
