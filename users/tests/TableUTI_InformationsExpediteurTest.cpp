// The sender information: defaults, the key of account, sender, kind of
// sender and data server, and the sender found by its kind.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class InformationsExpediteurTest : public TestTablesUTI {
protected:
    InformationsExpediteurTest() {
        TypeCompteExpediteur compte;
        T.ComptesExpediteurs->RemplirValeursParDefaut(compte);
        compte.Nom = TypeLoginChiffre::Create(u"Ecole");
        compte.Adresse = T.ComptesExpediteurs->ChiffrerChaine(u"ecole@exemple.fr");
        Compte = T.ComptesExpediteurs->CreerArticleCS(compte);
        Serveur = T.CreerServeurDonnees(u"Serveur1");
        Utilisateur = T.CreerUtilisateur(u"Martin", u"Paul", u"pmartin");
        TypeUtilisateurServeurDonnees identite;
        identite.Identifiant.D1 = 1;
        identite.NumeroServeurDonnees = Serveur;
        UtilisateurServeur = T.UtilisateursServeursDonnees->CreerArticleCS(identite);
    }

    TypeInformationsExpediteur Informations(std::uint32_t AUtilisateur,
                                            TypeGenreUtilisateur AGenre) {
        TypeInformationsExpediteur i;
        T.InformationsExpediteur->RemplirValeursParDefaut(i);
        i.NumeroCompteExpediteur = Compte;
        i.NumeroServeurDonnees = Serveur;
        i.NumeroUtilisateur = AUtilisateur;
        i.GenreUtilisateur = AGenre;
        return i;
    }
    std::uint32_t Creer(TypeInformationsExpediteur AInformations) {
        return T.InformationsExpediteur->CreerArticleCS(AInformations);
    }

    TTablesUTIEssai T;
    std::uint32_t Compte, Serveur, Utilisateur, UtilisateurServeur;
};

TEST_F(InformationsExpediteurTest, DescriptionDuRecord) {
    EXPECT_EQ(NomsChamps(TypeInfoDe<TypeInformationsExpediteur>()),
              (std::vector<String>{u"Ident", u"NumeroUtilisateur", u"AdresseReponse",
                                   u"NumeroCompteExpediteur", u"TousEnCopieCachee",
                                   u"EnvoyerSurLeServeur", u"Utilise", u"AUneQuestionSecrete",
                                   u"NumeroServeurDonnees", u"GenreUtilisateur"}));
}

TEST_F(InformationsExpediteurTest, ValeursParDefaut) {
    TypeInformationsExpediteur i;
    i.Utilise = true;
    T.InformationsExpediteur->RemplirValeursParDefaut(i);
    EXPECT_TRUE(i.TousEnCopieCachee);
    EXPECT_TRUE(i.EnvoyerSurLeServeur);
    EXPECT_FALSE(i.Utilise);
    EXPECT_FALSE(i.AUneQuestionSecrete);
    EXPECT_EQ(i.NumeroUtilisateur, 0u);
    EXPECT_EQ(i.GenreUtilisateur, GU_BaseUti);
}

TEST_F(InformationsExpediteurTest, LeGenreDistingueDeuxExpediteursDeMemeNumero) {
    TypeInformationsExpediteur i = Informations(Utilisateur, GU_BaseUti);
    i.AdresseReponse = T.InformationsExpediteur->ChiffrerChaine(u"reponse@exemple.fr");
    const std::uint32_t duUtilisateur = Creer(i);
    // Both are the first of their tables, so they have the same number.
    ASSERT_EQ(UtilisateurServeur, Utilisateur);
    const std::uint32_t duServeur = Creer(Informations(UtilisateurServeur, GU_ServeurDonnees));
    EXPECT_NE(duServeur, duUtilisateur);
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { Creer(Informations(UtilisateurServeur, GU_ServeurDonnees)); }, kCreationImpossible);
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { Creer(Informations(Utilisateur, GU_BaseUti)); }, kCreationImpossible);

    TypeInformationsExpediteur lue;
    T.InformationsExpediteur->LireExistant(duUtilisateur, lue);
    EXPECT_EQ(T.InformationsExpediteur->DechiffrerChaine(lue.AdresseReponse),
              u"reponse@exemple.fr");
}

TEST_F(InformationsExpediteurTest, References) {
    EXPECT_NE(Creer(Informations(0, GU_BaseUti)), 0u);
    struct Cas {
        const char* Quoi;
        std::uint32_t Compte, Serveur, Utilisateur;
        TypeGenreUtilisateur Genre;
    };
    const Cas cas[] = {
        {"no account", 0, Serveur, Utilisateur, GU_BaseUti},
        {"no data server", Compte, 0, Utilisateur, GU_BaseUti},
        {"missing user", Compte, Serveur, Utilisateur + 100, GU_BaseUti},
        {"missing user of data server", Compte, Serveur, UtilisateurServeur + 100,
         GU_ServeurDonnees},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        TypeInformationsExpediteur i = Informations(c.Utilisateur, c.Genre);
        i.NumeroCompteExpediteur = c.Compte;
        i.NumeroServeurDonnees = c.Serveur;
        AttendreErreur<EExceptionReferencementInvalide>([&] { Creer(i); }, kErreurReferencement);
    }

    Creer(Informations(Utilisateur, GU_BaseUti));
    Creer(Informations(UtilisateurServeur, GU_ServeurDonnees));
    AttendreSuppressionRefusee(T.Utilisateurs, Utilisateur);
    AttendreSuppressionRefusee(T.UtilisateursServeursDonnees, UtilisateurServeur);
    AttendreSuppressionRefusee(T.ComptesExpediteurs, Compte);
}

}  // namespace
}  // namespace vx::tests
