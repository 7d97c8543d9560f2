// Two hundred servers answering at once, from one test-server process on
// loopback: every one gets its row, and the rows go together once the
// process has stopped and 7 seconds have passed.

#include <gtest/gtest.h>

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

    serveur.Arreter(SIGTERM);
    Horloge.Avancer(7001);
    fiche->SurTimer();
    EXPECT_EQ(fiche->Table().NombreLignes(), 0);
}

}  // namespace
}  // namespace vx::tests
