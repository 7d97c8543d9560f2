#pragma once
// Who gives the peer offering some functions, without the caller holding
// that peer: a provider over one held peer (TFournisseurInterlocuteur), or
// over the published peers (invocation/gestionnaire/).

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

class IFournisseurInterlocuteur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{DDE5A166-768B-4C8D-BD32-E1C247D9630F}");
    // Raises "Interlocuteur non trouvé." when there is none.
    virtual RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t AFonctions) = 0;
    // Nil when there is none.
    virtual RefPtr<IInterlocuteur> TrouverInterlocuteur(std::int32_t AFonctions) = 0;

protected:
    ~IFournisseurInterlocuteur() = default;
};

class TFournisseurInterlocuteur : public Implements<TObjetInterfacable, IFournisseurInterlocuteur> {
public:
    explicit TFournisseurInterlocuteur(const RefPtr<IInterlocuteur>& AInterlocuteur)
        : FInterlocuteur(AInterlocuteur) {}

    // The held peer when it matches, else one of its connected peers.
    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t AFonctions) override;
    // One of the held peer's connected peers only.
    RefPtr<IInterlocuteur> TrouverInterlocuteur(std::int32_t AFonctions) override;

private:
    RefPtr<IInterlocuteur> FInterlocuteur;
};

}  // namespace vx
