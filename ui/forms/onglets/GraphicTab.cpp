#include "ui/forms/onglets/GraphicTab.h"

#include <algorithm>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"
#include "ui/forms/onglets/TabTimer.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

constexpr int kLargeurMinimale = 40;
constexpr int kMargeTexte = 6;  // each side of the text, at 96 DPI
constexpr TColor kGrisSurvolParametres = TColor(0xEDEDED);
constexpr TColor kGrisNormal = TColor(0xDCDBD9);
constexpr TColor kCouleurSeparateur = TColor(0xC5C5C5);

}  // namespace

TGraphicTab::TGraphicTab(TVXControleCollectionAffichage* AControle, TObjetAffichage* AObjet)
    : TGraphicControl(AControle),
      FObjet(AObjet),
      FControle(AControle),
      FAvecMenuSurvol(!AObjet->Icone.Initialized()) {
    SetParent(AControle);
    ControlStyle = csCaptureMouse | csClickEvents | csOpaque;
    ShowHint = false;
    Hint = AObjet->Conseil;
    SetEnabled(AObjet->Actif() && AControle->Enabled());
    if (AControle->Orientation() == OGT_Horizontal)
        SetHeight(AControle->Height());
    else
        SetWidth(AControle->Width());
    Font().SetName(u"Tahoma");
    Font().SetSize(10);
    FontChanged();
}

TGraphicTab::~TGraphicTab() {
    FEnDestruction = true;
    *FVivant = false;
    if (TUTabTimer* minuterie = TUTabTimer::Instance(false);
        minuterie && minuterie->Onglet() == this)
        minuterie->Oublier();
    // Freed by someone else than the control: it forgets the tab.
    auto& onglets = FControle->FOnglets;
    const auto it = std::find_if(onglets.begin(), onglets.end(),
                                 [this](const auto& onglet) { return onglet.get() == this; });
    if (it != onglets.end()) {
        (void)it->release();  // being freed already
        onglets.erase(it);
    }
}

void TGraphicTab::Initialiser() {
    FReactivable = GetReactivable();
    AjusterSelonMode();
}

bool TGraphicTab::EstCourant() const {
    return FObjet->EstCourant();
}

// --- Text and size ---------------------------------------------------------------

String TGraphicTab::TexteSelonMode(int AMode) const {
    if (AMode == 1 && !FObjet->LibelleSecondaire.empty()) return FObjet->LibelleSecondaire;
    return FObjet->Libelle;
}

int TGraphicTab::LargeurSelonMode(int AMode) {
    if (!FAvecMenuSurvol) return Height();
    TFont gras = Font();
    gras.SetStyle(TFontStyles{fsBold});
    const int texte =
        VXDrawText::TaillePoliceSelonDPI(&gras, TexteSelonMode(AMode), CurrentPPI()).cx;
    FLargeurTexte = std::max(kLargeurMinimale,
                             texte + 2 * VXDPI::ValeurSelonDPIDonne(kMargeTexte, CurrentPPI()));
    return FLargeurTexte;
}

void TGraphicTab::AjusterSelonMode() {
    const int mode = FControle->ModeLibelle();
    FTexte = TexteSelonMode(mode);
    if (FControle->Orientation() == OGT_Horizontal) {
        if (!FAvecMenuSurvol)
            SetWidth(Height());
        else
            SetWidth(std::max(kLargeurMinimale, LargeurSelonMode(mode)));
    } else {
        SetHeight(std::max(kLargeurMinimale, LargeurSelonMode(mode)));
    }
}

bool TGraphicTab::PointDansOnglet(TPoint APoint) const {
    const TRect zone = EstCourant() ? TRect{0, 0, FLargeurTexte, Height()} : ClientRect();
    return APoint.X >= zone.Left && APoint.X < zone.Right && APoint.Y >= zone.Top &&
           APoint.Y < zone.Bottom;
}

// --- Painting --------------------------------------------------------------------

void TGraphicTab::Paint() {
    if (EstCourant())
        DessinerFondActif();
    else if (FSurvole)
        DessinerFondSurvol();
    else
        DessinerFondNormal();
    // The rule goes on every tab, the current one too: it marks where a
    // tab begins that is not joined to the current one.
    DessinerSeparateur();
    PreparerPolice();
    if (!FAvecMenuSurvol) {
        const int cote = Width() * 3 / 5;
        const TRect carre{(Width() - cote) / 2, (Height() - cote) / 2, (Width() - cote) / 2 + cote,
                          (Height() - cote) / 2 + cote};
        TypeInfoChar glyphe = FObjet->Icone;
        glyphe.FontColor = Canvas()->Font.Color();
        DessinerInfoChar(*Canvas(), carre, glyphe, taCenter, vaCenter, clNone);
    } else {
        DessinerTexte();
    }
}

void TGraphicTab::RemplirFond(TColor ACouleur) {
    Canvas()->Brush.Style = bsSolid;
    Canvas()->Brush.Color = ACouleur;
    Canvas()->FillRect(ClientRect());
}

void TGraphicTab::DessinerFondActif() {
    RemplirFond(FObjet->CouleurFaceOnglet(true, FSurvole, Enabled()));
}

void TGraphicTab::DessinerFondSurvol() {
    TColor couleur = kGrisSurvolParametres;
    if (FControle->Look() == TVXControleCollectionAffichage::lookMainForm)
        if (auto* groupe = dynamic_cast<const TGroupeDeTravail*>(FObjet))
            couleur = groupe->JeuxCouleurs().CouleurMoyen;
    RemplirFond(couleur);
}

void TGraphicTab::DessinerFondNormal() {
    RemplirFond(kGrisNormal);
}

void TGraphicTab::DessinerSeparateur() {
    const TCollectionAffichage* collection = FObjet->Collection();
    if (!collection || FObjet->Index() <= 0) return;
    const TObjetAffichage* courant = collection->ObjetAffichageCourant();
    if (!courant || FObjet->Index() == courant->Index() + 1) return;
    const int longueur = Height() / 2;
    const int haut = (Height() - longueur) / 2;
    Canvas()->Pen.Color = kCouleurSeparateur;
    Canvas()->Pen.Width = 1;
    Canvas()->MoveTo(0, haut);
    Canvas()->LineTo(0, haut + longueur);
}

void TGraphicTab::PreparerPolice() {
    TFont police = Font();
    police.SetStyle(TFontStyles{});
    if (!Enabled()) {
        police.SetColor(VXJeuxCouleurs::CouleurTexte(false));
    } else if (EstCourant()) {
        police.SetStyle(TFontStyles{fsBold});
        police.SetColor(clWhite);
    } else {
        police.SetColor(clBlack);
    }
    Canvas()->Font = police;
}

TRect TGraphicTab::RectTexte() {
    TCanvas& canvas = *Canvas();
    const int hauteur = canvas.TextHeight(FTexte);
    const int largeur = std::min(
        canvas.TextWidth(FTexte) + 2 * VXDPI::ValeurSelonDPIDonne(kMargeTexte, CurrentPPI()),
        Width());
    const int haut = (Height() - hauteur) / 2;
    return {0, haut, largeur, haut + hauteur};
}

void TGraphicTab::DessinerTexte() {
    TRect r = RectTexte();
    Canvas()->Brush.Style = bsClear;
    Canvas()->DrawText(FTexte, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// --- Mouse -----------------------------------------------------------------------

void TGraphicTab::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (AButton == mbLeft) FBoutonEnfonce = true;
    TGraphicControl::MouseDown(AButton, AShift, X, Y);
}

void TGraphicTab::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (AButton == mbLeft) FBoutonEnfonce = false;
    TGraphicControl::MouseUp(AButton, AShift, X, Y);
    if (AButton == mbRight) OuvrirMenu({X, Y});
}

// Reached only for a release after a press on the tab.
void TGraphicTab::Click() {
    if (!Enabled() || !FControle->Enabled()) return;
    if (EstCourant() && !FReactivable) return;
    if (!FControle->DoQueryPageActivate(this)) return;
    TUTabTimer::Arreter();
    const auto vivant = FVivant;
    if (ActiverObjetAffichage(FObjet, false, ActivationAvecVerifications()) && *vivant)
        FControle->DoPageActivate(this, false);
}

void TGraphicTab::EntreeSouris() {
    if (!Enabled() || !FControle->Enabled()) return;
    FSurvole = true;
    if (FControle->OnPageEnter) FControle->OnPageEnter(FControle, FObjet);
    if (!EstCourant()) Invalidate();
    TUTabTimer::Instance()->Suivre(this);
}

void TGraphicTab::SortieSouris() {
    if (!Enabled() || !FControle->Enabled()) return;
    // The pointer went into the open menu: the hover goes on.
    if (MenuOuvert()) return;
    FinSurvol();
}

void TGraphicTab::FinSurvol() {
    if (TUTabTimer* minuterie = TUTabTimer::Instance(false);
        minuterie && minuterie->Onglet() == this)
        minuterie->Oublier();
    if (!FSurvole) return;
    FSurvole = false;
    if (FControle->OnPageLeave) FControle->OnPageLeave(FControle, FObjet);
    if (!EstCourant()) Invalidate();
}

void TGraphicTab::Dispatch(TMessage& M) {
    if (M.Msg == CM_MOUSEENTER) EntreeSouris();
    if (M.Msg == CM_MOUSELEAVE) SortieSouris();
    TGraphicControl::Dispatch(M);
}

}  // namespace vx
