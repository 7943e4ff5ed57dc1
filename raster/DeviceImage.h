// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing into an image at a device pixel ratio, with or without a window:
// every position stays in logical pixels, while lines, dots, discs and text
// are rasterised at device resolution.

#include "platform/Canvas.h"
#include "raster/StampCanvas.h"

#include <QImage>
#include <QSize>

#include <functional>

class QPainter;

// The device pixels of the logical size at the ratio: times the ratio,
// rounded up.
QSize deviceSize(QSize logical, qreal ratio);

// An image of the logical size at the ratio, deviceSize pixels large, black
// as the graph window's background: at a ratio such as 1.5 the last device
// column or row lies partly outside the logical size, where no drawing
// reaches.
QImage deviceImage(QSize logical, qreal ratio);

// Shifts the painter of an image at the ratio so that the logical pixel c
// covers the device pixels from c * ratio to (c + 1) * ratio; no shift at 1.
void alignToDevicePixels(QPainter& painter, qreal ratio);

// Draws on the image through one canvas that paints repeated runs (the frame
// of each list line) from the stamp. The stamp belongs to this image.
void paintOnImage(QImage& image, Stamp& stamp, const std::function<void(TCanvas&)>& draw);
