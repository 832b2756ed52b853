/*
 * Runs the dialogs: it builds the controls from a template, routes buttons and keys to OnCommand,
 * and lets DoModal block in a local event loop. EndDialog stores the result and stops that loop,
 * after which DoModal returns it. The modalDialogs list records the nesting, so that ending a
 * dialog also ends those it owns and a failed handler finds the dialog to end. An exception from a
 * handler waits in m_failure until the loop has been left.
 */
#include "controls/Dialog.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include "controls/Buttons.h"
#include "controls/DialogBuilder.h"
#include "controls/Dpi.h"
#include "controls/Skin.h"

namespace {

// The dialogs that are inside DoModal, the innermost last.
std::vector<CUnifyFontDlg2*> modalDialogs;

}  // namespace

void RunHandler(QWidget& widget, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        // The search uses the top-level window, so a failure on a child page ends the pop-up
        // around it. With no such modal dialog the exception goes on to the caller.
        const auto dialog = std::find(modalDialogs.begin(), modalDialogs.end(), widget.window());
        if (dialog == modalDialogs.end())
            throw;
        // The first failure is kept; later ones, raised while the dialog is ending, are dropped.
        if (!(*dialog)->m_failure)
            (*dialog)->m_failure = std::current_exception();
        (*dialog)->EndDialog(IDCANCEL);
    }
}

// A pop-up lives on its caller's stack, so it must not become the child of a window that might delete it.
CUnifyFontDlg2::CUnifyFontDlg2(const DialogTemplate& layout, QWidget* parent)
    : QWidget(layout.kind == DialogKind::Child ? parent : nullptr,
              layout.kind == DialogKind::Child ? Qt::Widget : Qt::Dialog),
      m_handle(HandleOfWindow(this)),
      m_owner(parent ? parent->window() : nullptr)
{
    // A child dialog can thus be found by its id with Item, like a control.
    setObjectName(QString::number(layout.id));
    setWindowTitle(ToQString(layout.caption));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(ToPixels({0, 0, layout.width, layout.height}).size());
    // An explicit hide keeps a child dialog from appearing along with its parent.
    hide();
    ApplySkin(*this);
    // Font and palette are set before the controls are made, so that these inherit them from the
    // start.
    ApplyLook();
    AddControls(layout.controls);
}

int CUnifyFontDlg2::DoModal()
{
    // The window may be deleted while the dialog runs; the QPointer then turns null.
    const QPointer<QWidget> activeBefore = QApplication::activeWindow();
    QEventLoop loop;
    m_loop = &loop;
    m_ended = false;
    m_result = IDCANCEL;
    modalDialogs.push_back(this);
    // The guard also runs when OnInitDialog throws or a stored failure is thrown again. Clearing
    // m_loop matters because the loop is a local, and EndDialog does nothing without it.
    const auto leave = qScopeGuard([&] {
        std::erase(modalDialogs, this);
        m_loop = nullptr;
        hide();
        if (activeBefore && activeBefore->isVisible())
            activeBefore->activateWindow();
    });

    OnInitDialog();
    // OnInitDialog may already have ended the dialog. An exit requested before exec would be
    // forgotten, so the loop must not start then, and the window is not shown.
    if (!m_ended) {
        ShowCentred();
        loop.exec(QEventLoop::DialogExec);
    }
    // The exchange empties m_failure, so a later DoModal does not throw the same exception again.
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    return m_result;
}

void CUnifyFontDlg2::EndDialog(int result)
{
    if (!m_loop)
        return;
    // Loops opened by owned dialogs run inside this one and must finish before it can return. The
    // calls leave modalDialogs unchanged; entries go when each DoModal unwinds.
    for (CUnifyFontDlg2* dialog : modalDialogs) {
        if (dialog->m_owner == this)
            dialog->EndDialog(IDCANCEL);
    }
    m_result = result;
    m_ended = true;
    m_loop->exit();
    // The loop may have to wait for a box that someone else has opened meanwhile.
    hide();
}

bool CUnifyFontDlg2::IsChecked(int id) const
{
    return Item<QAbstractButton>(id).isChecked();
}

void CUnifyFontDlg2::SetChecked(int id, bool checked)
{
    auto& button = Item<QAbstractButton>(id);
    // A checked radio button in an exclusive group ignores setChecked(false), hence SetCheck.
    if (auto* radio = dynamic_cast<CZvRadioButton2*>(&button))
        radio->SetCheck(checked);
    else
        button.setChecked(checked);
}

void CUnifyFontDlg2::EnableItems(std::initializer_list<int> ids, bool enabled)
{
    for (const int id : ids)
        Item(id).setEnabled(enabled);
}

void CUnifyFontDlg2::ShowItems(std::initializer_list<int> ids, bool shown)
{
    for (const int id : ids)
        Item(id).setVisible(shown);
}

void CUnifyFontDlg2::OnClicked(int id, const std::function<void()>& handler)
{
    On(Item<QAbstractButton>(id), &QAbstractButton::clicked, handler);
}

void CUnifyFontDlg2::OnThemeChanged()
{
    ApplyLook();
}

void CUnifyFontDlg2::OnCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL || id == IDCLOSE)
        OnCancel();
}

void CUnifyFontDlg2::AddControls(std::span<const ControlTemplate> controls)
{
    BuildControls(*this, controls);
    for (const ControlTemplate& row : controls) {
        // Only these two kinds reach OnCommand by themselves; other controls need a handler
        // through On or OnClicked.
        if (row.kind == ControlKind::Button || row.kind == ControlKind::LinkButton)
            OnClicked(row.id, [this, id = row.id] { OnCommand(id); });
    }
}

void CUnifyFontDlg2::MoveToEndOfTabOrder(std::initializer_list<int> ids)
{
    for (const int id : ids) {
        // The focus chain is a ring, so the walk backwards from the dialog starts at its end. It
        // skips widgets that Tab does not reach or that pass focus to a proxy. Each id goes behind
        // the one before, keeping the given order.
        QWidget* last = previousInFocusChain();
        while (last != this && (!(last->focusPolicy() & Qt::TabFocus) || last->focusProxy()))
            last = last->previousInFocusChain();
        setTabOrder(last, &Item(id));
    }
}

bool CUnifyFontDlg2::event(QEvent* event)
{
    WindowMessage* message = GetWindowMessage(*event);
    if (!message)
        return QWidget::event(event);
    // The result travels back in the message itself. If WindowProc throws, it keeps its former
    // value.
    RunHandler(*this, [&] { message->result = WindowProc(*message); });
    return true;
}

void CUnifyFontDlg2::keyPressEvent(QKeyEvent* event)
{
    // A key that is still held from the window before must not answer this one.
    const bool answers = isWindow() && !event->isAutoRepeat();
    if (answers && event->key() == Qt::Key_Escape)
        RunHandler(*this, [this] { OnCommand(IDCANCEL); });
    else if (answers && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        PressEnter();
    else
        QWidget::keyPressEvent(event);
}

// Whether the window closes is its handler's decision, and Qt learns it from whether the window is still there:
// quit() asks every window to close and stops quitting at the first that stays.
void CUnifyFontDlg2::closeEvent(QCloseEvent* event)
{
    RunHandler(*this, [this] { OnCommand(IDCLOSE); });
    event->setAccepted(!isVisible());
}

void CUnifyFontDlg2::ApplyLook()
{
    setPalette(SkinPalette());
    setFont(ToQFont(CZVTCtrlConfig2::m_hFontPopupDlg, GetDpiScaleY()));
}

void CUnifyFontDlg2::ShowCentred()
{
    const bool owned = m_owner && m_owner->isVisible();
    const QRect room = (owned ? m_owner->screen() : screen())->availableGeometry();
    const QPoint corner = (owned ? m_owner->geometry() : room).center() - rect().center();
    setFixedSize(size());
    // The upper limit is applied first, so a dialog larger than the screen keeps its top left
    // corner visible. In a room from 0 to 1919, a width of 400 limits x to 1520.
    move(std::max(room.left(), std::min(corner.x(), room.right() + 1 - width())),
         std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - height())));
    setWindowModality(Qt::ApplicationModal);
    if (owned) {
        // The native window must exist before windowHandle can be given its transient parent.
        create();
        windowHandle()->setTransientParent(m_owner->windowHandle());
    }
    show();
    activateWindow();
}

void CUnifyFontDlg2::PressEnter()
{
    // A focused push button takes precedence over the default one, which serves when the focus is
    // elsewhere, as in an edit.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    for (QPushButton* candidate : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (!button && candidate->isDefault())
            button = candidate;
    }
    if (button)
        button->click();
}
