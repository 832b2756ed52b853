// The ways of entering an order for which an automatic function can be turned on.
#pragma once

#include <string>

#include "controls/Dialog.h"
#include "res/Ids.h"
#include "settings/page/Form.h"

inline constexpr CheckField kBoardScene = {Ids::Scene::IDC_BOARD_ORDERS, L"下单板下单", false};
inline constexpr CheckField kQuickScene = {Ids::Scene::IDC_QUICK_ORDERS, L"快捷下单", false};
inline constexpr CheckField kScenes[] = {kBoardScene, kQuickScene};

// Those that are ticked, with a comma between them.
inline std::wstring ListTickedScenes(const CUnifyFontDlg2& page)
{
    std::wstring list;
    for (const CheckField& scene : kScenes) {
        if (page.IsChecked(scene.id))
            list.append(list.empty() ? L"" : L",").append(scene.key);
    }
    return list;
}
