#pragma once
// Calls that wait in the main loop, in one test: a main loop of the tests
// with the main thread's waiter, a channel between two peers whose ends
// deliver through tasks of that loop (as the communication thread's
// notices do, so that a synchronous call must wait for its response), an
// idle service that moves the hand-driven tick count at each idle moment
// (so that guards see time pass without the test sleeping), and a service
// to call.

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/services/ServicesApplication.h"
#include "invocation/tests/BoucleEssai.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/TypesInvocateurs.vxd.h"
#include "testing/TickCountManuel.h"

namespace vx::essai {

// One end of a channel between two peers. While Differee, what its own
// peer hands it reaches the peer at the other end in a later task of the
// main loop, as a received notice does. Muette: requests are kept and go
// no further (a peer that never answers). A message flagged AUT_RENVOI
// never goes on the channel: it comes back to its own peer from its
// destination, as the real channel end sends an interruption back.
class TExtremiteBoucle : public Implements<TObjetInterfacable, IIntermediaireCommunication> {
public:
    TExtremiteBoucle(String ANom, IInterlocuteur* ALocal) : Local(ALocal), FNom(std::move(ANom)) {}

    IInterlocuteur* Local = nullptr;    // not counted: its table holds this end
    TExtremiteBoucle* Autre = nullptr;  // not counted: the test holds both ends
    bool Differee = false;
    bool Muette = false;
    std::vector<MessageRecu> Envoyes;  // what went out through this end

    String GetNom() override { return FNom; }
    void TraiterMessageRecu(IIntermediaire*, const TGUID& AIdSource, const TGUID& AIdDestination,
                            std::uint32_t ANumero, std::int32_t AAutorisations,
                            const Octets& ADonnees) override {
        Envoyes.push_back({AIdSource, AIdDestination, ANumero, AAutorisations, ADonnees});
        if ((AAutorisations & AUT_RENVOI) != 0) {
            Livrer(this,
                   {AIdDestination, AIdSource, ANumero, AAutorisations & ~AUT_RENVOI, ADonnees});
            return;
        }
        if (Muette && (AAutorisations & AUT_REQUETE) != 0) return;
        if (Autre) Livrer(Autre, {AIdSource, AIdDestination, ANumero, AAutorisations, ADonnees});
    }
    // What the peer at the other end receives through this channel, as if
    // it came off the wire: the peer on this side may claim anything.
    void Injecter(const MessageRecu& AMessage) {
        if (Autre) Livrer(Autre, AMessage);
    }
    // The two ends face each other.
    void Joindre(TExtremiteBoucle& AAutre) {
        Autre = &AAutre;
        AAutre.Autre = this;
    }
    void TraiterDonneesCanal(const Octets&) override {}
    void TraiterSignalCanal() override {}

private:
    void Livrer(TExtremiteBoucle* AVers, MessageRecu AMessage) {
        RefPtr<TExtremiteBoucle> vers(AVers);
        auto livraison = [vers, m = std::move(AMessage)] {
            if (vers->Local)
                vers->Local->TraiterMessageRecu(vers.get(), m.Source, m.Destination, m.Numero,
                                                m.Autorisations, m.Donnees);
        };
        if (Differee)
            BouclePrincipale()->Poster(std::move(livraison));
        else
            livraison();
    }

    String FNom;
};

struct CanalBoucle {
    RefPtr<TExtremiteBoucle> CoteA;
    RefPtr<TExtremiteBoucle> CoteB;
};

// Joins A and B through a channel of such ends, declared at once from both
// sides, then makes both ends deliver through the main loop.
inline CanalBoucle RelierParBoucle(TInterlocuteur* A, TInterlocuteur* B) {
    CanalBoucle c{Creer<TExtremiteBoucle>(u"IA", A), Creer<TExtremiteBoucle>(u"IB", B)};
    c.CoteA->Joindre(*c.CoteB);
    A->DeclarerInterlocuteursConnectes(c.CoteA.get());
    B->DeclarerInterlocuteursConnectes(c.CoteB.get());
    c.CoteA->Differee = c.CoteB->Differee = true;
    return c;
}

// Moves the tick count by APas at each idle moment and keeps the loop from
// sleeping, so that a guarded wait sees its deadline pass at once. After
// AToursMax idle moments it ends the loop: a wait that nothing else ends
// fails the test instead of hanging it.
class TServiceAvanceHorloge : public TServiceVelmontNonReentrant {
public:
    TServiceAvanceHorloge(tests::TTickCountManuel& AHorloge, std::int64_t APas,
                          int AToursMax = 10000)
        : FHorloge(AHorloge), FPas(APas), FToursRestants(AToursMax) {}

    bool Executer() override {
        FHorloge.Avancer(FPas);
        if (--FToursRestants == 0) BouclePrincipale()->Terminer();
        return false;
    }

private:
    tests::TTickCountManuel& FHorloge;
    std::int64_t FPas;
    int FToursRestants;
};

// Registers a service for idle moments, first, for the life of the object.
class TServiceInscrit {
public:
    explicit TServiceInscrit(RefPtr<IServiceVelmont> AService) : FService(std::move(AService)) {
        TServicesApplication::Ajouter(FService.get(), dsiIdle, psiEnPremier, true);
    }
    ~TServiceInscrit() { TServicesApplication::Enlever(FService.get()); }
    TServiceInscrit(const TServiceInscrit&) = delete;
    TServiceInscrit& operator=(const TServiceInscrit&) = delete;

private:
    RefPtr<IServiceVelmont> FService;
};

class TServiceCalcul : public Implements<TObjetInterfacable, IServiceCalcul> {
public:
    std::int32_t Doubler(std::int32_t AValeur) override { return 2 * AValeur; }
    void Echouer(const String& AMessage) override { throw Exception(AMessage); }
};

}  // namespace vx::essai
