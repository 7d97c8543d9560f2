#pragma once
// TTableElargissementsColonnes: spreads the free width of a list over
// chosen columns, in proportion to weights, with optional caps. A screen
// declares its rules once and calls Elargir whenever its list is resized,
// with the panel's width less what the columns need:
//
//   TTableElargissementsColonnes regles;
//   regles.DefinirElargissement(u"Nom", 2, 0);
//   regles.DefinirElargissement(u"Ville", 1, 120);  // never more than 120 px
//   regles.Elargir(grille, largeurPanneau - largeurColonnes);
//
// A capped column is served first (the soonest capped first), so that the
// space it cannot take goes to the columns after it; the last uncapped
// column takes whatever remains, and no pixel is lost to rounding. A
// negative space narrows the columns by the same shares, caps aside.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

class TVelmontListe;

VX_RESOURCESTRING(ElargissementColonne_RS_PoidsInvalide,
                  u"Le poids d'élargissement de la colonne « %s » doit être positif (%d).");

class TTableElargissementsColonnes {
public:
    struct TypeElargissementColonne {
        String Nom;
        std::int32_t Coeff = 1;    // weight, above 0
        std::int32_t Maximum = 0;  // cap in pixels; 0: none
        double Priorite = 0;       // Maximum / Coeff, +infinity without a cap
    };

    TTableElargissementsColonnes() = default;

    void Clear();
    // Raises EArgumentException for a weight of 0 or below, and keeps the
    // rules as they were: a weight that is not positive would make the
    // remaining weight reach zero before the last column.
    void DefinirElargissement(const String& ANomColonne, std::int32_t ACoefficient,
                              std::int32_t AMaximum);
    // Widens the displayed columns of AListe among the rules; the space used.
    std::int32_t Elargir(TVelmontListe* AListe, std::int32_t AEspaceDisponible);

    std::int32_t Count() const { return FCount; }
    const TypeElargissementColonne& Regle(std::int32_t AIndex) const {
        return FColonnes.at(static_cast<std::size_t>(AIndex));
    }

private:
    std::int32_t FCount = 0;
    std::vector<TypeElargissementColonne> FColonnes;
};

}  // namespace vx
