// The test server's accounts: its default file holds the accounts
// docs/testing.md lists, each password kept as the users database keeps
// one; a file the grammar refuses stops the reading with the reason and
// the user's rank.

#include <gtest/gtest.h>

#include <string>

#include "foundation/streams/FileStream.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/utilisateurs/ComptesEssai.h"

namespace vx::essai {
namespace {

const TypeUtilisateur* UtilisateurDeLogin(const TComptesEssai& AComptes, StringView ALogin) {
    const TXiUtilisateur& table = AComptes.Utilisateurs();
    for (std::uint32_t n : table.GetNumerosArticles())
        if (table.Contenu(n)->SecretAuthentification.Login.EnClair() == ALogin)
            return table.Contenu(n);
    return nullptr;
}

TEST(ComptesEssai, LeFichierParDefautDonneLesComptesDocumentes) {
    const TComptesEssai comptes(FichierComptesEssaiParDefaut());
    const struct {
        const char16_t* Login;
        const char16_t* MotDePasse;
        std::uint32_t Ident;
        const char16_t* Nom;
        TypeFonctionsUtilisateur Fonctions;
        bool Desactive;
    } attendus[] = {
        {u"essai",
         u"Essai-mot-de-passe",
         513,
         u"Essai",
         {FU_UtilisateurBase, FU_SuperAdministrateur},
         false},
        {u"lecteur", u"Lecteur-mot-de-passe", 514, u"Lecteur", {FU_UtilisateurBase}, false},
        {u"desactive",
         u"Desactive-mot-de-passe",
         515,
         u"Désactivé",
         {FU_UtilisateurBase, FU_SuperAdministrateur},
         true},
    };
    EXPECT_EQ(comptes.Utilisateurs().GetNombreArticles(), 3);
    for (const auto& a : attendus) {
        SCOPED_TRACE(Utf16VersUtf8(a.Login));
        const TypeUtilisateur* u = UtilisateurDeLogin(comptes, a.Login);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->Ident, a.Ident);
        EXPECT_EQ(u->Nom, a.Nom);
        EXPECT_EQ(u->Prenom, u"");
        EXPECT_EQ(u->FonctionsUtilisateur, a.Fonctions);
        EXPECT_EQ(TXiUtilisateur::ConnexionInterdite(*u), a.Desactive);
        // Personalised: the base keeps the salted digest, never the
        // password; the password, in its own case only, verifies.
        const TypeSecretAuthentification& s = u->SecretAuthentification;
        EXPECT_TRUE(s.EstUnMotDePassePersonnalise());
        EXPECT_EQ(s.MotDePasseInitial_.EnClair(), kMotDePassePersonnalise);
        EXPECT_EQ(s.EmpreinteNumerique_.EnClair().find(a.MotDePasse), String::npos);
        EXPECT_TRUE(s.VerifierMotDePasse(TypeMotDePasseChiffre::Create(a.MotDePasse)));
        EXPECT_FALSE(s.VerifierMotDePasse(TypeMotDePasseChiffre::Create(u"Essai-mot-de-pass")));
        String autreCasse = a.MotDePasse;
        autreCasse[0] = static_cast<Char>(autreCasse[0] + (u'a' - u'A'));
        EXPECT_FALSE(s.VerifierMotDePasse(TypeMotDePasseChiffre::Create(autreCasse)));
    }
    // Idents go on after the file's.
    EXPECT_EQ(comptes.Utilisateurs().GetDernierIdent(), 515);
}

TEST(ComptesEssai, UnAutreFichierDonneSesComptes) {
    const tests::TDossierTemporaire dossier;
    const std::string fichier = dossier
                                    .Ecrire("comptes.xml", R"(<comptes>
  <!-- in the file's order -->
  <utilisateur ident="9" login="b" motdepasse="mot-b" nom="B" prenom="Béa"
               fonctions=" FU_Enseignant	FU_Directeur " desactive="0"/>
  <utilisateur ident="4" login="a" motdepasse="mot-a" nom="A" desactive="1"/>
</comptes>)")
                                    .string();
    const TComptesEssai comptes(fichier);
    const TypeUtilisateur* b = UtilisateurDeLogin(comptes, u"b");
    const TypeUtilisateur* a = UtilisateurDeLogin(comptes, u"a");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->Ident, 9u);
    EXPECT_EQ(b->Prenom, u"Béa");
    EXPECT_EQ(b->FonctionsUtilisateur, (TypeFonctionsUtilisateur{FU_Enseignant, FU_Directeur}));
    EXPECT_FALSE(TXiUtilisateur::ConnexionInterdite(*b));
    EXPECT_EQ(a->Ident, 4u);
    EXPECT_EQ(a->FonctionsUtilisateur, TypeFonctionsUtilisateur{});
    EXPECT_TRUE(TXiUtilisateur::ConnexionInterdite(*a));
    EXPECT_TRUE(
        a->SecretAuthentification.VerifierMotDePasse(TypeMotDePasseChiffre::Create(u"mot-a")));
    EXPECT_EQ(comptes.Utilisateurs().GetDernierIdent(), 9);
}

TEST(ComptesEssai, UnFichierQueLaGrammaireRefuseArreteLaLecture) {
    const tests::TDossierTemporaire dossier;
    const std::string fichier = (dossier / "comptes.xml").string();
    // A well-formed first user, so that a refusal names the second.
    const std::string premier =
        R"(<utilisateur ident="1" login="un" motdepasse="mot-un" nom="Un"/>)";
    const auto deuxieme = [&](const std::string& AUtilisateur) {
        return "<comptes>" + premier + AUtilisateur + "</comptes>";
    };
    const struct {
        const char* Cas;
        std::string Contenu;
        const char* Cause;
    } cas[] = {
        {"another root", "<utilisateurs/>", "l'élément racine doit être « comptes »"},
        {"another element", "<comptes><groupe/></comptes>", "contenu inattendu « groupe »"},
        {"text", "<comptes>un</comptes>", "contenu inattendu « un »"},
        {"no login", deuxieme(R"(<utilisateur ident="2" motdepasse="m" nom="D"/>)"),
         "utilisateur 2 : attribut « login » manquant ou vide"},
        {"empty password", deuxieme(R"(<utilisateur ident="2" login="d" motdepasse="" nom="D"/>)"),
         "utilisateur 2 : attribut « motdepasse » manquant ou vide"},
        {"no surname", deuxieme(R"(<utilisateur ident="2" login="d" motdepasse="m"/>)"),
         "utilisateur 2 : attribut « nom » manquant ou vide"},
        {"no ident", deuxieme(R"(<utilisateur login="d" motdepasse="m" nom="D"/>)"),
         "utilisateur 2 : attribut « ident » manquant ou vide"},
        {"unknown attribute",
         deuxieme(R"(<utilisateur ident="2" login="d" mot-de-passe="m" nom="D"/>)"),
         "utilisateur 2 : attribut « mot-de-passe » inconnu"},
        {"ident 0", deuxieme(R"(<utilisateur ident="0" login="d" motdepasse="m" nom="D"/>)"),
         "utilisateur 2 : ident « 0 » incorrect"},
        {"ident not a number",
         deuxieme(R"(<utilisateur ident="2a" login="d" motdepasse="m" nom="D"/>)"),
         "utilisateur 2 : ident « 2a » incorrect"},
        {"ident too large",
         deuxieme(R"(<utilisateur ident="2147483648" login="d" motdepasse="m" nom="D"/>)"),
         "utilisateur 2 : ident « 2147483648 » incorrect"},
        {"unknown function",
         deuxieme(
             R"(<utilisateur ident="2" login="d" motdepasse="m" nom="D" fonctions="FU_Enseignant FU_Inconnue"/>)"),
         "utilisateur 2 : fonction « FU_Inconnue » inconnue"},
        {"not a boolean",
         deuxieme(R"(<utilisateur ident="2" login="d" motdepasse="m" nom="D" desactive="oui"/>)"),
         "utilisateur 2 : oui n'est pas une valeur correcte pour un type xsd:boolean."},
        {"a login twice, in another case",
         deuxieme(R"(<utilisateur ident="2" login="UN" motdepasse="m" nom="D"/>)"),
         "utilisateur 2 : Erreur : création de l'article impossible"},
        {"an ident twice", deuxieme(R"(<utilisateur ident="1" login="d" motdepasse="m" nom="D"/>)"),
         "utilisateur 2 : Erreur : création de l'article impossible"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        dossier.Ecrire("comptes.xml", c.Contenu);
        EXPECT_EQ(tests::MessageDe([&] { TComptesEssai comptes(fichier); }),
                  "Fichier de comptes « " + fichier + " » : " + c.Cause);
    }
}

TEST(ComptesEssai, UnFichierIllisibleOuMalFormeEstRefuseAvecSaCause) {
    const tests::TDossierTemporaire dossier;
    const std::string absent = (dossier / "absent.xml").string();
    EXPECT_EQ(tests::MessageDe([&] { TComptesEssai comptes(absent); }),
              "Fichier de comptes « " + absent + " » : Impossible d'ouvrir le fichier \"" + absent +
                  "\". Le fichier spécifié est introuvable.");
    const std::string tronque =
        dossier.Ecrire("tronque.xml", R"(<comptes><utilisateur ident="1")").string();
    EXPECT_EQ(tests::MessageDe([&] {
                  TComptesEssai comptes(tronque);
              }).rfind("Fichier de comptes « " + tronque + " » : Document XML mal formé : ", 0),
              0u);
}

TEST(ComptesEssai, UnFichierQuUnAutreLecteurTientOuvertSeLitQuandMeme) {
    // The test servers of a run read the one file at the same time.
    const TFileStream autre(Utf8VersUtf16(FichierComptesEssaiParDefaut()),
                            fmOpenRead | fmShareDenyWrite);
    const TComptesEssai comptes(FichierComptesEssaiParDefaut());
    EXPECT_EQ(comptes.Utilisateurs().GetNombreArticles(), 3);
}

}  // namespace
}  // namespace vx::essai
