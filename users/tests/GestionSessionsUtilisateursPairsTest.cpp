// What the sessions manager does with peers and caches: the references it
// holds on peers' images (and the reasons it gives), the removal of an
// image, the creation context a client's peer gives, and the caches'
// subscribers.

#include <gtest/gtest.h>

#include "invocation/interlocuteur/Interlocuteur.h"
#include "testing/VerificationExceptions.h"
#include "users/sessionutilisateur/RemplisseursSession.h"
#include "users/tests/OutilsSessionsUtilisateurs.h"

namespace vx::tests {
namespace {

// Records the references taken and given back, and announces removals to
// its subscribers.
class TGestionDeconnexionsEssai : public Implements<TObjetInterfacable, IGestionDeconnexions> {
public:
    // The peer pointer is not noted, so the journal shows which identifier was referenced and why,
    // not whether a live peer came with it.
    void AjouterReference(const TGUID& AId, IInterlocuteur*, StringView ARaison) override {
        Journal.push_back("+ " + NomPair(AId) + " " + Utf16VersUtf8(ARaison));
    }
    // Two identifiers arrive: the peer whose reference is given back, and the one who gives it
    // back, written after "par".
    void RetirerReference(const TGUID& AId, const TGUID& APropre, StringView ARaison) override {
        Journal.push_back("- " + NomPair(AId) + " par " + NomPair(APropre) + " " +
                          Utf16VersUtf8(ARaison));
    }
    RefPtr<IInvocateurMultiple> GetInvocateurAbonnesDeconnexions() override { return Abonnes; }
    // Wraps the same invoker the manager receives from GetInvocateurAbonnesDeconnexions, so a call
    // on the returned interface reaches whoever subscribed there. Tests use it to play the part of
    // a removal.
    RefPtr<IAbonneDeconnexions> Annonces() const {
        return TInvocateurMultiple<IAbonneDeconnexions>(Abonnes).GetDiffuseur();
    }

    // Gives the two constant peers a short name and leaves other identifiers in their GUID text,
    // which is how the fixture's own peer appears in the journal.
    static std::string NomPair(const TGUID& AId) {
        return AId == kPair        ? "pair"
               : AId == kAutrePair ? "autre"
                                   : Utf16VersUtf8(GuidEnTexte(AId));
    }
    Lignes Journal;
    RefPtr<IInvocateurMultiple> Abonnes =
        CreerInvocateurMultiple(TypeInfoDe<IAbonneDeconnexions>(), geiAbandonner);
};

class TAbonneCachesEssai : public Implements<TObjetInterfacable, IAbonneGestionCachesSessions> {
public:
    // The journal is borrowed and must outlive this subscriber; the fixture therefore declares
    // JournalCaches before Caches.
    explicit TAbonneCachesEssai(Lignes* AJournal) : FJournal(AJournal) {}
    // A null pointer means withdrawal: it is noted as "retirée" and empties Gestion, so a test can
    // check that no reference is left behind.
    void AffecterGestionCaches(IGestionCachesSessionsUtilisateurs* AGestion) override {
        FJournal->push_back(AGestion ? "affectée" : "retirée");
        Gestion = RefPtr<IGestionCachesSessionsUtilisateurs>(AGestion);
    }
    void SurActivationGestionCaches(bool AActive) override {
        FJournal->push_back(AActive ? "activée" : "désactivée");
    }
    RefPtr<IGestionCachesSessionsUtilisateurs> Gestion;

private:
    Lignes* FJournal;
};

class TQuiCompteur : public TQuiNomme {
public:
    using TQuiNomme::TQuiNomme;
    // Only counts; the base's reset is not called.
    void ReinitialiserCache() override { ++Reinitialisations; }
    int Reinitialisations = 0;
};

class TInstanciateurCompteurs : public TInstanciateurEssai {
public:
    // Accepts whatever ident it is given, since Refuses is not consulted here, and notes the raw
    // pointer before ownership passes to the caller.
    Possede<TQui> Creer(TypeGenreSession, const TGUID&, IInterface*, std::uint8_t,
                        std::uint32_t AIdent) override {
        Possede<TQuiCompteur> qui = CreerPossede<TQuiCompteur>(AIdent);
        Crees.push_back(qui.get());
        return qui;
    }
    // Borrowed pointers: the caller of Creer owns the objects, so read these only while the
    // sessions made from them are alive.
    std::vector<TQuiCompteur*> Crees;
};

class GestionSessionsPairs : public ::testing::Test, protected TSessionsEssai {
protected:
    RefPtr<TGestionDeconnexionsEssai> Deconnexions = Creer<TGestionDeconnexionsEssai>();
    Lignes JournalCaches;
    RefPtr<TAbonneCachesEssai> Caches = Creer<TAbonneCachesEssai>(&JournalCaches);

    // Puts the two recording subscribers, for caches and for disconnections, into the manager. The
    // last argument is the special folders' service, left null here.
    RefPtr<TGestionSessionsUtilisateurs> CreerGestionnaire() override {
        return Creer<TGestionSessionsUtilisateurs>(
            Information, Accesseur, RefPtr<INotifieurChangementSession>(NotifieurSession.get()),
            RefPtr<INotifieurEventImpactantSessionComplet>(Notifieur.get()),
            std::vector<RefPtr<IAbonneGestionCachesSessions>>{
                RefPtr<IAbonneGestionCachesSessions>(Caches.get())},
            RefPtr<IGestionDeconnexions>(Deconnexions.get()), nullptr);
    }
    // The manager is made here because CreerGestionnaire uses Deconnexions and Caches, which exist
    // only once the fixture is built. A new manager has no factory yet, and without one it refuses
    // to create sessions.
    void SetUp() override {
        G = CreerGestionnaire();
        G->AjouterInstanciateurQui(Instanciateur.get());
    }
    // The manager tells the caches' subscriber when it goes: before this
    // fixture's members do.
    void TearDown() override {
        G = nullptr;
        Pair->SetConnecte(false);
    }
    // A peer of this process, as a server's peer is.
    RefPtr<TInterlocuteur> Pair =
        Creer<TInterlocuteur>(0, nullptr, nullptr, false, nullptr, nullptr, false);
    // The name the journal gives to the fixture's peer when it is the one giving a reference back.
    std::string Propre() const {
        return TGestionDeconnexionsEssai::NomPair(Pair->GetIdentifiant());
    }
    static std::string Texte(const TGUID& AId) { return Utf16VersUtf8(GuidEnTexte(AId)); }
};

TEST_F(GestionSessionsPairs, LesReferencesSurLesPairsEtLeursRaisons) {
    G->CreerSessionClientHttp(IdSession(1), kPair, Pair.get(), DemandeModif, AutoriseModif, 0, 1,
                              PL_Velmont, false, u"");
    // No peer object this time: the same identifier kPair is given, yet no reference is taken, so
    // session 2 has no line in the journal.
    G->CreerSessionClientHttp(IdSession(2), kPair, nullptr, DemandeModif, AutoriseModif, 0, 2,
                              PL_Velmont, false, u"");
    // Sharing moves session 1 from kPair to kAutrePair and takes a reference on the new peer. The
    // closing that follows therefore gives back the one on kAutrePair.
    G->PartagerJeton(kPair, kAutrePair, Pair.get(), IdSession(1));
    G->FermerSessionClient(IdSession(1), Pair.get());
    EXPECT_EQ(Deconnexions->Journal,
              (Lignes{"+ pair pour TGestionSessionsUtilisateurs (suite à une création de la "
                      "session " +
                          Texte(IdSession(1)) + ")",
                      "+ autre pour TGestionSessionsUtilisateurs (suite au partage du jeton " +
                          Texte(IdSession(1)) + ")",
                      "- autre par " + Propre() +
                          " pour TGestionSessionsUtilisateurs suite à la fermeture de la session " +
                          Texte(IdSession(1))}));
    // Pins the text form of the identifiers, braces included, because the expected reasons above
    // are built with the same function and would not show a change of format.
    EXPECT_EQ(Texte(IdSession(1)).front(), '{');
}

TEST_F(GestionSessionsPairs, LaSuppressionDeLImageDUnServeurFermeTousLesClients) {
    G->CreerSessionApplicative();
    Client(1);
    Client(2, 2, kAutrePair);
    G->CreerSessionApi(IdSession(3), 0, 3, {});
    Journal.clear();
    // The identifier belongs to none of the sessions' peers: losing a server's image closes them
    // all the same, the API session included.
    Deconnexions->Annonces()->SurSuppressionIdentifiantImageServeur(IdSession(99));
    EXPECT_EQ(Journal, (Lignes{"fermeture 1", "fermeture 2", "fermeture 3"}));
    // 0xFF is the mask with all eight bits set, so no kind is filtered out; the one session left
    // is the application's.
    ASSERT_EQ(G->GetSessions(0xFF).size(), 1u);
    EXPECT_TRUE(Application());
}

TEST_F(GestionSessionsPairs, LaSuppressionDeLImageDUnClientFermeSesSessions) {
    Client(1);
    Client(2, 2, kAutrePair);
    Journal.clear();
    // Here the identifier counts: session 2, held by kAutrePair, is closed and session 1, held by
    // kPair, stays.
    Deconnexions->Annonces()->SurSuppressionIdentifiantImageClient(kAutrePair, Pair);
    EXPECT_EQ(Journal, (Lignes{"fermeture 2"}));
    EXPECT_TRUE(G->GetSession(IdSession(1)));
}

TEST_F(GestionSessionsPairs, LAdministrateurAnonymeVeutUnTubeVerifie) {
    // The anonymous administrator's factory first, so that the test factory
    // is never asked for ident -2.
    G->Vider();
    G->AjouterInstanciateurQui(Creer<TInstanciateurQuiAdminServeurAnonyme>());
    // Makes the test factory decline this ident too, so that the error means no factory at all
    // accepted the session.
    Instanciateur->Refuses = {IdentAdminServeurAnonyme};
    G->AjouterInstanciateurQui(Instanciateur.get());
    // A peer whose route to the client says nothing of a pipe, or no peer.
    for (IInterlocuteur* pair :
         {static_cast<IInterlocuteur*>(Pair.get()), static_cast<IInterlocuteur*>(nullptr)})
        AttendreErreur(
            [&] {
                G->CreerSessionClientHttp(IdSession(1), kPair, pair, DemandeModif, AutoriseModif, 0,
                                          IdentAdminServeurAnonyme, PL_Velmont, false, u"");
            },
            u"Aucun Qui trouvé pour cette session !");
    // The refusal comes before registration: neither attempt leaves a session behind.
    EXPECT_TRUE(G->GetSessions(0xFF).empty());
}

TEST_F(GestionSessionsPairs, LesAbonnesDesCaches) {
    // Both lines date from SetUp, where the manager was created: the activation is told first,
    // then the manager is handed over.
    EXPECT_EQ(JournalCaches, (Lignes{"activée", "affectée"}));
    ASSERT_TRUE(Caches->Gestion);
    // Drops the factory added by SetUp, so the counting one is the only one asked. The subscriber
    // hears nothing of it, as the final journal shows.
    G->Vider();
    RefPtr<TInstanciateurCompteurs> compteurs = Creer<TInstanciateurCompteurs>();
    G->AjouterInstanciateurQui(compteurs.get());
    Client(1);
    Client(2);
    // Goes from the caches' interface down to each session's Qui, exactly once: two sessions give
    // two counters at 1.
    Caches->Gestion->ReinitialiserCaches();
    ASSERT_EQ(compteurs->Crees.size(), 2u);
    for (TQuiCompteur* qui : compteurs->Crees) EXPECT_EQ(qui->Reinitialisations, 1);
    // Releases the fixture's reference. The manager's end tells the subscriber in two steps,
    // deactivation then withdrawal, and the null passed in the second clears Caches->Gestion.
    G = nullptr;
    EXPECT_EQ(JournalCaches, (Lignes{"activée", "affectée", "désactivée", "retirée"}));
    EXPECT_FALSE(Caches->Gestion);
}

}  // namespace
}  // namespace vx::tests
