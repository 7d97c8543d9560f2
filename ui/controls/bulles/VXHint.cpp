/*
 * Measures hints, renders them into a shared bitmap and places the result on the screen. The
 * manager's handler gives each non-empty hint a window factory bound to the manager's rendering,
 * so successive windows reuse one document and one bitmap. CalcHintRect must run before Paint,
 * which only copies the bitmap that CalcHintRect left. The rectangle it returns then goes to
 * ActivateHintData, where an empty one means that nothing is shown. Entry tips take a separate
 * path and compute their own corner.
 */
#include "ui/controls/bulles/VXHint.h"

#include <QCursor>
#include <QPainter>
#include <algorithm>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/ecrans/PolicesSysteme.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

// The widest hint at 96 DPI, and that of an entry's tip.
constexpr int kLargeurBulle = 450;
constexpr int kLargeurInfoTip = 250;

// Falls back to the default work area when no monitor is found for the point.
TRect ZoneTravail(TPoint APoint) {
    const auto moniteur = Screen::MonitorFromPoint(APoint);
    return moniteur ? moniteur->WorkareaRect : Screen::WorkAreaRect();
}

}  // namespace

// The members build on each other in declaration order: the host draws on the bitmap's canvas and
// the document works through the host. Destruction runs the other way, so neither outlives what it
// points to.
TRenduBulle::TRenduBulle()
    : Bitmap(1, 1),
      Hote(std::make_unique<THoteCanvas>(Bitmap.Canvas())),
      Document(std::make_unique<THtmlDocument>(Hote.get())) {
    Document->FDocMargin = 0;
    Document->SetCouleursAuto(false);
}

// Defined here because the header only forward-declares the document and host types, and
// unique_ptr needs them complete to delete them.
TRenduBulle::~TRenduBulle() = default;

// A null ARendu gives the window a private rendering; otherwise it shares ownership, and measuring
// a hint here replaces what the other windows of that rendering would paint.
TVXHintCommun::TVXHintCommun(std::shared_ptr<TRenduBulle> ARendu)
    : FRendu(ARendu ? std::move(ARendu) : std::make_shared<TRenduBulle>()) {
    Color = clWhite;
}

// HTML and plain text take separate branches, but both leave r.Contenu at the origin with the
// bitmap drawn to match. AMaxWidth limits only plain text; an HTML hint takes its width from its
// marker or the default.
TRect TVXHintCommun::CalcHintRect(int AMaxWidth, const String& AHint,
                                  const TDonneesBulle* /*AData*/) {
    TCustomForm* active = FormeActive();
    // The empty rectangle is what makes ActivateHintData hide the window.
    if (!active) return {};
    TRenduBulle& r = *FRendu;
    r.MargeHorizontale = VXDPI::ValeurSelonDPI(3);
    r.MargeVerticale = VXDPI::ValeurSelonDPI(1);
    TCanvas& canvas = r.Bitmap.Canvas();
    TFont police(DpiCourant());
    police.SetName(PoliceBulleSysteme().Name());
    police.SetSize(8);
    police.SetColor(VXJeuxCouleurs::CouleurTexte(true));
    canvas.Font = police;
    const TColor fond = VXJeuxCouleurs::CouleurFondInverse();
    THtmlDocument& doc = *r.Document;
    const TypeDrawOptions options{doForceFontSize, doCompactMode};

    if (VXHTMLUtils::EstTexteHTML(AHint)) {
        int largeur = 0;
        const String html = VXHTMLUtils::RetirerMarqueurHTML(AHint, largeur, kLargeurBulle);
        const int largeurMiseEnPage = VXDPI::ValeurSelonDPI(largeur);
        // The document's own text serves as the cache key: an equal text skips the parse and the
        // measure, and r.Contenu still holds the earlier size.
        const bool change = doc.HTMLString() != html;
        if (change) {
            doc.SetHTMLString(html);
            doc.FColors[fcsBkg] = fond;
            doc.SetDefaultFont(police.Name(), police.Size(), police.Style());
            doc.FDocMargin = r.MargeHorizontale;
            const auto moniteur = Screen::MonitorFromWindow(active->Widget());
            const int hauteur =
                (moniteur ? moniteur->WorkareaRect : Screen::WorkAreaRect()).Hauteur();
            TypeDrawErrors erreurs;
            // The measuring flag goes into a copy, so the drawing call below still uses the plain
            // options.
            TypeDrawOptions mesure = options;
            mesure.Inclure(doCalcSize);
            const TRect m = doc.Draw({0, 0, largeurMiseEnPage, hauteur}, mesure, erreurs);
            r.Contenu = {0, 0, m.Largeur(), m.Hauteur()};
            ++r.MesuresHtml;
        } else if (r.Bitmap.Width() == r.Contenu.Largeur() &&
                   r.Bitmap.Height() == r.Contenu.Hauteur()) {
            return r.Contenu;
        }
        // The bitmap is kept at least 1 by 1 even when the content measures zero.
        r.Bitmap.SetSize(std::max(1, r.Contenu.Largeur()), std::max(1, r.Contenu.Hauteur()));
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = fond;
        canvas.FillRect(r.Contenu);
        TypeDrawErrors erreurs;
        doc.Draw(r.Contenu, options, erreurs);
        // This engine's measure leaves no line spacing under the last
        // line: taking it off again would cut the last line's foot.
        return r.Contenu;
    }

    // Dropping the previous HTML forces a new measure if that same text comes back. Otherwise it
    // would count as unchanged while r.Contenu and the bitmap held this plain hint.
    doc.SetHTMLString(u"");
    const int largeur = std::min(AMaxWidth, VXDPI::ValeurSelonDPI(kLargeurBulle));
    // DT_CALCRECT draws nothing: it shrinks or extends this rectangle to the wrapped text.
    TRect texte{0, 0, largeur, 0};
    canvas.DrawText(AHint, texte, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // With margins of 3 and 1, a text measured at 100 by 13 gives a content of 106 by 15.
    r.Contenu = {0, 0, texte.Largeur() + 2 * r.MargeHorizontale,
                 texte.Hauteur() + 2 * r.MargeVerticale};
    r.Bitmap.SetSize(std::max(1, r.Contenu.Largeur()), std::max(1, r.Contenu.Hauteur()));
    canvas.Font = police;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = fond;
    canvas.FillRect(r.Contenu);
    // A clear brush lets the text go over the fill without a background box of its own; the solid
    // style is restored afterwards because the canvas serves later hints too.
    canvas.Brush.Style = bsClear;
    // Taking the margins off again gives back exactly the measured width, so the lines break where
    // they did when measured.
    TRect dedans{r.MargeHorizontale, r.MargeVerticale, r.Contenu.Right - r.MargeHorizontale,
                 r.Contenu.Bottom - r.MargeVerticale};
    canvas.DrawText(AHint, dedans, DT_NOPREFIX | DT_WORDBREAK);
    canvas.Brush.Style = bsSolid;
    return r.Contenu;
}

void TVXHintCommun::Paint(QPainter& APainter) {
    const QImage& image = FRendu->Bitmap.Image();
    const int largeur = FRendu->Bitmap.Width(), hauteur = FRendu->Bitmap.Height();
    int dx = 0, dy = 0;
    // An image smaller than the window in either direction is centred: 100 by 16 in a window of
    // 120 by 20 lands at 10, 2. The window's colour fills what is left around it.
    if (largeur < width() || hauteur < height()) {
        dx = (width() - largeur) / 2;
        dy = (height() - hauteur) / 2;
    }
    APainter.fillRect(rect(), QColor::fromRgb(CouleurVersQRgb(Color)));
    APainter.drawImage(QRect(dx, dy, largeur, hauteur), image);
    APainter.setPen(QColor::fromRgb(CouleurVersQRgb(VXJeuxCouleurs::CouleurBordure())));
    APainter.setBrush(Qt::NoBrush);
    // Qt's outline falls one pixel beyond the rectangle's width and height, so without the
    // reduction the right and bottom edges would be lost.
    APainter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The tests run on a rectangle of the proposed size whose top-left is APoint. With a work area of
// 1920 by 1040, a 200 by 50 hint at 1900, 1030 passes both edges and moves to 1700, 980.
TRect PlacerBulle(const TRect& AProposed, TPoint APoint, const TRect& AWorkArea) {
    const int largeur = AProposed.Largeur(), hauteur = AProposed.Hauteur();
    TRect c{APoint.X, APoint.Y, APoint.X + largeur, APoint.Y + hauteur};
    bool corrige = false;
    auto deplacer = [&](int ADx, int ADy) {
        c = {c.Left + ADx, c.Top + ADy, c.Right + ADx, c.Bottom + ADy};
        corrige = true;
    };
    if (c.Bottom > AWorkArea.Bottom) deplacer(0, APoint.Y - c.Bottom);
    if (c.Right > AWorkArea.Right) deplacer(APoint.X - c.Right, 0);
    // These come after the two flips because a flip can push the hint past the left or top edge.
    // The trimming below in turn relies on Left and Top being settled.
    if (c.Left < AWorkArea.Left) deplacer(AWorkArea.Left - c.Left, 0);
    if (c.Top < AWorkArea.Top) deplacer(0, AWorkArea.Top - c.Top);
    if (c.Largeur() > AWorkArea.Largeur()) {
        c.Right = c.Left + AWorkArea.Largeur();
        corrige = true;
    }
    if (c.Hauteur() > AWorkArea.Hauteur()) {
        c.Bottom = c.Top + AWorkArea.Hauteur();
        corrige = true;
    }
    return corrige ? c : AProposed;
}

void TVXHintCommun::ActivateHintData(const TRect& ARect, const String& AHint,
                                     const TDonneesBulle* AData) {
    // Cleared first, so that RectAffiche reads empty when the early return is taken.
    FRectAffiche = {};
    // Nothing was measured: no active form.
    if (ARect.EstVide()) {
        hide();
        return;
    }
    TPoint point;
    if (const TVXHintData* d = TVXHintData::Depuis(AData)) {
        point = d->Point;
    } else {
        const QPoint curseur = QCursor::pos();
        point = {curseur.x(), curseur.y()};
    }
    // The monitor is chosen from the proposed rectangle's corner, not from the reference point.
    FRectAffiche = PlacerBulle(ARect, point, ZoneTravail({ARect.Left, ARect.Top}));
    THintWindow::ActivateHintData(FRectAffiche, AHint, nullptr);
}

THintManager::THintManager() : FRendu(std::make_shared<TRenduBulle>()) {
    Bulles().HintColor = clWhite;
}

// The handler captures this, so it must not outlive the manager. The flag keeps a manager that was
// never installed from clearing a handler it did not set.
THintManager::~THintManager() {
    if (FInstalle) Bulles().OnShowHint = nullptr;
}

void THintManager::Installer() {
    Bulles().OnShowHint = [this](String& AHintStr, bool& ACanShow, THintInfo& AHintInfo) {
        OnShowHint(AHintStr, ACanShow, AHintInfo);
    };
    FInstalle = true;
}

// The factory captures the shared rendering rather than the manager, so a window made from it
// keeps its document and bitmap alive on its own.
void THintManager::OnShowHint(String& AHintStr, bool& /*ACanShow*/, THintInfo& AHintInfo) {
    if (AHintStr.empty()) return;
    std::shared_ptr<TRenduBulle> rendu = FRendu;
    AHintInfo.HintWindowClass = [rendu]() -> std::unique_ptr<THintWindow> {
        return std::make_unique<TVXHintCommun>(rendu);
    };
}

TInfoTipWindow::TInfoTipWindow(TWinControl* AControl) : FControl(AControl) {
    Color = clWhite;
}

TPoint TInfoTipWindow::DisplayHint(const String& AHint, const TRect& ABounds, TPoint APoint) {
    const TRect mesure = CalcHintRect(VXDPI::ValeurSelonDPI(kLargeurInfoTip), AHint, nullptr);
    const int largeur = mesure.Largeur(), hauteur = mesure.Hauteur();
    TPoint coin = APoint;
    // With ABounds from 0 to 800 across and its top at 0, a 150 by 40 tip at 700, 300 would end at
    // 850, so it goes up to 700, 260.
    if (APoint.X + largeur > ABounds.Right) {
        if (APoint.Y - hauteur >= ABounds.Top)
            coin.Y = APoint.Y - hauteur;
        else
            coin.Y = APoint.Y + height();
    }
    ActivateHint({coin.X, coin.Y, coin.X + largeur, coin.Y + hauteur}, AHint);
    // Frameless: the client area begins at the window's corner.
    return coin;
}

}  // namespace vx
