/*
 * Turns an hour of the day into a moment on the tick count, then compares the time left with two
 * thresholds at each idle step. SetProchaineMaj and AnnulerMaj only change the state; Etape is
 * what calls the subscriber. FNotifie remembers the warnings given for the current schedule, and
 * FNotifierMajAnnulee carries a cancellation over to the next step. An FHeureMaj of -1 means that
 * nothing is scheduled.
 */
#include "updates/client/NotificateurMajProgrammee.h"

#include <ctime>

#include "foundation/services/ServicesApplication.h"
#include "foundation/time/VXTickCount.h"

namespace vx {

namespace {

constexpr std::int64_t kJourMs = 86400000;

// Indexed by TypeNatureDelaiAvantMaj, like FNotifie, so the entries must keep the order of that
// enum's values.
constexpr std::array<std::int64_t, 2> kSeuils = {kDelaiLongMajMs, kDelaiCourtMajMs};

}  // namespace

// The idle service holds the notifier by plain pointer: the application's
// list of services must not keep a stopped notifier alive.
class TEtapeNotificateurMaj : public Implements<TObjetInterfacable, IServiceVelmont> {
public:
    explicit TEtapeNotificateurMaj(TNotificateurMajProgrammee* A) : FNotificateur(A) {}
    void Detacher() { FNotificateur = nullptr; }
    bool EstActif() override { return FActif; }
    void SetActif(bool AActif) override { FActif = AActif; }
    bool Executer() override {
        if (FNotificateur) FNotificateur->Etape();
        return true;
    }
    // Never within its own step (a subscriber may run the loop).
    bool Entrer() override {
        // Refuses a nested entry until Sortir is called, and any entry once detached.
        if (FEnCours || !FNotificateur) return false;
        FEnCours = true;
        return true;
    }
    void Sortir() override { FEnCours = false; }

private:
    TNotificateurMajProgrammee* FNotificateur;
    bool FActif = true;
    bool FEnCours = false;
};

std::int64_t TNotificateurMajProgrammee::HeureLocaleSysteme() {
    timespec maintenant{};
    ::clock_gettime(CLOCK_REALTIME, &maintenant);
    std::tm local{};
    ::localtime_r(&maintenant.tv_sec, &local);
    // At 14:30:05.250 this gives 52205 * 1000 + 250 = 52205250.
    return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 +
           maintenant.tv_nsec / 1000000;
}

TNotificateurMajProgrammee::TNotificateurMajProgrammee(const RefPtr<IAbonneClientSvcMaj>& AAbonne,
                                                       THeureLocale AHeureLocale,
                                                       bool ASEnregistrer)
    : FAbonne(AAbonne), FHeureLocale(std::move(AHeureLocale)) {
    if (ASEnregistrer) {
        FEtape = Creer<TEtapeNotificateurMaj>(this);
        TServicesApplication::Ajouter(FEtape.get(), dsiIdle, psiIndifferent, true);
    }
}

TNotificateurMajProgrammee::~TNotificateurMajProgrammee() {
    Arreter();
}

void TNotificateurMajProgrammee::Arreter() {
    if (FEtape) {
        FEtape->Detacher();
        TServicesApplication::Enlever(FEtape.get());
        FEtape = nullptr;
    }
    FAbonne = nullptr;
}

bool TNotificateurMajProgrammee::NatureDuDelai(std::int64_t AReste,
                                               TypeNatureDelaiAvantMaj& ANature) {
    // The shortest first: within 5 minutes is also within 2 hours.
    for (TypeNatureDelaiAvantMaj n : {ndmDelaiCourt, ndmDelaiLong}) {
        // With 240000 ms left the short delay matches, with 6000000 only the long one, and with
        // 7200001 neither, which leaves ANature untouched. A negative remainder still counts as
        // short.
        if (kSeuils[n] >= AReste) {
            ANature = n;
            return true;
        }
    }
    return false;
}

void TNotificateurMajProgrammee::Etape() {
    if (!FAbonne) return;
    // Held for the step: a subscriber may stop the notifier while told.
    const RefPtr<IAbonneClientSvcMaj> abonne = FAbonne;
    if (FHeureMaj != -1) {
        const std::int64_t reste = FTickCountProchaineMaj - VXTickCount::TickCount64();
        TypeNatureDelaiAvantMaj nature{};
        if (reste <= -kAbandonMajPasseeMs) {
            // If a warning was given, this raises FNotifierMajAnnulee and the test below sends the
            // cancellation in the same step.
            AnnulerMaj();
        } else if (NatureDuDelai(reste, nature) && !FNotifie[nature]) {
            // Marked before the call, so a subscriber that cancels while being told has its
            // cancellation recorded. A schedule first seen 4 minutes ahead gets the short warning
            // only.
            FNotifie[nature] = true;
            // A new warning replaces a cancellation not yet sent, as when a warned schedule is
            // moved to another near hour.
            FNotifierMajAnnulee = false;
            abonne->SurMajProgrammee(static_cast<std::int32_t>(FProduit),
                                     static_cast<std::int32_t>(FGenreApp), FVersion.Numeros(),
                                     static_cast<std::int32_t>(reste / 1000),
                                     static_cast<std::int32_t>(nature));
        }
    }
    if (FNotifierMajAnnulee) {
        FNotifierMajAnnulee = false;
        abonne->SurMajAnnulee();
    }
}

void TNotificateurMajProgrammee::SetProchaineMaj(TypeProduitVelmont AProduit,
                                                 TypeGenreApplicationVelmont AGenre,
                                                 const TypeVersion& AVersion,
                                                 std::int32_t AHeureMaj) {
    // Taken even when the hour is unchanged; in that case the product, the moment and the warnings
    // already given stay as they are.
    FVersion = AVersion;
    if (AHeureMaj == FHeureMaj) return;
    AnnulerMaj();
    FProduit = AProduit;
    FGenreApp = AGenre;
    FHeureMaj = AHeureMaj;
    // Today at that hour, or tomorrow when that moment is not later than now.
    std::int64_t reste = static_cast<std::int64_t>(AHeureMaj) * 60000 - FHeureLocale();
    // AHeureMaj is in minutes since midnight. For 120 (02:00) set at 23:00, 7200000 - 82800000 =
    // -75600000, and one day more gives 10800000 ms, or 3 hours.
    if (reste <= 0) reste += kJourMs;
    FTickCountProchaineMaj = VXTickCount::TickCount64() + reste;
}

void TNotificateurMajProgrammee::AnnulerMaj() {
    FHeureMaj = -1;
    for (bool& notifie : FNotifie) {
        if (notifie) {
            notifie = false;
            // Only a schedule that was warned about needs a cancellation notice; otherwise it
            // disappears silently.
            FNotifierMajAnnulee = true;
        }
    }
}

bool TNotificateurMajProgrammee::MajProgrammee(TypeProduitVelmont& AProduit,
                                               TypeGenreApplicationVelmont& AGenre,
                                               TypeVersion& AVersion,
                                               std::int32_t& ANbSecondesAvantMaj,
                                               TypeNatureDelaiAvantMaj& ANatureDelai) {
    if (FHeureMaj == -1) return false;
    const std::int64_t reste = FTickCountProchaineMaj - VXTickCount::TickCount64();
    // Tested here as well, since no step may have dropped the schedule yet. From the hour until
    // then, the seconds returned are zero or negative.
    if (reste <= -kAbandonMajPasseeMs) return false;
    // A schedule more than 2 hours away is reported as none.
    if (!NatureDuDelai(reste, ANatureDelai)) return false;
    AProduit = FProduit;
    AGenre = FGenreApp;
    AVersion = FVersion;
    ANbSecondesAvantMaj = static_cast<std::int32_t>(reste / 1000);
    return true;
}

}  // namespace vx
