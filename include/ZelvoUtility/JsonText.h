// JSON values as text.
#pragma once

#include <string>
#include <string_view>

#include <json/value.h>

namespace Zelvo::Utility {

// How deep a text may nest and still be read.
inline constexpr int kJsonNestingLimit = 1000;

// Parses UTF-8, with comments and a byte-order mark allowed. True when the text is one whole value;
// otherwise `value` holds what was read whole before the break, where the text breaks off or goes wrong: the
// value that the break cuts (a number, a word, a string, or a list that it leaves open) is left out, and so is
// the member that waits for it, even where an earlier member of its name was whole; `why` then tells where the
// reader stopped and why. The same bytes give the same answer and value whatever the global C++ locale. Throws
// only std::bad_alloc.
bool ParseJsonBytes(std::string_view bytes, Json::Value& value, std::string* why = nullptr);
Json::Value ParseJsonText(std::wstring_view text);

// Each writer gives the whole text of the value or throws std::bad_alloc, where memory cannot hold it; never a
// part of it.

// The form of files, in UTF-8: a tab for each level and a line feed at the end.
std::string JsonToStyledBytes(const Json::Value& value);

// One line, without blanks or a line feed.
std::wstring JsonToCompactText(const Json::Value& value);
void JsonToCompactText(std::wstring& text, const Json::Value& value);

}  // namespace Zelvo::Utility
