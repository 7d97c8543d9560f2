#pragma once
// Finding a published peer by functions, through the peers manager that
// the application registered as its extension; when no peer offering the
// functions is published, behind a published relay: among the peers
// connected to it. Every lookup finds nothing while no manager is
// registered.

#include "invocation/gestionnaire/IGestionnaireInterlocuteurs.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"

namespace vx {

// The registered manager's TrouverPublie; nil without manager.
RefPtr<IInterlocuteur> TrouverInterlocuteurPublic(std::int32_t AFonctions);
// The public peer for AFonctions; else the first peer connected to the
// public peer for AFonctionsRelais that offers AFonctions; else nil.
RefPtr<IInterlocuteur> TrouverInterlocuteurViaRelais(std::int32_t AFonctions,
                                                     std::int32_t AFonctionsRelais);
// The same, raising "Interlocuteur non trouvé." instead of giving nil.
RefPtr<IInterlocuteur> GetInterlocuteurViaRelais(std::int32_t AFonctions,
                                                 std::int32_t AFonctionsRelais);

// A provider of public peers behind a fixed relay mask.
class TFournisseurInterlocuteurPublic
    : public Implements<TObjetInterfacable, IFournisseurInterlocuteur> {
public:
    explicit TFournisseurInterlocuteurPublic(std::int32_t AFonctionsRelais)
        : FFonctionsRelais(AFonctionsRelais) {}

    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t AFonctions) override {
        return GetInterlocuteurViaRelais(AFonctions, FFonctionsRelais);
    }
    RefPtr<IInterlocuteur> TrouverInterlocuteur(std::int32_t AFonctions) override {
        return TrouverInterlocuteurViaRelais(AFonctions, FFonctionsRelais);
    }

private:
    std::int32_t FFonctionsRelais;
};

}  // namespace vx
