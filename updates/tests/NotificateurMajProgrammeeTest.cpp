// The scheduled-update notifier on a tick count and a time of day moved by
// hand: when the moment falls, which notices go out and when a schedule is
// dropped.

#include <gtest/gtest.h>

#include <vector>

#include "testing/TickCountManuel.h"
#include "updates/client/NotificateurMajProgrammee.h"

namespace vx::essai {
namespace {

// One callback of the subscriber, kept in order of arrival. A cancellation carries no schedule, so
// it is stored with 0 seconds, nature -1 and an empty version.
struct Notice {
    bool Annulee;
    std::int32_t Secondes;
    std::int32_t Nature;
    std::vector<std::uint32_t> Version;
};

class TAbonneNotices : public Implements<TObjetInterfacable, IAbonneClientSvcMaj> {
public:
    void SurArretPourMaj() override {}
    void SurMajProgrammee(std::int32_t AProduit, std::int32_t AGenre,
                          const std::vector<std::uint32_t>& AVersion, std::int32_t ASecondes,
                          std::int32_t ANature) override {
        // Product and kind are checked on arrival because Notice does not keep them; a wrong value
        // fails whichever test caused the notice.
        EXPECT_EQ(AProduit, PZX_OV);
        EXPECT_EQ(AGenre, GAI_AdminServeurHttp);
        Notices.push_back({false, ASecondes, ANature, AVersion});
    }
    void SurMajAnnulee() override { Notices.push_back({true, 0, -1, {}}); }
    std::vector<Notice> Notices;
};

constexpr std::int64_t kHeure = 3600000;
constexpr std::int64_t kMinute = 60000;

class NotificateurMajProgrammeeTest : public ::testing::Test {
protected:
    // AHeureMaj counts minutes from midnight: 120 is 02:00, 150 is 02:30, 600 is 10:00.
    void Programmer(std::int32_t AHeureMaj, const TypeVersion& AVersion = TypeVersion{2024, 2}) {
        Notificateur->SetProchaineMaj(PZX_OV, GAI_AdminServeurHttp, AVersion, AHeureMaj);
    }
    // Programmed for 02:00 with ARestant left.
    void ProgrammerDans(std::int64_t ARestant) {
        // Milliseconds from midnight. The value goes negative when ARestant exceeds two hours:
        // with 2 h 30 it is -1800000, and 7200000 + 1800000 gives the 9000000 ms wanted.
        HeureLocale = 2 * kHeure - ARestant;
        Programmer(120);
    }
    bool Programmee(std::int32_t& ASecondes, TypeNatureDelaiAvantMaj& ANature,
                    TypeVersion* AVersion = nullptr) {
        TypeProduitVelmont produit{};
        TypeGenreApplicationVelmont genre{};
        TypeVersion version;
        // The product and kind also come back through references but are dropped here; AVersion is
        // filled even when the result is false.
        const bool r = Notificateur->MajProgrammee(produit, genre, version, ASecondes, ANature);
        if (AVersion) *AVersion = version;
        return r;
    }

    tests::TTickCountManuel Horloge;
    // Does not follow Horloge. The tests set it before programming and then move only the tick
    // count, so the remaining time must come from the ticks.
    std::int64_t HeureLocale = 0;
    // The fixture holds its own reference so that the tests can read Notices after the notifier
    // has called the subscriber.
    RefPtr<TAbonneNotices> Abonne = Creer<TAbonneNotices>();
    // After what it uses.
    RefPtr<TNotificateurMajProgrammee> Notificateur = Creer<TNotificateurMajProgrammee>(
        RefPtr<IAbonneClientSvcMaj>(Abonne.get()), [this] { return HeureLocale; }, false);
};

TEST_F(NotificateurMajProgrammeeTest, LeMomentEstAujourdhuiSIlEstEncoreAVenirSinonDemain) {
    std::int32_t secondes = 0;
    TypeNatureDelaiAvantMaj nature{};
    HeureLocale = 1 * kHeure + 59 * kMinute + 59000;  // 01:59:59
    Programmer(120);
    ASSERT_TRUE(Programmee(secondes, nature));
    EXPECT_EQ(secondes, 1);
    EXPECT_EQ(nature, ndmDelaiCourt);

    // Needed before programming 120 again: an unchanged hour keeps the current schedule, which
    // would still be one second away.
    Notificateur->AnnulerMaj();
    HeureLocale = 2 * kHeure;  // 02:00:00: tomorrow
    Programmer(120);
    EXPECT_FALSE(Programmee(secondes, nature));  // more than 2 hours away
    // At exactly 02:00 the moment is 24 hours off; 22 hours of ticks leave 7200 s, and the
    // two-hour bound is inclusive.
    Horloge.Avancer(22 * kHeure);
    ASSERT_TRUE(Programmee(secondes, nature));
    EXPECT_EQ(secondes, 7200);
    EXPECT_EQ(nature, ndmDelaiLong);
}

TEST_F(NotificateurMajProgrammeeTest, UneNoticeLongueADeuxHeuresPuisUneCourteACinqMinutes) {
    ProgrammerDans(2 * kHeure + 30 * kMinute);
    Notificateur->Etape();
    EXPECT_TRUE(Abonne->Notices.empty());
    Horloge.Avancer(30 * kMinute);
    Notificateur->Etape();
    // A second step at the same instant must not repeat the notice.
    Notificateur->Etape();
    ASSERT_EQ(Abonne->Notices.size(), 1u);
    EXPECT_FALSE(Abonne->Notices[0].Annulee);
    EXPECT_EQ(Abonne->Notices[0].Secondes, 7200);
    EXPECT_EQ(Abonne->Notices[0].Nature, ndmDelaiLong);
    EXPECT_EQ(Abonne->Notices[0].Version, (std::vector<std::uint32_t>{2024, 2}));
    Horloge.Avancer(kHeure + 55 * kMinute - 1);  // 5 min and 1 ms left
    Notificateur->Etape();
    EXPECT_EQ(Abonne->Notices.size(), 1u);
    // Brings the remaining time from 300001 ms to 300000 ms, the first value at which the short
    // notice goes out.
    Horloge.Avancer(1);
    Notificateur->Etape();
    Notificateur->Etape();
    ASSERT_EQ(Abonne->Notices.size(), 2u);
    EXPECT_EQ(Abonne->Notices[1].Secondes, 300);
    EXPECT_EQ(Abonne->Notices[1].Nature, ndmDelaiCourt);
}

TEST_F(NotificateurMajProgrammeeTest, TroisMinutesApresLeMomentLaProgrammationEstAbandonnee) {
    ProgrammerDans(kMinute);
    Notificateur->Etape();
    ASSERT_EQ(Abonne->Notices.size(), 1u);  // straight to the short notice
    EXPECT_EQ(Abonne->Notices[0].Nature, ndmDelaiCourt);
    std::int32_t secondes = 0;
    TypeNatureDelaiAvantMaj nature{};
    // Ends 179999 ms after the moment, one short of the three minutes at which the schedule is
    // dropped.
    Horloge.Avancer(kMinute + 179999);
    Notificateur->Etape();
    EXPECT_EQ(Abonne->Notices.size(), 1u);
    ASSERT_TRUE(Programmee(secondes, nature));
    EXPECT_EQ(secondes, -179);  // truncated toward zero
    Horloge.Avancer(1);
    // The query already refuses at 180000 ms, before a step has run, and it must not swallow the
    // cancellation that the next step announces.
    EXPECT_FALSE(Programmee(secondes, nature));
    Notificateur->Etape();
    ASSERT_EQ(Abonne->Notices.size(), 2u);
    EXPECT_TRUE(Abonne->Notices[1].Annulee);
    Notificateur->Etape();
    EXPECT_EQ(Abonne->Notices.size(), 2u);
}

TEST_F(NotificateurMajProgrammeeTest, UneAnnulationNEstAnnonceeQueSiUneNoticeAPrecede) {
    ProgrammerDans(3 * kHeure);
    Notificateur->AnnulerMaj();
    Notificateur->Etape();
    EXPECT_TRUE(Abonne->Notices.empty());
    // One hour is within the two-hour reach, so this step sends a long notice and the cancellation
    // after it has something to revoke.
    ProgrammerDans(kHeure);
    Notificateur->Etape();
    Notificateur->AnnulerMaj();
    Notificateur->Etape();
    ASSERT_EQ(Abonne->Notices.size(), 2u);
    EXPECT_TRUE(Abonne->Notices[1].Annulee);
}

TEST_F(NotificateurMajProgrammeeTest, LaMemeHeureGardeLaProgrammationUneAutreLaRefait) {
    ProgrammerDans(kHeure);
    Notificateur->Etape();
    ASSERT_EQ(Abonne->Notices.size(), 1u);
    // Same hour, another version: the version is taken, nothing is notified again.
    HeureLocale += 10 * kMinute;  // the time of day is not read again either
    Programmer(120, TypeVersion{2024, 3});
    Notificateur->Etape();
    EXPECT_EQ(Abonne->Notices.size(), 1u);
    std::int32_t secondes = 0;
    TypeNatureDelaiAvantMaj nature{};
    TypeVersion version;
    ASSERT_TRUE(Programmee(secondes, nature, &version));
    // Reading the time of day again would have left 50 minutes, that is 3000 s.
    EXPECT_EQ(secondes, 3600);
    EXPECT_TRUE(version == (TypeVersion{2024, 3}));
    // Another hour: the old schedule is called off and the new one notified
    // anew; its notice stands for the cancellation.
    HeureLocale = 2 * kHeure;
    // 02:30 seen from 02:00 leaves 1800 s, above the 300 s of the short notice, hence a long one.
    Programmer(150);
    Notificateur->Etape();
    ASSERT_EQ(Abonne->Notices.size(), 2u);
    EXPECT_FALSE(Abonne->Notices[1].Annulee);
    EXPECT_EQ(Abonne->Notices[1].Secondes, 1800);
    EXPECT_EQ(Abonne->Notices[1].Nature, ndmDelaiLong);
    // Beyond the notices' reach: the cancellation is told.
    HeureLocale = 0;
    // 10:00 seen from midnight is ten hours off, so no new notice can stand in for the
    // cancellation.
    Programmer(600);
    Notificateur->Etape();
    ASSERT_EQ(Abonne->Notices.size(), 3u);
    EXPECT_TRUE(Abonne->Notices[2].Annulee);
}

TEST_F(NotificateurMajProgrammeeTest, ArreteIlNeNotifiePlus) {
    ProgrammerDans(kMinute);
    // With one minute left the next step would send a short notice if the notifier were still
    // running.
    Notificateur->Arreter();
    Notificateur->Etape();
    EXPECT_TRUE(Abonne->Notices.empty());
}

}  // namespace
}  // namespace vx::essai
