// The address checks: one address, a ";"-separated list, a usable address.

#include <gtest/gtest.h>

#include "foundation/values/OutilsAdresseMail.h"

namespace vx {
namespace {

TEST(OutilsAdresseMail, UneAdresseEstBienFormeeOuNon) {
    const struct {
        const char16_t* Adresse;
        bool Attendu;
    } cas[] = {
        {u"anne@ecole.fr", true},
        {u"anne.martin@ecole.ac-lyon.fr", true},
        {u"élève@école.fr", true},  // any character but blanks, "@" and dots
        {u"a@b.c", true},
        {u"anne.ecole.fr", false},  // no at sign
        {u"anne@ecole", false},     // the domain needs two words
        {u"@ecole.fr", false},
        {u"anne@", false},
        {u"anne@@ecole.fr", false},
        {u"anne@ecole@lyon.fr", false},
        {u".anne@ecole.fr", false},
        {u"anne.@ecole.fr", false},
        {u"an..ne@ecole.fr", false},
        {u"anne@ecole..fr", false},
        {u"anne@ecole.fr.", false},
        {u"anne@.ecole.fr", false},
        {u"anne martin@ecole.fr", false},
        {u"anne@ecole.fr ", false},   // the whole text, blanks included
        {u"anne@ecole.fr\n", false},  // a line break never ends an address
        {u"anne\t@ecole.fr", false},
        {u"", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TOutilsAdresseMail::EstCorrectementFormee(c.Adresse), c.Attendu)
            << ::testing::PrintToString(String(c.Adresse));
}

TEST(OutilsAdresseMail, ChaquePartieDUneListeDoitEtreBienFormee) {
    const struct {
        const char16_t* Liste;
        bool Attendu;
    } cas[] = {
        {u"anne@ecole.fr", true},
        {u"anne@ecole.fr;paul@mairie.fr", true},
        {u"  anne@ecole.fr ;\tpaul@mairie.fr  ", true},  // blanks around each part go
        {u"anne@ecole.fr;paul", false},
        {u"anne@ecole.fr;", false},  // an empty last part
        {u";anne@ecole.fr", false},
        {u"anne@ecole.fr;;paul@mairie.fr", false},
        {u"anne@ecole.fr, paul@mairie.fr", false},  // only ";" separates
        {u"", false},
        {u"   ", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TOutilsAdresseMail::SontCorrectementFormees(c.Liste), c.Attendu)
            << ::testing::PrintToString(String(c.Liste));
}

TEST(OutilsAdresseMail, UneAdresseUtilisableEstUneSeuleAdresseBienFormee) {
    EXPECT_TRUE(TOutilsAdresseMail::EstUtilisable(u"anne@ecole.fr"));
    EXPECT_FALSE(TOutilsAdresseMail::EstUtilisable(u""));
    EXPECT_FALSE(TOutilsAdresseMail::EstUtilisable(u"anne@ecole.fr;paul@mairie.fr"));
}

}  // namespace
}  // namespace vx
