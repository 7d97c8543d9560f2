#pragma once
// TProgressionFabriqueAsync: one progress kept here and mirrored in a window
// of an IFabriqueProgressionAsync (local or remote).
//
// Values are kept within the bounds and sent at most once every 250 ms, so
// that a loop reporting every step does not flood the window (or the
// network); a value that reaches a bound is sent at once. A value held back
// stays the current value and goes out with the next one allowed.
//
// Interruption needs a factory of the same process: over a remote factory
// the option VXPOAvecInterruption is dropped and Interrompu stays False.

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/progression/IProgression.h"
#include "foundation/time/HorlogeTicks.h"

namespace vx {

class TProgressionFabriqueAsync : public Implements<TObjetInterfacable, IProgression> {
public:
    // Milliseconds between two values sent.
    static constexpr std::int64_t kDelaiEntreValeurs = 250;
    // The maximum read with VXPOInfinie.
    static constexpr std::int32_t kMaxInfini = 2147483647;

    // Makes a new identifier and instantiates the progress in the factory.
    TProgressionFabriqueAsync(RefPtr<IFabriqueProgressionAsync> AFabrique,
                              TVXPatienceOptions AOptions, const String& ACaption,
                              THorlogeTicks AHorloge = HorlogeTicksSysteme());

    const TGUID& Identifiant() const { return FIdentifiant; }

    bool Interrompu() override;
    void NettoyerInterruption() override;
    void SetTitre(const String& ATexte) override;
    void SetTexteInfo(const String& ATexte) override;
    std::int32_t GetValeur() override;
    void SetValeur(std::int32_t AValeur) override;
    std::int32_t GetValeurMin() override;
    void SetValeurMin(std::int32_t AValeurMin) override;
    std::int32_t GetValeurMax() override;
    void SetValeurMax(std::int32_t AValeurMax) override;
    void Avancer(std::int32_t APas) override;
    TVXPatienceOptions GetOptions() override;
    void SetOptions(TVXPatienceOptions AOptions) override;
    bool EstAffichee() override;
    // The window's rectangle; an empty rectangle over a remote factory,
    // which cannot tell.
    TRect GetScreenRect() override;
    void Afficher() override;
    void Masquer() override;

protected:
    // Frees the progress in the factory.
    ~TProgressionFabriqueAsync() override;

private:
    bool EstInfinie() const { return FOptions.Contient(VXPOInfinie); }
    // Interruption is possible only with a local factory.
    TVXPatienceOptions Admissibles(TVXPatienceOptions AOptions) const;

    TGUID FIdentifiant;
    RefPtr<IFabriqueProgressionAsync> FFabrique;
    RefPtr<IFabriqueProgressionAsyncLocale> FFabriqueLocale;  // empty over a remote factory
    THorlogeTicks FHorloge;
    std::int64_t FProchainEnvoi = 0;  // tick count from which a value may be sent
    std::int32_t FValeur = 0;
    std::int32_t FDerniereValeurEnvoyee = 0;
    std::int32_t FMin = 0;
    std::int32_t FMax = 100;
    TVXPatienceOptions FOptions;
    bool FAffichee = false;
};

}  // namespace vx
