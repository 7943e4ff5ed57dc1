// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs in German, as the program sets them up at start: the list
// editor's file dialogs show what Qt's German translation says, and without
// that file they stay English and the program goes on without a word.
#include "listeditor/Unit3.h"
#include "main/GermanQtTexts.h"
#include "tests/support/EigeneEinstellungen.h"
#include "tests/support/FakeHauptfenster.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What a user reads on the dialog, without the marks of shortcut keys.
struct DialogTexts {
    std::string title;
    std::string accept;
    std::string reject;
    std::string lookIn;
    std::string fileName;
    std::string fileType;
    std::string filter;
    std::vector<std::string> columns;
};

std::string shown(QString text) { return text.remove(QLatin1Char('&')).toStdString(); }

std::string labelText(const QFileDialog& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? shown(label->text()) : "<none>";
}

DialogTexts textsOf(const QFileDialog& dialog)
{
    DialogTexts texts;
    texts.title = shown(dialog.windowTitle());
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            const auto role = buttons->buttonRole(button);
            (role == QDialogButtonBox::AcceptRole ? texts.accept : texts.reject) =
                shown(button->text());
        }
    }
    texts.lookIn = labelText(dialog, "lookInLabel");
    texts.fileName = labelText(dialog, "fileNameLabel");
    texts.fileType = labelText(dialog, "fileTypeLabel");
    if (const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        texts.filter = shown(types->currentText());
    if (const auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QAbstractItemModel* model = view->header()->model();
        for (int column = 0; column < 4; ++column)
            texts.columns.push_back(shown(model->headerData(column, Qt::Horizontal).toString()));
    }
    return texts;
}

// Runs the command and reads the file dialog it opens, then cancels it.
DialogTexts textsOfDialogOpenedBy(const std::function<void()>& command)
{
    DialogTexts texts;
    bool seen = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            texts = textsOf(*dialog);
            dialog->reject();
        }
    });
    look.start(10);
    command();
    EXPECT_TRUE(seen) << "no file dialog opened";
    return texts;
}

class GermanDialogs : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EigeneEinstellungen().isValid()); }

    FakeHauptfenster form1;
    TForm3 form3{form1};
};

TEST_F(GermanDialogs, ListEditorsDialogsSpeakGerman)
{
    const GermanQtTexts german;
    ASSERT_TRUE(german.installed()) << "qt6-translations-l10n is missing";

    const DialogTexts save = textsOfDialogOpenedBy([this] { form3.BSpeichernClick(); });
    EXPECT_EQ(save.title, "Speichern unter");
    EXPECT_EQ(save.accept, "Speichern");
    EXPECT_EQ(save.reject, "Abbrechen");
    EXPECT_EQ(save.lookIn, "Suchen in:");
    EXPECT_EQ(save.fileName, "Dateiname:");
    EXPECT_EQ(save.fileType, "Dateien des Typs:");
    EXPECT_EQ(save.filter, "Alle Dateien (*)");
    EXPECT_EQ(save.columns, (std::vector<std::string>{"Name", "Größe", "Typ", "Änderungsdatum"}));

    const DialogTexts open = textsOfDialogOpenedBy([this] { form3.BEinlesenClick(); });
    EXPECT_EQ(open.title, "Öffnen");
    EXPECT_EQ(open.accept, "Öffnen");
    EXPECT_EQ(open.reject, "Abbrechen");
}

TEST_F(GermanDialogs, WithoutTheTranslationEnglishAndNoMessage)
{
    // Messages while looking for the file; the offscreen platform has its own
    // to say when a dialog shows.
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    QTemporaryDir empty;
    const GermanQtTexts german(empty.path());
    qInstallMessageHandler(previous);
    EXPECT_FALSE(german.installed());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    const DialogTexts save = textsOfDialogOpenedBy([this] { form3.BSpeichernClick(); });
    EXPECT_EQ(save.title, "Save As");
    EXPECT_EQ(save.accept, "Save");
    EXPECT_EQ(save.reject, "Cancel");
    EXPECT_EQ(save.fileName, "File name:");
}

// The translation ends with its object: later dialogs are English again.
TEST_F(GermanDialogs, TranslationEndsWithItsObject)
{
    {
        const GermanQtTexts german;
        ASSERT_TRUE(german.installed());
    }
    const DialogTexts save = textsOfDialogOpenedBy([this] { form3.BSpeichernClick(); });
    EXPECT_EQ(save.accept, "Save");
}

} // namespace
