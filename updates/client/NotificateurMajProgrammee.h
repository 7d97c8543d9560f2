#pragma once
// TNotificateurMajProgrammee: warns the client's subscribers of the silent
// update scheduled at a fixed hour: once when it is 2 hours away or less,
// once when 5 minutes away or less, and once when it is called off after
// a warning. A schedule whose moment passed 3 minutes ago or more is
// dropped (the update did not happen).
//
// It steps at idle time (registered with the application's services) and
// reads the tick count of VXTickCount; the time of day comes from a
// source the tests may replace.

#include <array>
#include <cstdint>
#include <functional>

#include "updates/client/I_ClientBasNiveauSvcMaj.h"

namespace vx {

inline constexpr std::int64_t kDelaiLongMajMs = 7200000;
inline constexpr std::int64_t kDelaiCourtMajMs = 300000;
inline constexpr std::int64_t kAbandonMajPasseeMs = 180000;

class TEtapeNotificateurMaj;

class TNotificateurMajProgrammee : public Implements<TObjetInterfacable, IProgrammationMajSvcMaj> {
public:
    // Milliseconds since local midnight.
    using THeureLocale = std::function<std::int64_t()>;
    static std::int64_t HeureLocaleSysteme();

    // ASEnregistrer: registers itself as an idle service (the tests step it
    // by hand instead).
    explicit TNotificateurMajProgrammee(const RefPtr<IAbonneClientSvcMaj>& AAbonne,
                                        THeureLocale AHeureLocale = &HeureLocaleSysteme,
                                        bool ASEnregistrer = true);

    // Stops for good: no more steps, no more notices.
    void Arreter();
    // One idle step.
    void Etape();

    // IProgrammationMajSvcMaj
    void SetProchaineMaj(TypeProduitVelmont AProduit, TypeGenreApplicationVelmont AGenre,
                         const TypeVersion& AVersion, std::int32_t AHeureMaj) override;
    void AnnulerMaj() override;
    bool MajProgrammee(TypeProduitVelmont& AProduit, TypeGenreApplicationVelmont& AGenre,
                       TypeVersion& AVersion, std::int32_t& ANbSecondesAvantMaj,
                       TypeNatureDelaiAvantMaj& ANatureDelai) override;

protected:
    ~TNotificateurMajProgrammee() override;

private:
    // The nearest threshold the remaining time is within; False beyond 2 hours.
    static bool NatureDuDelai(std::int64_t AReste, TypeNatureDelaiAvantMaj& ANature);

    RefPtr<IAbonneClientSvcMaj> FAbonne;
    THeureLocale FHeureLocale;
    TypeProduitVelmont FProduit = PZX_NONASSIGNE;
    TypeGenreApplicationVelmont FGenreApp = GAI_Indefini;
    TypeVersion FVersion;
    std::int32_t FHeureMaj = -1;
    std::int64_t FTickCountProchaineMaj = 0;
    std::array<bool, 2> FNotifie{};
    bool FNotifierMajAnnulee = false;
    // The idle service that steps it; nil when not registered.
    RefPtr<TEtapeNotificateurMaj> FEtape;
};

}  // namespace vx
