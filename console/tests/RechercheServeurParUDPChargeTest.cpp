// Two hundred servers answering at once, from one test-server process on
// loopback: every one gets its row and keeps it from tick to tick, and the
// rows go together at the first purge more than 7 seconds after the
// process has stopped.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "console/tests/RechercheUDPEssai.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"

namespace vx::tests {
namespace {

using namespace std::chrono_literals;

class RechercheServeurParUDPCharge : public TestRechercheUDP {};

TEST_F(RechercheServeurParUDPCharge, DeuxCentsServeursPuisPlusAucunApresLeurArret) {
    constexpr int kRepondeurs = 200;
    essai::TProcessusServeurEssai serveur(
        {"--udp", "0", "--repondeurs-udp", std::to_string(kRepondeurs), "--genre", "2"});
    const auto pret = serveur.AttendrePret(10s, false);
    ASSERT_TRUE(pret && pret->PortUdp);
    TypeReseauRechercheUDP reseau = ReseauRechercheUDP();
    reseau.Multicast = AdresseIpv4("127.0.0.1", *pret->PortUdp);
    ReglerEchange(&DefinirReseauRechercheUDP, reseau);

    auto fiche = Preparer();
    ASSERT_TRUE(fiche->Demarrer());
    // Replies lost when the burst overflows the socket's buffer are asked
    // again by the next query, to the group that answered: a few rounds at
    // most.
    const auto complet = [&] { return fiche->Table().NombreLignes() == kRepondeurs; };
    for (int tour = 0; tour < 10 && !TournerJusqua(complet, 2s); ++tour) fiche->SurTimer();
    ASSERT_TRUE(complet()) << fiche->Table().NombreLignes() << " rows";
    EXPECT_EQ(fiche->DerniereDestination(), TypeDestinationRechercheUDP::Multicast);
    std::set<String> bases;
    for (const TypeAffichageServeurUDP& s : fiche->Table().Lignes()) bases.insert(s.NomBase);
    EXPECT_EQ(bases.size(), static_cast<std::size_t>(kRepondeurs)) << "one row per responder";
    EXPECT_EQ(
        fiche->ListeServeurs->Grille()->RowCount() - fiche->ListeServeurs->Grille()->FixedRows(),
        kRepondeurs);

    // The timer's ticks, 5000 ms apart, each answered by every responder:
    // no row expires between two replies.
    const auto rafraichies = [&] {
        const auto lignes = fiche->Table().Lignes();
        return lignes.size() == static_cast<std::size_t>(kRepondeurs) &&
               std::all_of(lignes.begin(), lignes.end(), [&](const TypeAffichageServeurUDP& s) {
                   return s.TickcountMax == Horloge.Maintenant() + 7000;
               });
    };
    for (int tick = 0; tick < 3; ++tick) {
        Horloge.Avancer(5000);
        bool lues = TournerJusqua(rafraichies, 2s);
        for (int tour = 0; tour < 5 && !lues; ++tour) {
            fiche->SurTimer();
            lues = TournerJusqua(rafraichies, 2s);
        }
        ASSERT_TRUE(lues) << "tick " << tick;
        EXPECT_EQ(fiche->Table().NombreLignes(), kRepondeurs) << "tick " << tick;
    }

    // Stopped after the replies of the last tick: the rows stay through the
    // next tick (5000 ms after them) and a purge at 7000 ms, and go at the
    // tick after (10000 ms), the first purge more than 7000 ms after their
    // last reply. The loop runs a while after each tick, so that a reply
    // still coming would be read and keep its row.
    const std::int64_t derniereReponse = Horloge.Maintenant();
    serveur.Arreter(SIGTERM);
    const auto apresTick = [&] {
        TournerJusqua([] { return false; }, 300ms);
        return fiche->Table().NombreLignes();
    };
    Horloge.Avancer(5000);
    EXPECT_EQ(apresTick(), kRepondeurs) << "5000 ms after the last reply";
    Horloge.Avancer(2000);
    fiche->SurTimer();
    EXPECT_EQ(fiche->Table().NombreLignes(), kRepondeurs) << "7000 ms is not past their time";
    Horloge.Avancer(3000);
    ASSERT_EQ(Horloge.Maintenant(), derniereReponse + 10000);
    EXPECT_EQ(apresTick(), 0) << "10000 ms after the last reply";
}

}  // namespace
}  // namespace vx::tests
