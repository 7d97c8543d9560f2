#include "foundation/progression/ProgressionFabriqueAsync.h"

#include <algorithm>
#include <limits>

#include "foundation/objects/ErreurAbandonnee.h"

namespace vx {

TProgressionFabriqueAsync::TProgressionFabriqueAsync(RefPtr<IFabriqueProgressionAsync> AFabrique,
                                                     TVXPatienceOptions AOptions,
                                                     const String& ACaption, THorlogeTicks AHorloge)
    : FIdentifiant(NouveauGuid()),
      FFabrique(std::move(AFabrique)),
      FFabriqueLocale(Supports<IFabriqueProgressionAsyncLocale>(FFabrique)),
      FHorloge(std::move(AHorloge)) {
    FOptions = Admissibles(AOptions);
    FFabrique->Instancier(FIdentifiant, FOptions, ACaption);
}

TProgressionFabriqueAsync::~TProgressionFabriqueAsync() {
    // A remote factory may be gone by now (its connection lost): the window
    // then went with it, and a failure here must not escape a destructor.
    try {
        FFabrique->Liberer(FIdentifiant);
    } catch (...) {
        AbandonnerErreur(u"TProgressionFabriqueAsync.~TProgressionFabriqueAsync");
    }
}

TVXPatienceOptions TProgressionFabriqueAsync::Admissibles(TVXPatienceOptions AOptions) const {
    if (!FFabriqueLocale) AOptions.Exclure(VXPOAvecInterruption);
    return AOptions;
}

bool TProgressionFabriqueAsync::Interrompu() {
    return FAffichee && FFabriqueLocale && FFabriqueLocale->Interruption(FIdentifiant);
}

void TProgressionFabriqueAsync::NettoyerInterruption() {
    if (FFabriqueLocale) FFabriqueLocale->NettoyerInterruption(FIdentifiant);
}

void TProgressionFabriqueAsync::SetTitre(const String& ATexte) {
    FFabrique->SetChangeTitre(FIdentifiant, ATexte);
}

void TProgressionFabriqueAsync::SetTexteInfo(const String& ATexte) {
    FFabrique->SetTexteInfo(FIdentifiant, ATexte);
}

std::int32_t TProgressionFabriqueAsync::GetValeur() {
    return FValeur;
}

void TProgressionFabriqueAsync::SetValeur(std::int32_t AValeur) {
    // A value that reaches a bound is forced out at once.
    bool force = false;
    FValeur = AValeur;
    if (!EstInfinie()) {
        if (AValeur <= FMin) {
            FValeur = FMin;
            force = true;
        } else if (AValeur >= FMax) {
            FValeur = FMax;
            force = true;
        }
    }
    if (FValeur == FDerniereValeurEnvoyee) return;
    const std::int64_t maintenant = FHorloge();
    if (!force && maintenant < FProchainEnvoi) return;
    FProchainEnvoi = maintenant + kDelaiEntreValeurs;
    FDerniereValeurEnvoyee = FValeur;
    FFabrique->SetValeur(FIdentifiant, FValeur);
}

std::int32_t TProgressionFabriqueAsync::GetValeurMin() {
    return EstInfinie() ? 0 : FMin;
}

void TProgressionFabriqueAsync::SetValeurMin(std::int32_t AValeurMin) {
    if (AValeurMin == FMin || EstInfinie()) return;
    FMin = AValeurMin;
    FValeur = std::max(FValeur, FMin);
    FFabrique->SetValeurMin(FIdentifiant, FMin);
}

std::int32_t TProgressionFabriqueAsync::GetValeurMax() {
    return EstInfinie() ? kMaxInfini : FMax;
}

void TProgressionFabriqueAsync::SetValeurMax(std::int32_t AValeurMax) {
    if (AValeurMax == FMax || EstInfinie()) return;
    FMax = AValeurMax;
    FValeur = std::min(FValeur, FMax);
    FFabrique->SetValeurMax(FIdentifiant, FMax);
}

void TProgressionFabriqueAsync::Avancer(std::int32_t APas) {
    // In 64 bits, then held to 32 bits: a step never wraps round.
    const std::int64_t pas = FOptions.Contient(VXPODecroissant) ? -std::int64_t{APas} : APas;
    const std::int64_t v = std::clamp<std::int64_t>(std::int64_t{FValeur} + pas,
                                                    std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    SetValeur(static_cast<std::int32_t>(v));
}

TVXPatienceOptions TProgressionFabriqueAsync::GetOptions() {
    return FOptions;
}

void TProgressionFabriqueAsync::SetOptions(TVXPatienceOptions AOptions) {
    AOptions = Admissibles(AOptions);
    if (AOptions == FOptions) return;
    FOptions = AOptions;
    FFabrique->SetOptions(FIdentifiant, FOptions);
}

bool TProgressionFabriqueAsync::EstAffichee() {
    return FAffichee;
}

TRect TProgressionFabriqueAsync::GetScreenRect() {
    return FFabriqueLocale ? FFabriqueLocale->GetScreenRect(FIdentifiant) : TRect{};
}

void TProgressionFabriqueAsync::Afficher() {
    if (FAffichee) return;
    FAffichee = true;
    FFabrique->Afficher(FIdentifiant);
}

void TProgressionFabriqueAsync::Masquer() {
    if (!FAffichee) return;
    FAffichee = false;
    FFabrique->Masquer(FIdentifiant);
}

}  // namespace vx
