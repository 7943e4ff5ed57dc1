// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the next file dialog from inside its modal loop, as a user would:
// notes where it starts, then confirms a path (and the question whether to
// replace an existing file) or cancels, and notes its side bar. A dialog that does not close on the
// answer is cancelled after a second, so a test fails instead of hanging.

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

class DialogAntwort {
public:
    // A null path cancels. Danach runs right after the dialog accepted.
    explicit DialogAntwort(QString Pfad, std::function<void()> Danach = {}) :
        pfad_(std::move(Pfad)), danach_(std::move(Danach))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Schauen(); });
        timer_.start(10);
    }

    bool Gesehen = false;
    QString StartOrdner; // the folder the dialog showed first
    QString StartDatei;  // the file it offered first, with that folder
    // The side bar's entries as they show when the dialog is answered: the
    // name and the folder of each.
    std::vector<std::pair<QString, QString>> Seitenleiste;
    // Runs on the dialog right before the side bar is noted.
    std::function<void(QFileDialog&)> VorDemNotieren;

private:
    void Schauen()
    {
        QWidget* oben = QApplication::activeModalWidget();
        if (auto* frage = qobject_cast<QMessageBox*>(oben)) {
            if (QAbstractButton* ja = frage->button(QMessageBox::Yes)) {
                ja->click();
            } else {
                ADD_FAILURE() << "the dialog asks: " << frage->text().toStdString();
                frage->reject();
            }
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(oben);
        if (!dialog)
            return;
        if (Gesehen) {
            if (++wartend_ > 100)
                dialog->reject();
            return;
        }
        Gesehen = true;
        StartOrdner = dialog->directory().absolutePath();
        StartDatei = dialog->selectedFiles().value(0);
        if (pfad_.isNull()) {
            seitenleisteNotieren(*dialog);
            dialog->reject();
            return;
        }
        if (danach_)
            QObject::connect(dialog, &QDialog::accepted, danach_);
        // Later, with this timer free to answer a question the dialog asks.
        // Typed into the name field and accepted at once, as a user does, so
        // the dialog's own late preset of the name cannot overwrite it.
        QTimer::singleShot(0, dialog, [this, dialog, pfad = pfad_] {
            seitenleisteNotieren(*dialog);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                ADD_FAILURE() << "the file dialog has no name field";
                dialog->reject();
                return;
            }
            name->setText(pfad);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    void seitenleisteNotieren(QFileDialog& dialog)
    {
        if (VorDemNotieren)
            VorDemNotieren(dialog);
        const auto* leiste = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
        const QList<QUrl> ordner = dialog.sidebarUrls();
        for (int zeile = 0; leiste && zeile < leiste->model()->rowCount(); ++zeile)
            Seitenleiste.emplace_back(leiste->model()->index(zeile, 0).data().toString(),
                                      ordner.value(zeile).toLocalFile());
    }

    QString pfad_;
    std::function<void()> danach_;
    QTimer timer_;
    int wartend_ = 0;
};
