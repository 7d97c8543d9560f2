// The shared test helpers of testing/: a helper that lets a mistake through
// would let the tests that use it pass for the wrong reason.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Exception.h"
#include "testing/OctetsHexa.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using Octets8 = std::vector<std::uint8_t>;

// Digits are read in pairs, in either case; spaces before, between and after pairs are skipped,
// and an empty text gives no bytes.
TEST(OctetsHexa, AvecOuSansEspaces) {
    EXPECT_EQ(tests::Hexa("2B ec F3"), (Octets8{0x2B, 0xEC, 0xF3}));
    EXPECT_EQ(tests::Hexa("2bEcf3"), (Octets8{0x2B, 0xEC, 0xF3}));
    EXPECT_EQ(tests::Hexa(" 00  ff "), (Octets8{0x00, 0xFF}));
    EXPECT_TRUE(tests::Hexa("").empty());
}

// A lone digit, a pair split by a space and a character that is not a hexadecimal digit are
// refused; a line break does not count as a space.
TEST(OctetsHexa, UnTexteMalFormeEstRefuse) {
    for (const char* texte : {"2", "2BE", "2 B", "0x2B", "2G", "2B,EC", "2B\nEC"})
        EXPECT_THROW(tests::Hexa(texte), std::invalid_argument) << texte;
}

TEST(VerificationExceptions, LeMessageDeLExceptionAttendue) {
    EXPECT_EQ(tests::MessageDe<ERangeError>([] { throw ERangeError(u"hors bornes é"); }),
              "hors bornes é");
    EXPECT_EQ(tests::MessageTexteDe<ERangeError>([] { throw ERangeError(u"hors bornes é"); }),
              u"hors bornes é");
    // A derived class is the class expected.
    EXPECT_EQ(tests::MessageDe([] { throw EConvertError(u"x"); }), "x");
    tests::AttendreErreur<EConvertError>([] { throw EConvertError(u"y"); }, u"y");
}

// EXPECT_NONFATAL_FAILURE passes when its statement records exactly one non-fatal failure whose
// message contains the text, so a helper must report a mistake once and in words that identify it.
TEST(VerificationExceptions, RienOuUneAutreClasseEstUnEchec) {
    EXPECT_NONFATAL_FAILURE(tests::MessageDe<ERangeError>([] {}), "no exception raised");
    EXPECT_NONFATAL_FAILURE(
        tests::MessageDe<ERangeError>([] { throw EConvertError(u"conversion"); }), "conversion");
    EXPECT_NONFATAL_FAILURE(tests::MessageTexteDe<ERangeError>([] { throw 3; }), "something else");
    EXPECT_NONFATAL_FAILURE(
        tests::AttendreErreur<EConvertError>([] { throw EConvertError(u"a"); }, u"b"), "\"b\"");
    EXPECT_NONFATAL_FAILURE(tests::AttendreErreur([] {}, u"b"), "no exception raised");
}

int GReglage = 1;
void DefinirReglage(int AValeur) {
    GReglage = AValeur;
}
int Reglage() {
    return GReglage;
}
int EchangerReglage(int AValeur) {
    return std::exchange(GReglage, AValeur);
}

TEST(ReglageTemporaire, RemetLaValeurEnFinDePortee) {
    GReglage = 1;
    {
        // The guard must have a name: an unnamed temporary would put the value back at the end of
        // this line. It goes back to 1, the value before the guard, even after Definir(3).
        const auto r = tests::ReglageTemporaire(&DefinirReglage, &Reglage, 2);
        EXPECT_EQ(GReglage, 2);
        r.Definir(3);
        EXPECT_EQ(GReglage, 3);
    }
    EXPECT_EQ(GReglage, 1);
    {
        // The value to put back is given, here 0, so the setting does not return to the 1 it had
        // before.
        const auto r = tests::ReglageTemporaireVers<int>(&DefinirReglage, 0, 5);
        EXPECT_EQ(GReglage, 5);
    }
    EXPECT_EQ(GReglage, 0);
    {
        const auto r = tests::ReglageTemporaireEchange(&EchangerReglage, 7);
        EXPECT_EQ(GReglage, 7);
    }
    EXPECT_EQ(GReglage, 0);
}

TEST(ReglageTemporaire, LeMontageRemetToutDansLOrdreInverse) {
    GReglage = 1;
    std::vector<int> donnees;
    const auto noter = [&](int v) {
        donnees.push_back(v);
        DefinirReglage(v);
    };
    {
        // The gtest base class is abstract, so the empty TestBody lets the fixture be created by
        // hand; the end of its scope triggers the restoring. The vector is declared outside
        // because the setter still writes to it then.
        struct Essai : tests::TestReglagesRestaures {
            void TestBody() override {}
            using TestReglagesRestaures::Regler;
            using TestReglagesRestaures::ReglerEchange;
            using TestReglagesRestaures::ReglerVers;
        } essai;
        // The three calls keep 1, 9 and 3 to put back. Undoing them in the order of the calls
        // would end on 3 and not on 1.
        essai.Regler(noter, &Reglage, 2);
        essai.ReglerVers<int>(noter, 9, 3);
        essai.ReglerEchange(&EchangerReglage, 4);
        EXPECT_EQ(GReglage, 4);
    }
    // 2 and 3 given; then 3 put back by the exchange, which records nothing,
    // then 9, and 1 last.
    EXPECT_EQ(donnees, (std::vector<int>{2, 3, 9, 1}));
    EXPECT_EQ(GReglage, 1);
}

}  // namespace
}  // namespace vx
