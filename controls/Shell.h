// What the desktop does for us. Only on the user-interface thread.
#pragma once

#include <optional>
#include <string>

class QWidget;

// Opens a web address or a file with the user's program for it.
void OpenLink(const std::wstring& address);

struct FileChoice {
    std::wstring title;
    std::wstring filter;  // a description that ends in the pattern, in parentheses
    std::wstring folder;
    std::wstring file;  // to start at; may be empty
};

// Has the user choose a file that exists; nothing when the user gives up or the owner's window ends.
std::optional<std::wstring> ChooseFileToOpen(QWidget& owner, const FileChoice& choice);
