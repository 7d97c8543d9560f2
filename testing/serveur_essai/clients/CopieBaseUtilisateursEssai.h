#pragma once
// A console's copy of the test server's users database: the tests change
// it only as a console does, through the server's users-database services,
// and read it once the server's modification commands have come back.
// The users' tests and the console screens' tests share it.
//
//   class MonTest : public TestServeurEssaiBaseUtilisateurs {};
//   TEST_F(MonTest, ...) {
//       std::uint32_t n = 0;
//       Copie->Service<IServicePaysBU>()->Creer(u"France", u"Française", u"FR", n);
//       ASSERT_TRUE(Copie->Synchroniser());
//       Copie->Base().PaysBU->Contenu(n);  // the country, under the server's number
//   }
//
// The copy is bound to the server's representation on the client's peer
// (Distant of TConnexionServeurEssai): the base's services are that
// peer's proxies (TBaseXiUTI::GetService), and the streams of commands it
// notifies go to the copy's receiver of command notifications. Bind it
// before the first change: the copy starts empty, as the server's base
// does, and their article numbers agree from there on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/session/GestionNotificationsCommandesModifications.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServeurBaseUtilisateursEssai.vxd.h"
#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"
#include "users/tests/AvecBouclePropre.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::essai {

class TCopieBaseUtilisateursEssai {
public:
    // Runs the client's loop until its condition holds (or gives up).
    using TAttente = std::function<void(std::function<bool()>)>;

    // ASessionConsole: where the copy reads the console's current session
    // (none when nil).
    TCopieBaseUtilisateursEssai(RefPtr<IInterlocuteur> ADistant, TAttente AAttendre,
                                RefPtr<IAccesseurLectureSessionCourante> ASessionConsole = nullptr)
        : FDistant(std::move(ADistant)),
          FAttendre(std::move(AAttendre)),
          FCopie(TBaseUtilisateursEssai::Copie(std::move(ASessionConsole))) {
        // The double's refusals are raised here again by their class.
        DeclarerExceptionsSerialisables();
        FCopie->Moteur().SetInterlocuteurSecondaire(FDistant);
        FRecepteur = Creer<TGestionNotificationsCommandesModifications>(&FCopie->Moteur());
        FRelais = Creer<TRelais>(*this);
        Invocateur().Abonner(FRelais.get());
    }
    ~TCopieBaseUtilisateursEssai() {
        Invocateur().Desabonner(FRelais.get());
        FRelais->Oublier();
        FRecepteur = nullptr;
        FCopie->Moteur().SetInterlocuteurSecondaire(nullptr);
    }
    TCopieBaseUtilisateursEssai(const TCopieBaseUtilisateursEssai&) = delete;
    TCopieBaseUtilisateursEssai& operator=(const TCopieBaseUtilisateursEssai&) = delete;

    TBaseXiUTI& Base() const { return FCopie->Base(); }
    TNetBaseUTI& Moteur() const { return FCopie->Moteur(); }

    // The server's service of interface I, as the console's screens get it.
    template <class I>
    RefPtr<I> Service() const {
        return Base().template GetService<I>();
    }

    // Waits until the copy has applied every stream of commands the server
    // had sent when asked; false when they did not all come.
    bool Synchroniser() {
        const std::uint32_t emis =
            Service<IServiceSynchroBaseUtilisateursEssai>()->NombreFluxEmis();
        FAttendre([&] { return FFluxRecus >= emis; });
        return FFluxRecus >= emis;
    }
    std::uint32_t FluxRecus() const { return FFluxRecus; }

private:
    // Counts the streams, then hands them to the copy's receiver; forgets
    // the copy when it goes.
    class TRelais : public Implements<TObjetInterfacable, INotifieurCSCommandesModifications> {
    public:
        explicit TRelais(TCopieBaseUtilisateursEssai& ACopie) : FCopie(&ACopie) {}
        void SurNotificationCommandes(const Octets& AFlux, const TGUID& ASource) override {
            if (!FCopie) return;
            ++FCopie->FFluxRecus;
            // The server's records come enciphered under its base's secret,
            // asked at the first stream unless a whole base read gave it: a
            // server that runs its calls in sessions answers nothing before
            // one is open.
            if (!FCopie->FCopie->ConnaitSecret())
                FCopie->FCopie->AdopterSecret(
                    FCopie->Service<IServiceSynchroBaseUtilisateursEssai>()->BlocSecret());
            FCopie->FRecepteur->SurNotificationCommandes(AFlux, ASource);
        }
        void Oublier() { FCopie = nullptr; }

    private:
        TCopieBaseUtilisateursEssai* FCopie;
    };

    TInvocateurMultiple<INotifieurCSCommandesModifications> Invocateur() const {
        return FDistant->GetGestionnaireInvocateursMultiples()
            .GetInvocateurMultiple<INotifieurCSCommandesModifications>();
    }

    RefPtr<IInterlocuteur> FDistant;
    TAttente FAttendre;
    std::unique_ptr<TBaseUtilisateursEssai> FCopie;
    RefPtr<TGestionNotificationsCommandesModifications> FRecepteur;
    RefPtr<TRelais> FRelais;
    std::uint32_t FFluxRecus = 0;
};

// A test with the test server started, a client connected to it by its
// pipe and the console's copy of its users database bound (Copie); the
// application's collation is installed, as for the tables' tests.
class TestServeurEssaiBaseUtilisateurs : public tests::TestTablesUTI,
                                         protected AvecBouclePropre,
                                         protected TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Attente, TransportEssai::Tube, OptionsServeur());
        if (HasFatalFailure()) return;
        Copie = std::make_unique<TCopieBaseUtilisateursEssai>(
            Distant, [this](std::function<bool()> ATest) { AttendreQue(std::move(ATest)); },
            SessionConsole);
    }
    void TearDown() override {
        Copie.reset();
        Deconnecter();
    }
    // Where the copy reads the console's current session; set it before
    // SetUp (none by default).
    RefPtr<IAccesseurLectureSessionCourante> SessionConsole;
    // The test server's options beyond its end points (none by default).
    virtual std::vector<std::string> OptionsServeur() const { return {}; }
    // The proxy of one of the double's services, through the copy's peer.
    template <class I>
    RefPtr<I> S() {
        RefPtr<I> s = Copie->Service<I>();
        EXPECT_TRUE(s);
        return s;
    }
    // Waits until the copy holds every change the server has sent.
    void Synchroniser() { ASSERT_TRUE(Copie->Synchroniser()); }
    TBaseXiUTI& B() { return Copie->Base(); }
    std::unique_ptr<TCopieBaseUtilisateursEssai> Copie;
};

}  // namespace vx::essai
