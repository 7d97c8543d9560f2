#pragma once
// In-place entries over one cell of a grid. While the grid is filling in
// its creation row, Enter, Tab and Right (at the end of the text) all move
// on as Enter does, and leaving the cell keeps its text even unchanged: the
// row is being typed, each cell is an answer. Otherwise the caller's keys
// apply and leaving a cell unchanged is a cancellation.
//
//   TypeToucheDeValidation touche;
//   String nom = ligne.Nom;
//   if (SaisiesListe::SaisirTexteDansCellule(liste, col, row, 50, true, true, nullptr, touche,
//                                            nom, nullptr))
//       Renommer(ligne, nom);
//
// UI thread only.

#include <cstdint>

#include "foundation/core/Types.h"
#include "ui/controls/saisies/Saisies.h"

namespace vx {

class TVelmontListe;

namespace SaisiesListe {

// Enter, Tab and Right (as the shared key mapping accepts them), every one
// reported as tvRetour.
bool ValidationEnCreation(WORD AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin,
                          TypeToucheDeValidation& ATouche);

// Whether the grid is filling in its creation row now.
bool EnCreation(const TVelmontListe& AListe);
// The keys that validate an entry opening over a cell of AListe now:
// ValidationEnCreation while the creation row is filled in, else
// AFonctionValidation (empty: Enter only).
TypeFonctionToucheValidation FonctionValidationCellule(
    const TVelmontListe& AListe, const TypeFonctionToucheValidation& AFonctionValidation);

// A text entry over the cell (ACol, ARow), clipped to the visible area, as
// Saisies::SaisirTexteSurZone; AFonctionValidation empty means Enter only
// (outside creation).
bool SaisirTexteDansCellule(TVelmontListe& AListe, std::int32_t ACol, std::int32_t ARow,
                            int ALongueurMax, bool AAutoSelect, bool ARefuserVide,
                            const TypeFonctionToucheValidation& AFonctionValidation,
                            TypeToucheDeValidation& ATouche, String& ATexte,
                            const TypeProcKeyOverride& AFiltre);
// An integer entry over the cell, as Saisies::SaisirEntierOuVideSurZone.
bool SaisirEntierDansCellule(TVelmontListe& AListe, std::int32_t ACol, std::int32_t ARow,
                             bool AAutoriserNegatif, int AMin, int AMax, bool AAutoSelect,
                             bool ARefuserVide,
                             const TypeFonctionToucheValidation& AFonctionValidation,
                             TypeToucheDeValidation& ATouche, int& AValeur, bool& AVide,
                             bool AAutoriserVide, bool AAfficherIndefini,
                             const String& AMessageBornes);

}  // namespace SaisiesListe
}  // namespace vx
