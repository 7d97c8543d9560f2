/*
 * Checks the table that ties a class name to the name of its style hook. Each class has a count of
 * registrations: the hook is recorded at the first and removed with the last. The table is shared
 * by the process, so the tests use class names of their own and leave them at zero.
 */
#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/communs/ScrollBox.h"
#include "ui/controls/communs/ToolBar.h"
#include "ui/controls/styles/CrochetsStyle.h"

namespace vx {
namespace {

TEST(CrochetsStyle, LePremierInscritEnregistreEtLeDernierRetireRetire) {
    // Controls have already registered their hooks at startup, so the totals are compared with
    // these starting values and not with fixed numbers.
    const int enregistrements = CrochetsStyle::NombreEnregistrements();
    const int retraits = CrochetsStyle::NombreRetraits();
    CrochetsStyle::Inscrire(u"TEssaiCrochet", u"TEditStyleHook");
    CrochetsStyle::Inscrire(u"TEssaiCrochet", u"TAutreStyleHook");
    EXPECT_EQ(CrochetsStyle::NombreInscriptions(u"TEssaiCrochet"), 2);
    EXPECT_EQ(CrochetsStyle::NombreEnregistrements(), enregistrements + 1) << "once per class";
    EXPECT_EQ(CrochetsStyle::Crochet(u"TEssaiCrochet"), String(u"TEditStyleHook"))
        << "the first hook stays";

    CrochetsStyle::Desinscrire(u"TEssaiCrochet");
    EXPECT_EQ(CrochetsStyle::NombreInscriptions(u"TEssaiCrochet"), 1);
    // The count goes from 2 to 1, which is not a removal; only the step from 1 to 0 adds one to
    // the total.
    EXPECT_EQ(CrochetsStyle::NombreRetraits(), retraits) << "a naming is still held";
    CrochetsStyle::Desinscrire(u"TEssaiCrochet");
    EXPECT_EQ(CrochetsStyle::NombreInscriptions(u"TEssaiCrochet"), 0);
    EXPECT_EQ(CrochetsStyle::Crochet(u"TEssaiCrochet"), std::nullopt);
    EXPECT_EQ(CrochetsStyle::NombreRetraits(), retraits + 1);

    CrochetsStyle::Desinscrire(u"TEssaiCrochet");
    CrochetsStyle::Desinscrire(u"TJamaisInscrit");
    EXPECT_EQ(CrochetsStyle::NombreRetraits(), retraits + 1) << "nothing held, nothing removed";
    EXPECT_EQ(CrochetsStyle::NombreInscriptions(u"TEssaiCrochet"), 0) << "never below zero";
}

TEST(CrochetsStyle, UnGardeTientSonInscriptionLeTempsDeSaVie) {
    {
        // The guard needs a name: an unnamed temporary would give its registration back at the end
        // of this very line.
        const TInscriptionCrochetStyle garde{u"TEssaiGarde", u"TScrollBoxStyleHook"};
        EXPECT_EQ(CrochetsStyle::NombreInscriptions(u"TEssaiGarde"), 1);
    }
    EXPECT_EQ(CrochetsStyle::NombreInscriptions(u"TEssaiGarde"), 0);
}

TEST(CrochetsStyle, LesControlesCourantsInscriventLeurCrochetAuDemarrage) {
    struct TCas {
        const char16_t* Classe;
        const char16_t* Crochet;
    };
    for (const TCas& c : {TCas{u"TVXPageControl", u"TTabControlStyleHook"},
                          TCas{u"TVXScrollBox", u"TScrollBoxStyleHook"},
                          TCas{u"TVXToolBar", u"TToolBarStyleHook"}}) {
        // Nothing is registered here, so the entry must exist before the test starts. Exactly 1
        // also shows that no other test left a registration on these classes.
        EXPECT_EQ(CrochetsStyle::NombreInscriptions(c.Classe), 1) << Utf16VersUtf8(c.Classe);
        EXPECT_EQ(CrochetsStyle::Crochet(c.Classe), String(c.Crochet)) << Utf16VersUtf8(c.Classe);
    }
}

}  // namespace
}  // namespace vx
