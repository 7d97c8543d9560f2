/*
 * Shares spare width among a list's visible columns in proportion to weights, with an optional cap
 * for each column. Rules are registered first, then one pass hands out the space, each share being
 * computed from what the earlier columns left. The rules stay registered after a pass, though a
 * cap on a visible column can reorder them.
 */
#include "ui/selection/colonnes/ElargissementColonne.h"

#include <algorithm>
#include <limits>

#include "foundation/core/Exception.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

void TTableElargissementsColonnes::Clear() {
    FCount = 0;
    FColonnes.clear();
}

void TTableElargissementsColonnes::DefinirElargissement(const String& ANomColonne,
                                                        std::int32_t ACoefficient,
                                                        std::int32_t AMaximum) {
    // Refused before anything is stored: a positive weight keeps the divisions here and in Elargir
    // away from zero.
    if (ACoefficient <= 0)
        throw EArgumentException(ElargissementColonne_RS_PoidsInvalide,
                                 {ANomColonne, ACoefficient});
    // FColonnes may hold spare entries; only the first FCount are rules.
    if (static_cast<std::size_t>(FCount) == FColonnes.size())
        FColonnes.resize(FColonnes.size() + 5);
    TypeElargissementColonne& regle = FColonnes[static_cast<std::size_t>(FCount)];
    regle.Nom = ANomColonne;
    regle.Coeff = ACoefficient;
    regle.Maximum = AMaximum;
    // The space per unit of weight at which the column reaches its cap; zero means no cap and
    // sorts last.
    regle.Priorite = AMaximum != 0 ? static_cast<double>(AMaximum) / ACoefficient
                                   : std::numeric_limits<double>::infinity();
    ++FCount;
}

std::int32_t TTableElargissementsColonnes::Elargir(TVelmontListe* AListe,
                                                   std::int32_t AEspaceDisponible) {
    if (FCount == 0 || !AListe) return 0;
    std::int32_t poids = 0;
    bool avecMaximum = false;
    for (std::int32_t i = 0; i < FCount; ++i) {
        const TypeElargissementColonne& regle = FColonnes[static_cast<std::size_t>(i)];
        if (!AListe->ColonneVisibleParNom(regle.Nom)) continue;
        poids += regle.Coeff;
        avecMaximum = avecMaximum || regle.Maximum != 0;
    }
    if (poids == 0) return 0;
    if (avecMaximum) {
        // Drops the spare entries, which would otherwise be sorted in among the rules.
        FColonnes.resize(static_cast<std::size_t>(FCount));
        // Stable: rules of equal priority keep the order they were given in.
        std::stable_sort(FColonnes.begin(), FColonnes.end(),
                         [](const TypeElargissementColonne& A, const TypeElargissementColonne& B) {
                             // Capped columns go first so that what they refuse passes on. With
                             // 100 to share, equal weights and one cap of 10, the capped column
                             // takes 10 and the other 90; in reverse order they would take 50 and
                             // 10.
                             return A.Priorite < B.Priorite;
                         });
    }
    std::int32_t reste = AEspaceDisponible;
    for (std::int32_t i = 0; i < FCount; ++i) {
        const TypeElargissementColonne& regle = FColonnes[static_cast<std::size_t>(i)];
        if (!AListe->ColonneVisibleParNom(regle.Nom)) continue;
        // The product in 64 bits: a wide space times a heavy weight passes
        // 32 bits long before the quotient does.
        auto part =
            static_cast<std::int32_t>(static_cast<std::int64_t>(reste) * regle.Coeff / poids);
        if (regle.Maximum != 0 && regle.Maximum < part) part = regle.Maximum;
        AListe->SetLargeurColonneParNom(regle.Nom,
                                        AListe->GetLargeurColonneParNom(regle.Nom) + part);
        reste -= part;
        // With its own weight as divisor, the last visible column, if uncapped, takes the whole
        // remainder, rounding included: 10 over three equal weights gives 3, 3, 4.
        poids -= regle.Coeff;
    }
    // Less than the space offered when caps hold back the last columns.
    return AEspaceDisponible - reste;
}

}  // namespace vx
