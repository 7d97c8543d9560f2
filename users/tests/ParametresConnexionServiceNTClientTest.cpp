#include <gtest/gtest.h>

#include <functional>

#include "foundation/text/Utf.h"
#include "platform/fichiers/InjectionPannes.h"
#include "testing/VerificationExceptions.h"
#include "users/connexion/ParametresConnexionServiceNTClient.h"
#include "users/tests/FichierParametresEssai.h"

namespace vx {
namespace {

using Enfants = std::vector<std::string>;

std::string Hexa(const TypeLoginChiffre& A) {
    return Utf16VersUtf8(A.EnHexa());
}
std::string Hexa(const TypeMotDePasseChiffre& A) {
    return Utf16VersUtf8(A.EnHexa());
}

class ParametresServiceNT : public tests::TestFichierParametres {
protected:
    RefPtr<TParametresConnexionServiceNTClient> Client(FournisseurTexteMemorise AFournisseur = {},
                                                       const std::string& ANom = "config.xcfg") {
        FFichier = Ouvrir(ANom);
        return RefPtr<TParametresConnexionServiceNTClient>(
            Creer<TParametresConnexionServiceNTClient>(FFichier.get(), std::move(AFournisseur)));
    }
    void Section(const std::string& AEnfants) {
        Ecrire("<PARAMETRESSERVICENT VERSION=\"1\">" + AEnfants + "</PARAMETRESSERVICENT>");
    }
    // A complete section: identifiers 7 and 9, " 10.1.2.3 ", 21201, the
    // login "admin", the fingerprint "empreinte", and that method.
    void SectionComplete(const std::string& AMethode = "1") {
        Section(
            "<IDENTSERVEURDONNEES>7</IDENTSERVEURDONNEES>"
            "<IDENTSERVEURSECONDAIRE>9</IDENTSERVEURSECONDAIRE>"
            "<ADRESSEIPSERVEUR> 10.1.2.3 </ADRESSEIPSERVEUR>"
            "<PORTTCPSERVEUR>21201</PORTTCPSERVEUR><LOGIN>" +
            Hexa(FLogin) + "</LOGIN><EMPREINTENUMERIQUE>" + Hexa(FEmpreinte) +
            "</EMPREINTENUMERIQUE><METHODELOGIN>" + AMethode + "</METHODELOGIN>");
    }

    const TypeLoginChiffre FLogin = TypeLoginChiffre::Create(u"admin");
    const TypeMotDePasseChiffre FEmpreinte = TypeMotDePasseChiffre::Create(u"empreinte");
    RefPtr<TPersistanceParametresApplicatif> FFichier;
};

TEST_F(ParametresServiceNT, SansSectionValeursVidesEtRienNEstEcrit) {
    const auto c = Client();
    EXPECT_EQ(c->GetAdresseIPServeur(), u"");
    EXPECT_EQ(c->GetPortTCPServeur(), 0);
    EXPECT_EQ(c->GetLogin().EnClair(), u"");
    EXPECT_EQ(c->GetEmpreinteNumerique().EnClair(), u"");
    EXPECT_EQ(c->GetMethodeLogin(), ML_Standard);
    EXPECT_EQ(Droits(), -1);
}

TEST_F(ParametresServiceNT, SectionLue) {
    SectionComplete();
    const auto c = Client();
    EXPECT_EQ(c->GetIdentServeurDonnees(), 7u);
    EXPECT_EQ(c->GetIdentServeurSecondaire(), 9u);
    EXPECT_EQ(c->GetAdresseIPServeur(), u"10.1.2.3");
    EXPECT_EQ(c->GetPortTCPServeur(), 21201);
    EXPECT_EQ(c->GetLogin().EnHexa(), FLogin.EnHexa());
    EXPECT_EQ(c->GetLogin().EnClair(), u"admin");
    EXPECT_EQ(c->GetEmpreinteNumerique().EnClair(), u"empreinte");
    EXPECT_EQ(c->GetMethodeLogin(), ML_ServiceAuto);
}

TEST_F(ParametresServiceNT, ValeursIllisiblesLuesCommeVides) {
    struct Cas {
        std::string Enfants;
        std::uint32_t IdentDonnees;
        std::uint16_t Port;
        TypeMethodeDeLogin Methode;
    };
    const Cas cas[] = {
        {"<METHODELOGIN>5</METHODELOGIN>", 0, 0, ML_Standard},
        {"<METHODELOGIN>-1</METHODELOGIN>", 0, 0, ML_Standard},
        {"<METHODELOGIN>abc</METHODELOGIN>", 0, 0, ML_Standard},
        {"<METHODELOGIN>1</METHODELOGIN><PORTTCPSERVEUR>65535</PORTTCPSERVEUR>", 0, 65535,
         ML_ServiceAuto},
        {"<PORTTCPSERVEUR>70000</PORTTCPSERVEUR><IDENTSERVEURDONNEES>abc</IDENTSERVEURDONNEES>", 0,
         0, ML_Standard},
        {"<PORTTCPSERVEUR>-1</PORTTCPSERVEUR><IDENTSERVEURDONNEES>4294967295</IDENTSERVEURDONNEES>",
         4294967295u, 0, ML_Standard},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Enfants);
        Section(c.Enfants);
        const auto p = Client();
        EXPECT_EQ(p->GetIdentServeurDonnees(), c.IdentDonnees);
        EXPECT_EQ(p->GetPortTCPServeur(), c.Port);
        EXPECT_EQ(p->GetMethodeLogin(), c.Methode);
    }
}

TEST_F(ParametresServiceNT, UnLoginEgalNeReecritPasLeFichier) {
    SectionComplete();
    const auto c = Client();
    const std::string avant = Contenu();
    const auto date = std::filesystem::last_write_time(Chemin("config.xcfg"));
    // Logins ignore case, and a new encipherment gives other bytes.
    EXPECT_TRUE(c->SetLogin(TypeLoginChiffre::Create(u"ADMIN")));
    EXPECT_TRUE(c->SetEmpreinteNumerique(TypeMotDePasseChiffre::Create(u"empreinte")));
    c->SetMethodeLogin(ML_ServiceAuto);
    EXPECT_EQ(Contenu(), avant);
    EXPECT_EQ(std::filesystem::last_write_time(Chemin("config.xcfg")), date);

    // Passwords compare exactly.
    const auto autre = TypeMotDePasseChiffre::Create(u"Empreinte");
    EXPECT_FALSE(c->SetEmpreinteNumerique(autre));
    EXPECT_EQ(EnfantsDe("PARAMETRESSERVICENT")[6], "EMPREINTENUMERIQUE=" + Hexa(autre));
    const auto nouveau = TypeLoginChiffre::Create(u"gestion");
    EXPECT_FALSE(c->SetLogin(nouveau));
    EXPECT_EQ(c->GetLogin().EnClair(), u"gestion");
    EXPECT_EQ(EnfantsDe("PARAMETRESSERVICENT")[5], "LOGIN=" + Hexa(nouveau));
}

TEST_F(ParametresServiceNT, SectionEcriteDansLOrdreProprietaireSeulEtSansTexteClair) {
    Ecrire("<PARAMETRESSERVICENT VERSION=\"3\"><ANCIEN/></PARAMETRESSERVICENT><AUTRE/>");
    ::chmod(Chemin("config.xcfg").c_str(), 0644);
    const auto c = Client();
    c->SetAdresseIPServeur(u" serveur.lan ");
    c->SetPortTCPServeur(21201);
    c->SetLogin(FLogin);
    c->SetEmpreinteNumerique(FEmpreinte);
    c->SetMethodeLogin(ML_ServiceAuto);
    EXPECT_EQ(Sections(), (Enfants{"AUTRE", "PARAMETRESSERVICENT"}));
    EXPECT_EQ(
        EnfantsDe("PARAMETRESSERVICENT"),
        (Enfants{"VERSION=1", "IDENTSERVEURDONNEES=0", "IDENTSERVEURSECONDAIRE=0",
                 "ADRESSEIPSERVEUR=serveur.lan", "PORTTCPSERVEUR=21201", "LOGIN=" + Hexa(FLogin),
                 "EMPREINTENUMERIQUE=" + Hexa(FEmpreinte), "METHODELOGIN=1"}));
    EXPECT_EQ(Droits(), 0600);
    const std::string contenu = Contenu();
    EXPECT_EQ(contenu.find("admin"), std::string::npos);
    EXPECT_EQ(contenu.find("empreinte"), std::string::npos);
}

TEST_F(ParametresServiceNT, ReinitialiserGardeAdresseEtPort) {
    SectionComplete();
    int appels = 0;
    const auto c = Client([&](StringView, StringView) {
        ++appels;
        return String(u"texte");
    });
    EXPECT_EQ(c->GetTexteMemorise(u"a", u"b"), u"texte");
    c->Reinitialiser();
    EXPECT_EQ(c->GetLogin().EnClair(), u"");
    EXPECT_EQ(c->GetEmpreinteNumerique().EnClair(), u"");
    EXPECT_EQ(c->GetMethodeLogin(), ML_Standard);
    EXPECT_EQ(c->GetIdentServeurDonnees(), 0u);
    EXPECT_EQ(c->GetIdentServeurSecondaire(), 0u);
    EXPECT_EQ(c->GetAdresseIPServeur(), u"10.1.2.3");
    EXPECT_EQ(c->GetPortTCPServeur(), 21201);
    // The remembered text is asked again.
    EXPECT_EQ(c->GetTexteMemorise(u"a", u"b"), u"texte");
    EXPECT_EQ(appels, 2);

    const auto relu = Client();
    EXPECT_EQ(relu->GetIdentServeurDonnees(), 0u);
    EXPECT_EQ(relu->GetLogin().EnClair(), u"");
    EXPECT_EQ(relu->GetMethodeLogin(), ML_Standard);
    EXPECT_EQ(relu->GetAdresseIPServeur(), u"10.1.2.3");
}

TEST_F(ParametresServiceNT, TexteMemoriseDemandeUneFoisAuFournisseur) {
    std::vector<std::string> appels;
    const auto c = Client([&](StringView A1, StringView A2) {
        appels.push_back(Utf16VersUtf8(A1) + "," + Utf16VersUtf8(A2));
        return String(u"mémorisé");
    });
    EXPECT_EQ(c->GetTexteMemorise(u"un", u"deux"), u"mémorisé");
    EXPECT_EQ(c->GetTexteMemorise(u"trois", u"quatre"), u"mémorisé");
    EXPECT_EQ(appels, (std::vector<std::string>{"un,deux"}));
    EXPECT_EQ(Client()->GetTexteMemorise(u"un", u"deux"), u"");
}

TEST_F(ParametresServiceNT, LoginASaisirEtEstComplet) {
    struct Cas {
        const char16_t* Adresse;
        std::uint16_t Port;
        const char16_t* Login;
        const char16_t* Empreinte;
        TypeMethodeDeLogin Methode;
        bool LoginASaisir;
        bool EstComplet;
    };
    const Cas cas[] = {
        {u"10.1.2.3", 21201, u"admin", u"x", ML_ServiceAuto, false, true},
        {u"10.1.2.3", 21201, u"admin", u"x", ML_Standard, true, true},
        {u"10.1.2.3", 21201, u"", u"x", ML_ServiceAuto, true, false},
        {u"10.1.2.3", 21201, u"admin", u"", ML_ServiceAuto, false, false},
        {u"10.1.2.3", 0, u"admin", u"x", ML_ServiceAuto, false, false},
        {u"", 21201, u"admin", u"x", ML_ServiceAuto, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Adresse) + " " + std::to_string(c.Port) + " " +
                     Utf16VersUtf8(c.Login) + " " + Utf16VersUtf8(c.Empreinte) + " " +
                     std::to_string(c.Methode));
        const auto p = Client();
        p->Reinitialiser();
        p->SetAdresseIPServeur(c.Adresse);
        p->SetPortTCPServeur(c.Port);
        p->SetLogin(TypeLoginChiffre::Create(c.Login));
        p->SetEmpreinteNumerique(TypeMotDePasseChiffre::Create(c.Empreinte));
        p->SetMethodeLogin(c.Methode);
        EXPECT_EQ(p->LoginASaisir(), c.LoginASaisir);
        EXPECT_EQ(p->EstComplet(), c.EstComplet);
    }
    // A login whose bytes do not decipher is no login.
    TypeLoginChiffre illisible;
    illisible.FValeurChiffree = Octets(20, 0x5A);
    Section("<ADRESSEIPSERVEUR>h</ADRESSEIPSERVEUR><PORTTCPSERVEUR>1</PORTTCPSERVEUR><LOGIN>" +
            Hexa(illisible) + "</LOGIN><EMPREINTENUMERIQUE>" + Hexa(FEmpreinte) +
            "</EMPREINTENUMERIQUE><METHODELOGIN>1</METHODELOGIN>");
    const auto p = Client();
    EXPECT_TRUE(p->LoginASaisir());
    EXPECT_FALSE(p->EstComplet());
}

TEST_F(ParametresServiceNT, EcrireDansUneAutrePersistance) {
    SectionComplete();
    const auto c = Client();
    const std::string propre = Contenu();
    const auto autre = Ouvrir("autre.xcfg");
    const auto login = TypeLoginChiffre::Create(u"service");
    EXPECT_TRUE(c->EcrireDansPersistance(autre.get(), login, FEmpreinte, ML_Standard));
    EXPECT_EQ(EnfantsDe("PARAMETRESSERVICENT", "autre.xcfg"),
              (Enfants{"VERSION=1", "IDENTSERVEURDONNEES=7", "IDENTSERVEURSECONDAIRE=9",
                       "ADRESSEIPSERVEUR=10.1.2.3", "PORTTCPSERVEUR=21201", "LOGIN=" + Hexa(login),
                       "EMPREINTENUMERIQUE=" + Hexa(FEmpreinte), "METHODELOGIN=0"}));
    EXPECT_EQ(Droits("autre.xcfg"), 0600);
    EXPECT_EQ(Contenu(), propre);
    EXPECT_EQ(c->GetLogin().EnClair(), u"admin");
}

TEST_F(ParametresServiceNT, UneEcritureRefuseeLeve) {
    const struct {
        const char* Cas;
        std::function<void(TParametresConnexionServiceNTClient*)> Changement;
    } cas[] = {
        {"adresse", [](auto* AClient) { AClient->SetAdresseIPServeur(u"10.9.9.9"); }},
        {"port", [](auto* AClient) { AClient->SetPortTCPServeur(21300); }},
        {"login", [](auto* AClient) { AClient->SetLogin(TypeLoginChiffre::Create(u"autre")); }},
        {"empreinte",
         [](auto* AClient) {
             AClient->SetEmpreinteNumerique(TypeMotDePasseChiffre::Create(u"autre"));
         }},
        {"méthode", [](auto* AClient) { AClient->SetMethodeLogin(ML_Standard); }},
        {"réinitialisation", [](auto* AClient) { AClient->Reinitialiser(); }},
    };
    for (const auto& c : cas) {
        SectionComplete();
        const std::string avant = Contenu();
        const auto client = Client();
        {
            // The next file operation fails: the file refuses the write.
            plateforme::TPanneArmee refus(0, plateforme::FormePanne::Echec);
            tests::AttendreErreur([&] { c.Changement(client.get()); },
                                  u"Les paramètres de connexion n'ont pas pu être enregistrés "
                                  u"dans le fichier de paramètres.");
        }
        EXPECT_EQ(Contenu(), avant) << c.Cas;
    }
}

}  // namespace
}  // namespace vx
