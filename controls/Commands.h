#pragma once

// IDOK, IDCANCEL, IDYES, IDNO and IDCLOSE, which the host answers boxes with.
#include "ZelvoControls/MessageBoxHook.h"
