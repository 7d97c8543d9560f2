#include <gtest/gtest.h>

#include <cstring>

#include "foundation/text/ChainesStd.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

TEST(ChainesStd, LibelleAvecDeuxPoints) {
    EXPECT_EQ(ChainesStd::LibelleAvecDeuxPoints(U8("Libellé")), U8("Libellé :"));
    EXPECT_EQ(ChainesStd::LibelleAvecDeuxPoints(u"100 %d"), u"100 %d :");  // the label is no format
    EXPECT_EQ(ChainesStd::LibelleAvecDeuxPoints(u""), u" :");
}

TEST(ChainesStd, LibelleAvecDeuxPointsPasseParLaTraduction) {
    DefinirTraducteurRessources([](const char* AIdentifiant, String& ATexte) {
        if (std::strcmp(AIdentifiant, "ChainesStd_RS_Libelle_S") != 0) return false;
        ATexte = u"%s:";
        return true;
    });
    const String traduit = ChainesStd::LibelleAvecDeuxPoints(u"Name");
    DefinirTraducteurRessources(nullptr);
    EXPECT_EQ(traduit, u"Name:");
}

}  // namespace
}  // namespace vx
