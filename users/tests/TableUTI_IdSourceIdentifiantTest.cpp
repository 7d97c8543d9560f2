// The identifier sources and the known connection sources: an identifier
// is unique per source whatever its letter case and accents, one entry per
// user and source, and both tables hang off the users.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/tables/TableUTI_IdSourceIdentifiant.h"
#include "users/tables/TableUTI_SourceConnexionConnue.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class SourcesUtilisateursTest : public TestTablesUTI {
protected:
    SourcesUtilisateursTest()
        : FIdentifiants(FBase.Utilisateurs.get()), FConnexions(FBase.Utilisateurs.get()) {
        FConnexions->SetChiffreurBase(FBase.Utilisateurs->GetChiffreurBase());
        FIdentifiants->FinDeclarationReferences(100);
        FConnexions->FinDeclarationReferences(101);
        FDupont = FBase.CreerUtilisateur(u"Dupont", u"Jérôme", u"jdupont");
        FMartin = FBase.CreerUtilisateur(u"Martin", u"Anne", u"amartin");
    }

    std::uint32_t CreerIdentifiant(std::uint32_t AUtilisateur, TypeSrcIdentifiant ASource,
                                   const String& AIdentifiant) {
        TypeIdSourceIdentifiant e;
        FIdentifiants->RemplirValeursParDefaut(e);
        e.NumeroUtilisateur = AUtilisateur;
        e.SourceIdentifiant = ASource;
        e.Identifiant = TypeLoginChiffre::Create(AIdentifiant);
        return FIdentifiants->CreerArticleCS(e);
    }
    std::uint32_t CreerConnexion(std::uint32_t AUtilisateur, TypeGenreSourceConnexion AGenre,
                                 const String& AIdentifiant, const String& ALibelleSysteme,
                                 const String& ALibelleSaisi) {
        TypeSourceConnexionConnue s;
        FConnexions->RemplirValeursParDefaut(s);
        s.NumeroUtilisateur = AUtilisateur;
        s.Genre = AGenre;
        s.IdentifiantSysteme = FConnexions->ChiffrerChaine(AIdentifiant);
        s.LibelleSysteme = FConnexions->ChiffrerChaine(ALibelleSysteme);
        s.LibelleSaisi = FConnexions->ChiffrerChaine(ALibelleSaisi);
        return FConnexions->CreerArticleCS(s);
    }

    TTablesUTIEssai FBase;
    TObjetTenu<TXiIdSourceIdentifiant> FIdentifiants;
    TObjetTenu<TXiSourceConnexionConnue> FConnexions;
    std::uint32_t FDupont = 0;
    std::uint32_t FMartin = 0;
};

// The records are described by hand: their fields in the stored order.
TEST_F(SourcesUtilisateursTest, DescriptionDesRecords) {
    EXPECT_EQ(NomsChamps(TypeInfoDe<TypeIdSourceIdentifiant>()),
              (std::vector<String>{u"Ident", u"NumeroUtilisateur", u"SourceIdentifiant",
                                   u"Identifiant"}));
    EXPECT_EQ(NomsChamps(TypeInfoDe<TypeSourceConnexionConnue>()),
              (std::vector<String>{u"Ident", u"NumeroUtilisateur", u"Genre", u"IdentifiantSysteme",
                                   u"LibelleSysteme", u"LibelleSaisi", u"DatePremiereConnexion",
                                   u"DateDerniereConnexion"}));
}

TEST_F(SourcesUtilisateursTest, UnIdentifiantEstUniqueParSourceSansCasseNiAccents) {
    const std::uint32_t cas = CreerIdentifiant(FDupont, SI_Cas, u"jérôme.dupont");
    // The same identifier at another source, for another user, is accepted.
    const std::uint32_t ldap = CreerIdentifiant(FMartin, SI_LDap, u"jérôme.dupont");
    EXPECT_NE(cas, ldap);

    struct Cas {
        const char* Quoi;
        String Identifiant;
    };
    const Cas cas_[] = {
        {"same text", u"jérôme.dupont"},
        {"other letter case", u"JÉRÔME.Dupont"},
        {"without its accents", u"jerome.dupont"},
        {"without accents, in capitals", u"JEROME.DUPONT"},
    };
    for (const Cas& c : cas_) {
        SCOPED_TRACE(c.Quoi);
        AttendreErreur<EExceptionCreationImpossible>(
            [&] { CreerIdentifiant(FMartin, SI_Cas, c.Identifiant); }, kCreationImpossible);
    }
    EXPECT_EQ(FIdentifiants->GetNombreArticles(), 2);

    // A modification that would take another's identifier is refused too.
    const std::uint32_t wsfed = CreerIdentifiant(FMartin, SI_Cas, u"martin");
    TypeIdSourceIdentifiant e;
    FIdentifiants->LireExistant(wsfed, e);
    e.Identifiant = TypeLoginChiffre::Create(u"Jerome.Dupont");
    AttendreErreur<EExceptionModificationImpossible>(
        [&] { FIdentifiants->ModifierArticleCS(wsfed, e); }, kModificationImpossible);
}

TEST_F(SourcesUtilisateursTest, UnUtilisateurAUnIdentifiantParSource) {
    CreerIdentifiant(FDupont, SI_Saml, u"dupont@exemple.fr");
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { CreerIdentifiant(FDupont, SI_Saml, u"autre@exemple.fr"); }, kCreationImpossible);
    EXPECT_NE(CreerIdentifiant(FDupont, SI_WsFed, u"autre@exemple.fr"), 0u);
}

TEST_F(SourcesUtilisateursTest, RecherchesParIdentifiantEtParUtilisateur) {
    const std::uint32_t cas = CreerIdentifiant(FDupont, SI_Cas, u"Dupont");
    const std::uint32_t hebergee = CreerIdentifiant(FMartin, SI_BaseHeberge, u"dupont");

    EXPECT_EQ(FIdentifiants->GetNumeroDIdentifiant(SI_Cas, TypeLoginChiffre::Create(u"DUPONT")),
              cas);
    EXPECT_EQ(FIdentifiants->GetNumeroUtilisateurDIdentifiant(SI_Cas,
                                                              TypeLoginChiffre::Create(u"DUPONT")),
              FDupont);
    EXPECT_EQ(FIdentifiants->GetNumeroUtilisateurDIdentifiant(SI_BaseHeberge,
                                                              TypeLoginChiffre::Create(u"DUPONT")),
              FMartin);
    EXPECT_EQ(FIdentifiants->GetNumeroUtilisateurDIdentifiant(SI_Saml,
                                                              TypeLoginChiffre::Create(u"dupont")),
              0u);
    EXPECT_EQ(FIdentifiants->GetNumeroDeUtilisateurEtSource(FMartin, SI_BaseHeberge), hebergee);
    EXPECT_EQ(FIdentifiants->GetNumeroDeUtilisateurEtSource(FMartin, SI_Cas), 0u);
}

TEST_F(SourcesUtilisateursTest, LesEntreesExigentUnUtilisateurEtLeRetiennent) {
    AttendreErreur<EExceptionReferencementInvalide>(
        [&] { CreerIdentifiant(0, SI_Cas, u"personne"); }, kErreurReferencement);
    AttendreErreur<EExceptionReferencementInvalide>(
        [&] { CreerIdentifiant(99, SI_Cas, u"personne"); }, kErreurReferencement);
    AttendreErreur<EExceptionReferencementInvalide>(
        [&] { CreerConnexion(0, GSC_Navigateur, u"id", u"Firefox", u"Maison"); },
        kErreurReferencement);

    const std::uint32_t identifiant = CreerIdentifiant(FDupont, SI_Cas, u"dupont");
    const std::uint32_t connexion =
        CreerConnexion(FMartin, GSC_Navigateur, u"id", u"Firefox", u"Maison");
    for (std::uint32_t utilisateur : {FDupont, FMartin}) {
        AttendreSuppressionRefusee(FBase.Utilisateurs, utilisateur);
        EXPECT_TRUE(FBase.Utilisateurs->ArticleExiste(utilisateur));
    }
    FIdentifiants->SupprimerArticlesCS({&identifiant, 1});
    FConnexions->SupprimerArticlesCS({&connexion, 1});
    FBase.Utilisateurs->SupprimerArticlesCS({&FDupont, 1});
    EXPECT_FALSE(FBase.Utilisateurs->ArticleExiste(FDupont));
}

TEST_F(SourcesUtilisateursTest, UneSourceDeConnexionNeSeRepetePasPourUnGenre) {
    CreerConnexion(FDupont, GSC_ApplicationMobile, u"A1B2", u"Téléphone", u"Le mien");
    // The same labels from another kind of source, or for another user.
    EXPECT_NE(CreerConnexion(FDupont, GSC_Navigateur, u"C3", u"Téléphone", u"Le mien"), 0u);
    EXPECT_NE(CreerConnexion(FMartin, GSC_ApplicationMobile, u"A1B2", u"Téléphone", u"Le mien"),
              0u);

    struct Cas {
        const char* Quoi;
        String Identifiant, LibelleSysteme, LibelleSaisi;
    };
    const Cas cas[] = {
        // Enciphered twice, the identifier's bytes differ: the clear texts
        // compare, ignoring case.
        {"same identifier in other letter case", u"a1b2", u"Tablette", u"Autre"},
        {"same pair of labels", u"Z9", u"TÉLÉPHONE", u"le mien"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        AttendreErreur<EExceptionCreationImpossible>(
            [&] {
                CreerConnexion(FDupont, GSC_ApplicationMobile, c.Identifiant, c.LibelleSysteme,
                               c.LibelleSaisi);
            },
            kCreationImpossible);
    }
    // One label alike is no duplicate.
    EXPECT_NE(CreerConnexion(FDupont, GSC_ApplicationMobile, u"D4", u"Téléphone", u"Bureau"), 0u);
    EXPECT_EQ(FConnexions->GetNombreArticles(), 4);
}

}  // namespace
}  // namespace vx::tests
