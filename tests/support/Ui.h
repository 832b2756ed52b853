#pragma once

#include <functional>

#include <QTest>
#include <QWidget>

#include "support/HostTest.h"

// Operates a window as a user does. A control is the visible one of that id, so an id that several pages use
// means that of the page that is shown. Asking for one that is not there fails the test.
class Ui {
public:
    explicit Ui(QWidget& window) : m_window(window) {}

    QWidget& Window() const { return m_window; }
    bool IsOpen() const { return m_window.isVisible(); }
    bool Has(int id) const { return Find(id) != nullptr; }

    template <class T = QWidget>
    T& Get(int id) const
    {
        auto* control = dynamic_cast<T*>(Find(id));
        if (!control)
            throw std::logic_error("no visible control " + std::to_string(id));
        return *control;
    }

    // Of an edit, a list's selection, a button or a label.
    std::string Text(int id) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const { return Get(id).isEnabled(); }
    bool HasFocus(int id) const { return m_window.focusWidget() == &Get(id); }
    // Of a drop-down list or a list box.
    Texts Entries(int id) const;
    // What the cell shows when it is drawn, for a table whose cells are drawn by their owner.
    std::string DrawnText(int id, int row, int column) const;

    void Click(int id) const;
    void Click(std::initializer_list<int> ids) const;
    void ClickSpin(int id, bool up) const;
    // In a list or a table. With `onCheckBox`, at the left end of the cell.
    void ClickCell(int id, int row, int column = 0, bool onCheckBox = false) const;
    void DoubleClickRow(int id, int row) const;
    // Over what the edit holds.
    void Type(int id, const std::string& text) const;
    // Past the edit's own limits.
    void Force(int id, const std::string& text) const;
    void Choose(int id, const std::string& entry) const;
    // To the control that has the focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = {}) const;

    // The tree of the settings window; a page is "group/name".
    Texts Pages() const;
    std::string CurrentPage() const;
    void GoTo(const std::string& page) const;

private:
    QWidget* Find(int id) const;

    QWidget& m_window;
};

using Steps = std::function<void(Ui)>;

// Runs `action`, which has to open a modal dialog, and `steps` in that dialog. It is closed if they leave it open.
void InDialog(const std::function<void()>& action, const Steps& steps);

// Counts the messages of one id on the normal centre.
class MessageCount : public MsgHandlerI {
public:
    static Handle<MessageCount> Subscribe(const Host::StandInHost& host, int id);

    void OnMsg(int, const Json::Value&, const Json::Value&) override { ++count; }
    void OnHPMsg(int, const Json::Value&, const Json::Value&) override {}

    std::atomic<int> count = 0;
};

class WindowTest : public HostTest {
protected:
    // Opens the settings window by the instruction, on a page of the futures (8) or the public group (1003).
    void Open(int group, int page, const Steps& steps);
    // The same, and presses 确定 at the end, which has to close it.
    void OpenAndSave(
        int group, int page, const Steps& steps = [](Ui) {});

    void Post(int id);
};
