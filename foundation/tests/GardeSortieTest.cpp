// A scope's undo runs on every exit but a kept success, once; a failing undo
// never hides the failure that made it run.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TraceAbandons.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/GardeSortie.h"

namespace vx {
namespace {

using GardeSortie = test::TraceAbandons;

// Work guarded by an undo that counts its runs: it fails when asked, and is
// kept (the guard disarmed) when asked.
int Travail(int& AAnnulations, bool AEchouer, bool AGarder) {
    TGardeSortie annulation([&] { ++AAnnulations; });
    if (AEchouer) throw Exception(u"travail impossible");
    if (AGarder) annulation.Desarmer();
    return 1;
}

TEST_F(GardeSortie, LAnnulationSuitChaqueSortieSaufLeSuccesGarde) {
    struct Cas {
        bool Echouer;
        bool Garder;
        int Annulations;
    };
    const Cas cas[] = {{true, false, 1}, {false, false, 1}, {false, true, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "echec " << c.Echouer << ", garde " << c.Garder);
        int annulations = 0;
        if (c.Echouer)
            EXPECT_THROW(Travail(annulations, c.Echouer, c.Garder), Exception);
        else
            EXPECT_EQ(Travail(annulations, c.Echouer, c.Garder), 1);
        EXPECT_EQ(annulations, c.Annulations);
    }
    EXPECT_EQ(Abandons(), "");
}

TEST_F(GardeSortie, LesAnnulationsVontALEnversDesGardes) {
    std::string ordre;
    try {
        TGardeSortie premiere([&] { ordre += "1"; });
        TGardeSortie seconde([&] { ordre += "2"; });
        throw std::runtime_error("echec");
    } catch (const std::runtime_error&) {
        ordre += "!";
    }
    EXPECT_EQ(ordre, "21!");
}

TEST_F(GardeSortie, UneAnnulationQuiEchoueSurUnEchecEstAbandonneeAvecUneLigne) {
    try {
        TGardeSortie annulation([] { throw Exception(u"annulation impossible"); });
        throw Exception(u"premier echec");
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"premier echec");
    }
    EXPECT_EQ(Abandons(),
              "Erreur abandonn\xC3\xA9"
              "e (TGardeSortie) : annulation impossible\r\n");
}

TEST_F(GardeSortie, UneAnnulationQuiEchoueSansAutreEchecParvientALAppelant) {
    auto sortie = [] {
        TGardeSortie annulation([] { throw Exception(u"annulation impossible"); });
    };
    try {
        sortie();
        ADD_FAILURE() << "the undo's failure was lost";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"annulation impossible");
    }
    EXPECT_EQ(Abandons(), "");
}

}  // namespace
}  // namespace vx
