// What an order key can do.
#pragma once

#include <string>

// "无" for a code that is not known.
std::wstring GetQuickOrderActionName(int action);

// Only these have a direction and an open/close flag.
constexpr bool SendsOrder(int action)
{
    return action == 15 || action == 16;
}

// Only these have a step.
constexpr bool ChangesQuantity(int action)
{
    return action == 7 || action == 8;
}
