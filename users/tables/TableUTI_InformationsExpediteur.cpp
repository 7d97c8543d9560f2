#include "users/tables/TableUTI_InformationsExpediteur.h"

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

PTypeInfo TypeInfo_TypeInformationsExpediteur() {
    using I = TypeInformationsExpediteur;
    static const TTypeInfo t = DescriptionEnregistrement<I>(
        u"TypeInformationsExpediteur",
        {
            {u"Ident", offsetof(I, Ident), TypeInfoCardinal(), {}},
            {u"NumeroUtilisateur", offsetof(I, NumeroUtilisateur), TypeInfoCardinal(), {}},
            {u"AdresseReponse", offsetof(I, AdresseReponse), TypeInfoDe<TypeChaineChiffree>(), {}},
            {u"NumeroCompteExpediteur",
             offsetof(I, NumeroCompteExpediteur),
             TypeInfoCardinal(),
             {}},
            {u"TousEnCopieCachee", offsetof(I, TousEnCopieCachee), TypeInfoBoolean(), {}},
            {u"EnvoyerSurLeServeur", offsetof(I, EnvoyerSurLeServeur), TypeInfoBoolean(), {}},
            {u"Utilise", offsetof(I, Utilise), TypeInfoBoolean(), {}},
            {u"AUneQuestionSecrete", offsetof(I, AUneQuestionSecrete), TypeInfoBoolean(), {}},
            {u"NumeroServeurDonnees", offsetof(I, NumeroServeurDonnees), TypeInfoCardinal(), {}},
            {u"GenreUtilisateur",
             offsetof(I, GenreUtilisateur),
             TypeInfo_TypeGenreUtilisateur(),
             {}},
        });
    return &t;
}

TXiInformationsExpediteur_Base::TXiInformationsExpediteur_Base(
    TXiClientServeur_* AComptesExpediteurs, TXiServeurDonnees* AServeursDonnees,
    TXiUtilisateur* AUtilisateurs, TXiUtilisateurServeurDonnees* AUtilisateursServeursDonnees)
    : FComptesExpediteurs(AComptesExpediteurs),
      FServeursDonnees(AServeursDonnees),
      FUtilisateurs(AUtilisateurs),
      FUtilisateursServeursDonnees(AUtilisateursServeursDonnees) {
    FIndexCompteExpediteurServeur =
        CreerIndex(true, {u"NumeroCompteExpediteur", u"NumeroUtilisateur", u"GenreUtilisateur",
                          u"NumeroServeurDonnees"});
    FIndexCompteExpediteur =
        CreerIndex(false, {u"NumeroCompteExpediteur", u"NumeroUtilisateur", u"GenreUtilisateur"});
    FIndexExpediteur = CreerIndex(false, {u"NumeroUtilisateur", u"GenreUtilisateur"});
    FIndexServeurDonnees = CreerIndex(false, {u"NumeroServeurDonnees"});
}

void TXiInformationsExpediteur_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeInformationsExpediteur>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroCompteExpediteur", FComptesExpediteurs, false);
    DeclarerReferences(u"NumeroServeurDonnees", FServeursDonnees, false);
    // The sender's table is the one the base associates with its kind.
    DeclarerReferencesParGenre(TypeInfoDe<TypeGenreUtilisateur>(), false, u"NumeroUtilisateur",
                               u"GenreUtilisateur", true);
}

void TXiInformationsExpediteur::RemplirValeursParDefaut(TypeInformationsExpediteur& AInformations) {
    TXiInformationsExpediteur_Base::RemplirValeursParDefaut(AInformations);
    AInformations.TousEnCopieCachee = true;
    AInformations.EnvoyerSurLeServeur = true;
}

}  // namespace vx
