#pragma once

// The ids of the standard buttons, which are also what a modal dialog returns.
enum StandardCommand : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
    IDCLOSE = 8,
};
