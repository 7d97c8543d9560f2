/*
 * Draws the wait windows' logo with Qt, encodes it as PNG in memory and registers the bytes as a
 * resource. The drawing runs only when the registry has no resource of that name.
 */
#include "ui/forms/patience/LogoPatience.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "foundation/streams/RegistreRessources.h"

namespace vx {

namespace {

QImage DessinerLogo() {
    const int t = kTailleLogoPatience;
    QImage image(t, t, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the background must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A ring in the windows' frame colour.
    const QColor anneau(0x6B, 0x6E, 0x77);
    p.setPen(QPen(anneau, 5));
    p.setBrush(QColor(0xF4, 0xF5, 0xF7));
    // The pen straddles the outline: 4.5 less half of 5 puts the outer edge at 2, inside the
    // picture.
    p.drawEllipse(QRectF(4.5, 4.5, t - 9, t - 9));

    // An hourglass: two triangles meeting at the centre, sand in the lower
    // one, caps top and bottom.
    const qreal g = 24, d = t - 24, h = 20, b = t - 20, m = t / 2.0;
    p.setPen(QPen(anneau, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath verre;
    verre.moveTo(g, h);
    verre.lineTo(d, h);
    // The neck is 4 wide, from x = 38 to 42 at mid-height, leaving room for the falling sand.
    verre.lineTo(m + 2, m);
    verre.lineTo(d, b);
    verre.lineTo(g, b);
    verre.lineTo(m - 2, m);
    verre.closeSubpath();
    p.drawPath(verre);

    const QColor sable(0x33, 0x99, 0xDD);
    p.setPen(Qt::NoPen);
    p.setBrush(sable);
    QPainterPath bas;
    bas.moveTo(m, m + 8);
    bas.lineTo(d - 4, b - 3);
    bas.lineTo(g + 4, b - 3);
    bas.closeSubpath();
    p.drawPath(bas);
    // The stream runs from y = 38 to 48, where the heap's tip begins.
    p.drawRect(QRectF(m - 1, m - 2, 2, 10));

    p.setPen(QPen(anneau, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(g - 4, h), QPointF(d + 4, h));
    p.drawLine(QPointF(g - 4, b), QPointF(d + 4, b));
    return image;
}

}  // namespace

void InscrireLogoPatience() {
    TDonneesRessource existante;
    if (RegistreRessources::Trouver(RT_RCDATA, kNomLogoPatience, existante)) return;
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    DessinerLogo().save(&tampon, "PNG");
    RegistreRessources::Inscrire(RT_RCDATA, kNomLogoPatience, Octets(png.begin(), png.end()));
}

}  // namespace vx
