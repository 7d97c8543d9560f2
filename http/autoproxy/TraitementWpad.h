#pragma once
// The search of the network's configuration script (WPAD) as a
// configuration treatment: a worker asks the HTTP layer for the script's
// URL by DHCP or by DNS; Traiter, on the configuration thread, then adds
// it to the known script URLs, or makes it the script URL when the
// configuration has none. The kind of configuration never changes; a
// search that finds nothing changes nothing.

#include <cstdint>
#include <memory>

#include "http/configuration/TraitementConfigClientsHttp.h"

namespace vx {

class TThreadWpad : public TThreadTraitementConfigClientsHttp {
public:
    // ACible: 1 by DHCP, 2 by DNS (both may be given).
    TThreadWpad(TThreadConfigClientsHttp* AThreadConfig, std::uint32_t ACible)
        : TThreadTraitementConfigClientsHttp(AThreadConfig), FCible(ACible) {}
    // Read once GetTermine answers True; empty when nothing was found.
    const String& GetUrl() const { return FUrl; }
    std::uint32_t GetCible() const { return FCible; }

protected:
    void Executer() override;

private:
    std::uint32_t FCible;
    String FUrl;
};

class TTraitementWpad : public TTraitementConfigClientsHttp {
public:
    // Starts the worker at once.
    TTraitementWpad(RefPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
                    std::uint32_t ACible);
    ~TTraitementWpad() override;
    void Traiter(TypeConfigClientsHttp& AConfig) override;
    std::uint32_t GetCible() const { return FThread->GetCible(); }

private:
    std::unique_ptr<TThreadWpad> FThread;
};

}  // namespace vx
