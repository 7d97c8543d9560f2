/*
 * Fills the display options of a cumul, for a row or a cell; both start from a full reset, so
 * custom display is requested in the call or afterwards.
 */
#include "ui/listviews/selection/OptionsAffichageCumul.h"

namespace vx {

void TypeOptionsAffichageCumul::Initialiser() {
    *this = TypeOptionsAffichageCumul{};
    FAvecCouleurs = true;
    FCustomColIndex = -1;
}

void TypeOptionsAffichageCumul::InitCumulLigne(bool AEstDeploye, bool APersonnaliser,
                                               std::int32_t ANiveau, std::int32_t ANiveauMax) {
    // Must come first: it wipes every field, including any the caller set earlier.
    Initialiser();
    FEstUnCumul = true;
    FGenreCumul = APersonnaliser ? dcLigneCustom : dcLigne;
    FNiveau = ANiveau;
    FNiveauMax = ANiveauMax;
    FEstDeploye = AEstDeploye;
    FPropagerCoche = true;
    FEstCheckCumul = true;
}

void TypeOptionsAffichageCumul::InitCumulCellule(std::int32_t ANiveau, std::int32_t ANiveauMax,
                                                 bool AEstDeploye, bool APersonnaliser) {
    // The false is provisional, as the next line replaces the row kind; levels and flags stay.
    InitCumulLigne(AEstDeploye, false, ANiveau, ANiveauMax);
    FGenreCumul = APersonnaliser ? dcCustom : dcCellule;
}

// Kinds already custom match neither test, so calling twice is harmless.
void TypeOptionsAffichageCumul::PersonnaliserAffichage() {
    if (FGenreCumul == dcLigne) FGenreCumul = dcLigneCustom;
    if (FGenreCumul == dcCellule) FGenreCumul = dcCustom;
}

}  // namespace vx
