// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/BlattMalen.h"

#include "worksheet/Textkasten.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Glyphs are laid out at this pixel size and scaled, as a font's pixel size
// is whole.
constexpr int grosseSchrift = 1000;
// Points of a part of a long polyline.
constexpr std::size_t teilPunkte = 16;

// Named like the struct it converts, so that struct is reached here as ::Farbe.
QColor Farbe(const ::Farbe& f) { return QColor(f.r, f.g, f.b); }

// Paints one picture in a fixed order: paper, paths, filled shapes, discs, the white margins of
// every text, then the texts. Margins therefore cover curves and discs but never a text. It holds
// references to the painter and the picture and must not outlive either; BlattMalen uses it only
// as a temporary.
class Maler {
public:
    Maler(QPainter& p, const Blatt& b, double pxJeMm) : p_(p), b_(b), s_(pxJeMm) { }

    void malen()
    {
        p_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Without paper, the device's own fill shows through, such as the transparent fill of a
        // PNG.
        if (b_.papier)
            p_.fillRect(QRectF(0, 0, b_.breiteMm * s_, b_.hoeheMm * s_), Qt::white);
        for (const Pfad& pfad : b_.pfade)
            malen(pfad);
        // Shapes and discs are filled only, with no outline.
        p_.setPen(Qt::NoPen);
        for (const Flaeche& f : b_.flaechen) {
            QPolygonF ecken;
            for (const Punkt& e : f.ecken)
                ecken << punkt(e);
            p_.setBrush(Farbe(f.farbe));
            p_.drawPolygon(ecken);
        }
        for (const Scheibe& s : b_.scheiben) {
            p_.setBrush(Farbe(s.farbe));
            p_.drawEllipse(punkt(s.mitte), s.radiusMm * s_, s.radiusMm * s_);
        }
        for (const Beschriftung& t : b_.texte) {
            // Every margin is filled before any text is drawn, so one text's margin never hides
            // another text.
            const Rechteck r = Rand(t, b_.schriftPt);
            p_.fillRect(QRectF(punkt({r.links, r.oben}), punkt({r.rechts, r.unten})), Qt::white);
        }
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPixelSize(grosseSchrift);
        p_.setFont(schrift);
        const QFontMetricsF masse(schrift);
        // Turns the 1000-pixel layout into schriftPt points on the device. Widths measured with
        // masse are scaled by the same factor.
        const double massstab = b_.schriftPt * mmJePunkt * s_ / grosseSchrift;
        for (const Beschriftung& t : b_.texte) {
            const QString text = QString::fromStdString(t.text);
            const double breite = masse.horizontalAdvance(text) * massstab;
            // Left, centre and right alignment subtract none, half or all of the scaled advance
            // width. The height comes from Grundlinie as a baseline y, flipped as in punkt.
            double x = t.ort.x * s_;
            if (t.waagrecht == Waagrecht::Mitte)
                x -= breite / 2;
            else if (t.waagrecht == Waagrecht::Rechts)
                x -= breite;
            // save and restore keep each text's translation and scale from adding up.
            p_.save();
            p_.translate(x, (b_.hoeheMm - Grundlinie(t, b_.schriftPt)) * s_);
            p_.scale(massstab, massstab);
            p_.setPen(Farbe(t.farbe));
            p_.drawText(QPointF(0, 0), text);
            p_.restore();
        }
    }

private:
    QPainter& p_;
    const Blatt& b_;
    double s_;

    // Turns millimetres with y upwards into device pixels with y downwards. Example: on a page 100
    // mm high at 5.906 px/mm, y = 10 mm lies 90 · 5.906 ≈ 531.5 px from the top.
    QPointF punkt(Punkt p) const { return {p.x * s_, (b_.hoeheMm - p.y) * s_}; }

    void malen(const Pfad& pfad)
    {
        // Flat caps keep each dash exactly its pattern length.
        QPen stift(Farbe(pfad.stift.farbe), pfad.stift.breiteMm * s_, Qt::SolidLine, Qt::FlatCap,
                   Qt::RoundJoin);
        if (!pfad.stift.musterMm.empty()) {
            // Qt counts dashes in pen widths.
            QList<qreal> muster;
            for (double l : pfad.stift.musterMm)
                muster << l / pfad.stift.breiteMm;
            stift.setDashPattern(muster);
        }
        // Clipping is switched off again at the end, so a following path without the flag is not
        // clipped.
        if (pfad.geschnitten) {
            const Rechteck& a = b_.ausschnitt;
            p_.setClipRect(QRectF(punkt({a.links, a.oben}), punkt({a.rechts, a.unten})));
        }
        // No brush, so the open polylines are stroked, not filled.
        p_.setBrush(Qt::NoBrush);
        QPainterPath weg;
        for (const auto& zug : pfad.zuege) {
            // Long polylines are drawn at once, in parts. The short ones gather in weg and are
            // drawn together afterwards, over the long ones.
            if (zug.size() > teilPunkte) {
                inTeilen(zug, stift);
                continue;
            }
            weg.moveTo(punkt(zug.front()));
            for (std::size_t i = 1; i < zug.size(); ++i)
                weg.lineTo(punkt(zug[i]));
        }
        // inTeilen changed the painter's pen and brush, so the pen is set again here.
        p_.setPen(stift);
        p_.drawPath(weg);
        p_.setClipping(false);
    }

    // A long polyline, such as the band of a curve that swings within a
    // column, costs the rasteriser the square of its crossings when filled
    // as one outline: in parts it costs their sum. Where two parts meet, a
    // disc is the round join; the dashes go on where the last part stopped.
    void inTeilen(const std::vector<Punkt>& zug, QPen stift)
    {
        // The pattern is in pen widths. Its sum is one period, and it is 0 for a solid pen.
        const QList<qreal> muster = stift.dashPattern();
        double musterLaenge = 0;
        for (const qreal l : muster)
            musterLaenge += l;
        const double breite = stift.widthF();
        // Within a part, the joins are bevelled rather than round.
        stift.setJoinStyle(Qt::BevelJoin);
        double gelaufen = 0;
        // Parts of up to teilPunkte points share their end points, because anfang steps by 15.
        // Example: 40 points make the parts 0–15, 15–30 and 30–39.
        for (std::size_t anfang = 0; anfang + 1 < zug.size(); anfang += teilPunkte - 1) {
            const std::size_t ende = std::min(anfang + teilPunkte, zug.size());
            QPainterPath teil(punkt(zug[anfang]));
            for (std::size_t i = anfang + 1; i < ende; ++i)
                teil.lineTo(punkt(zug[i]));
            if (musterLaenge > 0)
                stift.setDashOffset(std::fmod(gelaufen / breite, musterLaenge));
            p_.setPen(stift);
            p_.drawPath(teil);
            gelaufen += teil.length();
            // Discs are drawn only for solid pens, since on a dashed pen a disc could fill a gap.
            // The first point gets none and keeps its flat cap. The radius is half the pen width.
            if (anfang > 0 && musterLaenge == 0) {
                p_.setPen(Qt::NoPen);
                p_.setBrush(stift.color());
                p_.drawEllipse(punkt(zug[anfang]), breite / 2, breite / 2);
                p_.setBrush(Qt::NoBrush);
            }
        }
    }
};

} // namespace

void BlattMalen(QPainter& painter, const Blatt& blatt, double pxJeMm)
{
    Maler(painter, blatt, pxJeMm).malen();
}
