#pragma once

#include <span>

class CUnifyFontDlg2;

// A check box, of the kind that does not toggle itself, that lets orders go without a confirmation.
struct RiskSwitch {
    int id;
    const wchar_t* explanation;
    const wchar_t* firstRisk;
    const wchar_t* secondRisk;
};

// From now on a click turns one on only after its warning is accepted. Turning it off asks nothing.
void GuardWithWarnings(CUnifyFontDlg2& page, std::span<const RiskSwitch> switches);
