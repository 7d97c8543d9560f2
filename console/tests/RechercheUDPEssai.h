#pragma once
// What the tests of the UDP search share: the window set up on the
// console's identity, its queries redirected to two loopback sockets of the
// test (one standing for the multicast group, one for the broadcast
// address), the tick count moved by hand, and the main loop run until what
// is awaited has come.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "application/identite/InformationApplication.h"
#include "console/decouverte/FicheRechercheServeurParUDP.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ReponsesUDPEssai.h"
#include "testing/TickCountManuel.h"

namespace vx::tests {

class TestRechercheUDP : public TestDialogues {
protected:
    TestRechercheUDP() {
        TypeReseauRechercheUDP reseau;
        reseau.Multicast = Multicast.Adresse();
        reseau.Broadcast = Broadcast.Adresse();
        ReglerEchange(&DefinirReseauRechercheUDP, reseau);
        Parametres = ParametresRechercheUDPParDefaut();
    }

    std::unique_ptr<TFicheRechercheServeurParUDP> Preparer(bool AAvecNomBase = true) {
        std::unique_ptr<TFicheRechercheServeurParUDP> fiche(
            CreerVXForm<TFicheRechercheServeurParUDP>(nullptr));
        fiche->Preparer(Parametres, ParametresRechercheUDPParDefaut(), Info.get(), AAvecNomBase, 4,
                        kProduits, kGenres, u"&Connecter", u"", u"");
        return fiche;
    }

    // Runs the main loop until ATest holds, at most ADelai of the system's
    // clock; the last answer of ATest.
    bool TournerJusqua(const std::function<bool()>& ATest,
                       std::chrono::milliseconds ADelai = std::chrono::seconds(10)) {
        const auto fin = std::chrono::steady_clock::now() + ADelai;
        while (!ATest()) {
            if (std::chrono::steady_clock::now() > fin) return false;
            Boucle->TraiterUnTour(nullptr, 10);
        }
        return true;
    }
    // The next datagram ASocket receives, the loop running meanwhile.
    std::optional<TSocketUdpEssai::TRecu> Attendre(TSocketUdpEssai& ASocket) {
        std::optional<TSocketUdpEssai::TRecu> r;
        TournerJusqua([&] { return (r = ASocket.Recevoir()).has_value(); });
        return r;
    }
    // Whether a datagram is waiting on ASocket once the loop has run dry.
    bool RienRecu(TSocketUdpEssai& ASocket) {
        for (int i = 0; i < 20; ++i) Boucle->TraiterUnTour(nullptr, 1);
        return !ASocket.Recevoir().has_value();
    }

    static constexpr std::uint32_t kProduits = 1u << PZX_OV;
    static constexpr std::uint32_t kGenres = 1u << GAI_ServeurDonnees;

    TTickCountManuel Horloge;
    TSocketUdpEssai Multicast, Broadcast;
    TypeParametresRechercheUDP Parametres;
    RefPtr<IInformationApplication> Info =
        RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::win64, FRANCE, 0));
};

}  // namespace vx::tests
