/*
 * Turns a button number into a finished title bar button: a checked lookup picks the number's row
 * in a constant table, and the factory copies that row into a new control. It also paints the
 * separator line.
 */
#include "ui/forms/titres/BoutonsTitre.h"

#include <array>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"

namespace vx {

namespace {

// Button 1 to 9, in that order.
const std::array<TDescriptionBoutonTitre, 9> kBoutons{{
    {0xE9D0, 0, fsAjouter, nullptr, true},
    {0xE9DA, 0, fsNone, &VXPanelTitre_RS_Photo, true},
    {0xF2BC, 0, fsNone, &VXPanelTitre_RS_FicheContact, true},
    {0xF040, 0, fsEtoile, nullptr, true},
    {0xF128, 0, fsNone, &VXPanelTitre_RS_Aide, false},
    {0xF08D, 0, fsNone, nullptr, true},
    {0xF2D0, 0xF2D2, fsNone, nullptr, true},
    {0xF013, 0, fsNone, &VXPanelTitre_RS_ParametresDeLAffichage, false},
    {0xE98A, 0, fsNone, nullptr, false},
}};

TypeInfoChar Glyphe(TypeCodeChar ACode, TypeOrnafontSuperposition ABadge) {
    if (ABadge == fsNone) return TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rNormal);
    return TypeInfoChar::CreateFull(ACode, ABadge, vaBottom, fcNone, efsNormal);
}

}  // namespace

TTitleSep::TTitleSep(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TTitleSep::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush.Color = CouleursNeutres[5];
    canvas->Brush.Style = bsSolid;
    canvas->FillRect(ClientRect());
}

// Row 0 of the table holds button 1, so button 9 reads row 8. The check has to come first: 0 minus
// 1, cast to an unsigned size, would be a huge index.
const TDescriptionBoutonTitre& DescriptionBoutonTitre(int AIndex) {
    if (AIndex < kBoutonTitreMin || AIndex > kBoutonTitreMax) LeverArgumentHorsLimites();
    return kBoutons[static_cast<std::size_t>(AIndex - kBoutonTitreMin)];
}

// The lookup runs before the allocation, so an index out of range creates nothing.
TVXBoutonTitre* CreerBoutonTitre(TWinControl* AParent, int AIndex) {
    const TDescriptionBoutonTitre& d = DescriptionBoutonTitre(AIndex);
    auto* bouton = new TVXBoutonTitre(AParent);
    bouton->SetParent(AParent);
    bouton->SetAllowAllUp(true);
    bouton->ShowHint = true;
    bouton->TabStop = false;
    // Button 7 is a toggle and gets group 7; button 5 is not and gets 0.
    bouton->SetGroupIndex(d.Bascule ? AIndex : 0);
    if (d.Hint) bouton->Hint = ChargerChaineRessource(*d.Hint);
    const TypeInfoChar haut = Glyphe(d.Glyphe, d.Badge);
    // Button 7 has a second glyph, 0xF2D2 while down; a row with 0 there uses one glyph for both
    // states.
    const TypeInfoChar bas = d.GlypheEnfonce != 0 ? Glyphe(d.GlypheEnfonce, d.Badge) : haut;
    bouton->SetInfosCaracteres(haut, bas);
    return bouton;
}

}  // namespace vx
