// The receiver of command streams hands them to the base's journal, telling
// whether they came back from the base's own emitter; the end-of-stream
// callback releases the notifications its peer held back.

#include <gtest/gtest.h>

#include "database/session/CallbackFinFabricationFluxNetBase.h"
#include "database/session/GestionNotificationsCommandesModifications.h"
#include "database/tests/OutilsNetBaseTrans.h"
#include "database/transactions/AbonnesExecutionCommandes.h"
#include "invocation/tests/OutilsInterlocuteurs.h"

namespace vx::tests {
namespace {

using Noms = std::vector<std::string>;

// Notes "avant"/"après" with the emitter flag, while it lives.
class TEcouteExecution {
public:
    // The subscription carries a pointer to this object, so it is taken here and given back in the
    // destructor; copying is deleted because a copy would unsubscribe without ever having
    // subscribed.
    explicit TEcouteExecution(TNetBase& ABase)
        : FInvocateur(ABase.GestionnaireEvenements()
                          .GetInvocateurMultipleMethode<TExecutionCommandesNetBase>()) {
        FInvocateur->Abonner(Abonne());
    }
    ~TEcouteExecution() { FInvocateur->Desabonner(Abonne()); }
    TEcouteExecution(const TEcouteExecution&) = delete;
    TEcouteExecution& operator=(const TEcouteExecution&) = delete;
    void Noter(bool AAvant, bool AEstEmetteur) {
        Notes.push_back(std::string(AAvant ? "avant" : "après") +
                        (AEstEmetteur ? " émetteur" : ""));
    }
    Noms Notes;

private:
    // Built anew for each use from the same method and object, so that unsubscribing presents the
    // same value as subscribing did.
    TypePtrMethode<TExecutionCommandesNetBase> Abonne() {
        return TypePtrMethode<TExecutionCommandesNetBase>::De<&TEcouteExecution::Noter>(this);
    }
    RefPtr<TObjInvocateurMultiplePtrMethode<TExecutionCommandesNetBase>> FInvocateur;
};

// Source produces a command stream and B receives it, each with its own base, so an article seen
// in B can only have come through the stream.
struct TReceptionEssai {
    TReceptionEssai() {
        Source.Creer(u"x");
        B.Base->SetInterlocuteur(RefPtr<IInterlocuteur>(Propre.get()));
        Recepteur = Creer<TGestionNotificationsCommandesModifications>(B.Base.get());
    }
    ~TReceptionEssai() {
        // The receiver goes first, while the base it listens for still has its peers; the peers
        // are then detached before the members are destroyed.
        Recepteur = nullptr;
        B.Base->SetInterlocuteurSecondaire(nullptr);
        B.Base->SetInterlocuteur(nullptr);
    }
    // As the server's notification reaches the base's peer.
    void Notifier(const Octets& AFlux, const TGUID& ASource) {
        B.BaseXi->GetGestionnaireInvocateurs()
            ->GetDiffuseur<INotifieurCSCommandesModifications>()
            ->SurNotificationCommandes(AFlux, ASource);
    }
    // The stream of Source's first commit, the creation of "x" made in the constructor; at(0)
    // throws if nothing was sent.
    Octets Commandes() { return Flux(Source.Destinataires->Locaux.at(0)); }

    TMoteurTransEssai Source;
    TMoteurTransEssai B;
    RefPtr<TInterlocuteur> Propre = essai::NouvelInterlocuteur(1);
    RefPtr<TInterlocuteur> Serveur{
        Creer<TInterlocuteur>(1, nullptr, nullptr, false, nullptr, nullptr, true)};
    essai::Deconnexions Fin{Propre.get(), Serveur.get()};
    RefPtr<TGestionNotificationsCommandesModifications> Recepteur;
};

TEST(GestionNotificationsCommandesModifications, LeFluxRecuEstJoue) {
    TReceptionEssai r;
    EXPECT_EQ(r.B.BaseXi->ObjetsParClasse().Get_(
                  &TGestionNotificationsCommandesModifications::ClasseStatique()),
              r.Recepteur.get());
    TEcouteExecution ecoute(*r.B.Base);
    // An empty stream is dropped before the journal: not even the "avant" event is raised.
    r.Notifier({}, NouveauGuid());
    EXPECT_TRUE(ecoute.Notes.empty());
    // A new identifier matches neither peer, so the notes carry no emitter mark.
    r.Notifier(r.Commandes(), NouveauGuid());
    EXPECT_EQ(r.B.Noms(), (Noms{"x"}));
    EXPECT_EQ(ecoute.Notes, (Noms{"avant", "après"}));
}

TEST(GestionNotificationsCommandesModifications, UnFluxDeSonPropreEmetteur) {
    TReceptionEssai r;
    r.B.Base->SetInterlocuteurSecondaire(RefPtr<IInterlocuteur>(r.Serveur.get()));
    TEcouteExecution ecoute(*r.B.Base);
    // The source is the identifier of the base's secondary peer, which is what marks the stream as
    // its own. It is played all the same; only the flag given to the subscribers differs.
    r.Notifier(r.Commandes(), r.Serveur->GetIdentifiant());
    EXPECT_EQ(ecoute.Notes, (Noms{"avant émetteur", "après émetteur"}));
    EXPECT_EQ(r.B.Noms(), (Noms{"x"}));
}

TEST(GestionNotificationsCommandesModifications, ApresSaFinRienNArrive) {
    TReceptionEssai r;
    r.Recepteur = nullptr;
    EXPECT_EQ(r.B.BaseXi->ObjetsParClasse().Get_(
                  &TGestionNotificationsCommandesModifications::ClasseStatique()),
              nullptr);
    // Releasing the receiver has withdrawn both its entry by class and its subscription, so this
    // notification finds nobody and raises nothing.
    r.Notifier(r.Commandes(), NouveauGuid());
    EXPECT_TRUE(r.B.Noms().empty());
}

// A peer that counts how often it is told to deliver what it held back.
class TInterlocuteurCompte : public TInterlocuteur {
public:
    using TInterlocuteur::TInterlocuteur;
    void ViderNotificationsEnAttente() override {
        // Counts, then lets the real delivery run, so the peer behaves as usual.
        ++Vidages;
        TInterlocuteur::ViderNotificationsEnAttente();
    }
    int Vidages = 0;
};

TEST(CallbackFinFabricationFluxNetBase, LaFinDuServeurLibereLesNotificationsRetenues) {
    RefPtr<TInterlocuteurCompte> pair(
        Creer<TInterlocuteurCompte>(1, nullptr, nullptr, false, nullptr, nullptr, true));
    essai::Deconnexions fin{pair.get()};
    RefPtr<ICallbackFinFabricationFlux> callback(
        Creer<TCallbackFinFabricationFluxNetBase>(RefPtr<IInterlocuteur>(pair.get())));
    // Building the callback must deliver nothing; only the server's end does.
    EXPECT_EQ(pair->Vidages, 0);
    callback->SurFinTraitementServeur();
    EXPECT_EQ(pair->Vidages, 1);
}

}  // namespace
}  // namespace vx::tests
