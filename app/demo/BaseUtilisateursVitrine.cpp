/*
 * Builds the records of a showcase's users base, each step needing numbers given by an earlier
 * one: the family, then a heading that holds its number, then the relation that joins both to a
 * user. The user is the exception, filled here but left for the caller to create before placing
 * it.
 */
#include "app/demo/BaseUtilisateursVitrine.h"

#include "foundation/core/Guid.h"

namespace vx {

std::uint32_t CreerFamilleUtilisateursVitrine(TBaseXiUTI& ABase, const String& ANom) {
    TypeFamilleBU f;
    f.GUID = NouveauGuid();
    f.Nom = ANom;
    // The same kind is written in the relation by PlacerUtilisateurVitrine: change the two
    // together.
    f.GenresFamilles = {GFBU_Utilisateur};
    return ABase.FamilleBU->CreerArticleCS(f);
}

std::uint32_t CreerRubriqueVitrine(TBaseXiUTI& ABase, std::uint32_t AFamille, const String& ANom) {
    TypeSousFamilleBU s;
    s.GUID = NouveauGuid();
    s.Nom = ANom;
    s.NumeroFamille = AFamille;
    return ABase.SousFamilleBU->CreerArticleCS(s);
}

TypeUtilisateur UtilisateurVitrine(TBaseXiUTI& ABase, const String& ACivilite, const String& ANom,
                                   const String& APrenom, const String& ALogin,
                                   const TypeFonctionsUtilisateur& AFonctions) {
    TypeUtilisateur u;
    // Defaults come first, so that the values set below replace them and not the reverse.
    ABase.Utilisateur->RemplirValeursParDefaut(u);
    u.Civilite = ACivilite;
    u.Nom = ANom;
    u.Prenom = APrenom;
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(ALogin);
    u.FonctionsUtilisateur = AFonctions;
    return u;
}

void PlacerUtilisateurVitrine(TBaseXiUTI& ABase, std::uint32_t AUtilisateur, std::uint32_t AFamille,
                              std::uint32_t ARubrique) {
    TypeRelationFamilleBU r;
    r.GenreElement = GFBU_Utilisateur;
    r.NumeroElement = AUtilisateur;
    r.NumeroFamille = AFamille;
    r.NumeroSousFamille = ARubrique;
    ABase.RelationFamilleBU->CreerArticleCS(r);
}

}  // namespace vx
