/*
 * Lays out the settings popup as a table of controls inside a dialog of fixed size.
 */
#include "res/Ids.h"
#include "res/Templates.h"

namespace {

using enum ControlKind;
using namespace Ids::Window;

// Rectangles are left, top, width and height: IDOK ends at 329 + 35 = 364, and IDCANCEL starts at
// 365.
constexpr ControlTemplate kControls[] = {
    {IDC_TREE, Tree, L"", {0, 19, 80, 319}},
    {IDC_HOST_AREA, Frame, L"", {83, 18, 322, 302}, kHidden},
    {IDC_RESTORE, Button, L"恢复默认", {81, 323, 44, 13}},
    {IDC_HELP, LinkButton, L"查看帮助", {128, 323, 44, 13}},
    {IDOK, Button, L"确定", {329, 323, 35, 13}, kDefault},
    {IDCANCEL, Button, L"取消", {365, 323, 35, 13}},
};

}  // namespace

const DialogTemplate Templates::kWindow = {146, DialogKind::Popup, 406, 339, kControls};
