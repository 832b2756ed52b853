#include "controls/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QUrl>

#include "controls/Skin.h"
#include "platform/Files.h"

namespace {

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
        if (watched == parentWidget()->window() && event->type() == QEvent::Hide && !event->spontaneous())
            reject();
        return QFileDialog::eventFilter(watched, event);
    }
};

}  // namespace

void OpenLink(const std::wstring& address)
{
    const bool isFile = Zelvo::Platform::PathExists(address);
    QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(QDir().absoluteFilePath(NativePath(address)))
                                     : QUrl::fromUserInput(ToQString(address)));
}

std::optional<std::wstring> ChooseFileToOpen(QWidget& owner, const FileChoice& choice)
{
    OwnedFileDialog dialog(owner);
    dialog.setWindowTitle(ToQString(choice.title));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(ToQString(choice.filter));
    dialog.setDirectory(QDir(NativePath(choice.folder)).absolutePath());
    if (!choice.file.empty())
        dialog.selectFile(NativePath(choice.file));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdWString();
}
