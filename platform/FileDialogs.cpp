// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDialogs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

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

// The side bar names an entry after its folder, and names it so again
// whenever the folder's data change; so the name is given after each change.
void offerInSidebar(QFileDialog& Dialog, const SidebarFolder& Extra)
{
    if (Extra.Path.isEmpty() || !QFileInfo(Extra.Path).isDir())
        return;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(Extra.Path).absoluteFilePath());
    QList<QUrl> urls = Dialog.sidebarUrls();
    urls.removeAll(url);
    urls.append(url);
    Dialog.setSidebarUrls(urls);
    auto* sidebar = Dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (!sidebar || !sidebar->model())
        return;
    QAbstractItemModel* entries = sidebar->model();
    const auto name = [entries, row = int(Dialog.sidebarUrls().indexOf(url)), Extra] {
        const QModelIndex entry = entries->index(row, 0);
        if (entry.isValid() && entry.data().toString() != Extra.Name)
            entries->setData(entry, Extra.Name);
    };
    name();
    QObject::connect(entries, &QAbstractItemModel::dataChanged, sidebar, name);
    // Wide enough for the name: the side bar is as wide as its first entry.
    sidebar->setMinimumWidth(sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth());
}

QString choose(QWidget* Parent, const QString& Preset, QFileDialog::AcceptMode Mode,
               const SidebarFolder& Extra, const QString& Suffix)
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
    // A desktop's own dialog would ignore the provider and the side bar.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    offerInSidebar(dialog, Extra);
    dialog.setAcceptMode(Mode);
    dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(Suffix);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString chooseFileToOpen(QWidget* Parent, const QString& Preset, const SidebarFolder& Extra)
{
    // Qt would add the suffix to the name of an existing file as well.
    return choose(Parent, Preset, QFileDialog::AcceptOpen, Extra, {});
}

QString chooseFileToSave(QWidget* Parent, const QString& Preset, const SidebarFolder& Extra,
                         const QString& Suffix)
{
    return choose(Parent, Preset, QFileDialog::AcceptSave, Extra, Suffix);
}
