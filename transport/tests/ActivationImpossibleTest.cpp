// The message of a server that cannot listen names the program that holds
// the port when it can be found.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/text/Utf.h"
#include "testing/PairsBruts.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"
#include "transport/tcp/ConnexionsTcp.h"

namespace vx {
namespace {

std::string NotreNomDeProgramme() {
    std::ifstream comm("/proc/self/comm");
    std::string nom;
    std::getline(comm, nom);
    return nom;
}

TEST(ActivationImpossible, PortTenuParCeProgrammeLeNomme) {
    std::uint16_t port = 0;
    const auto ecoute = tests::EcouteTcpBoucle(port);
    ASSERT_TRUE(ecoute.EstOuvert());
    const std::string nom = NotreNomDeProgramme();
    ASSERT_FALSE(nom.empty());
    EXPECT_EQ(Utf16VersUtf8(UtilitairesIpHlpApi::GetNomModuleSurPortTcp(port)), nom);
    const EActivationImpossible e(port);
    EXPECT_EQ(Utf16VersUtf8(e.Message()), "Impossible d'activer l'application sur le port TCP " +
                                              std::to_string(port) + " car l'application " + nom +
                                              " utilise ce port.");
    EXPECT_EQ(e.GetTexteErreur(), e.Message());
    EXPECT_EQ(e.PortNum(), port);
}

TEST(ActivationImpossible, PortLibreDonneLeTexteStandard) {
    const std::uint16_t port = tests::PortTcpLibre();
    EXPECT_TRUE(UtilitairesIpHlpApi::GetNomModuleSurPortTcp(port).empty());
    for (std::int32_t p : {static_cast<std::int32_t>(port), 0, -1, 70000}) {
        const EActivationImpossible e(p);
        EXPECT_EQ(Utf16VersUtf8(e.Message()),
                  "Impossible d'activer l'application sur le port TCP " + std::to_string(p) +
                      ". Vérifiez qu'il n'est pas déjà utilisé par une autre application.");
    }
}

}  // namespace
}  // namespace vx
