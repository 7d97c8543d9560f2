#pragma once
// The references a program holds on the images of peers (what keeps a
// peer's image alive while something of ours still needs it), and the
// announcements of the removal of an image (IAbonneDeconnexions). No
// implementation in this program: a server entity may be given one.

#include "invocation/abonnes/NotificationsDeconnexion.vxd.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

class IGestionDeconnexions : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D4A0E6C3-1F87-4B25-9C3D-6E08B2F71A54}");
    // AInterlocuteur may be nil; ARaison says who holds the reference, for traces.
    virtual void AjouterReference(const TGUID& AIdInterlocuteur, IInterlocuteur* AInterlocuteur,
                                  StringView ARaison) = 0;
    virtual void RetirerReference(const TGUID& AIdInterlocuteur,
                                  const TGUID& AIdPropreInterlocuteur, StringView ARaison) = 0;
    // The invoker of IAbonneDeconnexions on which removals are announced.
    virtual RefPtr<IInvocateurMultiple> GetInvocateurAbonnesDeconnexions() = 0;

protected:
    ~IGestionDeconnexions() = default;
};

}  // namespace vx
