// The ways of entering an order for which an automatic function can be turned on.
#pragma once

#include <algorithm>
#include <span>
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

// The function is in use, and its settings can be edited, while one of its scenes is ticked.
inline bool IsAnySceneTicked(const CUnifyFontDlg2& page, std::span<const CheckField> scenes = kScenes)
{
    return std::ranges::any_of(scenes, [&page](const CheckField& scene) { return page.IsChecked(scene.id); });
}

// Runs `update` after each click on one of the scenes.
template <class Update>
void OnSceneClicked(CUnifyFontDlg2& page, std::span<const CheckField> scenes, Update update)
{
    for (const CheckField& scene : scenes)
        page.OnClicked(scene.id, update);
}
