#pragma once
// Test helpers of the channels: a subscriber that writes down every event
// as a line, an end point that hands out sockets made beforehand, and a
// socket pair (the socket verbs are the raw peers of testing/PairsBruts.h).

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/containers/PileObjetsEmpilables.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Utf.h"
#include "foundation/threads/I_ReveilThread.h"
#include "platform/handles/DescripteurPossede.h"
#include "testing/PairsBruts.h"
#include "transport/canaux/I_AbonneSequenceurCommunication.h"
#include "transport/canaux/I_PointDAttacheCanauxCommunication.h"
#include "transport/canaux/ThreadCommunication.h"

namespace vx::tests {

// Every event as "kind canal text", in order; messages as their bytes.
class TAbonneEnregistreur : public Implements<TObjetInterfacable, IAbonneSequenceurCommunication> {
public:
    void TraiterFinInitialisation() override { Noter("init"); }
    void TraiterOuvertureCanal(TCanal ACanal, const String& ANomCanal) override {
        Noter("ouverture " + std::to_string(ACanal) + " " + Utf16VersUtf8(ANomCanal));
        DernierOuvert = ACanal;
        if (SurOuverture) SurOuverture(ACanal);
    }
    void TraiterFermetureCanal(TCanal ACanal) override {
        Noter("fermeture " + std::to_string(ACanal));
        if (SurFermeture) SurFermeture(ACanal);
    }
    void TraiterReceptionDonnees(TCanal ACanal, Octets& ADonnees) override {
        Messages.push_back(ADonnees);
        Noter("reception " + std::to_string(ACanal) + " " + std::to_string(ADonnees.size()));
        if (SurReception) SurReception(ACanal, ADonnees);
        if (ConsommerTout) ADonnees.clear();
    }
    void TraiterEnvoiDonnees(TCanal ACanal, std::int32_t AIdEchange) override {
        Noter("envoi " + std::to_string(ACanal) + " " + std::to_string(AIdEchange));
    }
    void TraiterDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre) override {
        Noter("diffusion " + std::to_string(ACanal) + (AParametre ? " objet" : " nil"));
    }
    void TraiterTrace(const String& ATrace) override { Noter("trace " + Utf16VersUtf8(ATrace)); }
    void TraiterErreur(TCanal ACanal, const String& AErreur) override {
        Noter("erreur " + (ACanal == kAucunCanal ? std::string("-") : std::to_string(ACanal)) +
              " " + Utf16VersUtf8(AErreur));
    }

    std::vector<std::string> Evenements;
    std::vector<Octets> Messages;
    bool ConsommerTout = true;
    // The identity of the channel opened last.
    TCanal DernierOuvert = kAucunCanal;
    std::function<void(TCanal)> SurOuverture;
    std::function<void(TCanal, Octets&)> SurReception;
    std::function<void(TCanal)> SurFermeture;

private:
    void Noter(std::string ALigne) { Evenements.push_back(std::move(ALigne)); }
};

// Opens, one by one, the sockets it was given (each is one channel, open at
// once); then nothing more. Closing closes through the port.
class TPointDAttacheDonne
    : public Implements<TObjetInterfacable, IPointDAttacheCanauxCommunication> {
public:
    explicit TPointDAttacheDonne(std::vector<int> ASockets) : FSockets(std::move(ASockets)) {}

    bool GetVerrouille() override { return FVerrouille; }
    void SetVerrouille(bool AValeur) override { FVerrouille = AValeur; }
    std::uint32_t Initialiser(plateforme::PortTerminaison& APort) override {
        FPort = &APort;
        return CodeInitialisation;
    }
    std::uint32_t Finaliser() override { return CodeFinalisation; }
    std::uint32_t OuvrirCanal(plateforme::PortTerminaison& APort, plateforme::POverlapped,
                              plateforme::THandle& AHandle) override {
        if (FSuivant >= FSockets.size()) return 0;
        const int s = FSockets[FSuivant++];
        AHandle = s;
        const std::uint32_t code =
            APort.Associer(s, ModeMessage ? plateforme::GenreDescripteur::TubeMessages
                                          : plateforme::GenreDescripteur::Tube);
        return code != 0 ? code : std::exchange(CodeOuverture, 0);
    }
    bool DecrireCanal(plateforme::THandle AHandle, String& ANomCanal) override {
        if (LeverALaDescription) throw Exception(String(u"Description impossible"));
        ANomCanal = u"canal";
        return !Refuses.count(AHandle);
    }
    std::uint32_t FermerCanal(plateforme::THandle AHandle) override {
        if (AHandle == plateforme::INVALID_HANDLE_VALUE) return 0;
        Fermes.push_back(AHandle);
        return FPort->Fermer(AHandle);
    }
    bool EstEnModeMessage() override { return ModeMessage; }

    // The sockets carry messages (SOCK_SEQPACKET).
    bool ModeMessage = false;
    std::uint32_t CodeInitialisation = 0;
    std::uint32_t CodeFinalisation = 0;
    // The code of the next open (its socket is handed out all the same).
    std::uint32_t CodeOuverture = 0;
    std::set<plateforme::THandle> Refuses;
    // Describing a channel raises (a fault inside the loop).
    bool LeverALaDescription = false;
    std::vector<plateforme::THandle> Fermes;

private:
    bool FVerrouille = false;
    std::vector<int> FSockets;
    std::size_t FSuivant = 0;
    plateforme::PortTerminaison* FPort = nullptr;
};

// One channel's socket pair: "Nous" goes to the end point, and so to the
// port that closes it; the test plays the peer on "Pair", closed with it.
struct PaireSockets {
    int Nous = -1;
    plateforme::DescripteurPossede Pair;
};

inline PaireSockets CreerPaire() {
    PaireBrute paire;
    if (CreerPaireBrute(GenreSocket::Flux, paire) != 0) return {};
    return {paire.Nous.Lacher(), std::move(paire.Pair)};
}

inline Octets Motif(std::size_t ATaille, unsigned AGraine) {
    Octets o(ATaille);
    for (std::size_t i = 0; i < ATaille; ++i)
        o[i] = static_cast<Octet>((i * 31 + AGraine * 7 + i / 251) & 0xFF);
    return o;
}

// The service thread's wake-up: counts the calls and wakes whoever waits.
class TReveilService : public Implements<TObjetInterfacable, IReveilThread> {
public:
    void Reveiller(TThread*) override {
        std::lock_guard verrou(FVerrou);
        ++FReveils;
        FCondition.notify_all();
    }
    int Reveils() {
        std::lock_guard verrou(FVerrou);
        return FReveils;
    }
    // Waits until the count passes AVus, or a short while (the caller then
    // looks again: the thread's end wakes nobody).
    void AttendrePlusQue(int AVus) {
        std::unique_lock verrou(FVerrou);
        FCondition.wait_for(verrou, std::chrono::milliseconds(20), [&] { return FReveils > AVus; });
    }

private:
    std::mutex FVerrou;
    std::condition_variable FCondition;
    int FReveils = 0;
};

// What the service thread does: takes every result and hands it to AAbonne.
inline void Distribuer(TThreadCommunication& AThread, IAbonneSequenceurCommunication* AAbonne) {
    TPileObjetsEmpilables pile;
    AThread.RecupererParamPourService(pile);
    TObjetEmpilable* objet;
    while (pile.TryDepiler(objet)) {
        std::unique_ptr<TParamPourServiceCommunication> r(
            static_cast<TParamPourServiceCommunication*>(objet));
        r->InvoquerAbonne(AAbonne);
    }
}

// Serves the results until AFini answers True or the thread has finished
// (its last results then served too).
template <class Fini>
void ServirJusqua(TThreadCommunication& AThread, TReveilService& AReveil,
                  IAbonneSequenceurCommunication* AAbonne, Fini AFini) {
    for (;;) {
        const int vus = AReveil.Reveils();
        const bool termine = AThread.Finished();
        Distribuer(AThread, AAbonne);
        if (AFini() || termine) return;
        AReveil.AttendrePlusQue(vus);
    }
}

// One communication thread over an end point, and its service side run by
// the test's thread; the thread is stopped (forced) and waited for at the end.
template <class TPointDAttache = IPointDAttacheCanauxCommunication>
struct Bout {
    explicit Bout(RefPtr<TPointDAttache> APointDAttache)
        : PointDAttache(std::move(APointDAttache)),
          Abonne(Creer<TAbonneEnregistreur>()),
          Reveil(Creer<TReveilService>()),
          Thread(std::make_unique<TThreadCommunication>(
              RefPtr<IReveilThread>(Reveil),
              RefPtr<IPointDAttacheCanauxCommunication>(PointDAttache), true)) {
        Thread->Start();
    }
    ~Bout() {
        Thread->DemanderArret(true);
        Thread->WaitFor();
    }
    template <class Fini>
    void Servir(Fini AFini) {
        ServirJusqua(*Thread, *Reveil, Abonne.get(), AFini);
    }
    bool AVu(const std::string& ADebut) const {
        for (const std::string& e : Abonne->Evenements)
            if (e.rfind(ADebut, 0) == 0) return true;
        return false;
    }
    RefPtr<TPointDAttache> PointDAttache;
    RefPtr<TAbonneEnregistreur> Abonne;
    RefPtr<TReveilService> Reveil;
    std::unique_ptr<TThreadCommunication> Thread;
};

// The channel named by an event line ("kind canal text").
inline TCanal CanalDe(const std::string& AEvenement) {
    const std::size_t debut = AEvenement.find(' ') + 1;
    return std::stoull(AEvenement.substr(debut, AEvenement.find(' ', debut) - debut));
}

}  // namespace vx::tests
