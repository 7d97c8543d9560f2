// Tick counts cross from one machine's monotonic clock to another's.

#include <gtest/gtest.h>

#include <limits>

#include "foundation/time/VXTickCount.h"
#include "invocation/serialiseurs/SerialisateurParametreTickCountRel.h"
#include "invocation/tests/OutilsInvocation.h"

namespace vx::essai {
namespace {

using PSerialisateur = RefPtr<ISerialisateurParametre>;

// The tick count "now" of the machine the test plays, set by hand.
std::int64_t gMaintenant = 0;
std::int64_t Maintenant() {
    return gMaintenant;
}

class TickCountEntreMachines : public ::testing::Test {
protected:
    void SetUp() override { FAncienne = VXTickCount::DefinirSourceTickCount(&Maintenant); }
    void TearDown() override { VXTickCount::DefinirSourceTickCount(FAncienne); }

    // The value a sender whose clock reads AEnvoi hands to a receiver whose
    // clock reads AReception.
    static std::int64_t Transmettre(ISerialisateurParametre* S, std::int64_t AValeur,
                                    std::int64_t AEnvoi, std::int64_t AReception) {
        gMaintenant = AEnvoi;
        const Octets octets = OctetsDeValeur(S, AValeur);
        gMaintenant = AReception;
        return ValeurDeOctets<std::int64_t>(S, octets);
    }

private:
    VXTickCount::TSourceTickCount FAncienne = nullptr;
};

TEST_F(TickCountEntreMachines, UnDelaiResteLeMemeDelai) {
    PSerialisateur s(Creer<TSerialisateurParametreTickCountRel>(gctRelatifAMaintenant, 0));
    gMaintenant = 1'000'000;
    EXPECT_EQ(EnHexa(OctetsDeValeur(s.get(), std::int64_t{1'005'000})), "88 13 00 00 00 00 00 00");
    // 5 s ahead on the sender is 5 s ahead on the receiver.
    EXPECT_EQ(Transmettre(s.get(), 1'005'000, 1'000'000, 77), 5'077);
    EXPECT_EQ(Transmettre(s.get(), 999'000, 1'000'000, 50'000), 49'000);
}

TEST_F(TickCountEntreMachines, UnInstantAbsoluPasseParLHeureSysteme) {
    PSerialisateur s(Creer<TSerialisateurParametreTickCountRel>(gctTickCountAbsolu, 0));
    // The receiver's clock started 3 s after the sender's: the same moment
    // reads 3 s less there. The system clock moves a little between the two
    // reads of the test, never by a second.
    const std::int64_t lu = Transmettre(s.get(), 10'000, 20'000, 17'000);
    EXPECT_NEAR(static_cast<double>(lu), 7'000.0, 1'000.0);

    // On the wire: the system-time instant (milliseconds since 1601).
    gMaintenant = 20'000;
    const Octets octets = OctetsDeValeur(s.get(), std::int64_t{10'000});
    auto f = Lecteur(octets);
    const std::int64_t instant = f->ReadInt64();
    EXPECT_NEAR(static_cast<double>(instant - VXTickCount::HeureSystemeMs()), -10'000.0, 1'000.0);
}

TEST_F(TickCountEntreMachines, ArrondiALaPrecision) {
    const struct {
        std::int64_t Precision, Valeur, Attendu;
    } cas[] = {
        {1000, 1499, 1000}, {1000, 1500, 2000},    {1000, 0, 0},
        {0, 1499, 1499},    {60000, 89999, 60000},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Precision << " " << c.Valeur);
        EXPECT_EQ(ArrondirTickCount(c.Valeur, c.Precision), c.Attendu);
        PSerialisateur s(
            Creer<TSerialisateurParametreTickCountRel>(gctRelatifAMaintenant, c.Precision));
        EXPECT_EQ(Transmettre(s.get(), c.Valeur, 0, 0), c.Attendu);
    }
    // A kind of conversion this program does not know reads as 0.
    PSerialisateur inconnu(Creer<TSerialisateurParametreTickCountRel>(
        static_cast<TypeGenreConversionTickCountRel>(2), 0));
    EXPECT_EQ(Transmettre(inconnu.get(), 1234, 10, 20), 0);
    // Whatever a peer sends, the sums wrap instead of overflowing.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(ArrondirTickCount(kMin, -1), kMin);
    PSerialisateur s(Creer<TSerialisateurParametreTickCountRel>(gctRelatifAMaintenant, 0));
    gMaintenant = 5;
    EXPECT_EQ(ValeurDeOctets<std::int64_t>(s.get(), Hexa("FF FF FF FF FF FF FF 7F")), kMin + 4);
}

}  // namespace
}  // namespace vx::essai
