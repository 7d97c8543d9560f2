/*
 * Builds and shows the picture that follows the cursor during a drag: a title box and, below it, a
 * box saying what a drop would do here. GetDragCursor drives it: when the target changes it saves
 * or restores the title, has RecreateImgDrag draw the picture again, then places the window at the
 * drag position. IndexMessage turns the action, the target and its acceptance into one number,
 * which selects the text, the icon and the cursor. That number is shared, so a new message has to
 * be added to each of the functions that read it.
 */
#include "ui/controls/glisser/DragControlVelmont.h"

#include <QCursor>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/html/HoteCanvas.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

constexpr TypeCodeChar C_icon_remove = 0xF00D;
constexpr TypeCodeChar C_icon_exchange = 0xF0EC;
constexpr TypeCodeChar C_icon_sens_interdit = 0xE945;
constexpr TypeCodeChar C_icon_fleche_droite = 0xE9EA;
constexpr TypeCodeChar C_icon_random = 0xF074;
constexpr TypeCodeChar C_icon_signin = 0xF090;
constexpr TypeCodeChar C_icon_signout = 0xF08B;

// Drag image lists can be shown everywhere this program runs.
constexpr bool kSansSupportDragImageList = false;

// Casting to const void* gives the address of the whole object, not of one of its interfaces. A
// control that is both source and target thus has one identity through either, where the two
// interface pointers may differ. The result serves only for comparison.
const void* Identite(const ICibleGlisser* ACible) {
    return ACible ? dynamic_cast<const void*>(ACible) : nullptr;
}

const void* Identite(const ISourceGlisser* ASource) {
    return ASource ? dynamic_cast<const void*>(ASource) : nullptr;
}

TypeInfoChar IconeMessage(int AIndex) {
    using namespace VXJeuxCouleurs;
    auto icone = [](TypeCodeChar ACode, TColor ACouleur) {
        return TypeInfoChar::CreateBasic(ACode, ACouleur, efsNormal, rNormal);
    };
    switch (AIndex) {
        case 1:
            return icone(C_icon_remove, CouleurRouge(false));
        case 2:
            return icone(C_icon_exchange, clNone);
        case 4:
            return icone(C_icon_fleche_droite, clNone);
        case 6:
            return icone(C_icon_random, clNone);
        case 8:
            return icone(C_icon_signin, CouleurVerte(false));
        case 10:
            return icone(C_icon_signout, CouleurOrange(false));
        case 3:
        case 5:
        case 7:
        case 11:
            return icone(C_icon_sens_interdit, CouleurRouge(false));
        default:
            return TypeInfoChar::Empty();
    }
}

// One text box of the picture: measured by preparer, then drawn by contenu. Taille includes the
// margins and the icon's room.
struct TBoite {
    String Texte;
    bool Html = false;
    String Source;  // without its marker
    int LargeurHtml = 0;
    TSize Taille;
};

}  // namespace

// The drag image beside the cursor: never takes the mouse nor the focus.
class TFenetreImageGlisser : public QWidget {
public:
    TFenetreImageGlisser()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Lets the desktop show through where the image is transparent.
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    void Montrer(const QImage& AImage, TPoint AEcran, TPoint APointChaud) {
        FImage = AImage;
        setGeometry(AEcran.X - APointChaud.X, AEcran.Y - APointChaud.Y, AImage.width(),
                    AImage.height());
        if (!isVisible()) show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, FImage);
    }

private:
    QImage FImage;
};

TDragControlVelmont::TDragControlVelmont(ISourceGlisser* AControl, TDragAction ADefaultAction)
    : TDragControlObject(AControl),
      FTarget(Identite(AControl)),
      FDefaultAction(ADefaultAction),
      FDicoExtensions(std::make_unique<TDictionnaireExtensions>()) {}

TDragControlVelmont::~TDragControlVelmont() {
    FDicoExtensions->Vider();
}

void TDragControlVelmont::SetIcone(const TypeInfoChar& AIcone) {
    FIcone = AIcone;
    // Makes RecreateImgDrag keep this icon instead of the message's own, until Reinitialiser.
    FCustomImg = true;
}

// The null test keeps "no target" from matching a drag without a source.
bool TDragControlVelmont::OnOrigin() const {
    return FTarget != nullptr && FTarget == Identite(Control);
}

void TDragControlVelmont::Backup() {
    // Saved once per drag object: a later call must not replace the first title with one that a
    // target has set.
    if (FBkp) return;
    FBkpTitle = Title;
    FBkpDefaultWidth = DefaultWidth;
    FBkp = true;
    Reinitialiser();
}

// FBkp stays true, so the same saved title serves each time a target is left. Before any Backup,
// only the action, hint and icon are reset.
void TDragControlVelmont::Restore() {
    if (FBkp) {
        Title = FBkpTitle;
        DefaultWidth = FBkpDefaultWidth;
    }
    Reinitialiser();
}

void TDragControlVelmont::Reinitialiser() {
    FDragAction = FDefaultAction;
    Hint.clear();
    FCustomImg = false;
    FAcceptDrag = false;
    FIcone.Reset();
}

// Refused messages have odd numbers and the accepted form is the one just below. dlaDeplacement
// refused gives 3, accepted 2; dlaChangerPosition gives 5 or 4 over another target, 7 or 6 over
// the source itself. 0 means nothing to say.
int TDragControlVelmont::IndexMessage() const {
    // Deleting says so wherever the cursor is, accepted or not.
    if (FDragAction == dlaSuppression) return 1;
    int base = 0;
    if (NoWhere())
        return 0;
    else if (OnOrigin())
        base = 7;
    else
        base = 5;
    switch (FDragAction) {
        case dlaChangerPosition:
            break;
        case dlaDeplacement:
            base = 3;
            break;
        case dlaInsererDedans:
            base = 9;
            break;
        case dlaExtraire:
            base = 11;
            break;
        default:
            return 0;
    }
    return FAcceptDrag ? base - 1 : base;
}

// ALine matters only for message 6. An empty result, as for dlpInside, leaves the action box out
// of the picture.
String TDragControlVelmont::TexteMessage(int AIndex, TDropLinePosition ALine) {
    auto rs = [](const ChaineRessource& AChaine) { return ChargerChaineRessource(AChaine); };
    switch (AIndex) {
        case 1:
            return rs(VXDragControlVelmont_RS_Suppression);
        case 2:
            return rs(VXDragControlVelmont_RS_Deplacement);
        case 3:
            return rs(VXDragControlVelmont_RS_DeplacementImpossible);
        case 4:
            return rs(VXDragControlVelmont_RS_InsererAuRang);
        case 5:
            return rs(VXDragControlVelmont_RS_InsererAuRangImpossible);
        case 6:
            switch (ALine) {
                case dlpNone:
                    return rs(VXDragControlVelmont_RS_IntervertirRang);
                case dlpBottom:
                    return rs(VXDragControlVelmont_RS_RangDessous);
                case dlpTop:
                    return rs(VXDragControlVelmont_RS_RangDessus);
                case dlpInside:
                    return {};
            }
            return {};
        case 7:
            return rs(VXDragControlVelmont_RS_IntervertirRangImpossible);
        case 8:
            return rs(VXDragControlVelmont_RS_InsererDedans);
        case 9:
            return rs(VXDragControlVelmont_RS_InsererDedansImpossible);
        case 10:
            return rs(VXDragControlVelmont_RS_Extraire);
        case 11:
            return rs(VXDragControlVelmont_RS_ExtraireImpossible);
        default:
            return {};
    }
}

TCursor TDragControlVelmont::CurseurMessage(int AIndex) {
    static constexpr TCursor curseurs[] = {crDrag, 42, 40, 38, 39, 38, 41, 38, 31, 38, 42, 38};
    return AIndex >= 0 && AIndex < 12 ? curseurs[AIndex] : crDrag;
}

String TDragControlVelmont::TexteAction() const {
    // A Hint set for the drag replaces the computed message.
    return Hint.empty() ? TexteMessage(IndexMessage(), OverlayLine) : Hint;
}

TCursor TDragControlVelmont::GetDragCursor(bool /*AAccepted*/, int /*X*/, int /*Y*/) {
    // FTarget still names the previous target here, so OnOrigin asks whether the drag is leaving
    // its source: then the title is saved, while leaving any other target brings the saved one
    // back.
    if (Identite(DragTarget) != FTarget) {
        if (OnOrigin())
            Backup();
        else
            Restore();
        RecreateImgDrag(DragTarget, dsDragLeave);
        // Told last: with a title, RecreateImgDrag has by then recorded the new target in FTarget.
        if (OnNotifyTargetChange) OnNotifyTargetChange(this);
    }
    MontrerImage();
    if (kSansSupportDragImageList) return CurseurMessage(IndexMessage());
    return crDefault;
}

void TDragControlVelmont::RecreateImgDrag(ICibleGlisser* ASender, TDragState /*AState*/) {
    if (Title.empty()) return;
    FTarget = Identite(ASender);
    const String action = TexteAction();
    const int w = VXDPI::ValeurSelonDPI(DefaultWidth);
    const int m = VXDPI::ValeurSelonDPI(5);
    const int c = GetSystemMetrics(SM_CXCURSOR) / 2;
    // The action box overlaps the bottom of the title box by one margin. With a title 30 high, an
    // action 25 high and m = 5, the picture is 50 high and the action box starts at 25.
    const int ecart = action.empty() ? 0 : -m;
    if (!action.empty() && !FCustomImg) FIcone = IconeMessage(IndexMessage());

    // This bitmap only supplies a canvas to measure with; the size of the real one depends on both
    // boxes.
    TBitmap mesure(1, 1);
    TCanvas& canvasMesure = mesure.Canvas();
    VXJeuxCouleurs::InitialiserPoliceStandard(&canvasMesure.Font);
    THoteCanvas hoteMesure(canvasMesure);
    THtmlDocument document(&hoteMesure);
    document.SetCouleursAuto(false);
    document.FDocMargin = 0;
    document.FLineSpacing = lsTiny;

    auto preparer = [&](TBoite& ABoite, TFontStyles AStyle, bool AIcone) {
        if (ABoite.Texte.empty()) return;
        canvasMesure.Font.SetStyle(AStyle);
        int hauteur = 0;
        if (VXHTMLUtils::EstTexteHTML(ABoite.Texte)) {
            ABoite.Html = true;
            int largeur = 0;
            ABoite.Source = VXHTMLUtils::RetirerMarqueurHTML(ABoite.Texte, largeur, DefaultWidth);
            ABoite.LargeurHtml = VXDPI::ValeurSelonDPI(largeur);
            document.SetHTMLString(ABoite.Source);
            document.SetDefaultFont(u"Arial", FontSize, AStyle);
            TypeDrawErrors erreurs;
            // The height is only a ceiling for the measuring pass; the rectangle returned gives
            // the real size.
            const TRect r = document.Draw({0, 0, ABoite.LargeurHtml, 65535},
                                          {doCalcSize, doForceFontSize, doCompactMode}, erreurs);
            ABoite.Taille = {r.Largeur(), r.Hauteur()};
        } else {
            TRect r{0, 0, w, 0};
            // DT_CALCRECT fits r to the text without drawing: w is where lines wrap, and a short
            // text gives a narrower box. DT_NOPREFIX keeps an ampersand as typed.
            canvasMesure.DrawText(ABoite.Texte, r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            ABoite.Taille = {r.Largeur(), r.Hauteur()};
        }
        hauteur = ABoite.Taille.cy;
        // The icon's room is a square as high as the text, plus a gap, so it must be added before
        // the margins. A text 80 by 16 with m = 5 gives 80 + 16 + 5 + 10 = 111 wide and 16 + 10 =
        // 26 high.
        if (AIcone && FIcone.Initialized()) ABoite.Taille.cx += hauteur + m;
        ABoite.Taille.cx += 2 * m;
        ABoite.Taille.cy += 2 * m;
    };
    TBoite titre, boiteAction;
    titre.Texte = Title;
    boiteAction.Texte = action;
    preparer(titre, {fsBold}, false);
    preparer(boiteAction, {}, true);

    // Both boxes end at c plus their own width: the title's starts at 0 with its text set in by c,
    // the action's starts at c.
    const int largeur = std::max(c + titre.Taille.cx, boiteAction.Taille.cx + c);
    const int hauteur = titre.Taille.cy + boiteAction.Taille.cy + ecart;
    FImage.SetSize(std::max(1, largeur), std::max(1, hauteur));
    TCanvas& canvas = FImage.Canvas();
    VXJeuxCouleurs::InitialiserPoliceStandard(&canvas.Font);
    canvas.Brush.Style = bsSolid;
    // The background colour is made transparent at the end, so anything drawn in exactly this
    // colour would vanish too.
    canvas.Brush.Color = clFuchsia;
    canvas.FillRect({0, 0, FImage.Width(), FImage.Height()});

    THoteCanvas hote(canvas);
    // The document was measuring on the other canvas; from here on it must draw on the picture's.
    document.FHote = &hote;
    const int hauteurZero = canvas.TextHeight(u"0");
    auto contenu = [&](const TBoite& ABoite, const TRect& AZone, TFontStyles AStyle, bool AIcone) {
        TRect zone = AZone;
        zone = {zone.Left + m, zone.Top + m, zone.Right - m, zone.Bottom - m};
        canvas.Brush.Style = bsClear;
        canvas.Font.SetStyle(AStyle);
        if (AIcone && FIcone.Initialized()) {
            const TRect colonne{zone.Left, zone.Top, zone.Left + hauteurZero, zone.Bottom};
            DessinerInfoChar(canvas, colonne, FIcone, taCenter,
                             2 * hauteurZero < AZone.Hauteur() ? vaTop : vaCenter, clNone);
            zone.Left += hauteurZero + m;
        }
        if (ABoite.Html) {
            // One document serves both boxes, so it holds the last text measured and needs this
            // box's text and font again.
            document.SetHTMLString(ABoite.Source);
            document.SetDefaultFont(u"Arial", FontSize, AStyle);
            TypeDrawErrors erreurs;
            document.Draw({zone.Left, zone.Top, zone.Left + ABoite.LargeurHtml, zone.Bottom},
                          {doForceFontSize, doCompactMode}, erreurs);
        } else {
            TRect r = zone;
            canvas.DrawText(ABoite.Texte, r, DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
        }
        // The boxes filled after this one need a solid brush again.
        canvas.Brush.Style = bsSolid;
    };

    if (!Title.empty()) {
        const TRect boite{0, 0, c + titre.Taille.cx, titre.Taille.cy};
        canvas.Brush.Color = clWhite;
        canvas.FillRect(boite);
        canvas.Brush.Color = clSilver;
        // Stops one pixel short at the right and bottom to leave room for the shadow. A box 100 by
        // 30 is framed up to 99 by 29, and the shadow takes column 99 and row 29, each starting
        // one pixel in.
        canvas.FrameRect({boite.Left, boite.Top, boite.Right - 1, boite.Bottom - 1});
        // The shadow: one-pixel strips under and right of the frame.
        canvas.Brush.Color = AssombrirCouleur(clSilver, 50);
        canvas.FillRect({boite.Left + 1, boite.Bottom - 1, boite.Right, boite.Bottom});
        canvas.FillRect({boite.Right - 1, boite.Top + 1, boite.Right, boite.Bottom});
        contenu(titre, {boite.Left + c, boite.Top, boite.Right, boite.Bottom}, {fsBold}, false);
    }
    if (!action.empty()) {
        // Drawn after the title, so the action box covers the strip where the two overlap.
        const int haut = titre.Taille.cy + ecart;
        const TRect boite{c, haut, c + boiteAction.Taille.cx, haut + boiteAction.Taille.cy};
        canvas.Brush.Color = clWhite;
        canvas.FillRect(boite);
        canvas.Brush.Color = clGray;
        canvas.FrameRect(boite);
        contenu(boiteAction, boite, {}, true);
    }
    FImage.Transparent = true;
    FImage.SetTransparentColor(clFuchsia);
    // A negative hot spot puts the picture right of and below the pointer: with m = 5 and the
    // pointer at (100, 200), the window's corner is at (105, 205).
    FPointChaud = {-m, -m};
    ++FImagesConstruites;
    MontrerImage();
}

const QWidget* TDragControlVelmont::FenetreImage() const {
    return FFenetre.get();
}

void TDragControlVelmont::MontrerImage() {
    // Nothing is shown before a first picture exists, nor for an object that is not the current
    // drag. Otherwise each call just moves the window to DragPos with the picture already built;
    // the window itself is created on first use.
    if (FImagesConstruites == 0 || Glisser().DragObject() != this) return;
    if (!FFenetre) FFenetre = std::make_unique<TFenetreImageGlisser>();
    FFenetre->Montrer(FImage.ImageDessinee(), DragPos, FPointChaud);
}

}  // namespace vx
