#include "support/espion/WCtrlFrameRect.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Couleurs.h"

namespace vx {

namespace {

QColor Qc(TColor C) {
    return QColor::fromRgb(CouleurVersQRgb(C));
}

QRect Qr(const TRect& R) {
    return QRect(R.Left, R.Top, R.Largeur(), R.Hauteur());
}

QFont PoliceChiffres() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(true);
    return f;
}

// Solid in the colour, then dotted in white over it.
void Souligner(QPainter& P, const TRect& R, TColor C) {
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(Qc(C), 1, Qt::SolidLine));
    P.drawRect(Qr(R).adjusted(0, 0, -1, -1));
    P.setPen(QPen(Qt::white, 1, Qt::DotLine));
    P.drawRect(Qr(R).adjusted(0, 0, -1, -1));
}

void Texte(QPainter& P, QPoint AOu, const QString& ATexte) {
    const QFontMetrics m(P.font());
    const QRect r(AOu, QSize(m.horizontalAdvance(ATexte) + 2, m.height()));
    P.fillRect(r, QColor(0x80, 0, 0));
    P.setPen(Qt::white);
    P.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, ATexte);
}

QPolygon Triangle(const TypeTriangle& T) {
    const int x = T.Origine.X, y = T.Origine.Y, s = T.Taille;
    switch (T.Sens) {
        case TypeTriangle::Gauche:
            return QPolygon({{x + s, y}, {x + s, y + s}, {x, y + s / 2}});
        case TypeTriangle::Droite:
            return QPolygon({{x, y}, {x, y + s}, {x + s, y + s / 2}});
        case TypeTriangle::Bas:
            return QPolygon({{x, y}, {x + s, y}, {x + s / 2, y + s}});
        case TypeTriangle::Haut:
            return QPolygon({{x, y + s}, {x + s, y + s}, {x + s / 2, y}});
    }
    return {};
}

}  // namespace

class TWCtrlFrameRect::TFenetre : public QWidget {
public:
    explicit TFenetre(const QImage& AImage)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
          FImage(AImage) {
        // A tip window: never activated, so the spy keeps the keyboard.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        setWindowOpacity(150.0 / 255.0);
        setEnabled(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, FImage);
    }

private:
    const QImage& FImage;
};

TWCtrlFrameRect::TWCtrlFrameRect() : FFenetre(std::make_unique<TFenetre>(FImage)) {}

TWCtrlFrameRect::~TWCtrlFrameRect() = default;

QWidget* TWCtrlFrameRect::Fenetre() const {
    return FFenetre.get();
}

int TWCtrlFrameRect::LargeurChiffre() const {
    return QFontMetrics(PoliceChiffres()).horizontalAdvance(QLatin1Char('0'));
}

void TWCtrlFrameRect::Montrer() {
    FFenetre->show();
}

void TWCtrlFrameRect::Cacher() {
    FFenetre->hide();
}

bool TWCtrlFrameRect::Visible() const {
    return FFenetre->isVisible();
}

void TWCtrlFrameRect::Dessiner(const TypeSurimpression& D) {
    if (!D.ADessiner) return;
    FFenetre->setGeometry(Qr(D.Zone));
    FImage =
        QImage(std::max(1, D.Zone.Largeur()), std::max(1, D.Zone.Hauteur()), QImage::Format_RGB32);
    FImage.fill(Qc(D.Couleur));
    QPainter p(&FImage);
    if (D.Recherche) {
        p.setBrush(Qt::NoBrush);
        for (const TRect& r : D.Trouves) {
            p.setPen(Qt::black);
            p.drawRect(Qr(r).adjusted(0, 0, -1, -1));
            p.setPen(Qt::white);
            p.drawRect(Qr(r).adjusted(1, 1, -2, -2));
        }
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(10);
        p.setFont(f);
        Texte(p, {0, 0}, QString::fromStdU16String(D.Texte));
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        p.drawRect(Qr(D.Contour).adjusted(0, 0, -1, -1));
        p.setFont(PoliceChiffres());
        const int chiffre = LargeurChiffre();
        for (const auto& c : D.Cadres) {
            Souligner(p, c.Rect, c.Couleur);
            if (c.TabOrder >= 0)
                Texte(p, {c.Rect.Right - chiffre, c.Rect.Top}, QString::number(c.TabOrder));
        }
        const QColor rouge = Qc(VXJeuxCouleurs::CouleurRouge(false));
        p.setPen(Qt::NoPen);
        p.setBrush(rouge);
        for (const TypeTriangle& t : D.Triangles) p.drawPolygon(Triangle(t));
        if (D.CadreParent) {
            p.setBrush(Qt::NoBrush);
            p.setPen(rouge);
            p.drawRect(Qr(D.Parent).adjusted(0, 0, -1, -1));
        }
    }
    p.end();
    FFenetre->update();
}

}  // namespace vx
