// The base of every dialog, be it a window of its own or a page inside another. Like all controls it
// belongs to the user-interface thread.
#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>

#include <QPointer>
#include <QWidget>

#include "controls/DialogTemplate.h"
#include "controls/WindowHandle.h"

class QEventLoop;

// Runs a handler on behalf of Qt's event loop, through which no exception may pass. One that leaves the
// handler ends the modal dialog around `widget` and is thrown again from its DoModal.
void RunHandler(QWidget& widget, const std::function<void()>& handler);

class CUnifyFontDlg2 : public QWidget {
public:
    // The controls exist from here on. A child dialog belongs to `parent` and starts hidden; a pop-up is
    // only kept in front of it.
    CUnifyFontDlg2(const DialogTemplate& layout, QWidget* parent);

    // Finishes a child dialog.
    void Create() { OnInitDialog(); }

    // Shows a pop-up until EndDialog, and returns what that was given.
    int DoModal();
    // Also cancels the modal dialogs that this one has open.
    void EndDialog(int result);
    bool HasEnded() const { return m_ended; }

    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    HWND GetSafeHwnd() const { return m_handle; }

    // The control of that id. Throws std::logic_error when the template has no such T.
    template <class T = QWidget>
    T& Item(int id) const
    {
        auto* item = dynamic_cast<T*>(findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly));
        if (!item)
            throw std::logic_error("the dialog has no such control");
        return *item;
    }

    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void EnableItems(std::initializer_list<int> ids, bool enabled);
    void ShowItems(std::initializer_list<int> ids, bool shown);

    // Calls `handler`, with the signal's arguments if it takes them, by way of RunHandler.
    template <class Sender, class Base, class... Arguments, class Handler>
    void On(Sender& sender, void (Base::*signal)(Arguments...), Handler handler)
    {
        connect(&sender, signal, &m_connections, [this, handler]([[maybe_unused]] Arguments... arguments) {
            RunHandler(*this, [&] {
                if constexpr (std::is_invocable_v<Handler>)
                    handler();
                else
                    handler(arguments...);
            });
        });
    }

    void OnClicked(int id, const std::function<void()>& handler);

protected:
    virtual void OnInitDialog() {}
    // Reads the skin table again.
    virtual void OnThemeChanged();
    // A push button of the template, Esc (IDCANCEL) or the close box (IDCLOSE).
    virtual void OnCommand(int id);
    virtual LRESULT WindowProc(const WindowMessage&) { return 0; }

    // Makes further controls, as the constructor does those of the template.
    void AddControls(std::span<const ControlTemplate> controls);
    // Puts these controls after all others, those of child dialogs included.
    void MoveToEndOfTabOrder(std::initializer_list<int> ids);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend void RunHandler(QWidget&, const std::function<void()>&);

    void ApplyLook();
    void ShowCentred();
    void PressEnter();

    HWND m_handle;
    QPointer<QWidget> m_owner;
    // Goes before the controls do, so that what they signal while being destroyed reaches no handler.
    QObject m_connections;

    QEventLoop* m_loop = nullptr;
    bool m_ended = false;
    int m_result = IDCANCEL;
    std::exception_ptr m_failure;
};
