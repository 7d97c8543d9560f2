// What the test server's peer pushes to a signalled server reaches it
// through the peer's multicast invokers: progress windows, labels; the
// deferred update proposal; the channel back to its default key when the
// login is dropped.

#include <gtest/gtest.h>

#include "console/serveurs/AbonnesServeurSignale.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/progression/FabriqueProgressionAsync.vxd.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.vxd.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"

namespace vx::tests {
namespace {

// Adds the peer's side to the signalled server fixture: a test can raise a notification as the
// peer would and then look at what Serveur made of it.
class ServeurSignaleAbonnes : public TestServeurSignale {
protected:
    // Finds the multicast invoker registered under I's type info, takes its broadcaster and
    // queries that for I, so a call on the result goes out to the invoker's subscribers.
    template <class I>
    RefPtr<I> Diffuseur() {
        return Supports<I>(Serveur->Interlocuteur()
                               ->GetGestionnaireInvocateursMultiples()
                               .GetInvocateurMultiple(TypeInfoDe<I>())
                               ->GetDiffuseur());
    }
};

// The two GUIDs differ only in their last digit, so a lookup has to compare the whole value to
// tell them apart.
const TGUID kProgression = Guid("{8A1C2E3F-4B5D-4E6F-9A7B-8C9D0E1F2A3B}");
const TGUID kInconnue = Guid("{8A1C2E3F-4B5D-4E6F-9A7B-8C9D0E1F2A3C}");

TEST_F(ServeurSignaleAbonnes, LesFenetresDeProgressionDemandeesParLeServeur) {
    // Sent by the test server over the wire, through its control socket.
    TDossierTemporaire dossier;
    const std::string chemin = (dossier / "controle").string();
    // The socket path goes to the test server on its command line, so it is chosen before
    // connecting and the same string is then given to the controller.
    Connecter(TransportSignale::Tube, {"--controle", chemin});
    // A fatal assertion inside Connecter leaves only that helper, so the test has to stop itself
    // before it uses a server that isn't connected.
    if (HasFatalFailure()) return;
    const essai::TControleServeurEssai controle(chemin);
    RefPtr<IProgression> progression;
    ASSERT_TRUE(
        controle.Progression(essai::kProgressionInstancier, kProgression, "Sauvegarde de la base"));
    // The command travels through another process, so the window is waited for. The assertion
    // after it stops the test before progression is dereferenced if nothing arrived.
    AttendreQue([&] { return Serveur->TryGetProgression(kProgression, progression); });
    ASSERT_TRUE(Serveur->TryGetProgression(kProgression, progression));
    ASSERT_TRUE(controle.Progression(essai::kProgressionMax, kProgression, "40"));
    ASSERT_TRUE(controle.Progression(essai::kProgressionValeur, kProgression, "12"));
    ASSERT_TRUE(controle.Progression(essai::kProgressionInfo, kProgression, "Table des cours"));
    // The maximum was sent before the value, so once 12 is seen the 40 is expected to be in place
    // too.
    AttendreQue([&] { return progression->GetValeur() == 12; });
    EXPECT_EQ(progression->GetValeurMax(), 40);
    EXPECT_EQ(progression->GetValeur(), 12);
    // A GUID the server never opened is ignored.
    ASSERT_TRUE(controle.Progression(essai::kProgressionValeur, kInconnue, "3"));
    ASSERT_TRUE(controle.Progression(essai::kProgressionAfficher, kInconnue));

    ASSERT_TRUE(controle.Progression(essai::kProgressionAfficher, kProgression));
    AttendreQue([&] { return progression->EstAffichee(); });
    EXPECT_TRUE(progression->EstAffichee());
    EXPECT_TRUE(Serveur->ProgressionEnCours());
    // The 3 for the unknown GUID was sent before this window's show command. With the show now
    // applied, a value still at 12 means the 3 did not land here.
    EXPECT_EQ(progression->GetValeur(), 12);
    // Refresh off (the server gone, say): the window stays hidden.
    ASSERT_TRUE(controle.Progression(essai::kProgressionMasquer, kProgression));
    // The window must really be hidden first, otherwise the later check that it stays hidden would
    // prove nothing.
    AttendreQue([&] { return !progression->EstAffichee(); });
    EXPECT_FALSE(progression->EstAffichee());
    Serveur->ActiverActualisation(false);
    ASSERT_TRUE(controle.Progression(essai::kProgressionAfficher, kProgression));
    ASSERT_TRUE(controle.Progression(essai::kProgressionValeur, kProgression, "13"));
    // The 13 was sent after the show command, so its arrival means the show has already been
    // handled. It also shows that values still get through while refresh is off.
    AttendreQue([&] { return progression->GetValeur() == 13; });
    EXPECT_FALSE(progression->EstAffichee());

    ASSERT_TRUE(controle.Progression(essai::kProgressionLiberer, kProgression));
    AttendreQue([&] { return !Serveur->TryGetProgression(kProgression, progression); });
    EXPECT_FALSE(Serveur->TryGetProgression(kProgression, progression));
    // A malformed command is refused, not sent.
    EXPECT_FALSE(controle.Progression(essai::kProgressionValeur, kProgression, "douze"));
    EXPECT_FALSE(controle.Progression("INCONNUE", kProgression));
}

TEST_F(ServeurSignaleAbonnes, LesLibellesChangesSurLeServeur) {
    Connecter(TransportSignale::Tcp);
    if (HasFatalFailure()) return;
    RefPtr<TAbonneServeurNote> abonne = Creer<TAbonneServeurNote>();
    Serveur->GetAbonnesGestionServeurAdministre()->Abonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()), false);
    // Called directly on the broadcaster with no wait after it: the checks below rely on the
    // notification having run by the time the call returns.
    Diffuseur<INotifieurCSAdministrationApplicatifServeur>()->SurChangementsLibelles(
        u"Collège Ouest", u"Bâtiment B");
    EXPECT_EQ(Serveur->Nom(), u"Collège Ouest");
    EXPECT_EQ(Serveur->Description(), u"Bâtiment B");
    // Changing both labels gives exactly one notification.
    EXPECT_EQ(abonne->Journal, (std::vector<std::string>{"ModificationLibelles Collège Ouest"}));
    Serveur->GetAbonnesGestionServeurAdministre()->Desabonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()));
}

TEST_F(ServeurSignaleAbonnes, LaPropositionDeMiseAJourAttendUneVersionPlusRecente) {
    struct Cas {
        TypeVersion Client;
        bool Proposee;
    };
    // Against the offered 2024.1.3.0, a client at 2024.1.0.5 is older because 0 < 3 decides before
    // the last number, an equal version still gets the proposal, and 2024.1.3.1 is already newer.
    for (const Cas& cas :
         {Cas{{2024, 1, 0, 5}, true}, Cas{{2024, 1, 3, 0}, true}, Cas{{2024, 1, 3, 1}, false}}) {
        RefPtr<TClientSvcMajNote> client = Creer<TClientSvcMajNote>();
        client->Version = cas.Client;
        RefPtr<TTraitementDiffereMiseAJour> traitement = Creer<TTraitementDiffereMiseAJour>(
            TypeVersion{2024, 1, 3, 0}, RefPtr<IClientSvcMajSecondaire>(client.get()), false);
        // Run by hand instead of being queued, so the result can be read at once.
        traitement->Executer();
        EXPECT_EQ(client->Propositions.size(), cas.Proposee ? 1u : 0u)
            << cas.Client.Numeros().back();
        // Nobody asked for it: the client's automatic proposal.
        if (cas.Proposee) {
            EXPECT_EQ(client->Automatiques, std::vector<bool>{true});
        }
    }
}

TEST_F(ServeurSignaleAbonnes, ExigerLAuthentificationRendLeCanalASaCleParDefaut) {
    Connecter(TransportSignale::Tube);
    if (HasFatalFailure()) return;
    RefPtr<IServiceScriptAdministrationApplicatifEssai> script;
    ASSERT_TRUE(Serveur->TryGetService(script));
    // A first call that succeeds shows the service worked before the login was dropped, so the
    // later failure comes from that change.
    EXPECT_TRUE(script->EstEnService());
    Serveur->SetAuthentificationNecessaire(true);
    // The server no longer reads what the channel carries for its clients.
    try {
        script->EstEnService();
        // Without this, a call that returned normally would let the test pass.
        ADD_FAILURE() << "the call went through";
    } catch (const Exception& E) {
        // The catch takes any Exception, so the message is what ties the failure to the missing
        // key.
        EXPECT_EQ(E.Message(), u"Clé de chiffrement non définie.");
    }
}

}  // namespace
}  // namespace vx::tests
