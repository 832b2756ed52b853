#pragma once

#include <string>
#include <string_view>

namespace Zelvo::Utility {

// "上期所" for "SHFE"; "未知" for a code that is not known. Letter case counts.
std::wstring GetExchangeDisplayName(std::wstring_view code);

}  // namespace Zelvo::Utility
