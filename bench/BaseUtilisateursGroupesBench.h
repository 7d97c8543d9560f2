#pragma once
// A users base whose users are grouped under one family's headings, and the
// anchor the users benchmarks compare the console's display table with: the
// same user rows built in a std::vector and ordered by std::stable_sort with
// the table's own comparison.
//
//   TBaseUtilisateursGroupes base(100000, 50, 1, true);
//   auto lignes = LignesTrieesCommeLaTable(base, table);

#include <algorithm>
#include <cstdint>
#include <vector>

#include "UtilisateursBench.h"
#include "console/listeutilisateurs/TableAffOV_Utilisateurs.h"
#include "foundation/text/ConversionsTexte.h"

namespace vx::bench {

struct TBaseUtilisateursGroupes {
    RefPtr<TGestionBaseUtilisateurs> Gestion = NouveauGestionnaire({});
    std::uint32_t Famille = 0;
    std::vector<std::uint32_t> Utilisateurs;

    // AUtilisateurs users, each under ARubriquesParUtilisateur of the
    // family's ARubriques headings; AChargee: the base marked loaded, as
    // after a login's download.
    TBaseUtilisateursGroupes(int AUtilisateurs, int ARubriques, int ARubriquesParUtilisateur,
                             bool AChargee) {
        TBaseXiUTI& base = *Gestion->GetBaseUTI();
        if (AChargee) base.SetBaseChargee(true);
        TypeFamilleBU f;
        f.GUID = NouveauGuid();
        f.Nom = u"Niveaux";
        f.GenresFamilles = {GFBU_Utilisateur};
        Famille = base.FamilleBU->CreerArticleCS(f);
        std::vector<std::uint32_t> rubriques;
        for (int i = 0; i < ARubriques; ++i) {
            TypeSousFamilleBU s;
            s.GUID = NouveauGuid();
            s.Nom = u"Rubrique " + UIntToStr(static_cast<std::uint64_t>(i));
            s.NumeroFamille = Famille;
            rubriques.push_back(base.SousFamilleBU->CreerArticleCS(s));
        }
        std::vector<TypeUtilisateur> u = CreerUtilisateurs(AUtilisateurs);
        for (int i = 0; i < AUtilisateurs; ++i) {
            const std::uint32_t numero = base.Utilisateur->CreerArticleCS(u[i]);
            Utilisateurs.push_back(numero);
            for (int k = 0; k < ARubriquesParUtilisateur; ++k) {
                TypeRelationFamilleBU r;
                r.GenreElement = GFBU_Utilisateur;
                r.NumeroElement = numero;
                r.NumeroFamille = Famille;
                r.NumeroSousFamille = rubriques[(i * 7 + k * 13) % ARubriques];
                base.RelationFamilleBU->CreerArticleCS(r);
            }
        }
    }
};

// One row per user and heading, ordered as the table orders them: by login,
// then by the table's own tie-break.
inline std::vector<TypeAffUtilisateur> LignesTrieesCommeLaTable(
    const TBaseUtilisateursGroupes& ABase, TTableAffUtilisateur& AComparaison,
    std::size_t AReserve) {
    TBaseXiUTI& b = *ABase.Gestion->GetBaseUTI();
    std::vector<TypeAffUtilisateur> lignes;
    lignes.reserve(AReserve);
    for (std::uint32_t numero : ABase.Utilisateurs)
        for (std::uint32_t rubrique : b.RelationFamilleBU->GetSousFamillesDElement(
                 ABase.Famille, numero, GFBU_Utilisateur)) {
            TypeAffUtilisateur ligne{};
            ligne.FNiveauAff = NA_Utilisateur;
            ligne.NumeroUtilisateur = numero;
            ligne.NumeroRubrique = rubrique;
            AComparaison.MAJUtilisateur(ligne);
            lignes.push_back(std::move(ligne));
        }
    std::stable_sort(lignes.begin(), lignes.end(),
                     [&](const TypeAffUtilisateur& A, const TypeAffUtilisateur& B) {
                         int r = AComparaison.ComparerArticles(A, B,
                                                               ColUtilisateurIdentifiantConnexion);
                         if (r == 0) r = AComparaison.ComparerArticles(A, B, -1);
                         return r < 0;
                     });
    return lignes;
}

}  // namespace vx::bench
