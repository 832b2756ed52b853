/*
 * Hands web addresses and files to the desktop and runs Qt's file dialog for the choice of a
 * single file. Paths pass through NativePath on their way into Qt. The dialog runs its own event
 * loop, so the caller waits until the user answers or the owner's window is hidden.
 */
#include "controls/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QUrl>

#include "controls/Skin.h"
#include "platform/Files.h"

namespace {

// For Qt's own chooser, which serves where the desktop has none.
constexpr std::pair<QFileDialog::DialogLabel, const wchar_t*> kLabels[] = {{QFileDialog::LookIn, L"查找范围:"},
                                                                           {QFileDialog::FileName, L"文件名:"},
                                                                           {QFileDialog::FileType, L"文件类型:"},
                                                                           {QFileDialog::Accept, L"打开"},
                                                                           {QFileDialog::Reject, L"取消"}};

QString NativePath(const std::wstring& path)
{
    return QString::fromStdString(Zelvo::Platform::ToNativePath(path));
}

// A chooser that does not keep an ended window waiting.
class OwnedFileDialog : public QFileDialog {
public:
    explicit OwnedFileDialog(QWidget& owner) : QFileDialog(&owner) { owner.window()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A hide that is not spontaneous comes from the program itself, as when it closes the
        // window; one from the window system, such as minimising, leaves the dialog open.
        // Rejecting ends exec(), so ChooseFileToOpen returns nothing.
        if (watched == parentWidget()->window() && event->type() == QEvent::Hide && !event->spontaneous())
            reject();
        return QFileDialog::eventFilter(watched, event);
    }
};

}  // namespace

void OpenLink(const std::wstring& address)
{
    // A name that exists on disk is taken as a file, even if it could also be read as an address.
    // It is made absolute against the current directory, because a file URL needs the full path.
    const bool isFile = Zelvo::Platform::PathExists(address);
    QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(QDir().absoluteFilePath(NativePath(address)))
                                     : QUrl::fromUserInput(ToQString(address)));
}

std::optional<std::wstring> ChooseFileToOpen(QWidget& owner, const FileChoice& choice)
{
    OwnedFileDialog dialog(owner);
    dialog.setWindowTitle(ToQString(choice.title));
    for (const auto& [label, text] : kLabels)
        dialog.setLabelText(label, ToQString(text));
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setViewMode(QFileDialog::List);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(ToQString(choice.filter));
    dialog.setDirectory(QDir(NativePath(choice.folder)).absolutePath());
    if (!choice.file.empty())
        dialog.selectFile(NativePath(choice.file));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdWString();
}
