#include <gtest/gtest.h>

#include "foundation/streams/ResourceStream.h"

namespace vx {
namespace {

const Octet kPage[] = {'<', 'p', '>', 'A', 'i', 'd', 'e'};
// Registered while the program starts, as modules do.
const TInscriptionRessource gPage(RT_HTML, u"AIDE_TEST", kPage);

TEST(ResourceStream, LitUneRessourceInscriteAuDemarrage) {
    TResourceStream flux(u"Aide_Test", u"html");
    EXPECT_EQ(flux.Memoire(), kPage);  // read in place
    EXPECT_EQ(flux.GetSize(), 7);
    char lu[8] = {};
    flux.SetPosition(3);
    EXPECT_EQ(flux.Read(lu, 8), 4);
    EXPECT_EQ(std::string(lu, 4), "Aide");
    EXPECT_EQ(flux.GetContenu(), Octets(std::begin(kPage), std::end(kPage)));
    EXPECT_EQ(flux.GetPosition(), 7);
    EXPECT_THROW(flux.Seek(-1, soBeginning), EStreamError);
}

TEST(ResourceStream, LectureSeule) {
    TResourceStream flux(u"AIDE_TEST", RT_HTML);
    try {
        flux.WriteBuffer("x", 1);
        FAIL() << "no exception";
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.Message(), u"Impossible d'écrire dans un flux de ressource en lecture seule.");
    }
    EXPECT_THROW(flux.SetSize(0), EStreamError);
    EXPECT_THROW(flux.SetContenu({}), EStreamError);
    EXPECT_EQ(flux.GetSize(), 7);
}

TEST(ResourceStream, RessourceAbsente) {
    try {
        TResourceStream flux(u"AIDE_TEST");  // registered as HTML, not RCDATA
        FAIL() << "no exception";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), u"La ressource \"AIDE_TEST\" de type RCDATA est introuvable.");
    }
}

TEST(ResourceStream, UnFluxGardeSesOctetsQuandLaRessourceEstRemplacee) {
    RegistreRessources::Inscrire(RT_RCDATA, u"REMPLACEE", Octets{1, 2, 3});
    TResourceStream ancien(u"REMPLACEE");
    RegistreRessources::Inscrire(RT_RCDATA, u"REMPLACEE", Octets{9});
    EXPECT_EQ(ancien.GetContenu(), Octets({1, 2, 3}));
    EXPECT_EQ(TResourceStream(u"REMPLACEE").GetContenu(), Octets({9}));

    EXPECT_TRUE(RegistreRessources::Retirer(RT_RCDATA, u"remplacee"));
    EXPECT_FALSE(RegistreRessources::Retirer(RT_RCDATA, u"REMPLACEE"));
    EXPECT_THROW(TResourceStream(u"REMPLACEE"), EResNotFound);
    EXPECT_EQ(ancien.GetContenu(), Octets({1, 2, 3}));
}

}  // namespace
}  // namespace vx
