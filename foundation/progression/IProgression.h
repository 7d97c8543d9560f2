#pragma once
// Progress reporting: a long operation reports through an IProgression
// without knowing where the progress window lives, in this process or in a
// remote caller's (reached through the remote-invocation layer, which is why
// the factory's operations name each progress by a GUID).

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/progression/FabriqueProgressionAsync.vxd.h"
#include "foundation/progression/VXPatience.h"

namespace vx {

// IFabriqueProgressionAsync, the progress windows of one process, local or
// remote, is declared in FabriqueProgressionAsync.vxd (it is invocable).

// A factory in the same process: it can also tell whether the user asked to
// interrupt, and where the window is.
class IFabriqueProgressionAsyncLocale : public IFabriqueProgressionAsync {
public:
    static constexpr TGUID IID = Guid("{A16925AC-5AF5-4EB9-A1DC-C386ED34862B}");
    using Ancetre = IFabriqueProgressionAsync;

    virtual bool Interruption(const TGUID& AIdentifiant) = 0;
    virtual void NettoyerInterruption(const TGUID& AIdentifiant) = 0;
    virtual TRect GetScreenRect(const TGUID& AIdentifiant) = 0;
};

class IProgression : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");

    virtual bool Interrompu() = 0;
    virtual void NettoyerInterruption() = 0;
    virtual void SetTitre(const String& ATexte) = 0;
    virtual void SetTexteInfo(const String& ATexte) = 0;
    virtual std::int32_t GetValeur() = 0;
    virtual void SetValeur(std::int32_t AValeur) = 0;
    virtual std::int32_t GetValeurMin() = 0;
    virtual void SetValeurMin(std::int32_t AValeurMin) = 0;
    virtual std::int32_t GetValeurMax() = 0;
    virtual void SetValeurMax(std::int32_t AValeurMax) = 0;
    virtual void Avancer(std::int32_t APas) = 0;
    virtual TVXPatienceOptions GetOptions() = 0;
    virtual void SetOptions(TVXPatienceOptions AOptions) = 0;
    virtual bool EstAffichee() = 0;
    virtual TRect GetScreenRect() = 0;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
};

class IFabriqueProgression : public IInterface {
public:
    static constexpr TGUID IID = Guid("{33FEF2AC-6559-4444-9872-F302E9D9EC63}");

    virtual RefPtr<IFabriqueProgressionAsync> FabriqueAsync() = 0;
    virtual RefPtr<IProgression> CreerProgression(TVXPatienceOptions AOptions,
                                                  const String& ACaption) = 0;
};

}  // namespace vx
