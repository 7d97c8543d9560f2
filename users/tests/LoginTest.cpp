// The login contracts: the answer readers, the two exceptions of
// authentication and a call of the authentication service between two
// processes.

#include <gtest/gtest.h>

#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"
#include "users/sessions/Type_Login.h"
#include "users/tests/ServiceASAuthentificationEssai.h"

namespace vx {
namespace {

using tests::Hexa;

TEST(ReponsesAuthentification, LaReponseDuServeurDAdministration) {
    TypeReponseAuthentificationASUtilisateur r;
    ASSERT_TRUE(LireReponseAuthentificationAS(Hexa("01 02 00 00 01 AA BB"), r));
    EXPECT_EQ(r.IdentUtilisateur, 513u);
    EXPECT_TRUE(r.NecessiteCreationSuperAdministrateur);
    EXPECT_EQ(r.SecretChiffrement, Hexa("AA BB"));
    ASSERT_TRUE(LireReponseAuthentificationAS(Hexa("FF FF FF FF 00"), r));
    EXPECT_EQ(r.IdentUtilisateur, 0xFFFFFFFFu);
    EXPECT_FALSE(r.NecessiteCreationSuperAdministrateur);
    EXPECT_TRUE(r.SecretChiffrement.empty());
}

TEST(ReponsesAuthentification, LaReponseDeLApplication) {
    TypeReponseAuthentificationUtilisateur r;
    ASSERT_TRUE(LireReponseAuthentificationUtilisateur(Hexa("03 0A 00 00 00"), r));
    EXPECT_EQ(r.GenreUtilisateur, 3);
    EXPECT_EQ(r.IdentUtilisateur, 10u);
    EXPECT_TRUE(r.SecretChiffrement.empty());
    ASSERT_TRUE(LireReponseAuthentificationUtilisateur(Hexa("01 00 01 00 00 CC"), r));
    EXPECT_EQ(r.IdentUtilisateur, 256u);
    EXPECT_EQ(r.SecretChiffrement, Hexa("CC"));
}

TEST(ReponsesAuthentification, UneReponseTropCourteEstRefuseeEtLaisseLEnregistrementVide) {
    for (const char* octets : {"", "01", "01 02 00 00"}) {
        SCOPED_TRACE(octets);
        TypeReponseAuthentificationASUtilisateur as{7, true, {1}};
        EXPECT_FALSE(LireReponseAuthentificationAS(Hexa(octets), as));
        EXPECT_EQ(as.IdentUtilisateur, 0u);
        EXPECT_FALSE(as.NecessiteCreationSuperAdministrateur);
        EXPECT_TRUE(as.SecretChiffrement.empty());
        TypeReponseAuthentificationUtilisateur app{{1}, 5, 7};
        EXPECT_FALSE(LireReponseAuthentificationUtilisateur(Hexa(octets), app));
        EXPECT_EQ(app.IdentUtilisateur, 0u);
        EXPECT_EQ(app.GenreUtilisateur, 0);
        EXPECT_TRUE(app.SecretChiffrement.empty());
    }
}

TEST(ReponsesAuthentification, OptionsDeComparaisonEchangees) {
    const TOptionsComparaison toutes{TOptionComparaison::ocIgnorerCasse,
                                     TOptionComparaison::ocIgnorerNonEspacants};
    const TypeOptionsComparaisonEchange e = OptionsComparaisonEnEchange(toutes);
    EXPECT_EQ(e.Octets()[0], 0x03);
    EXPECT_EQ(e.Octets()[1], 0x00);
    EXPECT_EQ(OptionsComparaisonDepuisEchange(e), toutes);
    EXPECT_TRUE(OptionsComparaisonDepuisEchange({}).EstVide());
}

TEST(ExceptionsAuthentification, Messages) {
    EXPECT_EQ(ESAEchecAuthentification().Message(), u"Identifiant ou mot de passe incorrect");
    EXPECT_EQ(ESAEchecAuthentification(u"").Message(), u"Identifiant ou mot de passe incorrect");
    EXPECT_EQ(ESAEchecAuthentification(u"Compte bloqué").Message(), u"Compte bloqué");
    EXPECT_EQ(ESANonAutorise(u"autre chose").Message(), u"Vos droits sont insuffisants.");
    EXPECT_EQ(ESANonAutorise().Message(), u"Vos droits sont insuffisants.");
}

TEST(ServiceASAuthentification, UnAppelDistantRapporteSesValeurs) {
    essai::ServeurAuthentificationDistant t;
    t.Service->Reponse = Hexa("01 02 00 00 01 AA BB");
    Octets opaques;
    EXPECT_TRUE(t.Authentification()->AuthentificationNecessaire(false, opaques).empty());
    EXPECT_EQ(opaques, Octets{9});
    EXPECT_EQ(t.Authentification()->InitialiserLogin(), Hexa("01 02 03"));
    Octets donnees{1};
    const TypeReponseIdentificationUtilisateur id =
        t.Authentification()->IdentifierUtilisateur(donnees, Hexa("55"));
    EXPECT_EQ(donnees, Hexa("01 04"));
    EXPECT_EQ(id.AleaPourEmpreinteMotDePasse, u"ALEA");
    EXPECT_TRUE(id.ModeComparaisonLogin.Contient(0));
    EXPECT_EQ(t.Authentification()->AuthentifierUtilisateur(donnees, Hexa("66 77")),
              t.Service->Reponse);
    EXPECT_EQ(t.Service->DefiRecu, Hexa("66 77"));
    TGUID jeton;
    String refus = u"x";
    EXPECT_TRUE(t.Authentification()->SeLoguer(donnees, jeton, refus));
    EXPECT_EQ(jeton, Guid("{11111111-2222-3333-4444-555555555555}"));
    EXPECT_EQ(refus, u"");
    EXPECT_EQ(t.Authentification()->BaseUtilisateursPrete(), EBUP_EnAttente);
}

TEST(ServiceASAuthentification, LesEchecsDuServeurArriventCommeEuxMemes) {
    essai::ServeurAuthentificationDistant t;
    Octets donnees;
    t.Service->RefuserAuthentification = true;
    tests::AttendreErreur<ESAEchecAuthentification>(
        [&] { t.Authentification()->AuthentifierUtilisateur(donnees, {}); },
        u"Identifiant ou mot de passe incorrect");
    t.Service->RefuserAuthentification = false;
    t.Service->RefuserDroits = true;
    tests::AttendreErreur<ESANonAutorise>(
        [&] { t.Authentification()->AuthentifierUtilisateur(donnees, {}); },
        u"Vos droits sont insuffisants.");
}

}  // namespace
}  // namespace vx
