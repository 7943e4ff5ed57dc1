// SPDX-License-Identifier: GPL-3.0-or-later
// The windows carry the menu entry's icon, built into the program.
#include "Fenster.h"

#include "main/ProgramIcon.h"

#include <QApplication>
#include <QImageReader>

namespace {

// Renders the SVG at the given square size, in the same pixel format as the window pixmaps below,
// so that the images compare pixel by pixel.
QImage menuEntryIconAt(int size)
{
    QImageReader reader(QStringLiteral(SCHAUBILD_ICON_SVG));
    reader.setScaledSize(QSize(size, size));
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TEST_F(Fenster, WindowsShowTheMenuEntrysIcon)
{
    // Set before the windows are created so both pick it up, and cleared at the end so later tests
    // in this process start without it.
    QApplication::setWindowIcon(programIcon());
    erstellen();
    const QImage expected = menuEntryIconAt(48);
    ASSERT_FALSE(expected.isNull()) << "the SVG does not load: " << SCHAUBILD_ICON_SVG;

    for (const QWidget* window : std::initializer_list<const QWidget*>{form1.get(), form2.get()}) {
        const QIcon icon = window->windowIcon();
        EXPECT_FALSE(icon.isNull()) << window->windowTitle().toStdString();
        const QImage shown =
            icon.pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown.size(), QSize(48, 48));
        EXPECT_TRUE(shown == expected) << window->windowTitle().toStdString();
    }
    QApplication::setWindowIcon(QIcon());
}
