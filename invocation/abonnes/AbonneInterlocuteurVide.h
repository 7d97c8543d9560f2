#pragma once
// A subscriber to a peer's events that ignores them all: the base of the
// subscribers that care about one or two events only.

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/interlocuteur/AbonneInterlocuteur.vxd.h"

namespace vx {

class TAbonneInterlocuteurVide : public Implements<TObjetInterfacable, IAbonneInterlocuteur> {
public:
    using Implements::Implements;

    void SurConnexion(const RefPtr<IInterlocuteur>&) override {}
    void SurDeconnexion(const RefPtr<IInterlocuteur>&) override {}
    void SurVerificationContraintesApplicatives(const TGUID&) override {}
    void SurAjoutIdentifiantImage(const TGUID&) override {}
    void SurSuppressionIdentifiantImage(const TGUID&) override {}
    void SurTrace(const String&) override {}
    void SurErreur(const RefPtr<IInterlocuteur>&, const String&) override {}
    void SurEnvoiNotification(const RefPtr<IInterlocuteur>&, const TGUID&, std::int32_t,
                              bool&) override {}
};

}  // namespace vx
