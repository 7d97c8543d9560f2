#pragma once
// Tests of the communication service: a subscriber that writes down every
// notice as a line, a wait condition given by a function, and an end point
// whose release can be held by the test (a thread that does not end).

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/services/I_Attente.h"
#include "foundation/text/Utf.h"
#include "invocation/communication/InterfacesServiceCommunication.h"
#include "transport/tests/SupportCanaux.h"

namespace vx::essai {

class TAbonneServiceEnregistreur
    : public Implements<TObjetInterfacable, IAbonneServiceCommunication> {
public:
    void TraiterFinInitialisation() override { Noter("init"); }
    void TraiterOuvertureCanal(TCanal ACanal, const String&) override {
        Canaux.push_back(ACanal);
        Noter("ouverture");
    }
    void TraiterFermetureCanal(TCanal) override { Noter("fermeture"); }
    // Copies: a channel end subscribed after it takes the bytes.
    void TraiterReceptionDonnees(TCanal, Octets& ADonnees) override {
        Recus.push_back(ADonnees);
        Noter("reception");
    }
    void TraiterEnvoiDonnees(TCanal, std::int32_t AIdEchange) override {
        Noter("envoi " + std::to_string(AIdEchange));
    }
    void TraiterDiffusionParametre(TCanal, const RefPtr<IInterface>& AParametre) override {
        Noter(AParametre ? "diffusion objet" : "diffusion nil");
    }
    void TraiterTrace(const String&) override {}
    void TraiterErreur(TCanal ACanal, const String& AErreur) override {
        Noter(std::string(ACanal == kAucunCanal ? "erreur - " : "erreur c ") +
              Utf16VersUtf8(AErreur));
    }
    void TraiterArret(std::int32_t ACompteurReentrance) override {
        Noter("arret " + std::to_string(ACompteurReentrance));
    }

    bool AVu(const std::string& ALigne) const {
        for (const std::string& e : Evenements)
            if (e == ALigne) return true;
        return false;
    }

    std::vector<std::string> Evenements;
    std::vector<TCanal> Canaux;
    std::vector<Octets> Recus;

private:
    void Noter(std::string ALigne) { Evenements.push_back(std::move(ALigne)); }
};

// Met when the function says so (asked at each wake-up of the waiter).
class TConditionFonction : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    explicit TConditionFonction(std::function<bool()> ATest) : FTest(std::move(ATest)) {}
    bool AttenteTerminee(bool, bool) override { return FTest(); }

private:
    std::function<bool()> FTest;
};

inline void AttendreQue(IAttente* AAttente, std::function<bool()> ATest) {
    RefPtr<TConditionFonction> condition(Creer<TConditionFonction>(std::move(ATest)));
    AAttente->Attendre(condition.get(), 0);
}

// An end point over given sockets whose release waits until the test lets
// it go: its thread cannot end before.
class TPointDAttacheRetenu : public tests::TPointDAttacheDonne {
public:
    using TPointDAttacheDonne::TPointDAttacheDonne;
    std::uint32_t Finaliser() override {
        std::unique_lock verrou(FVerrou);
        FCondition.wait(verrou, [&] { return FRelache; });
        return 0;
    }
    void Relacher() {
        std::lock_guard verrou(FVerrou);
        FRelache = true;
        FCondition.notify_all();
    }

private:
    std::mutex FVerrou;
    std::condition_variable FCondition;
    bool FRelache = false;
};

}  // namespace vx::essai
