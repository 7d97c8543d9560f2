#include "ui/window/CanvasQt.h"

#include <QPolygon>
#include <array>
#include <cmath>
#include <cstring>

#include "ui/window/GraphiquesLisses.h"
#include "ui/window/RectanglesQt.h"

namespace vx {

namespace {

// The rectangle whose outline, drawn with a one-pixel pen, inks
// [Left, Right) × [Top, Bottom).
QRect Contour(const TRect& R) {
    return QRect(R.Left, R.Top, R.Largeur() - 1, R.Hauteur() - 1);
}

QColor CouleurQt(TColor C) {
    return QColor::fromRgba(CouleurVersQRgb(C));
}

QPolygon VersQPolygon(std::span<const TPoint> APoints) {
    QPolygon polygone(static_cast<int>(APoints.size()));
    for (std::size_t i = 0; i < APoints.size(); ++i)
        polygone.setPoint(static_cast<int>(i), APoints[i].X, APoints[i].Y);
    return polygone;
}

// The pixels of an 8 × 8 hatch cell that take the lines' colour.
bool EstTrait(int AStyle, int X, int Y) {
    switch (AStyle) {
        case 0:
            return Y == 0;
        case 1:
            return X == 0;
        case 2:
            return (X - Y + 8) % 8 == 0;
        case 3:
            return (X + Y) % 8 == 7;
        case 4:
            return X == 0 || Y == 0;
        case 5:
            return (X - Y + 8) % 8 == 0 || (X + Y) % 8 == 7;
        case 21:
            return (X + Y) % 4 < 2;
        default:
            return true;
    }
}

// Qt blends a straight-alpha picture or texture onto a premultiplied
// image with rounding of its own, a unit off here and there from the same
// drawing on a straight-alpha image. Such a drawing is done on a
// straight-alpha copy of the pixels it may reach, then put back: a back
// buffer held premultiplied shows what it would show otherwise.
bool EstDroitTranslucide(const QImage& AImage) {
    return AImage.hasAlphaChannel() &&
           AImage.pixelFormat().premultiplied() == QPixelFormat::NotPremultiplied;
}

QImage* ImagePremultipliee(QPaintDevice* APeripherique) {
    if (APeripherique == nullptr || APeripherique->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(APeripherique);
    return image->format() == QImage::Format_ARGB32_Premultiplied ? image : nullptr;
}

// ADessiner(painter) draws, in the painter's logical coordinates, within
// AZone (logical too) on AImage, which APeintre paints on.
template <class F>
void DessinerParPlaqueDroite(QPainter& APeintre, QImage& AImage, const QRectF& AZone,
                             F&& ADessiner) {
    const QTransform versAppareil = APeintre.deviceTransform();
    QRect zone = versAppareil.mapRect(AZone).toAlignedRect().adjusted(-1, -1, 1, 1) &
                 QRect(0, 0, AImage.width(), AImage.height());
    const bool clip = APeintre.hasClipping();
    const QRegion clipAppareil = clip ? versAppareil.map(APeintre.clipRegion()) : QRegion();
    if (clip) zone &= clipAppareil.boundingRect();
    if (zone.isEmpty()) return;
    QImage plaque = AImage.copy(zone).convertToFormat(QImage::Format_ARGB32);
    plaque.setDevicePixelRatio(1);
    {
        QPainter peintre(&plaque);
        peintre.setRenderHints(APeintre.renderHints());
        peintre.setCompositionMode(APeintre.compositionMode());
        peintre.setOpacity(APeintre.opacity());
        if (clip) peintre.setClipRegion(clipAppareil.translated(-zone.x(), -zone.y()));
        peintre.setTransform(versAppareil * QTransform::fromTranslate(-zone.x(), -zone.y()));
        ADessiner(peintre);
    }
    const QImage retour = plaque.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Written into the buffer the painter draws on (no copy detached).
    const auto octets = static_cast<std::size_t>(zone.width()) * 4;
    for (int y = 0; y < zone.height(); ++y)
        std::memcpy(const_cast<uchar*>(AImage.constScanLine(zone.y() + y)) + zone.x() * 4,
                    retour.constScanLine(y), octets);
}

QBrush PinceauLisse(const TGPBrush& APinceau) {
    constexpr std::array<int, 7> kDessinees = {0, 1, 2, 3, 4, 5, 21};
    bool dessinee = false;
    for (int s : kDessinees) dessinee = dessinee || s == APinceau.Hachure;
    if (!dessinee) return QBrush(QColor::fromRgba(APinceau.Couleur));
    QImage cellule(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            cellule.setPixel(x, y,
                             EstTrait(APinceau.Hachure, x, y) ? APinceau.Couleur : APinceau.Fond);
    return QBrush(cellule);
}

QPen PlumeLisse(const TGPPen& APlume) {
    QPen plume(QColor::fromRgba(APlume.Couleur), APlume.Largeur, Qt::SolidLine, Qt::FlatCap,
               Qt::MiterJoin);
    switch (APlume.Tirets) {
        case DashStyleDash:
            plume.setDashPattern({3, 1});
            break;
        case DashStyleDot:
            plume.setDashPattern({1, 1});
            break;
        case DashStyleDashDot:
            plume.setDashPattern({3, 1, 1, 1});
            break;
        case DashStyleDashDotDot:
            plume.setDashPattern({3, 1, 1, 1, 1, 1});
            break;
        case DashStyleSolid:
            break;
    }
    return plume;
}

constexpr double kPi = 3.14159265358979323846;

// R wholly on the device (the stroker treats an outline crossing the
// device's edge its own way).
bool DansPeripherique(const QPainter& APeintre, const QPaintDevice& APeripherique, const TRect& R) {
    const QTransform& t = APeintre.transform();
    const double x = R.Left + t.dx(), y = R.Top + t.dy();
    return x >= 0 && y >= 0 && x + R.Largeur() <= APeripherique.width() &&
           y + R.Hauteur() <= APeripherique.height();
}

bool ContourParBandes(const QPainter& APeintre, const QPaintDevice* APeripherique,
                      const QPen& APlume, const TRect& R) {
    // Bands give the stroker's pixels only for a plain, opaque, cosmetic
    // pixel drawn on the pixel grid (a scaled or recorded outline, a
    // dashed or translucent one, or a smoothed one keeps the stroker).
    return R.Largeur() >= 2 && R.Hauteur() >= 2 && APlume.isCosmetic() &&
           APlume.style() == Qt::SolidLine && APlume.color().alpha() == 255 &&
           APeripherique != nullptr && APeripherique->devType() != QInternal::Picture &&
           APeintre.transform().type() <= QTransform::TxTranslate &&
           !APeintre.testRenderHint(QPainter::Antialiasing) &&
           APeintre.compositionMode() == QPainter::CompositionMode_SourceOver &&
           DansPeripherique(APeintre, *APeripherique, R);
}

}  // namespace

TCanvasQt::~TCanvasQt() {
    Detacher();
}

void TCanvasQt::Attacher(QPaintDevice* APeripherique) {
    Detacher();
    FPeripherique = APeripherique;
    // The metrics kept stay: they hang on the resolution, not the device.
    FMetriques.SetPeripherique(APeripherique);
    if (FPeripherique == nullptr) return;
    FPeintre.begin(FPeripherique);
    FPeintre.setRenderHint(QPainter::Antialiasing, false);
    FPeintre.setBackgroundMode(Qt::TransparentMode);
    ClipChange();
}

void TCanvasQt::Detacher() {
    if (FPeintre.isActive()) FPeintre.end();
}

QPen TCanvasQt::PlumeQt() const {
    if (Pen.Style == psClear || Pen.Width <= 0 || Pen.Color == clNone) return QPen(Qt::NoPen);
    QPen plume(CouleurQt(Pen.Color), Pen.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (Pen.Width == 1) {
        // One device pixel, however a recording is scaled; on a scaled
        // window image, one pixel of the canvas (as wide as the rest grows).
        plume.setCosmetic(FPeripherique == nullptr || FPeripherique->devicePixelRatioF() == 1);
        // The platform's patterns for one-pixel pens; wider ones are solid.
        switch (Pen.Style) {
            case psDash:
                plume.setDashPattern({18, 6});
                break;
            case psDot:
                plume.setDashPattern({3, 3});
                break;
            case psDashDot:
                plume.setDashPattern({9, 6, 3, 6});
                break;
            case psDashDotDot:
                plume.setDashPattern({9, 3, 3, 3, 3, 3});
                break;
            case psAlternate:
                plume.setDashPattern({1, 1});
                break;
            case psUserStyle:
                if (Pen.Motif.size() >= 2) {
                    QList<qreal> motif;
                    for (std::uint32_t l : Pen.Motif) motif.append(std::max<std::uint32_t>(l, 1));
                    if (motif.size() % 2 != 0) motif.append(motif.back());
                    plume.setDashPattern(motif);
                }
                break;
            default:
                break;
        }
    }
    return plume;
}

QBrush TCanvasQt::PinceauQt() const {
    if (Brush.Color == clNone) return QBrush(Qt::NoBrush);
    const QColor c = CouleurQt(Brush.Color);
    switch (Brush.Style) {
        case bsSolid:
            return QBrush(c);
        case bsClear:
            return QBrush(Qt::NoBrush);
        case bsHorizontal:
            return QBrush(c, Qt::HorPattern);
        case bsVertical:
            return QBrush(c, Qt::VerPattern);
        case bsFDiagonal:
            return QBrush(c, Qt::FDiagPattern);
        case bsBDiagonal:
            return QBrush(c, Qt::BDiagPattern);
        case bsCross:
            return QBrush(c, Qt::CrossPattern);
        case bsDiagCross:
            return QBrush(c, Qt::DiagCrossPattern);
    }
    return QBrush(c);
}

void TCanvasQt::Rectangle(const TRect& R) {
    if (!FPeintre.isActive() || R.EstVide()) return;
    const QPen plume = PlumeQt();
    const bool avecPlume = plume.style() != Qt::NoPen;
    // Without a pen the fill stops one pixel short on the right and bottom.
    TRect fond = R;
    if (!avecPlume) {
        --fond.Right;
        --fond.Bottom;
    }
    // A clear brush fills nothing: it is not handed to the painter, which
    // would otherwise record a pen change, a path and the pen back into
    // every recording for each framed box.
    const QBrush pinceau = PinceauQt();
    if (!fond.EstVide() && pinceau.style() != Qt::NoBrush)
        FPeintre.fillRect(VersQRect(fond), pinceau);
    if (!avecPlume) return;
    if (Pen.Width == 1 && ContourParBandes(FPeintre, FPeripherique, plume, R)) {
        // The same pixels as the stroked outline, without going through the
        // stroker: a one-pixel outline of a large rectangle is hundreds of
        // one-pixel spans, which the raster engine spreads over its worker
        // threads and waits for on every frame.
        const QColor c = plume.color();
        const int l = R.Largeur(), h = R.Hauteur();
        FPeintre.fillRect(QRect(R.Left, R.Top, l, 1), c);
        FPeintre.fillRect(QRect(R.Left, R.Bottom - 1, l, 1), c);
        FPeintre.fillRect(QRect(R.Left, R.Top + 1, 1, h - 2), c);
        FPeintre.fillRect(QRect(R.Right - 1, R.Top + 1, 1, h - 2), c);
        return;
    }
    FPeintre.setPen(plume);
    FPeintre.setBrush(Qt::NoBrush);
    if (Pen.Width == 1) {
        FPeintre.drawRect(Contour(R));
    } else {
        // Wide outlines stay inside the rectangle.
        const double demi = Pen.Width / 2.0;
        FPeintre.drawRect(
            QRectF(R.Left + demi, R.Top + demi, R.Largeur() - Pen.Width, R.Hauteur() - Pen.Width));
    }
}

void TCanvasQt::RoundRect(const TRect& R, int ALargeurCoin, int AHauteurCoin) {
    if (!FPeintre.isActive() || R.EstVide()) return;
    FPeintre.setPen(PlumeQt());
    FPeintre.setBrush(PinceauQt());
    FPeintre.drawRoundedRect(Contour(R), ALargeurCoin / 2.0, AHauteurCoin / 2.0);
}

void TCanvasQt::Ellipse(const TRect& R) {
    if (!FPeintre.isActive() || R.EstVide()) return;
    FPeintre.setPen(PlumeQt());
    FPeintre.setBrush(PinceauQt());
    FPeintre.drawEllipse(Contour(R));
}

std::pair<int, int> TCanvasQt::Angles(const TRect& R, TPoint ADebut, TPoint AFin) const {
    const double cx = (R.Left + R.Right) / 2.0, cy = (R.Top + R.Bottom) / 2.0;
    // Angles counter-clockwise on the screen, y growing downwards.
    const double debut = std::atan2(cy - ADebut.Y, ADebut.X - cx) * 180.0 / kPi;
    const double fin = std::atan2(cy - AFin.Y, AFin.X - cx) * 180.0 / kPi;
    double balayage = fin - debut;
    if (ArcDirection == adCounterClockwise) {
        while (balayage <= 0) balayage += 360.0;
    } else {
        while (balayage >= 0) balayage -= 360.0;
    }
    return {static_cast<int>(std::lround(debut * 16)),
            static_cast<int>(std::lround(balayage * 16))};
}

void TCanvasQt::Pie(const TRect& R, TPoint ADebut, TPoint AFin) {
    if (!FPeintre.isActive() || R.EstVide()) return;
    const auto [debut, balayage] = Angles(R, ADebut, AFin);
    FPeintre.setPen(PlumeQt());
    FPeintre.setBrush(PinceauQt());
    FPeintre.drawPie(Contour(R), debut, balayage);
}

void TCanvasQt::Arc(const TRect& R, TPoint ADebut, TPoint AFin) {
    if (!FPeintre.isActive() || R.EstVide()) return;
    const auto [debut, balayage] = Angles(R, ADebut, AFin);
    FPeintre.setPen(PlumeQt());
    FPeintre.setBrush(Qt::NoBrush);
    FPeintre.drawArc(Contour(R), debut, balayage);
}

void TCanvasQt::Polygon(std::span<const TPoint> APoints) {
    if (!FPeintre.isActive() || APoints.empty()) return;
    FPeintre.setPen(PlumeQt());
    FPeintre.setBrush(PinceauQt());
    FPeintre.drawPolygon(VersQPolygon(APoints), Qt::OddEvenFill);
}

void TCanvasQt::Polyline(std::span<const TPoint> APoints) {
    if (!FPeintre.isActive() || APoints.size() < 2) return;
    FPeintre.setPen(PlumeQt());
    FPeintre.drawPolyline(VersQPolygon(APoints));
}

void TCanvasQt::FillRect(const TRect& R) {
    if (!FPeintre.isActive() || R.EstVide()) return;
    const QBrush pinceau = PinceauQt();
    if (pinceau.style() != Qt::NoBrush) FPeintre.fillRect(VersQRect(R), pinceau);
}

void TCanvasQt::FrameRect(const TRect& R) {
    if (!FPeintre.isActive() || R.EstVide() || Brush.Color == clNone) return;
    const QColor c = CouleurQt(Brush.Color);
    FPeintre.fillRect(QRect(R.Left, R.Top, R.Largeur(), 1), c);
    FPeintre.fillRect(QRect(R.Left, R.Bottom - 1, R.Largeur(), 1), c);
    FPeintre.fillRect(QRect(R.Left, R.Top, 1, R.Hauteur()), c);
    FPeintre.fillRect(QRect(R.Right - 1, R.Top, 1, R.Hauteur()), c);
}

void TCanvasQt::DrawFocusRect(const TRect& R) {
    if (!FPeintre.isActive() || R.EstVide()) return;
    QImage* image = FPeripherique->devType() == QInternal::Image
                        ? static_cast<QImage*>(FPeripherique)
                        : nullptr;
    if (image == nullptr) {
        // Nothing to invert on a page or a recording: a dotted frame.
        QPen plume(Qt::black, 1);
        plume.setCosmetic(true);
        plume.setDashPattern({1, 1});
        FPeintre.setPen(plume);
        FPeintre.setBrush(Qt::NoBrush);
        FPeintre.drawRect(Contour(R));
        return;
    }
    // Every other pixel of the frame inverted: a second call puts them back.
    // The pixels are the image's own, so the frame goes where the painter
    // would draw it (moved for a child being painted, scaled on a scaled
    // screen, one pixel of the canvas thick) and stays inside its clip.
    const QTransform versAppareil = FPeintre.deviceTransform();
    const QRect cadre = versAppareil.mapRect(QRectF(VersQRect(R))).toAlignedRect();
    const QRegion zone =
        FPeintre.hasClipping() ? versAppareil.map(FPeintre.clipRegion()) : QRegion(image->rect());
    const int epaisseur = std::max(1, static_cast<int>(std::lround(image->devicePixelRatio())));
    auto inverser = [&](int X, int Y) {
        if ((X / epaisseur + Y / epaisseur) % 2 != 0 || !image->valid(X, Y)) return;
        if (!zone.contains(QPoint(X, Y))) return;
        // The colour inverted, not its premultiplied bytes.
        const bool premultiplie = image->format() == QImage::Format_ARGB32_Premultiplied;
        const QRgb p = image->pixel(X, Y);
        const QRgb inverse = (premultiplie ? qUnpremultiply(p) : p) ^ 0x00FFFFFF;
        image->setPixel(X, Y, premultiplie ? qPremultiply(inverse) : inverse);
    };
    const int gauche = cadre.left(), haut = cadre.top();
    const int droite = cadre.left() + cadre.width(), bas = cadre.top() + cadre.height();
    for (int y = haut; y < bas; ++y) {
        if (y < haut + epaisseur || y >= bas - epaisseur) {
            for (int x = gauche; x < droite; ++x) inverser(x, y);
            continue;
        }
        for (int x = gauche; x < std::min(gauche + epaisseur, droite); ++x) inverser(x, y);
        for (int x = std::max(droite - epaisseur, gauche + epaisseur); x < droite; ++x)
            inverser(x, y);
    }
}

void TCanvasQt::AlphaBlend(const TRect& R, TColor ACouleur, std::uint8_t AAlpha) {
    if (!FPeintre.isActive() || R.EstVide() || ACouleur == clNone) return;
    QColor c = CouleurQt(ACouleur);
    c.setAlpha(AAlpha);
    FPeintre.fillRect(VersQRect(R), c);
}

const QImage* TCanvasQt::Image() const {
    if (FPeripherique == nullptr || FPeripherique->devType() != QInternal::Image) return nullptr;
    return static_cast<const QImage*>(FPeripherique);
}

TColor TCanvasQt::Pixel(int X, int Y) const {
    const QImage* image = Image();
    if (image == nullptr || !image->valid(X, Y)) return clNone;
    // pixel() gives a premultiplied image's bytes as they are.
    const QRgb p = image->pixel(X, Y);
    return CouleurDepuisQRgb(
        image->format() == QImage::Format_ARGB32_Premultiplied ? qUnpremultiply(p) : p);
}

void TCanvasQt::SetPixel(int X, int Y, TColor ACouleur) {
    if (!FPeintre.isActive()) return;
    const QRgb couleur = CouleurVersQRgb(ACouleur);
    // Dotted lines are thousands of single pixels a frame: on an unclipped,
    // unscaled 32-bit image an opaque one is written where the painter's
    // fill would put it (into the buffer the painter draws on, so no copy
    // is detached), without a fill's set-up per pixel.
    if (qAlpha(couleur) == 255 && FPeripherique->devType() == QInternal::Image &&
        !FPeintre.hasClipping() && FPeintre.opacity() == 1.0 &&
        FPeintre.compositionMode() == QPainter::CompositionMode_SourceOver &&
        FPeintre.transform().type() <= QTransform::TxTranslate) {
        auto* image = static_cast<QImage*>(FPeripherique);
        const QTransform& t = FPeintre.transform();
        const double dx = t.dx(), dy = t.dy();
        const QImage::Format format = image->format();
        if (image->devicePixelRatio() == 1 && dx == std::floor(dx) && dy == std::floor(dy) &&
            (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
             format == QImage::Format_ARGB32_Premultiplied)) {
            const int x = X + static_cast<int>(dx), y = Y + static_cast<int>(dy);
            if (x >= 0 && y >= 0 && x < image->width() && y < image->height())
                reinterpret_cast<QRgb*>(const_cast<uchar*>(image->constScanLine(y)))[x] = couleur;
            return;
        }
    }
    FPeintre.fillRect(QRect(X, Y, 1, 1), QColor::fromRgba(couleur));
}

const TMetriquesTexte& TCanvasQt::MetriquesDe(const TFont& APolice) {
    return FMetriques.Pour(APolice);
}

TRect TCanvasQt::Surface() const {
    if (FPeripherique == nullptr) return {};
    return {0, 0, FPeripherique->width(), FPeripherique->height()};
}

void TCanvasQt::DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect* AClip) {
    if (!FPeintre.isActive() || ATexte.empty()) return;
    const TMetriquesQt& m = static_cast<const TMetriquesQt&>(Metriques());
    const QString texte = QString::fromUtf16(ATexte.data(), static_cast<qsizetype>(ATexte.size()));
    const bool tourne = Font.Orientation() != 0;
    if (AClip != nullptr || tourne) FPeintre.save();
    if (AClip != nullptr) FPeintre.setClipRect(VersQRect(*AClip), Qt::IntersectClip);
    // Setting a font always marks it changed, and a recording then stores
    // it again before each text: it is set only when it differs. With the
    // same attributes set (the resolve mask), the painter's font is what
    // setting this one again would give.
    const QFont& police = m.Police();
    const QFont& actuelle = FPeintre.font();
    if (actuelle.resolveMask() != police.resolveMask() || actuelle != police)
        FPeintre.setFont(police);
    // Text takes only the colour of the pen, unless the font draws lines
    // (underline, strike-out), which take its other attributes too: a solid
    // pen of that colour already set (a frame's) is kept, so that a frame
    // and its text do not record a change of pen each.
    const QColor couleur = CouleurQt(Font.Color());
    const QPen& plume = FPeintre.pen();
    const bool traits = police.underline() || police.strikeOut() || police.overline();
    if (traits || plume.style() != Qt::SolidLine || plume.brush().style() != Qt::SolidPattern ||
        plume.color() != couleur)
        FPeintre.setPen(couleur);
    if (tourne) {
        FPeintre.translate(AOrigine.X, AOrigine.Y);
        FPeintre.rotate(-Font.Orientation() / 10.0);
        FPeintre.drawText(QPointF(0, m.Ascent()), texte);
    } else {
        FPeintre.drawText(QPointF(AOrigine.X, AOrigine.Y + m.Ascent()), texte);
    }
    if (AClip != nullptr || tourne) FPeintre.restore();
}

void TCanvasQt::DessinerLigne(TPoint ADebut, TPoint AFin) {
    if (!FPeintre.isActive()) return;
    FPeintre.setPen(PlumeQt());
    FPeintre.drawLine(ADebut.X, ADebut.Y, AFin.X, AFin.Y);
}

void TCanvasQt::DessinerImage(const TRect& ADest, const QImage& AImage, const TRect& ASource,
                              std::uint8_t AAlpha) {
    if (!FPeintre.isActive() || ADest.EstVide() || AAlpha == 0) return;
    FPeintre.setOpacity(AAlpha / 255.0);
    // The source is in the image's own pixels: device pixels of a scaled
    // window image are its pixels times its ratio.
    const qreal ratio = AImage.devicePixelRatio();
    const QRectF source = ratio == 1 ? QRectF(VersQRect(ASource))
                                     : QRectF(ASource.Left * ratio, ASource.Top * ratio,
                                              ASource.Largeur() * ratio, ASource.Hauteur() * ratio);
    const QRectF dest(VersQRect(ADest));
    QImage* cible = ImagePremultipliee(FPeripherique);
    if (cible && EstDroitTranslucide(AImage))
        DessinerParPlaqueDroite(FPeintre, *cible, dest, [&](QPainter& APeintre) {
            APeintre.drawImage(dest, AImage, source);
        });
    else
        FPeintre.drawImage(dest, AImage, source);
    FPeintre.setOpacity(1.0);
}

void TCanvasQt::DessinerEnregistrement(const TRect& ADest, const QPicture& AEnregistrement) {
    const QRect boite = AEnregistrement.boundingRect();
    if (!FPeintre.isActive() || ADest.EstVide() || boite.isEmpty()) return;
    FPeintre.save();
    FPeintre.translate(ADest.Left, ADest.Top);
    FPeintre.scale(static_cast<double>(ADest.Largeur()) / boite.width(),
                   static_cast<double>(ADest.Hauteur()) / boite.height());
    FPeintre.translate(-boite.left(), -boite.top());
    FPeintre.drawPicture(0, 0, AEnregistrement);
    FPeintre.restore();
}

void TCanvasQt::DessinerCheminLisse(const QPainterPath& AChemin, const TGPPen* APlume,
                                    const TGPBrush* APinceau, bool ADemiPixel) {
    if (!FPeintre.isActive()) return;
    FPeintre.save();
    FPeintre.setRenderHint(QPainter::Antialiasing, true);
    const QBrush pinceau = APinceau != nullptr ? PinceauLisse(*APinceau) : QBrush();
    auto dessiner = [&](QPainter& APeintre) {
        if (ADemiPixel) APeintre.translate(0.5, 0.5);
        if (APinceau != nullptr) APeintre.fillPath(AChemin, pinceau);
        if (APlume != nullptr) APeintre.strokePath(AChemin, PlumeLisse(*APlume));
    };
    // A hatch is a straight-alpha texture (see DessinerParPlaqueDroite).
    QImage* cible = ImagePremultipliee(FPeripherique);
    if (cible && pinceau.style() == Qt::TexturePattern &&
        (qAlpha(APinceau->Couleur) < 255 || qAlpha(APinceau->Fond) < 255)) {
        const qreal plume = APlume != nullptr ? APlume->Largeur : 0;
        const QRectF zone =
            AChemin.boundingRect().adjusted(-plume - 1, -plume - 1, plume + 1, plume + 1);
        DessinerParPlaqueDroite(FPeintre, *cible, zone, dessiner);
    } else {
        dessiner(FPeintre);
    }
    FPeintre.restore();
}

void TCanvasQt::DefinirZonePeinture(const QRegion& AZone) {
    FZone = AZone;
    ClipChange();
}

void TCanvasQt::ClipChange() {
    if (!FPeintre.isActive()) return;
    if (!FZone.isEmpty()) {
        // The painter is only ever moved (children, frame) while a window
        // paints: the zone moves back by as much.
        const QTransform monde = FPeintre.worldTransform();
        FPeintre.setClipRegion(FZone.translated(-static_cast<int>(std::lround(monde.dx())),
                                                -static_cast<int>(std::lround(monde.dy()))));
        if (AvecClip()) FPeintre.setClipRect(VersQRect(ClipRect()), Qt::IntersectClip);
        return;
    }
    if (AvecClip())
        FPeintre.setClipRect(VersQRect(ClipRect()));
    else
        FPeintre.setClipping(false);
}

}  // namespace vx
