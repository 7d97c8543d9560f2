// The checks made before a screen sends mail: the settings request (the
// editor opened on incomplete settings or after a failed token refresh)
// and the SMTP-settings check, with a scripted editor in the store's slot.

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "foundation/core/Exception.h"
#include "mail/ecrans/DemandeParametresInternet.h"
#include "mail/ecrans/tests/EcransCourrielEssai.h"
#include "mail/stockage/StockageParametresInternet.h"

namespace vx::tests {
namespace {

// Answers as told, in order; a validation first applies Modifier.
class TEditeurScripte : public Implements<TObjetInterfacable, IEditeurParametresEMails> {
public:
    bool Editer(TypeParametresSmtp& AParametres, IGestionnaireMethodeEnvoiEMail*,
                std::uint8_t AOptions, TCustomTraceur*, IInterface*) override {
        Options.push_back(AOptions);
        const bool valide = !Reponses.empty() && Reponses.front();
        if (!Reponses.empty()) Reponses.pop_front();
        if (valide && Modifier) Modifier(AParametres);
        return valide;
    }
    bool EstDisponible() override { return true; }
    std::deque<bool> Reponses;
    std::function<void(TypeParametresSmtp&)> Modifier;
    std::vector<std::uint8_t> Options;
};

class TServiceFixe
    : public Implements<TObjetInterfacable, IServiceVelmontActualisationJetonsOAuthSmtp> {
public:
    TypeEtatActualisationJetonsOAuth Actualiser(IStockageParametresInternet*,
                                                ISessionsClientsHttp*) override {
        return Etat;
    }
    void Arreter() override {}
    bool EnCours() override { return false; }
    TypeEtatActualisationJetonsOAuth Etat = eajJetonValide;
};

class TGestionnaireSimple : public Implements<TObjetInterfacable, IGestionnaireMethodeEnvoiEMail> {
public:
    void GetMethodeEnvoiEMail(RefPtr<IMethodeEnvoiEMail>&, const TypeParametresSmtp&) override {
        ++Methodes;
    }
    void GetConvertisseurEMail(RefPtr<IConvertisseurEMail>&, const TypeParametresSmtp&) override {}
    void GetProtectionEnvoi(RefPtr<IProtectionEnvoi>&, const TypeParametresSmtp&) override {}
    void AjouterConstructeur(const RefPtr<IConstructeurMethodeEnvoiEMail>&) override {}
    int Methodes = 0;
};

TypeComptesExpediteur ComptesConfirmes(bool AEnvoyerSurLeServeur) {
    TypeInfoExpediteurSmtp info = kInfoExpediteurSmtpParDefaut;
    info.NomEtAdresse = TypeNomEtAdresseEMail::Create(u"Jean Dupont", u"jean@exemple.fr");
    info.Confirmes = true;
    info.EnvoyerSurLeServeur = AEnvoyerSurLeServeur;
    TypeComptesExpediteur comptes = kComptesExpediteurParDefaut;
    comptes.AjouterInfoExpediteur(info);
    comptes.EnvoyerSurLeServeur = AEnvoyerSurLeServeur;
    return comptes;
}

void Completer(TypeParametresSmtp& AParametres) {
    AParametres.ConfigSmtp.NomServeur = u"smtp.complete.fr";
    AParametres.ConfigSmtp.Confirmes = true;
}

class DemandeParametres : public TestEcransCourriel {
protected:
    // A store of options AOptions over memory, registered for the process.
    void Preparer(std::uint8_t AOptions, bool AEnvoyerSurLeServeur, bool AComplets) {
        FStockage = RefPtr<TStockageParametresInternet>(
            Creer<TStockageParametresInternet>(kStockageFichier, AOptions, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, Service.get()));
        FStockage->SetStrategieConfigSmtp(Config.get());
        FStockage->SetStrategieComptesExpediteur(Comptes.get());
        FStockage->SetEditeurParametresEMails(Editeur.get());
        FStockage->SetGestionnaireMethodeEnvoiEMail(Gestionnaire.get());
        Comptes->Comptes = ComptesConfirmes(AEnvoyerSurLeServeur);
        Config->Config.InitialiserValeursChiffrees();
        if (AComplets) {
            TypeParametresSmtp p;
            Completer(p);
            Config->Config.NomServeur = p.ConfigSmtp.NomServeur;
            Config->Config.Confirmes = true;
        }
        Editeur->Modifier = &Completer;
        TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresInternet::IID);
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IStockageParametresInternet::IID},
            static_cast<IStockageParametresInternet*>(FStockage.get()));
    }
    ~DemandeParametres() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresInternet::IID);
    }
    std::string MessageAbandon() {
        try {
            GetParametresSmtpValides();
        } catch (const EAbort& e) {
            return Utf16VersUtf8(e.Message());
        }
        return "(no abort)";
    }
    int Ecritures() const { return Config->Ecritures + Comptes->Ecritures; }

    RefPtr<TConfigEnMemoire> Config{Creer<TConfigEnMemoire>()};
    RefPtr<TComptesEnMemoire> Comptes{Creer<TComptesEnMemoire>()};
    RefPtr<TEditeurScripte> Editeur{Creer<TEditeurScripte>()};
    RefPtr<TServiceFixe> Service{Creer<TServiceFixe>()};
    RefPtr<TGestionnaireSimple> Gestionnaire{Creer<TGestionnaireSimple>()};
    RefPtr<TStockageParametresInternet> FStockage;
};

TEST_F(DemandeParametres, DesParametresCompletsNOuvrentJamaisLEditeur) {
    Preparer(kOptionSansEnvoiParLeServeur, false, true);
    GetParametresSmtpValides();
    EXPECT_TRUE(Editeur->Options.empty());
    EXPECT_EQ(Gestionnaire->Methodes, 1);
    EXPECT_TRUE(Messages.Messages->Textes.empty());
    EXPECT_TRUE(TUtilitaireMailSMTP::VerificationParamSMTP());
    EXPECT_TRUE(Editeur->Options.empty());
}

TEST_F(DemandeParametres, IncompletsPuisAnnulesUnAbandonSilencieuxSansRienEnregistrer) {
    Preparer(kOptionSansEnvoiParLeServeur, false, false);
    const int avant = Ecritures();
    Editeur->Reponses = {false};
    EXPECT_EQ(MessageAbandon(), "Les paramètres d'envoi des e-mails sont incomplets.");
    EXPECT_EQ(Editeur->Options, (std::vector<std::uint8_t>{0}));
    EXPECT_EQ(Ecritures(), avant);
    EXPECT_EQ(Gestionnaire->Methodes, 0);
}

TEST_F(DemandeParametres, IncompletsPuisCompletesDansLEditeur) {
    Preparer(kOptionSansEnvoiParLeServeur | kOptionMasquerIdentiteConnectee, false, false);
    Editeur->Reponses = {true};
    GetParametresSmtpValides();
    // The store's option 2 hides the connected identity; the copy option is shown.
    EXPECT_EQ(Editeur->Options, (std::vector<std::uint8_t>{kEditeurMasquerIdentiteConnectee}));
    EXPECT_EQ(Config->Config.NomServeur, u"smtp.complete.fr");
    EXPECT_EQ(Gestionnaire->Methodes, 1);
}

TEST_F(DemandeParametres, UneActualisationEchoueeEstAnnonceePuisLEditeur) {
    Preparer(kOptionSansEnvoiParLeServeur, false, true);
    Service->Etat = eajArretOuRefuse;
    Editeur->Reponses = {false};
    EXPECT_EQ(MessageAbandon(),
              "L'actualisation des jetons OAuth pour l'envoi des e-mails a échoué.");
    ASSERT_EQ(Messages.Messages->Textes.size(), 1u);
    EXPECT_EQ(Messages.Messages->Textes[0],
              "L'actualisation des jetons OAuth pour l'envoi des e-mails a échoué.");
    EXPECT_EQ(Editeur->Options.size(), 1u);
}

TEST_F(DemandeParametres, EditerEnMasquantLaCopieEnregistreCeQuiAEteEdite) {
    Preparer(kOptionSansEnvoiParLeServeur, false, false);
    Editeur->Reponses = {true};
    Editeur->Modifier = [](TypeParametresSmtp& AParametres) {
        Completer(AParametres);
        AParametres.ConfigSmtp.PortTcpServeur = 2525;
        AParametres.ComptesExpediteur.InfoExpediteurs[0].AdresseReponse = u"r@exemple.fr";
    };
    EXPECT_TRUE(TDemandeParametresInternet::EditerParametres(FStockage.get(), true, nullptr));
    EXPECT_EQ(Editeur->Options, (std::vector<std::uint8_t>{kEditeurMasquerCopie}));
    EXPECT_EQ(Config->Config.PortTcpServeur, 2525);
    EXPECT_EQ(Comptes->Comptes.InfoExpediteurs[0].AdresseReponse, u"r@exemple.fr");
}

TEST_F(DemandeParametres, VerificationQuandLeServeurEnvoie) {
    Preparer(0, true, false);
    EXPECT_TRUE(TUtilitaireMailSMTP::VerificationParamSMTP());
    EXPECT_TRUE(Editeur->Options.empty());
    EXPECT_TRUE(Messages.Messages->Textes.empty());
}

TEST_F(DemandeParametres, VerificationCompleteeOuAnnulee) {
    Preparer(kOptionSansEnvoiParLeServeur, false, false);
    Editeur->Reponses = {true};
    EXPECT_TRUE(TUtilitaireMailSMTP::VerificationParamSMTP());
    EXPECT_EQ(Messages.Messages->Textes,
              (std::vector<std::string>{
                  "Veuillez compléter vos paramètres de connexion au serveur de messagerie."}));
    EXPECT_EQ(Editeur->Options.size(), 1u);

    Preparer(kOptionSansEnvoiParLeServeur, false, false);
    Config->Config = kConfigSmtpParDefaut;
    const int avant = Ecritures();
    Editeur->Reponses = {false};
    EXPECT_FALSE(TUtilitaireMailSMTP::VerificationParamSMTP());
    EXPECT_EQ(Ecritures(), avant);
}

}  // namespace
}  // namespace vx::tests
