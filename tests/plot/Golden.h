#pragma once
// Whole images compared with references rendered before the graph image was
// drawn at the screen's pixel ratio (tests/golden, from the code of commit
// 1ef6bc2). They are never made again from newer code: a difference is a fault.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

inline QImage GoldenBild(const char* name)
{
    const QString pfad = QStringLiteral(SCHAUBILD_GOLDEN_DIR "/") + QString::fromUtf8(name);
    QImage bild(pfad);
    EXPECT_FALSE(bild.isNull()) << pfad.toStdString();
    return bild.convertToFormat(QImage::Format_RGB32);
}

// Equal pixel for pixel; on a difference, how many pixels differ and the first one.
inline testing::AssertionResult GleichWieGolden(const QImage& bild, const char* name)
{
    const QImage golden = GoldenBild(name);
    const QImage ist = bild.convertToFormat(QImage::Format_RGB32);
    if (ist.size() != golden.size())
        return testing::AssertionFailure()
            << name << ": " << ist.width() << "x" << ist.height() << " instead of "
            << golden.width() << "x" << golden.height();
    long anders = 0;
    QPoint erster;
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x)
            if (ist.pixel(x, y) != golden.pixel(x, y) && anders++ == 0)
                erster = QPoint(x, y);
    if (anders == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << name << ": " << anders << " pixels differ, the first at "
                                       << erster.x() << "," << erster.y();
}
