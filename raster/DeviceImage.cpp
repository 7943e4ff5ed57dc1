// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/DeviceImage.h"

#include <QPainter>
#include <QtMath>

QSize deviceSize(QSize logical, qreal ratio)
{
    return QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
}

QImage deviceImage(QSize logical, qreal ratio)
{
    QImage image(deviceSize(logical, ratio), QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Qt centres a line of width r on the device pixel at r times its logical
// position, which lies half a logical pixel left of and above where the
// logical pixel's device pixels begin.
void alignToDevicePixels(QPainter& painter, qreal ratio)
{
    painter.translate(0.5 - 0.5 / ratio, 0.5 - 0.5 / ratio);
}

void paintOnImage(QImage& image, Stamp& stamp, const std::function<void(TCanvas&)>& draw)
{
    // The painter's begin changes the image's key, and its end may too.
    stamp.painterBegins(image);
    {
        QPainter painter(&image);
        alignToDevicePixels(painter, image.devicePixelRatio());
        StampCanvas canvas(painter, image, stamp);
        draw(canvas);
    }
    stamp.painterEnded(image);
}
