// The users database's instanciators: the pair they make and what they
// register with it, the peer of the mask, one published base, and the
// closing notice given to the server on detaching.

#include <gtest/gtest.h>

#include "database/session/GestionNotificationsCommandesModifications.h"
#include "invocation/proxies/ProxyServiceInvocable.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/VerificationExceptions.h"
#include "users/base/NetFichierParametresUtilisateurs.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/instanciation/ServiceSignalementNetBaseDistante.vxd.h"
#include "users/tables/AbonneModificationEtatServeursUTI.h"
#include "users/tests/OutilsBaseUtilisateurs.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class TSignalementNote : public Implements<TObjetInterfacable, IServiceSignalementNetBaseDistante> {
public:
    std::int32_t Appels = 0;
    bool Echouer = false;
    void SignalerFermeture() override {
        ++Appels;
        if (Echouer) throw Exception(String(u"serveur injoignable"));
    }
};

// A peer whose proxies list the closing service, answered here.
struct TServeurSignalement {
    TServeurSignalement() {
        RefPtr<TProxyServiceInvocable> proxy(
            vx::Creer<TProxyServiceInvocable>(IServiceSignalementNetBaseDistante::IID, -1, false));
        proxy->SetService(
            RefPtr<IInterface>(static_cast<IServiceSignalementNetBaseDistante*>(Service.get())));
        Pair->GetListeProxies().AjouterProxy(proxy);
    }
    ~TServeurSignalement() { Pair->GetListeProxies().Vider(); }

    RefPtr<TSignalementNote> Service{vx::Creer<TSignalementNote>()};
    RefPtr<TInterlocuteur> Pair{essai::NouvelInterlocuteur(kFonctionsInterlocuteurBaseUTI)};
    essai::Deconnexions Fin{Pair.get()};
};

class InstanciateurBaseUTI : public TestTablesUTI {
protected:
    template <class TInstanciateur = TInstanciateurBaseUTIClient>
    RefPtr<TInstanciateur> Nouveau(
        std::int32_t AMasque = kMasqueInterlocuteurAdministrationUtilisateurs,
        TRappelCreationBaseUtilisateurs ARappel = nullptr) {
        return RefPtr<TInstanciateur>(vx::Creer<TInstanciateur>(
            nullptr, nullptr, nullptr, nullptr, nullptr, 2,
            RefPtr<IFournisseurInterlocuteur>(
                vx::Creer<TFournisseurInterlocuteur>(RefPtr<IInterlocuteur>(Fournisseur.get()))),
            AMasque, std::move(ARappel)));
    }

    RefPtr<TInterlocuteur> Fournisseur{essai::NouvelInterlocuteur(1)};
    essai::Deconnexions Fin{Fournisseur.get()};
};

TEST_F(InstanciateurBaseUTI, LaPaireEtCeQuiEstEnregistreAvecLaBase) {
    std::vector<std::pair<TBaseXiUTI*, TNetBaseUTI*>> annonces;
    auto instanciateur = Nouveau(kMasqueInterlocuteurAdministrationUtilisateurs,
                                 [&](TBaseXiUTI* ABase, TNetBaseUTI* AMoteur) {
                                     annonces.push_back({ABase, AMoteur});
                                 });
    TPaireBaseUTI paire;
    Instancier(*instanciateur, 0, paire);

    ASSERT_NE(paire.Base, nullptr);
    ASSERT_NE(paire.NetBase, nullptr);
    EXPECT_EQ(paire.Base->OptionsBase(), 2);
    EXPECT_EQ(paire.NetBase->GetGenreBase(), 0);
    EXPECT_EQ(paire.NetBase->BaseUTI(), paire.Base.get());
    EXPECT_EQ(paire.NetBase->GetPersonnalisation().get(),
              static_cast<IPersonnalisationNetBase*>(instanciateur.get()));
    EXPECT_NE(paire.NetBase->GetListeFormatters(), nullptr);
    EXPECT_NE(dynamic_cast<TNetFichierParametresUtilisateurs*>(paire.NetBase->GetFichier().get()),
              nullptr);
    auto& registre = paire.Base->ObjetsParClasse();
    EXPECT_NE(registre.Get_(&TGestionNotificationsCommandesModifications::ClasseStatique(), true),
              nullptr);
    EXPECT_NE(registre.Get_(&TAbonneModificationEtatServeursUTI::ClasseStatique(), true), nullptr);
    ASSERT_EQ(annonces.size(), 1u);
    EXPECT_EQ(annonces[0].first, paire.Base.get());
    EXPECT_EQ(annonces[0].second, paire.NetBase.get());

    // The secondary pair has its own kind and objects.
    TPaireBaseUTI secondaire;
    Instancier(*instanciateur, 1, secondaire);
    EXPECT_EQ(secondaire.NetBase->GetGenreBase(), 1);
    EXPECT_EQ(annonces.size(), 2u);
}

TEST_F(InstanciateurBaseUTI, LeClientDuProduitFixeVersionEtProduit) {
    auto instanciateur = Nouveau<TInstanciateurBaseUTIOVClient>();
    TPaireBaseUTI paire;
    Instancier(*instanciateur, 0, paire);
    EXPECT_EQ(paire.NetBase->GetVersionLogiciel(), (TypeVersion{8, 0, 12, 0}));
    EXPECT_EQ(paire.NetBase->Produit(), 4);
    EXPECT_EQ(paire.NetBase->ProduitsAcceptes(), 0u);
}

TEST_F(InstanciateurBaseUTI, LInterlocuteurDuMasque) {
    // The provider's peer lacks the capability: a connected peer that has it.
    RefPtr<TInterlocuteur> administration = essai::NouvelInterlocuteur(1024);
    essai::Deconnexions fin{administration.get()};
    ConnecterInterlocuteurs(Fournisseur.get(), administration.get());
    EXPECT_EQ(Nouveau()->GetFournisseurInterlocuteurs().get(), administration.get());
    // A mask the provider's own peer offers: that peer.
    EXPECT_EQ(Nouveau(1)->GetFournisseurInterlocuteurs().get(), Fournisseur.get());
    // None offers it (the server has gone): no peer, and no failure.
    EXPECT_EQ(Nouveau(64)->GetFournisseurInterlocuteurs(), nullptr);
}

TEST_F(InstanciateurBaseUTI, DeuxBasesNeSontPasPublieesEnsemble) {
    auto instanciateur = Nouveau();
    TPaireBaseUTI a, b;
    Instancier(*instanciateur, 3, a);
    Instancier(*instanciateur, 3, b);
    instanciateur->Publier(a.NetBase.get(), false);
    EXPECT_EQ(MessageDe([&] { instanciateur->Publier(b.NetBase.get(), false); }),
              "Impossible de publier deux bases");
    EXPECT_EQ(instanciateur->GetBasePubliee(), a.NetBase.get());
}

TEST_F(InstanciateurBaseUTI, FermetureSignaleeQuandLeServeurLOffre) {
    auto instanciateur = Nouveau();
    TServeurSignalement serveur;
    TPaireBaseUTI paire;
    Instancier(*instanciateur, 0, paire);

    // Not bound to the server: its service is not the base's, nothing is called.
    instanciateur->DetacherInterlocuteurSecondaire(paire.NetBase.get());
    EXPECT_EQ(serveur.Service->Appels, 0);

    paire.NetBase->SetInterlocuteurSecondaire(serveur.Pair);
    instanciateur->DetacherInterlocuteurSecondaire(paire.NetBase.get());
    EXPECT_EQ(serveur.Service->Appels, 1);
    EXPECT_EQ(paire.NetBase->GetInterlocuteurSecondaire(), nullptr);
}

TEST_F(InstanciateurBaseUTI, UnServeurSansLeServiceNEstPasSignale) {
    TTraceBaseUtilisateursNotee trace;
    auto instanciateur = Nouveau();
    TServeurSignalement autre;  // offers the service, but is not the base's peer
    RefPtr<TInterlocuteur> serveur = essai::NouvelInterlocuteur(kFonctionsInterlocuteurBaseUTI);
    essai::Deconnexions fin{serveur.get()};
    TPaireBaseUTI paire;
    Instancier(*instanciateur, 0, paire);
    paire.NetBase->SetInterlocuteurSecondaire(serveur);

    // Nothing to call: no call elsewhere, no failure traced, and detached.
    instanciateur->DetacherInterlocuteurSecondaire(paire.NetBase.get());
    EXPECT_EQ(autre.Service->Appels, 0);
    EXPECT_TRUE(trace.Lignes().empty());
    EXPECT_EQ(paire.NetBase->GetInterlocuteurSecondaire(), nullptr);
}

TEST_F(InstanciateurBaseUTI, UnSignalementEchoueNEmpechePasLeDetachement) {
    TTraceBaseUtilisateursNotee trace;
    auto instanciateur = Nouveau();
    TServeurSignalement serveur;
    serveur.Service->Echouer = true;
    TPaireBaseUTI paire;
    Instancier(*instanciateur, 0, paire);
    paire.NetBase->SetInterlocuteurSecondaire(serveur.Pair);
    instanciateur->Publier(paire.NetBase.get(), false);

    instanciateur->DetacherInterlocuteurSecondaire(paire.NetBase.get());
    EXPECT_EQ(serveur.Service->Appels, 1);
    EXPECT_EQ(paire.NetBase->GetInterlocuteurSecondaire(), nullptr);
    EXPECT_EQ(instanciateur->GetBasePubliee(), nullptr);
    EXPECT_EQ(trace.Lignes(),
              std::vector<std::string>{
                  "Signalement de la fermeture de la base utilisateurs au serveur : serveur "
                  "injoignable"});
}

}  // namespace
}  // namespace vx::tests
