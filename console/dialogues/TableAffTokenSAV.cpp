#include "console/dialogues/TableAffTokenSAV.h"

#include <algorithm>

#include "foundation/text/Collation.h"

namespace vx {

void TTableAffTokenSAV::SetColonneTri(std::int32_t AColonne) {
    if (AColonne >= kColonneGenre && AColonne <= kColonneValidite) FColonneTri = AColonne;
}

const String* TTableAffTokenSAV::ChampTexte(const TypeTokenSAV& AToken, std::int32_t AColonne) {
    switch (AColonne) {
        case kColonneGenre:
            return &AToken.GenreRessource;
        case kColonneNom:
            return &AToken.Nom;
        case kColonnePrenom:
            return &AToken.Prenom;
        default:
            return nullptr;
    }
}

int TTableAffTokenSAV::Comparer(const TypeTokenSAV& A, const TypeTokenSAV& B) const {
    int r = 0;
    if (const String* a = ChampTexte(A, FColonneTri))
        r = ComparerSelonLocale(*a, *ChampTexte(B, FColonneTri),
                                {TOptionComparaison::ocIgnorerCasse});
    else
        r = A.DateFinValidite < B.DateFinValidite   ? -1
            : A.DateFinValidite > B.DateFinValidite ? 1
                                                    : 0;
    return (r < 0 ? -1 : r > 0 ? 1 : 0) * FSens;
}

void TTableAffTokenSAV::Trier() {
    FLignes.clear();
    for (std::size_t i = 0; i < FTable.size(); ++i)
        if (FTable[i].Visible) FLignes.push_back(static_cast<std::uint32_t>(i + 1));
    // Equal rows keep the manager's order.
    std::stable_sort(FLignes.begin(), FLignes.end(), [this](std::uint32_t A, std::uint32_t B) {
        return Comparer(FTable[A - 1], FTable[B - 1]) < 0;
    });
    for (TypeTokenSAV& t : FTable) t.ChampTri = 0;
    for (std::size_t i = 0; i < FLignes.size(); ++i)
        FTable[FLignes[i] - 1].ChampTri = static_cast<std::int32_t>(i + 1);
}

std::uint32_t TTableAffTokenSAV::CleDeLigne(std::int32_t ALigne) const {
    if (ALigne < 1 || ALigne > NombreLignes()) return 0;
    return FLignes[static_cast<std::size_t>(ALigne) - 1];
}

std::int32_t TTableAffTokenSAV::LigneDeCle(std::uint32_t ACle) const {
    const auto it = std::find(FLignes.begin(), FLignes.end(), ACle);
    return it == FLignes.end() ? 0 : static_cast<std::int32_t>(it - FLignes.begin()) + 1;
}

const TypeTokenSAV* TTableAffTokenSAV::Ligne(std::uint32_t ACle) const {
    if (ACle < 1 || ACle > FTable.size()) return nullptr;
    return &FTable[ACle - 1];
}

void TTableAffTokenSAV::Supprimer(std::span<const std::uint32_t> ACles) {
    for (const std::uint32_t cle : ACles) {
        if (cle < 1 || cle > FTable.size()) continue;
        TypeTokenSAV& t = FTable[cle - 1];
        if (t.Statut == TypeTokenSAV::TypeStatut::supprime) continue;
        t.Statut = TypeTokenSAV::TypeStatut::supprime;
        t.Visible = false;
        ++FNombreSupprimes;
    }
}

}  // namespace vx
