// What the test server's peer pushes to a signalled server reaches it
// through the peer's multicast invokers: progress windows, labels; the
// deferred update proposal; the channel back to its default key when the
// login is dropped.

#include <gtest/gtest.h>

#include "console/serveurs/AbonnesServeurSignale.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/progression/FabriqueProgressionAsync.vxd.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.vxd.h"

namespace vx::tests {
namespace {

class ServeurSignaleAbonnes : public TestServeurSignale {
protected:
    template <class I>
    RefPtr<I> Diffuseur() {
        return Supports<I>(Serveur->Interlocuteur()
                               ->GetGestionnaireInvocateursMultiples()
                               .GetInvocateurMultiple(TypeInfoDe<I>())
                               ->GetDiffuseur());
    }
};

const TGUID kProgression = Guid("{8A1C2E3F-4B5D-4E6F-9A7B-8C9D0E1F2A3B}");
const TGUID kInconnue = Guid("{8A1C2E3F-4B5D-4E6F-9A7B-8C9D0E1F2A3C}");

TEST_F(ServeurSignaleAbonnes, LesFenetresDeProgressionDemandeesParLeServeur) {
    Connecter(TransportSignale::Tube);
    if (HasFatalFailure()) return;
    RefPtr<IFabriqueProgressionAsync> fabrique = Diffuseur<IFabriqueProgressionAsync>();
    ASSERT_TRUE(fabrique);
    fabrique->Instancier(kProgression, {}, u"Sauvegarde de la base");
    RefPtr<IProgression> progression;
    ASSERT_TRUE(Serveur->TryGetProgression(kProgression, progression));
    fabrique->SetValeurMax(kProgression, 40);
    fabrique->SetValeur(kProgression, 12);
    fabrique->SetTexteInfo(kProgression, u"Table des cours");
    EXPECT_EQ(progression->GetValeurMax(), 40);
    EXPECT_EQ(progression->GetValeur(), 12);
    // A GUID the server never opened is ignored.
    fabrique->SetValeur(kInconnue, 3);
    fabrique->Afficher(kInconnue);

    fabrique->Afficher(kProgression);
    EXPECT_TRUE(progression->EstAffichee());
    EXPECT_TRUE(Serveur->ProgressionEnCours());
    // Refresh off (the server gone, say): the window stays hidden.
    fabrique->Masquer(kProgression);
    EXPECT_FALSE(progression->EstAffichee());
    Serveur->ActiverActualisation(false);
    fabrique->Afficher(kProgression);
    EXPECT_FALSE(progression->EstAffichee());

    fabrique->Liberer(kProgression);
    EXPECT_FALSE(Serveur->TryGetProgression(kProgression, progression));
}

TEST_F(ServeurSignaleAbonnes, LesLibellesChangesSurLeServeur) {
    Connecter(TransportSignale::Tcp);
    if (HasFatalFailure()) return;
    RefPtr<TAbonneServeurNote> abonne = Creer<TAbonneServeurNote>();
    Serveur->GetAbonnesGestionServeurAdministre()->Abonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()), false);
    Diffuseur<INotifieurCSAdministrationApplicatifServeur>()->SurChangementsLibelles(
        u"Collège Ouest", u"Bâtiment B");
    EXPECT_EQ(Serveur->Nom(), u"Collège Ouest");
    EXPECT_EQ(Serveur->Description(), u"Bâtiment B");
    EXPECT_EQ(abonne->Journal, (std::vector<std::string>{"ModificationLibelles Collège Ouest"}));
    Serveur->GetAbonnesGestionServeurAdministre()->Desabonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()));
}

TEST_F(ServeurSignaleAbonnes, LaPropositionDeMiseAJourAttendUneVersionPlusRecente) {
    struct Cas {
        TypeVersion Client;
        bool Proposee;
    };
    for (const Cas& cas :
         {Cas{{2024, 1, 0, 5}, true}, Cas{{2024, 1, 3, 0}, true}, Cas{{2024, 1, 3, 1}, false}}) {
        RefPtr<TClientSvcMajNote> client = Creer<TClientSvcMajNote>();
        client->Version = cas.Client;
        RefPtr<TTraitementDiffereMiseAJour> traitement = Creer<TTraitementDiffereMiseAJour>(
            TypeVersion{2024, 1, 3, 0}, RefPtr<IClientSvcMajSecondaire>(client.get()), false);
        traitement->Executer();
        EXPECT_EQ(client->Propositions.size(), cas.Proposee ? 1u : 0u)
            << cas.Client.Numeros().back();
    }
}

TEST_F(ServeurSignaleAbonnes, ExigerLAuthentificationRendLeCanalASaCleParDefaut) {
    Connecter(TransportSignale::Tube);
    if (HasFatalFailure()) return;
    RefPtr<IServiceScriptAdministrationApplicatifEssai> script;
    ASSERT_TRUE(Serveur->TryGetService(script));
    EXPECT_TRUE(script->EstEnService());
    Serveur->SetAuthentificationNecessaire(true);
    // The server no longer reads what the channel carries for its clients.
    try {
        script->EstEnService();
        ADD_FAILURE() << "the call went through";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), u"Clé de chiffrement non définie.");
    }
}

}  // namespace
}  // namespace vx::tests
