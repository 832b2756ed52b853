#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace Zelvo::Utility {

// The value of the first row of a small constant table that has `key`.
template <class Key, class Value, std::size_t N>
constexpr Value Lookup(const std::pair<Key, Value> (&table)[N], const std::type_identity_t<Key>& key,
                       const std::type_identity_t<Value>& fallback = {})
{
    for (const auto& row : table) {
        if (row.first == key)
            return row.second;
    }
    return fallback;
}

}  // namespace Zelvo::Utility
