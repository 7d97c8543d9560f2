#pragma once
// The recipient guard and its factory.
//
// An address belongs to the domains when the part after its last "@" is
// one of them, compared without case: the display name never counts, and
// neither does a domain that merely ends like one of them.
//
//   RefPtr<IInstanciateurProtectionEnvoi> f(Creer<TInstanciateurProtectionEnvoi>());
//   RefPtr<IProtectionEnvoi> p;
//   f->CreerProtectionEnvoi(p, parametres);   // empty when the sender is outside
//   if (p) { p->SetCourriers(courriers); if (!p->AutoriserEnvoi()) ...; }
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "mail/protection/DomainesVelmont.h"
#include "mail/protection/I_InstanciateurProtectionEnvoi.h"
#include "mail/protection/I_ProtectionEnvoi.h"

namespace vx {

namespace ImplProtectionEnvoi {
// ADomaines are written "@" + domain.
bool EstDesDomaines(StringView AAdresse, const std::vector<String>& ADomaines);
}  // namespace ImplProtectionEnvoi

class TProtectionEnvoi : public Implements<TObjetInterfacable, IProtectionEnvoi> {
public:
    // AStricte: one recipient outside the domains refuses the batch;
    // otherwise the confirmation hook decides, asked once with all of them.
    explicit TProtectionEnvoi(bool AStricte,
                              std::vector<String> ADomaines = DomainesVelmont::ParDefaut());

    bool AutoriserEnvoi() override;
    void SetCourriers(const TCourriersHtml& ACourriers) override;

protected:
    // The recipients outside the domains (their header text, sorted, each
    // once); True to send anyway.
    virtual bool ConfirmerEnvoiHorsDomaines(const std::vector<String>& ADestinataires);

private:
    bool FStricte;
    std::vector<String> FDomaines;
    TCourriersHtml FCourriers;
};

class TInstanciateurProtectionEnvoi
    : public Implements<TObjetInterfacable, IInstanciateurProtectionEnvoi> {
public:
    explicit TInstanciateurProtectionEnvoi(
        std::vector<String> ADomaines = DomainesVelmont::ParDefaut());

    // A guard when the sender identity in use has an address of the
    // domains; none otherwise.
    void CreerProtectionEnvoi(RefPtr<IProtectionEnvoi>& AProtection,
                              const TypeParametresSmtp& AParametres) override;

    const std::vector<String>& Domaines() const { return FDomaines; }

protected:
    // The guard for a sender of the domains: a strict one here.
    virtual RefPtr<IProtectionEnvoi> CreerProtection();

private:
    std::vector<String> FDomaines;
};

}  // namespace vx
