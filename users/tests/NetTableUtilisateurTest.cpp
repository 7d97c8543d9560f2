// The users table's file forms: the bytes of the current form, the kinds
// of old users, the recoding of enciphered texts by the version read, and
// the work done after reading an old file.

#include <gtest/gtest.h>

#include "database/tests/ChiffreurBaseEssai.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "testing/OctetsHexa.h"
#include "users/fichier/NetTableUtilisateurConversions.h"
#include "users/fichier/NetTableUtilisateurEtapesMigration.h"
#include "users/fichier/NetTableUtilisateurPostLecture.h"
#include "users/sessions/Type_Login.h"
#include "users/tests/NetTableUtilisateurEnregistrements.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class NetTableUtilisateurTest : public TestTablesUTI {
protected:
    NetTableUtilisateurTest() {
        FContexte.Table = FTables.Utilisateurs.get();
        FContexte.Villes = FTables.Villes.get();
        FContexte.Regions = FTables.Regions.get();
        FContexte.Pays = FTables.Pays.get();
        // Idents are the numbers here; an ident above 100 has no article.
        FContexte.NumeroDIdent = [this](RefPtr<IResultat>& AResultat, TXiClientServeur_*,
                                        std::uint32_t AIdent) -> std::uint32_t {
            if (AIdent <= 100) return AIdent;
            AccumulerErreurResultat(RefPtr<IResultat>(Creer<TErreur>(u"inconnu")).get(), AResultat,
                                    u"référence");
            return 0;
        };
        FContexte.IdentDeNumero = [](RefPtr<IResultat>&, TXiClientServeur_*,
                                     std::uint32_t ANumero) { return ANumero; };
    }

    TChiffreurBaseEssai& Chiffreur() const {
        return static_cast<TChiffreurBaseEssai&>(*FTables.Utilisateurs->GetChiffreurBase());
    }
    // A text enciphered as the file would hold it.
    Octets Chiffrer(StringView ATexte, bool ASensible) const {
        return TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(
            ATexte, ASensible ? Chiffreur().Sensible.get() : Chiffreur().Normal.get());
    }
    String EnClair(const TypeChaineChiffreeSensible& AValeur) const {
        return TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(AValeur.FValeurChiffree,
                                                                      Chiffreur().Sensible.get());
    }

    TTablesUTIEssai FTables;
    TContexteConversionUtilisateurs FContexte;
};

TEST(NetTableUtilisateurFonctions, OldKindsGiveTheirFunctionsOrDropTheUser) {
    const struct {
        std::uint8_t Genre;
        bool AdminPotentiel;
        std::uint8_t Octet;
    } cas[] = {{0, false, 195}, {0, true, 199}, {4, false, 1}, {4, true, 5}};
    for (const auto& c : cas) {
        TypeFonctionsUtilisateur f = FonctionsDepuisAncienGenre(c.Genre, c.AdminPotentiel);
        std::uint8_t octet = 0;
        for (int v = 0; v < 8; ++v)
            if (f.Contient(static_cast<TypeFonctionUtilisateur>(v))) octet |= 1 << v;
        EXPECT_EQ(octet, c.Octet) << int(c.Genre) << " " << c.AdminPotentiel;
    }
    for (std::uint8_t genre : {1, 2, 3, 5, 255})
        AttendreErreur<EArticleAIgnorer>([&] { FonctionsDepuisAncienGenre(genre, true); },
                                         u"Ne gère plus ce genre d'utilisateur");
}

// The current form field by field: the bytes a file holds.
TEST(NetTableUtilisateurForme, CurrentFormBytesRoundTripExactly) {
    TypeNetUtilisateur u;
    u.Ident = 7;
    u.FonctionsUtilisateur = {FU_UtilisateurBase, FU_ZIRHistorique};
    u.CaracteristiquesUtilisateur = {CU_ConnexionInterdite};
    u.Nom = u"Né";
    u.SecretAuthentification.StatutMDP_ = SMDP_Personnalise;
    u.SecretAuthentification.Login.FValeurChiffree = {0xAA};
    u.SecretAuthentification.Login.FModeComparaison.Inclure(0);
    u.GestionDoubleAuthentification.Mode = static_cast<TypeModeGestionDoubleAuthentification>(2);
    u.GestionDoubleAuthentification.Temporaire = true;
    u.Adresse1 = {1, 2};
    u.NumeroPays = 3;
    u.Email = {9};
    u.TelephonePortable.Numero = {5};
    u.AutorisationAccesConsoleHebergement = true;
    u.DateGenerationMotDePasseTelechargementCertificat = 1.5;
    const Octets attendu = Hexa(
        "07000000"  // Ident
        "81"
        "01"  // functions, characteristics
        "00000000"
        "03000000"
        "4EC3A9"
        "00000000"  // Civilite, Nom "Né", Prenom
        "01"        // StatutMDP_
        "00000000"
        "0000"
        "00000000"
        "0000"              // EmpreinteNumerique_, Alea_
        "0000000000000000"  // DateModif_
        "00000000"
        "0000"  // MotDePasseInitial_
        "01000000"
        "AA"
        "0100"  // Login: bytes, ignore case
        "02"
        "00000000"
        "00000000"
        "0000000000000000"
        "01"  // second factor
        "02000000"
        "0102"
        "00000000"
        "00000000"
        "00000000"
        "00000000"  // addresses
        "00000000"
        "00000000"
        "03000000"  // town, region, country
        "01000000"
        "09"  // Email
        "00000000"
        "00000000"
        "00000000"
        "01000000"
        "05"  // telephones
        "01"  // console access
        "00000000"
        "0000"                // certificate password
        "000000000000F83F");  // its date: 1.5
    EXPECT_EQ(Serialiser(u), attendu);
    EXPECT_EQ(Serialiser(Deserialiser<TypeNetUtilisateur>(attendu)), attendu);
    EXPECT_EQ(Serialiser(LireDirectement<TypeNetUtilisateur>(attendu)), attendu);
    EXPECT_EQ(EcrireDirectement(u), attendu);
}

// Read then written, a user gives back its stored record.
TEST_F(NetTableUtilisateurTest, CurrentFormConvertsBackToTheSameRecord) {
    TypeNetUtilisateur f;
    f.Ident = 12;
    f.FonctionsUtilisateur = {FU_UtilisateurBase, FU_Enseignant};
    f.Nom = u"Durand";
    f.SecretAuthentification.Login.FValeurChiffree =
        TypeLoginChiffre::Create(u"dur").FValeurChiffree;
    f.SecretAuthentification.Login.FModeComparaison.Inclure(0);
    f.SecretAuthentification.Login.FModeComparaison.Inclure(1);
    f.GestionDoubleAuthentification.Alea = Chiffrer(u"alea", true);
    f.Adresse2 = Chiffrer(u"rue", false);
    f.NumeroVille = 4;
    f.Email = Chiffrer(u"d@x.fr", true);
    f.TelephoneFixe = {Chiffrer(u"33", true), Chiffrer(u"0102", true)};
    f.DateGenerationMotDePasseTelechargementCertificat = 44000.25;
    TypeUtilisateur u;
    RefPtr<IResultat> r;
    ConvertirDepuisFichier(FContexte, r, f, u, {SD_Sensible, SD_Sensible, SD_Sensible});
    EXPECT_EQ(r, nullptr);
    EXPECT_TRUE(u.Synchronise);
    EXPECT_EQ(u.NumeroVille, 4u);
    EXPECT_EQ(u.SecretAuthentification.Login.EnClair(), u"dur");
    TypeNetUtilisateur relu;
    ConvertirVersFichier(FContexte, r, u, relu);
    EXPECT_EQ(Serialiser(relu), Serialiser(f));
}

// 8.0.11: the e-mail was already sensitive, the telephones not yet; both
// end sensitive. 8.0.10: the e-mail was normal too.
TEST_F(NetTableUtilisateurTest, SensitivitiesFollowTheVersionRead) {
    TypeNetUtilisateur f;
    f.Ident = 1;
    f.Email = Chiffrer(u"a@b.fr", true);
    f.TelephonePortable = {Chiffrer(u"33", false), Chiffrer(u"0611", false)};
    TypeUtilisateur u;
    RefPtr<IResultat> r;
    ConvertirDepuisFichier(FContexte, r, f, u, {SD_Sensible, SD_Sensible, SD_Normale});
    EXPECT_EQ(EnClair(u.Email), u"a@b.fr");
    EXPECT_EQ(EnClair(u.TelephonePortable.FIndicatif), u"33");
    EXPECT_EQ(EnClair(u.TelephonePortable.FNumero), u"0611");

    f.Email = Chiffrer(u"c@d.fr", false);
    ConvertirDepuisFichier(FContexte, r, f, u, {SD_Normale, SD_Normale, SD_Normale});
    EXPECT_EQ(EnClair(u.Email), u"c@d.fr");
}

TEST_F(NetTableUtilisateurTest, UnknownPlaceIsReportedAndLeftEmpty) {
    TypeNetUtilisateur f;
    f.Ident = 1;
    f.NumeroRegion = 500;
    f.NumeroPays = 2;
    TypeUtilisateur u;
    RefPtr<IResultat> r;
    ConvertirDepuisFichier(FContexte, r, f, u, {SD_Sensible, SD_Sensible, SD_Sensible});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(u.NumeroRegion, 0u);
    EXPECT_EQ(u.NumeroPays, 2u);
}

TEST_F(NetTableUtilisateurTest, UserZIROfAForm7GetsTheHistoricalFunction) {
    for (const char16_t* login : {u"ZIR", u"zir2"}) {
        TypeNetUtilisateurAvant_8_0_0 f;
        f.Ident = 3;
        f.FonctionsUtilisateur = {FU_UtilisateurBase};
        f.SecretAuthentification.Login.FValeurChiffree =
            TypeLoginChiffre::Create(login).FValeurChiffree;
        TypeUtilisateur u;
        RefPtr<IResultat> r;
        ConvertirDepuisFichier(FContexte, r, f, u);
        EXPECT_EQ(u.FonctionsUtilisateur.Contient(FU_ZIRHistorique), String(login) == u"ZIR");
        EXPECT_TRUE(u.FonctionsUtilisateur.Contient(FU_UtilisateurBase));
        EXPECT_TRUE(u.GestionDoubleAuthentification.Alea_.FValeurChiffree.empty());
    }
    // A login that does not decipher: no such user, and the reading goes on.
    TypeNetUtilisateurAvant_8_0_0 f;
    f.Ident = 4;
    f.SecretAuthentification.Login.FValeurChiffree = {1, 2, 3};
    TypeUtilisateur u;
    RefPtr<IResultat> r;
    ConvertirDepuisFichier(FContexte, r, f, u);
    EXPECT_FALSE(u.FonctionsUtilisateur.Contient(FU_ZIRHistorique));
}

TEST_F(NetTableUtilisateurTest, OldKindNoLongerHandledDropsTheUserSilently) {
    TypeNetUtilisateurAvant_6_0_0 f;
    f.Ident = 2;
    f.GenreUtilisateur = OGU_SSO;
    TypeUtilisateur u;
    RefPtr<IResultat> r;
    ConvertirDepuisAncienneForme(FContexte, r, f, u);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(Supports<IAbandonLectureArticle>(r));
    EXPECT_EQ(r->GetMessage(), u"Ne gère plus ce genre d'utilisateur");
}

TEST_F(NetTableUtilisateurTest, InvalidHexadecimalLoginFailsTheReading) {
    TypeNetUtilisateurAvant_3_0_1 f;
    f.Ident = 2;
    f.GenreUtilisateur = OGU_Standard;
    f.LoginUtilisateurHexa = String(135, u'0') + u"G";
    f.MotDePasseHexa = String(56, u'0');
    TypeUtilisateur u;
    RefPtr<IResultat> r;
    AttendreErreur<EConvertError>([&] { ConvertirDepuisAncienneForme(FContexte, r, f, u); },
                                  u"Valeur héxadécimale incorrecte");
}

// A 5.x user: clear texts enciphered, telephones kept as given, the
// password converted into a secret, the identifiers handed to the action.
TEST_F(NetTableUtilisateurTest, Form5UserIsEncipheredAndHandsItsIdentifiers) {
    std::unique_ptr<TBaseXiUTI> base(CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2));
    TActionPLACreationIdSourceIdentifiantAvant6_0_0 action(base.get());
    FContexte.ActionIdSource = &action;
    TypeNetUtilisateurAvant_6_0_0 f;
    f.Ident = 9;
    f.GenreUtilisateur = OGU_Standard;
    f.AdminPotentiel = true;
    f.Nom = u"Martin";
    f.LoginUtilisateur = LoginEnEchange(TypeLoginChiffre::Create(u"martin"));
    f.MotDePasse = MotDePasseEnEchange(TypeMotDePasseChiffre::Create(u"secret"));
    f.MasquerMdP = false;
    f.Email = u"m@x.fr";
    f.TelephoneFixe = {u"33", u"0102030405"};
    f.IdentifiantLDAP = u"ldap-m";
    f.IdentifiantCAS = u"cas-m";
    TypeUtilisateur u;
    RefPtr<IResultat> r;
    action.Init();
    ConvertirDepuisAncienneForme(FContexte, r, f, u);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(u.Nom, u"Martin");
    EXPECT_TRUE(u.FonctionsUtilisateur.Contient(FU_AdminBasePotentiel));
    EXPECT_EQ(EnClair(u.Email), u"m@x.fr");
    EXPECT_EQ(EnClair(u.TelephoneFixe.FNumero), u"0102030405");
    EXPECT_EQ(u.SecretAuthentification.Login.EnClair(), u"martin");
    EXPECT_TRUE(
        u.SecretAuthentification.VerifierMotDePasse(TypeMotDePasseChiffre::Create(u"secret")));
    EXPECT_EQ(action.IdLdap(), u"ldap-m");
    EXPECT_EQ(action.IdCas(), u"cas-m");
}

// After the user is added, its CAS identifier becomes a source first, then
// its LDAP one.
TEST_F(NetTableUtilisateurTest, ActionCreatesCasThenLdapSources) {
    std::unique_ptr<TBaseXiUTI> base(CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2));
    base->IdSourceIdentifiant->SetChiffreurBase(Creer<TChiffreurBaseEssai>());
    TypeUtilisateur u;
    base->Utilisateur->RemplirValeursParDefaut(u);
    u.Nom = u"Martin";
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(u"martin");
    const std::uint32_t numero = base->Utilisateur->CreerArticleCS(u);
    TActionPLACreationIdSourceIdentifiantAvant6_0_0 action(base.get());
    action.Init();
    RefPtr<IErreur> e;
    action.DoExecuter(e, numero);  // not activated: nothing
    EXPECT_EQ(base->IdSourceIdentifiant->GetNombreArticles(), 0);
    action.SetIdentifiants(u"ldap-m", u"cas-m");
    action.DoExecuter(e, numero);
    EXPECT_EQ(e, nullptr);
    const auto numeros = base->IdSourceIdentifiant->GetNumerosArticles();
    ASSERT_EQ(numeros.size(), 2u);
    TypeIdSourceIdentifiant premiere, seconde;
    base->IdSourceIdentifiant->LireExistant(numeros[0], premiere);
    base->IdSourceIdentifiant->LireExistant(numeros[1], seconde);
    EXPECT_EQ(premiere.SourceIdentifiant, SI_Cas);
    EXPECT_EQ(premiere.Identifiant.EnClair(), u"cas-m");
    EXPECT_EQ(premiere.NumeroUtilisateur, numero);
    EXPECT_EQ(seconde.SourceIdentifiant, SI_LDap);
    EXPECT_EQ(seconde.Identifiant.EnClair(), u"ldap-m");
}

// Users marked deleted are not deleted by reading: the first is recorded
// for the console to delete; the primary edition also drops the first
// historical super-administrator.
TEST_F(NetTableUtilisateurTest, DeletionsBecomeAMigrationStep) {
    std::unique_ptr<TBaseXiUTI> base(CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2));
    base->Utilisateur->SetChiffreurBase(Creer<TChiffreurBaseEssai>());
    const auto creer = [&](const String& ANom, TypeFonctionsUtilisateur AFonctions) {
        TypeUtilisateur u;
        base->Utilisateur->RemplirValeursParDefaut(u);
        u.Nom = ANom;
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(ANom);
        u.FonctionsUtilisateur = AFonctions;
        return base->Utilisateur->CreerArticleCS(u);
    };
    creer(u"a", {FU_UtilisateurBase});
    const std::uint32_t zir = creer(u"z", {FU_ZIRHistorique});
    const std::uint32_t premier = creer(u"b", {FU_Supprime});
    creer(u"c", {FU_Supprime});

    RefPtr<TConvertisseurUtilisateurAvant8_0_9_0> convertisseur(
        Creer<TConvertisseurUtilisateurAvant8_0_9_0>(base.get(), false));
    EXPECT_EQ(convertisseur->ExecuterPostLecture(), nullptr);
    EXPECT_EQ(base->Utilisateur->GetNombreArticles(), 4);
    TEtapesMigrationUTI* etapes = EtapesMigrationUTIExistantes(*base);
    ASSERT_NE(etapes, nullptr);
    ASSERT_EQ(etapes->Operations().size(), 1u);
    EXPECT_EQ(etapes->Operations()[0].Genre, TypeGenreOperationMigrationUTI::SupprimerUtilisateur);
    EXPECT_EQ(etapes->Operations()[0].NumeroUtilisateur, premier);

    // Read again by the primary edition: the same deletion is not asked
    // twice, the historical super-administrator's is added.
    RefPtr<TConvertisseurUtilisateurAvant8_0_9_0> primaire(
        Creer<TConvertisseurUtilisateurAvant8_0_9_0>(base.get(), true));
    primaire->ExecuterPostLecture();
    ASSERT_EQ(etapes->Operations().size(), 2u);
    EXPECT_EQ(etapes->Operations()[1].NumeroUtilisateur, zir);
}

}  // namespace
}  // namespace vx::tests
