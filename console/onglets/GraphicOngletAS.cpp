/*
 * Measures and paints one tab of the console's column. Its height is the larger of the picture
 * plus a tenth and three text lines, and LargeurSelonMode hands it to the base class. The three
 * background painters fill the whole tab first, then lay a rounded block if the state has one,
 * then the picture, each layer going over the one before. PreparerPolice sets the same font the
 * height was measured with, and DessinerTexte adds the caption last.
 */
#include "console/onglets/GraphicOngletAS.h"

#include <algorithm>

#include "console/onglets/ControleCollectionAffichageAS.h"
#include "console/onglets/OngletAS.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/drawing/texte/TypesDessin.h"

namespace vx {

namespace {

constexpr int kTaillePolice = 10;
constexpr int kLignesTexte = 3;
// The rounded block of the current and hovered tabs: its inset from the
// tab's edges and its corners' radius, at 96 DPI.
constexpr int kRetraitBloc = 3;
constexpr int kRayonBloc = 8;
// Without a picture the caption starts this far inside the block, at 96
// DPI, rather than on the tab's edge outside it.
constexpr int kMargeTexteBloc = 6;

// A tenth more, truncated, without a floating product's rounding.
int PlusUnDixieme(int AValeur) {
    // Multiplying first keeps the tenth: 32 gives 352 / 10 = 35, where 32 / 10 * 11 would give 33.
    return AValeur * 11 / 10;
}

}  // namespace

TGraphicOngletAS::TGraphicOngletAS(TVXControleCollectionAffichage* AControle,
                                   TObjetAffichage* AObjet)
    : TGraphicTab(AControle, AObjet) {}

// Nil under another kind of control: the current and hovered painters then draw no block, having
// no colour set to read.
TVXControleCollectionAffichageAS* TGraphicOngletAS::ControleAS() const {
    return dynamic_cast<TVXControleCollectionAffichageAS*>(Controle());
}

TOngletAS* TGraphicOngletAS::OngletAS() const {
    return dynamic_cast<TOngletAS*>(Objet());
}

TSize TGraphicOngletAS::TailleIcone() const {
    const TOngletAS* onglet = OngletAS();
    if (!onglet || !onglet->ImageNormale()) return {0, 0};
    // The normal picture is measured whatever the state, so hovering or disabling a tab does not
    // change its size.
    return {onglet->ImageNormale()->Width(), onglet->ImageNormale()->Height()};
}

const TGraphic* TGraphicOngletAS::ImageSelonEtat() const {
    const TOngletAS* onglet = OngletAS();
    if (!onglet) return nullptr;
    // Disabled wins over current and hovered, and a disabled column gives its tabs the disabled
    // picture too.
    if (!Enabled() || !Controle()->Enabled()) return onglet->ImageDesactivee();
    return EstCourant() || Survole() ? onglet->ImageActive() : onglet->ImageNormale();
}

TFont TGraphicOngletAS::PoliceTexte() const {
    TFont police(CurrentPPI());
    police.SetName(Controle()->Font().Name());
    police.SetSize(kTaillePolice);
    police.SetStyle(TFontStyles{});
    police.SetColor(EstCourant() ? clWhite : VXJeuxCouleurs::CouleurTexte(true));
    return police;
}

int TGraphicOngletAS::HauteurTexte() const {
    const TFont police = PoliceTexte();
    // One fixed character is measured rather than the caption, so the length of a caption does not
    // change the tab's height; a 16-pixel line gives 48.
    return kLignesTexte * VXDrawText::TaillePoliceSelonDPI(&police, u"0", CurrentPPI()).cy;
}

TRect TGraphicOngletAS::RectTexte() {
    const int dansBloc = VXDPI::ValeurSelonDPIDonne(kRetraitBloc, CurrentPPI()) +
                         VXDPI::ValeurSelonDPIDonne(kMargeTexteBloc, CurrentPPI());
    // At 96 DPI a picture 32 wide starts the text at max(35, 3 + 6) = 35; without a picture it
    // starts at max(0, 9) = 9.
    return {std::max(PlusUnDixieme(TailleIcone().cx), dansBloc), 0, Width(), HauteurTexte()};
}

int TGraphicOngletAS::HauteurOnglet() const {
    return std::max(PlusUnDixieme(TailleIcone().cy), HauteurTexte());
}

int TGraphicOngletAS::LargeurSelonMode(int /*AMode*/) {
    return HauteurOnglet();
}

// --- Painting --------------------------------------------------------------------

void TGraphicOngletAS::RemplirFond() {
    Canvas()->Brush.Style = bsSolid;
    Canvas()->Brush.Color = VXJeuxCouleurs::CouleurFond();
    Canvas()->FillRect(ClientRect());
}

void TGraphicOngletAS::DessinerBloc(TColor ACouleur) {
    TCanvas& canvas = *Canvas();
    const int retrait = VXDPI::ValeurSelonDPIDonne(kRetraitBloc, CurrentPPI());
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = ACouleur;
    canvas.Pen.Style = psSolid;
    // The pen takes the fill's colour so that the block shows no outline.
    canvas.Pen.Color = ACouleur;
    canvas.Pen.Width = 1;
    DessinerRectangleArrondi(canvas, {retrait, retrait, Width() - retrait, Height() - retrait}, 0,
                             kRayonBloc);
}

void TGraphicOngletAS::DessinerImage() {
    if (const TGraphic* image = ImageSelonEtat())
        DessinerGraphicAjuste(*Canvas(), ClientRect(), image, taLeftJustify, vaCenter);
}

void TGraphicOngletAS::DessinerFondActif() {
    RemplirFond();
    if (const auto* controle = ControleAS()) DessinerBloc(controle->JeuxCouleurs().CouleurFoncee);
    DessinerImage();
}

void TGraphicOngletAS::DessinerFondSurvol() {
    RemplirFond();
    if (const auto* controle = ControleAS()) DessinerBloc(controle->JeuxCouleurs().CouleurClaire);
    DessinerImage();
}

void TGraphicOngletAS::DessinerFondNormal() {
    RemplirFond();
    DessinerImage();
}

void TGraphicOngletAS::PreparerPolice() {
    Canvas()->Font = PoliceTexte();
}

void TGraphicOngletAS::DessinerTexte() {
    // The background painters leave a solid brush, which would put a filled box behind the
    // caption.
    Canvas()->Brush.Style = bsClear;
    VXDrawText::DessinerTexteAligneDansRect(*Canvas(), RectTexte(), Texte(), taLeftJustify, {},
                                            clNone);
}

}  // namespace vx
