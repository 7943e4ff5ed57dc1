#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {

// Types and icons from the name; folders as Qt shows them, which reads nothing.
// The dialog asks from its gathering thread too; QMimeDatabase is thread-safe.
class IconsByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& Info) const override
    {
        if (Info.isDir())
            return QFileIconProvider::icon(Info);
        const QIcon ausThema = QIcon::fromTheme(typeByName(Info).iconName());
        return ausThema.isNull() ? QFileIconProvider::icon(File) : ausThema;
    }

    QString type(const QFileInfo& Info) const override
    {
        if (Info.isDir())
            return QFileIconProvider::type(Info);
        const QMimeType typ = typeByName(Info);
        return typ.comment().isEmpty() ? typ.name() : typ.comment();
    }

private:
    QMimeType typeByName(const QFileInfo& Info) const
    {
        return mimeTypes_.mimeTypeForFile(Info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase mimeTypes_;
};

QString choose(QWidget* Parent, const QString& Preset, QFileDialog::AcceptMode Mode)
{
    // Where Qt's static dialogs would start. The dialog is made on the folder
    // alone and the name offered only once the provider is in place: offering
    // it completes it, and that asks for its type.
    QString folder;
    QString name;
    if (!Preset.isEmpty()) {
        const QFileInfo preset(QDir::current(), Preset);
        if (preset.isDir()) {
            folder = preset.absoluteFilePath();
        } else {
            name = preset.fileName();
            if (QFileInfo(preset.absolutePath()).isDir())
                folder = preset.absolutePath();
        }
    }
    IconsByName icons;
    QFileDialog dialog(Parent, {}, folder);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(Mode);
    dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString chooseFileToOpen(QWidget* Parent, const QString& Preset)
{
    return choose(Parent, Preset, QFileDialog::AcceptOpen);
}

QString chooseFileToSave(QWidget* Parent, const QString& Preset)
{
    return choose(Parent, Preset, QFileDialog::AcceptSave);
}
