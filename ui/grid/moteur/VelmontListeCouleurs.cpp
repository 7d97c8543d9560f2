// The grid's colour table, the colours of draw states, its metrics at the
// resolution and zoom, and the trace of paint procedures.

#include <algorithm>
#include <cmath>

#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

// While this is false the two trace procedures return at once, leaving the counter and the
// recorded names untouched.
bool EspionPeinturesActif = false;

namespace {

// The skin's grey scale as the grid uses it.
constexpr TColor kGris4B{0x4B4B4B}, kGris776E6B{0x776E6B}, kGris9C{0x9C9C9C}, kGrisC5{0xC5C5C5},
    kGrisDCDBD9{0xDCDBD9}, kGrisE2{0xE2E2E2}, kGrisED{0xEDEDED}, kGrisF6{0xF6F6F6},
    kGrisF8{0xF8F8F8}, kBlanc{0xFFFFFF}, kNoir{0x000000};

// The unfocused selection.
constexpr TColor kAccentSansFocus = kGris776E6B;

// The light variants of the three pure colours in dark mode.
constexpr TColor kRougePur{0x0000FF}, kVertPur{0x008000}, kBleuPur{0xFF0000};
// The low byte of a TColor is red: 0x918BF5 is red F5, green 8B, blue 91.
constexpr TColor kRougeSombre{0x918BF5}, kVertSombre{0xC0DCC0}, kBleuSombre{0xFACE87};

// Index in the state table: the not-editable half first, then inside a
// half the first of alternate 1, alternate 2, fixed, else plain.
std::size_t IndexEtat(const TListKlxDrawState& AState) {
    // A not-editable alternate 2 row gives 0 + 1 = 1, an editable plain cell 4 + 3 = 7. Alternates
    // are tested before gdFixed, so a cell with both takes the alternate's colour.
    const std::size_t moitie = AState.Contient(gdNotEditable) ? 0 : 4;
    if (AState.Contient(gdAlternate1)) return moitie;
    if (AState.Contient(gdAlternate2)) return moitie + 1;
    if (AState.Contient(gdFixed)) return moitie + 2;
    return moitie + 3;
}

bool EstControleOuDedans(const TControl* AControle, const TControl* AGrille,
                         const TControl* APanneau) {
    for (const TControl* c = AControle; c; c = c->Parent())
        if (c == AGrille || (APanneau && c == APanneau)) return true;
    return false;
}

}  // namespace

// Dark mode and FCouleurFond are read here and their results stored, so a change of either shows
// in the table only after another call. The call also replaces colours set by
// SetCouleurNiveauxCumul.
void TVelmontListe::AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu) {
    FJeuCouleurs = AJeu;
    const bool sombre = VXJeuxCouleurs::EstModeSombre();
    TTableCouleursGrille& t = FTableCouleurs;
    t.CumulN2 = AJeu.CouleurClaire;
    t.CumulN5 = {AJeu.CouleurMoyen, AJeu.CouleurClaire, kGrisDCDBD9, kGrisE2};
    t.CumulN6 = {AJeu.CouleurFoncee, AJeu.CouleurMoyen, AJeu.CouleurClaire, kGrisDCDBD9, kGrisE2};
    t.GlypheCreation = sombre ? kGrisF6 : kGris776E6B;
    t.BoutonsGroupement = {kBlanc, kGris776E6B,        kGris4B, kGris776E6B, kGris776E6B,
                           kBlanc, AJeu.CouleurFoncee, kBlanc,  kGrisDCDBD9, kGrisC5};
    // In the three total tables the order is plain, alternate 1, alternate 2, then the font, as
    // CouleursTotal reads them.
    t.TotalFonce = {kGris776E6B, kGris4B, kGris776E6B, kBlanc};
    t.TotalMoyen = {kGrisE2, kGrisE2, kGrisED, kNoir};
    t.TotalClair = {kGrisE2, kGrisE2, kGrisED, kNoir};
    t.FondOmbre = sombre ? kGrisC5 : kGrisED;
    t.PoliceOmbre = sombre ? kGrisED : kGrisC5;
    t.FondDesactive = kGrisDCDBD9;
    t.FondTitre = sombre ? AJeu.CouleurSombre : FCouleurFond;
    t.PoliceTitre = sombre ? kBlanc : AJeu.CouleurFoncee;
    // These eight entries must follow the order of IndexEtat: four not editable, then four
    // editable, each as alternate 1, alternate 2, fixed, plain.
    if (sombre)
        t.FondsEtats = {kGris4B, kGris776E6B, kGris4B, kGris776E6B, kGris9C, kNoir, kGris4B, kNoir};
    else
        t.FondsEtats = {kGrisE2, kGrisED, kGrisE2, kGrisED, kGrisF8, kBlanc, kGrisE2, kBlanc};
}

TColor TVelmontListe::CouleurFondEtat(const TListKlxDrawState& AState) const {
    if (AState.Contient(gdSelected)) return FCouleurSelectionCourante;
    return FTableCouleurs.FondsEtats[IndexEtat(AState)];
}

// In light mode selection overrides the cell's own colour. In dark mode a coloured text keeps its
// colour even when selected: pure red gives kRougeSombre either way.
TColor TVelmontListe::CouleurPoliceEtat(const TListKlxDrawState& AState, TColor AColor) const {
    const bool selectionne = AState.Contient(gdSelected);
    if (!VXJeuxCouleurs::EstModeSombre()) {
        if (selectionne) return clHighlightText;
        return AColor == clDefault ? clWindowText : AColor;
    }
    // Black, default and window text all count as no particular colour, since dark text would be
    // lost on the dark backgrounds.
    if (AColor == kNoir || AColor == clDefault || AColor == clWindowText)
        return selectionne ? clHighlightText : kBlanc;
    if (AColor == kRougePur) return kRougeSombre;
    if (AColor == kVertPur) return kVertSombre;
    if (AColor == kBleuPur) return kBleuSombre;
    return AColor;
}

TColor TVelmontListe::CouleurAccent() {
    // During editing the accent stays highlighted without looking at where the focus is.
    if (FEnEdition) return clHighlight;
    if (const TCustomForm* forme = FormeParente()) {
        const TControl* panneau = FListe ? FListe->ControlePanneau() : nullptr;
        if (EstControleOuDedans(forme->ActiveControl(), this, panneau)) return clHighlight;
    }
    return kAccentSansFocus;
}

// A selected row comes first, then levels that are not intermediate, which look like not-editable
// cells; only the others use the level tables.
TColor TVelmontListe::CouleurFondCumul(const TListKlxDrawState& AState, std::int32_t ALevel,
                                       std::int32_t ALevels) const {
    if (AState.Contient(gdSelected)) return FCouleurSelectionCourante;
    // -1 stands for the grid's own number of levels.
    if (ALevels == -1) ALevels = FNombreNiveaux;
    if (!EstNiveauIntermediaire(ALevel, ALevels)) {
        // The flag goes into a copy, so the caller's state is unchanged and the row's alternation
        // still counts.
        TListKlxDrawState etat = AState;
        etat.Inclure(gdNotEditable);
        return CouleurFondEtat(etat);
    }
    const TTableCouleursGrille& t = FTableCouleurs;
    if (ALevels <= 2) return t.CumulN2;
    // Levels count from 1 and are clamped to the table: level 2 of 4 reads index 1, CouleurClaire,
    // and a level 0 reads the first entry.
    if (ALevels <= 5) return t.CumulN5[std::clamp(ALevel, 1, 4) - 1];
    return t.CumulN6[std::clamp(ALevel, 1, 5) - 1];
}

// Only the level tables change: selected rows and levels that are not intermediate keep their
// colours, and no repaint is requested here.
void TVelmontListe::SetCouleurNiveauxCumul(TColor ACouleur) {
    TTableCouleursGrille& t = FTableCouleurs;
    t.CumulN2 = ACouleur;
    t.CumulN5.fill(ACouleur);
    t.CumulN6.fill(ACouleur);
}

TColor TVelmontListe::CouleurPoliceCumul(const TListKlxDrawState& AState, std::int32_t ALevel,
                                         std::int32_t ALevels) const {
    if (AState.Contient(gdSelected)) return clHighlightText;
    // The text colour is derived from the background really used, so it follows
    // SetCouleurNiveauxCumul without a table of its own.
    return CouleurTexteContrastee(CouleurFondCumul(AState, ALevel, ALevels));
}

void TVelmontListe::CouleursTotal(const TListKlxDrawState& AState, TypeTotalStyle AStyle,
                                  TColor& ABackground, TColor& AFont) const {
    if (AState.Contient(gdSelected)) {
        ABackground = FCouleurSelectionCourante;
        AFont = clHighlightText;
        return;
    }
    // A style other than dark or light falls to the medium table.
    const std::array<TColor, 4>& c = AStyle == tsDarkTotal    ? FTableCouleurs.TotalFonce
                                     : AStyle == tsLightTotal ? FTableCouleurs.TotalClair
                                                              : FTableCouleurs.TotalMoyen;
    ABackground = AState.Contient(gdAlternate1)   ? c[1]
                  : AState.Contient(gdAlternate2) ? c[2]
                                                  : c[0];
    AFont = c[3];
}

TColor TVelmontListe::CouleurBoutonGroupement(std::int32_t ANumero) const {
    // Numbers start at 1 and are clamped: 0 gives the first colour, 12 the tenth.
    return FTableCouleurs
        .BoutonsGroupement[static_cast<std::size_t>(std::clamp(ANumero, 1, 10) - 1)];
}

std::int32_t TVelmontListe::ValeurZoom(std::int32_t AValeur) const {
    // Halves round away from zero: 5 at a zoom of 1.5 is 7.5 and gives 8.
    return static_cast<std::int32_t>(std::lround(AValeur * FRapportZoomTexte));
}

std::int32_t TVelmontListe::ValeurZoomDPI(std::int32_t AValeur) const {
    // The value is converted to the current resolution first, then zoomed; ValeurZoom applies the
    // zoom alone.
    return static_cast<std::int32_t>(
        std::lround(VXDPI::ValeurSelonDPIDonne(AValeur, CurrentPPI()) * FRapportZoomTexte));
}

std::int32_t TVelmontListe::HauteurAvecMarges(std::int32_t AHeight) const {
    const std::int32_t marge = GetMargeCellule();
    // Below two character heights a single margin is added, from there on two. With characters 16
    // high and a margin of 2, 20 becomes 22 and 32 becomes 36.
    return AHeight < 2 * FHauteurCaractere ? AHeight + marge : AHeight + 2 * marge;
}

void TVelmontListe::DebutProcedureDessin(const String& ANom) {
    if (!EspionPeinturesActif) return;
    // Only the outermost procedure is recorded; those called inside it just raise the depth.
    if (FCompteurPeintures == 0) FProceduresPeinture.Append(ANom);
    ++FCompteurPeintures;
}

void TVelmontListe::FinProcedureDessin() {
    if (!EspionPeinturesActif) return;
    // The test keeps the depth from going negative when the trace was switched on between a start
    // and its end.
    if (FCompteurPeintures > 0) --FCompteurPeintures;
}

}  // namespace vx
