#include <gtest/gtest.h>

#include <functional>

#include "platform/fichiers/InjectionPannes.h"
#include "testing/VerificationExceptions.h"
#include "users/connexion/StockageParametresConnexionControleurOuServeur.h"
#include "users/tests/FichierParametresEssai.h"

namespace vx {
namespace {

using Enfants = std::vector<std::string>;

class StockageConnexionControleur : public tests::TestFichierParametres {
protected:
    std::unique_ptr<TStockageParametresConnexionControleurOuServeur> Stockage(
        const std::string& ANom = "config.xcfg") {
        FFichier = Ouvrir(ANom);
        return std::make_unique<TStockageParametresConnexionControleurOuServeur>(
            FFichier.get(), ParametresConnexionControleurOuServeurParDefaut());
    }
    void Section(const std::string& AEnfants) {
        Ecrire("<PARAMETRESCONNEXIONCONTROLEUROUSERVEUR VERSION=\"1\">" + AEnfants +
               "</PARAMETRESCONNEXIONCONTROLEUROUSERVEUR>");
    }

    RefPtr<TPersistanceParametresApplicatif> FFichier;
};

TypeParametresConnexionControleurOuServeur Valeurs(bool ADirecte, const String& AControleur,
                                                   std::uint16_t APortControleur,
                                                   const String& AServeur,
                                                   std::uint16_t APortServeur) {
    return {ADirecte, AControleur, APortControleur, AServeur, APortServeur};
}

TEST_F(StockageConnexionControleur, SansSectionLesDefautsSontEcritsDansLOrdre) {
    Ecrire("<AUTRE/>");
    const auto s = Stockage();
    EXPECT_EQ(s->GetParametres(), Valeurs(true, u"", 21200, u"", 21201));
    EXPECT_EQ(Sections(), (Enfants{"AUTRE", "PARAMETRESCONNEXIONCONTROLEUROUSERVEUR"}));
    EXPECT_EQ(EnfantsDe("PARAMETRESCONNEXIONCONTROLEUROUSERVEUR"),
              (Enfants{"VERSION=1", "CONNEXIONDIRECTEAUSERVEUR=true", "ADRESSEIPCONTROLEUR=",
                       "PORTCONTROLEUR=21200", "ADRESSEIPSERVEUR=", "PORTTCPSERVEUR=21201"}));
}

TEST_F(StockageConnexionControleur, LectureSansRetoucherLeFichier) {
    struct Cas {
        std::string Enfants;
        TypeParametresConnexionControleurOuServeur Attendu;
    };
    const Cas cas[] = {
        {"<CONNEXIONDIRECTEAUSERVEUR>false</CONNEXIONDIRECTEAUSERVEUR>"
         "<ADRESSEIPCONTROLEUR>ctrl.lan</ADRESSEIPCONTROLEUR><PORTCONTROLEUR>21300</PORTCONTROLEUR>"
         "<ADRESSEIPSERVEUR> 10.1.2.3 </ADRESSEIPSERVEUR><PORTTCPSERVEUR>21401</PORTTCPSERVEUR>",
         Valeurs(false, u"ctrl.lan", 21300, u" 10.1.2.3 ", 21401)},
        // Only the exact "true" connects directly; absent does too.
        {"<CONNEXIONDIRECTEAUSERVEUR>True</CONNEXIONDIRECTEAUSERVEUR>",
         Valeurs(false, u"", 0, u"", 0)},
        {"<CONNEXIONDIRECTEAUSERVEUR>1</CONNEXIONDIRECTEAUSERVEUR>",
         Valeurs(false, u"", 0, u"", 0)},
        {"<CONNEXIONDIRECTEAUSERVEUR/>", Valeurs(false, u"", 0, u"", 0)},
        {"<CONNEXIONDIRECTEAUSERVEUR>true</CONNEXIONDIRECTEAUSERVEUR>",
         Valeurs(true, u"", 0, u"", 0)},
        // A missing element is empty or 0, never the default.
        {"<PORTCONTROLEUR>21200</PORTCONTROLEUR>", Valeurs(true, u"", 21200, u"", 0)},
        // Ports that are not ports read 0: never modulo 65536.
        {"<PORTCONTROLEUR>abc</PORTCONTROLEUR><PORTTCPSERVEUR>70000</PORTTCPSERVEUR>",
         Valeurs(true, u"", 0, u"", 0)},
        {"<PORTCONTROLEUR>-1</PORTCONTROLEUR><PORTTCPSERVEUR>65535</PORTTCPSERVEUR>",
         Valeurs(true, u"", 0, u"", 65535)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Enfants);
        Section(c.Enfants);
        const std::string avant = Contenu();
        EXPECT_EQ(Stockage()->GetParametres(), c.Attendu);
        EXPECT_EQ(Contenu(), avant);
    }
}

TEST_F(StockageConnexionControleur, ChaqueSetterEnregistreLaSectionRemplacee) {
    Section("<CONNEXIONDIRECTEAUSERVEUR>True</CONNEXIONDIRECTEAUSERVEUR>");
    const auto s = Stockage();
    s->SetConnexionDirecteAuServeur(true);
    EXPECT_EQ(EnfantsDe("PARAMETRESCONNEXIONCONTROLEUROUSERVEUR")[1],
              "CONNEXIONDIRECTEAUSERVEUR=true");
    s->SetAdresseIPControleur(u"ctrl.lan");
    s->SetPortTCPControleur(21300);
    s->SetAdresseIPServeur(u"10.1.2.3");
    s->SetPortTCPServeur(21401);
    s->SetConnexionDirecteAuServeur(false);
    EXPECT_EQ(
        EnfantsDe("PARAMETRESCONNEXIONCONTROLEUROUSERVEUR"),
        (Enfants{"VERSION=1", "CONNEXIONDIRECTEAUSERVEUR=false", "ADRESSEIPCONTROLEUR=ctrl.lan",
                 "PORTCONTROLEUR=21300", "ADRESSEIPSERVEUR=10.1.2.3", "PORTTCPSERVEUR=21401"}));
    EXPECT_EQ(Stockage()->GetParametres(), Valeurs(false, u"ctrl.lan", 21300, u"10.1.2.3", 21401));

    s->Initialiser();
    EXPECT_EQ(s->GetParametres(), Valeurs(true, u"", 21200, u"", 21201));
    EXPECT_EQ(Stockage()->GetParametres(), s->GetParametres());
}

TEST_F(StockageConnexionControleur, EcrireDansUneAutrePersistance) {
    const auto s = Stockage();
    s->SetAdresseIPServeur(u"serveur.lan");
    const std::string propre = Contenu();
    const auto autre = Ouvrir("autre.xcfg");
    EXPECT_TRUE(s->EcrireDansPersistance(autre.get()));
    EXPECT_EQ(EnfantsDe("PARAMETRESCONNEXIONCONTROLEUROUSERVEUR", "autre.xcfg"),
              (Enfants{"VERSION=1", "CONNEXIONDIRECTEAUSERVEUR=true",
                       "ADRESSEIPCONTROLEUR=", "PORTCONTROLEUR=21200",
                       "ADRESSEIPSERVEUR=serveur.lan", "PORTTCPSERVEUR=21201"}));
    EXPECT_EQ(Contenu(), propre);
}

TEST_F(StockageConnexionControleur, UneEcritureRefuseeLeve) {
    const struct {
        const char* Cas;
        std::function<void(TStockageParametresConnexionControleurOuServeur*)> Changement;
    } cas[] = {
        {"directe", [](auto* AStockage) { AStockage->SetConnexionDirecteAuServeur(false); }},
        {"adresse contrôleur", [](auto* AStockage) { AStockage->SetAdresseIPControleur(u"c"); }},
        {"port contrôleur", [](auto* AStockage) { AStockage->SetPortTCPControleur(1); }},
        {"adresse serveur", [](auto* AStockage) { AStockage->SetAdresseIPServeur(u"s"); }},
        {"port serveur", [](auto* AStockage) { AStockage->SetPortTCPServeur(2); }},
    };
    for (const auto& c : cas) {
        Ecrire("<AUTRE/>");
        const auto stockage = Stockage();
        const std::string avant = Contenu();
        {
            // The next file operation fails: the file refuses the write.
            plateforme::TPanneArmee refus(0, plateforme::FormePanne::Echec);
            tests::AttendreErreur([&] { c.Changement(stockage.get()); },
                                  u"Les paramètres de connexion n'ont pas pu être enregistrés "
                                  u"dans le fichier de paramètres.");
        }
        EXPECT_EQ(Contenu(), avant) << c.Cas;
    }
}

}  // namespace
}  // namespace vx
