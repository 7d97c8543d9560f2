#include "ui/forms/principale/EcransPrincipaux.h"

#include "ui/controls/communs/ToolBar.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/Messages.h"
#include "ui/window/Souris.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

// The shades of the neutral greys the main screens use.
constexpr TColor kGrisFonce = CouleursNeutres[8];  // 0x4B4B4B
constexpr TColor kGrisClair = CouleursNeutres[5];  // 0xC5C5C5

}  // namespace

// The top bar.

TBorderPanel::TBorderPanel(TCustomForm* AFenetrePrincipale)
    : TVXSkinPanel(AFenetrePrincipale),
      FFenetrePrincipale(AFenetrePrincipale),
      FCouleur(kGrisFonce) {
    SetHeight(kHauteur);
    SetAlign(alTop);
    SetParent(AFenetrePrincipale);
}

void TBorderPanel::SetCouleur(TColor AValue) {
    if (FCouleur == AValue) return;
    FCouleur = AValue;
    Invalidate();
}

void TBorderPanel::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = FCouleur;
    canvas.FillRect(ClientRect());
}

void TBorderPanel::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TVXSkinPanel::MouseDown(AButton, AShift, X, Y);
    if (AButton != mbLeft || FFenetrePrincipale == nullptr) return;
    // The press gave the bar the capture: the window system cannot move
    // the window while a control of it holds the pointer.
    ReleaseCapture();
    FFenetrePrincipale->Perform(WM_SYSCOMMAND, SC_DRAGMOVE, 0);
}

// The text button.

TBoutonSansImageEcranPrincipaux::TBoutonSansImageEcranPrincipaux(TComponent* AOwner,
                                                                 String ACaption,
                                                                 TColor ACouleurFace,
                                                                 TColor ACouleurTexteSurvol,
                                                                 TColor ACouleurTexte)
    : TVXFlatBoutonImage(AOwner),
      FCouleurTexteSurvol(ACouleurTexteSurvol),
      FCouleurTexte(ACouleurTexte),
      FLibelle(std::move(ACaption)) {
    SetFaceColor(ACouleurFace);
    TabStop = false;
    SetDrawButtonFace(true);
    SetFaceStyle(fsRounded);
    SetCaptionLayout(ftlRight);
    SetCaptionLineCount(1);
}

void TBoutonSansImageEcranPrincipaux::SetParent(TWinControl* AParent) {
    TVXFlatBoutonImage::SetParent(AParent);
    if (AParent == nullptr) return;
    Font().SetName(u"Tahoma");
    Font().SetSize(9);
    Font().SetStyle({fsBold});
    // Its own font from now on: the parent's, at a change of resolution or
    // of the parent's font, would replace it.
    FontChanged();
    // Set while the size still follows the content: the caption gives the
    // width. Then off, so that the height below and the caller's sizes hold.
    SetCaption(FLibelle);
    SetAutosize(false);
    SetHeight(AParent->Height() - 4);
}

TColor TBoutonSansImageEcranPrincipaux::CouleurTexteCourante() const {
    const bool chaud = (Etats() & (kEtatSurvol | kEtatPresse | kEtatEnfonce)) != 0 || AppuiForce();
    return chaud ? FCouleurTexteSurvol : FCouleurTexte;
}

void TBoutonSansImageEcranPrincipaux::Paint() {
    TCanvas& canvas = *Canvas();
    const TRect r = ClientRect();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = FaceColor();
    canvas.FillRect(r);
    // The frame only: the face is already filled.
    canvas.Brush.Style = bsClear;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clWhite;
    DessinerRectangleArrondi(canvas, r, 0xFF, kRayonCadre);
    canvas.Font = Font();
    canvas.Font.SetColor(CouleurTexteCourante());
    VXDrawText::DessinerTexteAligneDansRect(canvas, r, Caption(), taCenter, {}, clNone);
    canvas.Brush.Style = bsSolid;
    Declencher(OnPaint, this);
}

// The tool bar's colours.

void AppliquerCouleursBarre(TVXToolBar* ABarre, bool AActive) {
    if (ABarre == nullptr) return;
    ABarre->FCouleurFond = kGrisFonce;
    ABarre->SetCouleur(kGrisFonce);
    ABarre->FCouleurTexte = AActive ? clWhite : kGrisClair;
    ABarre->Invalidate();
}

}  // namespace vx
