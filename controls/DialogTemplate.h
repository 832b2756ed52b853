// A dialog as data. At 96 DPI a dialog unit is 2 pixels wide and 1.875 high.
#pragma once

#include <span>

#include "controls/Commands.h"

enum class ControlKind {
    Label,       // CZvStatic2; it grows to hold its text
    GroupBox,    // CZvGroupBox2
    Frame,       // an unseen QWidget that marks a place
    CheckBox,    // CZvButton2
    Radio,       // CZvRadioButton2
    Button,      // CZvImageButton2
    LinkButton,  // CSkinButton2
    Edit,        // CZvEdit2
    Spin,        // CZvSpin2, at the right end of the edit in the row before it
    DropList,    // CZvComboBox2
    TimePicker,  // CZvTimeEdit2
    ListBox,     // CZvListBox2
    CheckList,   // CCheckListBoxEx
    Tree,        // CCustomTreeCtrl2
};

enum ControlFlag : unsigned {
    kHidden = 1U << 0U,
    kDisabled = 1U << 1U,
    kDefault = 1U << 2U,       // the button that Enter presses
    kStartsGroup = 1U << 3U,   // the first of the radio buttons that exclude each other
    kManualCheck = 1U << 4U,   // a check box that a click does not toggle
    kDigitsOnly = 1U << 5U,    // an edit into which only digits can be typed
    kReportsSteps = 1U << 6U,  // a spin that leaves the edit's text to its dialog
};

inline constexpr int IDC_STATIC = -1;

struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const wchar_t* text = L"";
    DialogRect rect;
    unsigned flags = 0;
};

enum class DialogKind { Child, Popup };

struct DialogTemplate {
    int id;
    DialogKind kind;
    int width;
    int height;
    std::span<const ControlTemplate> controls;  // in tab order
    const wchar_t* caption = L"";
};
