// The registry strategies: their own key written and read back, the older
// values, and the other mail programs' accounts read when the key is
// missing. The user's store lies in the test's folder.

#include <fstream>

#include "mail/stockage/StrategiesParametresSMTPRegistre.h"
#include "mail/tests/StockageParametresEssai.h"
#include "testing/OctetsHexa.h"

namespace vx {
namespace {

namespace pf = plateforme;
using tests::AttendreMemeConfig;
using tests::ComptesEssai;
using tests::ConfigMotDePasse;
using tests::ConfigOAuth;

constexpr pf::RacineRegistre kUtilisateur = pf::RacineRegistre::UtilisateurCourant;

class StrategiesRegistre : public tests::TestStockageParametres {
protected:
    static void Texte(const std::string& AClef, const char* ANom, const std::string& AValeur) {
        ASSERT_EQ(pf::EcrireValeurRegistre(kUtilisateur, AClef, ANom, pf::ValeurTexte(AValeur)),
                  0u);
    }
    static void Entier(const std::string& AClef, const char* ANom, std::uint32_t AValeur) {
        ASSERT_EQ(pf::EcrireValeurRegistre(kUtilisateur, AClef, ANom, pf::ValeurDword(AValeur)),
                  0u);
    }
    static void Binaire(const std::string& AClef, const char* ANom, const Octets& AOctets) {
        ASSERT_EQ(pf::EcrireValeurRegistre(kUtilisateur, AClef, ANom,
                                           pf::ValeurRegistre{pf::REG_BINARY, AOctets}),
                  0u);
    }
    // A text as the messaging profiles keep it: UTF-16 with its final NUL.
    static void TexteBinaire(const std::string& AClef, const char* ANom, const std::u16string& A) {
        Octets octets;
        for (char16_t c : A + u'\0') {
            octets.push_back(static_cast<Octet>(c & 0xFF));
            octets.push_back(static_cast<Octet>(c >> 8));
        }
        Binaire(AClef, ANom, octets);
    }
    static bool A(const char* ANom) {
        pf::ValeurRegistre v;
        return pf::LireValeurRegistre(kUtilisateur, kClefParametresSmtp, ANom, v) == 0;
    }
    static std::optional<std::uint32_t> EntierLu(const char* ANom) {
        pf::ValeurRegistre v;
        if (pf::LireValeurRegistre(kUtilisateur, kClefParametresSmtp, ANom, v) != 0)
            return std::nullopt;
        return pf::DwordDeValeur(v);
    }
    RefPtr<TStockageParametresInternet> Registre() { return Stockage(kStockageRegistre); }
};

TEST_F(StrategiesRegistre, UneClefEcriteSeRelitEgaleEtConfirmee) {
    for (const TypeConfigSmtp& config : {ConfigMotDePasse(), ConfigOAuth()}) {
        Registre()->SetConfigSmtp(config);
        AttendreMemeConfig(Registre()->GetConfigSmtp(), config);
    }
    TypeParametresSmtp parametres;
    parametres.ComptesExpediteur = ComptesEssai();
    parametres.ConfigSmtp = ConfigMotDePasse();
    Registre()->SetParametresSmtp(parametres);
    const TypeComptesExpediteur lus = Registre()->GetComptesExpediteur();
    ASSERT_EQ(lus.InfoExpediteurs.size(), 1u);
    const TypeInfoExpediteurSmtp& info = lus.InfoExpediteurs[0];
    EXPECT_EQ(info.NomEtAdresse, ComptesEssai().InfoExpediteurs[0].NomEtAdresse);
    EXPECT_EQ(info.AdresseReponse, u"reponse@exemple.fr");
    EXPECT_TRUE(info.ConserverUneCopie);
    EXPECT_FALSE(info.TousEnCopieCachee);
    EXPECT_FALSE(info.UtiliserIdentiteConnecte);
    EXPECT_TRUE(info.Confirmes);
    EXPECT_EQ(lus.CompteUtilise, u"jean@exemple.fr");
    // The registry does not keep who sends: the identity's default says the server.
    EXPECT_TRUE(lus.EnvoyerSurLeServeur);
}

TEST_F(StrategiesRegistre, SansJetonsLesTroisValeursDesJetonsSontEffacees) {
    Registre()->SetConfigSmtp(ConfigOAuth());
    ASSERT_TRUE(A("ExpirationJetonAcces") && A("JetonAcces") && A("JetonActualisation"));
    TypeConfigSmtp sans = ConfigOAuth();
    sans.ConfigOAuth.AvecJetons = false;
    Registre()->SetConfigSmtp(sans);
    EXPECT_FALSE(A("ExpirationJetonAcces"));
    EXPECT_FALSE(A("JetonAcces"));
    EXPECT_FALSE(A("JetonActualisation"));
    EXPECT_TRUE(A("IdClient"));
}

TEST_F(StrategiesRegistre, SansChiffrementEcritTLSImpliciteAZero) {
    TypeConfigSmtp c = ConfigMotDePasse();
    c.TLSImplicite = true;
    c.SansChiffrement = true;
    Registre()->SetConfigSmtp(c);
    EXPECT_EQ(EntierLu("TLSImplicite"), 0u);
    EXPECT_EQ(EntierLu("IgnorerStartTls"), 1u);
}

TEST_F(StrategiesRegistre, LesAnciennesValeursSontLuesNonConfirmeesPuisEffacees) {
    Texte(kClefParametresSmtp, "NomServeur", "smtp.ancien.fr");
    Entier(kClefParametresSmtp, "PortIpServeur", 25);
    Entier(kClefParametresSmtp, "AvecAuthentification", 1);
    Texte(kClefParametresSmtp, "Identifiant", "Ancien.Login");
    // "abc" in the old cipher (seed 09 08 07 06).
    Binaire(
        kClefParametresSmtp, "MotDePasseCrypte",
        tests::Hexa(
            "09 08 07 06 CA 46 F7 9A 17 06 BA F2 6E 9C 63 11 7B B9 52 F3 C7 65 44 5B 49 D9 28 B6"));
    const TypeConfigSmtp lue = Registre()->GetConfigSmtp();
    EXPECT_FALSE(lue.Confirmes);
    EXPECT_EQ(lue.NomServeur, u"smtp.ancien.fr");
    EXPECT_EQ(lue.Identifiant.EnClair(), u"Ancien.Login");
    EXPECT_EQ(lue.Identifiant.FModeComparaison, TOptionsComparaison{})
        << "the login compares exactly";
    EXPECT_EQ(lue.MotDePasse.EnClair(), u"abc");
    EXPECT_EQ(lue.TimeOut, 10000);

    TypeConfigSmtp confirmee = lue;
    confirmee.Confirmes = true;
    Registre()->SetConfigSmtp(confirmee);
    EXPECT_FALSE(A("Identifiant"));
    EXPECT_FALSE(A("MotDePasseCrypte"));
    const TypeConfigSmtp relue = Registre()->GetConfigSmtp();
    EXPECT_TRUE(relue.Confirmes);
    EXPECT_EQ(relue.Identifiant.EnClair(), u"Ancien.Login");
    EXPECT_EQ(relue.MotDePasse.EnClair(), u"abc");
}

TEST_F(StrategiesRegistre, UnGenreInconnuOuUnEntierAbsent) {
    Registre()->SetConfigSmtp(ConfigMotDePasse());
    Texte(kClefParametresSmtp, "GenreAuthentification", "Kerberos");
    EXPECT_FALSE(Registre()->GetConfigSmtp().Confirmes);
    // Without its port the own key does not answer: the defaults follow.
    ASSERT_EQ(pf::SupprimerValeurRegistre(kUtilisateur, kClefParametresSmtp, "PortIpServeur"), 0u);
    const TypeConfigSmtp lue = Registre()->GetConfigSmtp();
    EXPECT_TRUE(lue.NomServeur.empty());
    EXPECT_EQ(lue.PortTcpServeur, 587);
}

const std::string kCompteInternet =
    "Software\\Microsoft\\Internet Account Manager\\Accounts\\00000002";

TEST_F(StrategiesRegistre, LeCompteParDefautDuGestionnaireDeComptesInternet) {
    struct Cas {
        std::uint32_t Sicily;
        bool Authentification;
        const char16_t* Login;
    };
    for (const Cas& cas :
         {Cas{3, true, u"smtp.user"}, Cas{2, true, u"pop3.user"}, Cas{0, false, u""}}) {
        Texte("Software\\Microsoft\\Internet Account Manager", "Default Mail Account", "00000002");
        Texte(kCompteInternet, "SMTP Server", "smtp.ailleurs.fr");
        Entier(kCompteInternet, "SMTP Port", 2525);
        Entier(kCompteInternet, "SMTP Use Sicily", cas.Sicily);
        Texte(kCompteInternet, "SMTP User Name", "smtp.user");
        Texte(kCompteInternet, "POP3 User Name", "pop3.user");
        Texte(kCompteInternet, "SMTP Display Name", "Paul Martin");
        Texte(kCompteInternet, "SMTP Email Address", "paul@ailleurs.fr");
        const TypeConfigSmtp lue = Registre()->GetConfigSmtp();
        EXPECT_EQ(lue.NomServeur, u"smtp.ailleurs.fr");
        EXPECT_EQ(lue.PortTcpServeur, 2525);
        EXPECT_EQ(lue.AvecAuthentification, cas.Authentification) << cas.Sicily;
        EXPECT_EQ(lue.Identifiant.EnClair(), cas.Login);
        EXPECT_EQ(lue.MotDePasse.EnClair(), u"");
        EXPECT_FALSE(lue.Confirmes);
    }
    const TypeInfoExpediteurSmtp info = Registre()->GetInfoExpediteur();
    EXPECT_EQ(info.NomEtAdresse.Nom, u"Paul Martin");
    EXPECT_EQ(info.NomEtAdresse.Adresse, u"paul@ailleurs.fr");
    EXPECT_FALSE(info.Confirmes);
}

TEST_F(StrategiesRegistre, LesProfilsDeMessagerieSontCherchesEnProfondeur) {
    const std::string racine =
        "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows Messaging Subsystem\\Profiles";
    Texte(racine + "\\Outlook\\a", "Autre", "rien");
    // A text value does not count: only a binary one names the server.
    Texte(racine + "\\Outlook\\b", "SMTP Server", "faux.fr");
    TexteBinaire(racine + "\\Outlook\\c\\9375", "SMTP Server", u"smtp.profil.fr");
    Entier(racine + "\\Outlook\\c\\9375", "SMTP Port", 587);
    Entier(racine + "\\Outlook\\c\\9375", "SMTP Use Auth", 1);
    Entier(racine + "\\Outlook\\c\\9375", "SMTP Auth Method", 1);
    TexteBinaire(racine + "\\Outlook\\c\\9375", "SMTP User", u"profil.user");
    TexteBinaire(racine + "\\Outlook\\c\\9375", "Display Name", u"Profil");
    TexteBinaire(racine + "\\Outlook\\c\\9375", "Email", u"profil@exemple.fr");
    const TypeConfigSmtp lue = Registre()->GetConfigSmtp();
    EXPECT_EQ(lue.NomServeur, u"smtp.profil.fr");
    EXPECT_TRUE(lue.AvecAuthentification);
    EXPECT_EQ(lue.Identifiant.EnClair(), u"profil.user");
    EXPECT_FALSE(lue.Confirmes);
    EXPECT_EQ(Registre()->GetInfoExpediteur().NomEtAdresse.Adresse, u"profil@exemple.fr");
}

TEST_F(StrategiesRegistre, UnFichierDeCompteWindowsMailDonneSonPortEnHexadecimal) {
    std::filesystem::create_directories(FDossier / "magasin/Local Folders");
    std::ofstream(FDossier / "magasin/Local Folders/compte.oeaccount")
        << "<?xml version=\"1.0\"?><MessageAccount>"
           "<SMTP_Server>smtp.wm.fr</SMTP_Server><SMTP_Port>0000024b</SMTP_Port>"
           "<SMTP_Use_Sicily>00000003</SMTP_Use_Sicily><SMTP_User_Name>wm.user</SMTP_User_Name>"
           "<SMTP_Display_Name>Windows Mail</SMTP_Display_Name>"
           "<SMTP_Email_Address>wm@exemple.fr</SMTP_Email_Address>"
           "<SMTP_Reply_To_Email_Address>r@exemple.fr</SMTP_Reply_To_Email_Address>"
           "</MessageAccount>";
    tests::TVariableEnvironnement magasin("VX_MAGASIN_ESSAI", (FDossier / "magasin").string());
    Texte("Software\\Microsoft\\Windows Mail", "Store Root", "%VX_MAGASIN_ESSAI%\\");
    const TypeConfigSmtp lue = Registre()->GetConfigSmtp();
    EXPECT_EQ(lue.NomServeur, u"smtp.wm.fr");
    EXPECT_EQ(lue.PortTcpServeur, 587);
    EXPECT_TRUE(lue.AvecAuthentification);
    EXPECT_EQ(lue.Identifiant.EnClair(), u"wm.user");
    const TypeInfoExpediteurSmtp info = Registre()->GetInfoExpediteur();
    EXPECT_EQ(info.NomEtAdresse.Adresse, u"wm@exemple.fr");
    EXPECT_EQ(info.AdresseReponse, u"r@exemple.fr");
}

TEST_F(StrategiesRegistre, SansAucuneSourceLesValeursParDefaut) {
    const TypeParametresSmtp lus = Registre()->GetParametresSmtp();
    EXPECT_EQ(lus.ConfigSmtp.PortTcpServeur, 587);
    EXPECT_EQ(lus.ConfigSmtp.TimeOut, 10000);
    EXPECT_FALSE(lus.ConfigSmtp.Confirmes);
    ASSERT_EQ(lus.ComptesExpediteur.InfoExpediteurs.size(), 1u);
    EXPECT_FALSE(lus.ComptesExpediteur.InfoExpediteurs[0].Confirmes);
    EXPECT_TRUE(lus.ComptesExpediteur.EnvoyerSurLeServeur);
}

}  // namespace
}  // namespace vx
