#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "foundation/text/ChainesStd.h"
#include "foundation/text/Utf.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

TEST(ChainesStd, LibelleAvecDeuxPoints) {
    EXPECT_EQ(ChainesStd::LibelleAvecDeuxPoints(U8("Libellé")), U8("Libellé :"));
    EXPECT_EQ(ChainesStd::LibelleAvecDeuxPoints(u"100 %d"), u"100 %d :");  // the label is no format
    EXPECT_EQ(ChainesStd::LibelleAvecDeuxPoints(u""), u" :");
}

TEST(ChainesStd, LibelleAvecDeuxPointsPasseParLaTraduction) {
    // The translator cannot be read back; none is the default.
    std::optional<tests::TReglageTemporaire<TraducteurRessources>> traducteur;
    traducteur.emplace(&DefinirTraducteurRessources, nullptr,
                       [](const char* AIdentifiant, String& ATexte) {
                           if (std::strcmp(AIdentifiant, "ChainesStd_RS_Libelle_S") != 0)
                               return false;
                           ATexte = u"%s:";
                           return true;
                       });
    const String traduit = ChainesStd::LibelleAvecDeuxPoints(u"Name");
    traducteur.reset();
    EXPECT_EQ(traduit, u"Name:");
}

}  // namespace
}  // namespace vx
