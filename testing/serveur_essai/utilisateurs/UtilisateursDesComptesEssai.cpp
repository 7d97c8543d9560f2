#include "testing/serveur_essai/utilisateurs/UtilisateursDesComptesEssai.h"

#include <algorithm>

namespace vx::essai {

void ServirUtilisateursDesComptesEssai(const TComptesEssai& AComptes,
                                       TServeurBaseUtilisateursEssai& ABase) {
    TXiUtilisateur& table = *ABase.Base().Base().Utilisateur;
    const TXiUtilisateur& comptes = AComptes.Utilisateurs();
    ABase.Initialiser([&] {
        std::int32_t dernier = table.GetDernierIdent();
        for (const TArticle<TypeUtilisateur>* compte : comptes.GetEnumerator()) {
            const TypeUtilisateur& c = compte->FContenu;
            TypeUtilisateur u;
            table.RemplirValeursParDefaut(u);
            u.Nom = c.Nom;
            u.Prenom = c.Prenom;
            u.FonctionsUtilisateur = c.FonctionsUtilisateur;
            u.CaracteristiquesUtilisateur = c.CaracteristiquesUtilisateur;
            u.SecretAuthentification.Initialiser();
            u.SecretAuthentification.Login = c.SecretAuthentification.Login;
            // The article takes the table's next ident: the account's own,
            // so that a session's ident names it in every copy.
            table.SetDernierIdent(static_cast<std::int32_t>(c.Ident - 1));
            table.CreerArticleCS(u);
            dernier = std::max(dernier, static_cast<std::int32_t>(c.Ident));
        }
        table.SetDernierIdent(dernier);
    });
}

}  // namespace vx::essai
