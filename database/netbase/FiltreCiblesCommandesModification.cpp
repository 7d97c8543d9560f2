#include "database/netbase/FiltreCiblesCommandesModification.h"

#include "database/netbase/NetBase.h"

namespace vx {

void TFiltreCiblesCommandesModification::SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) {
    if (FNetBase) FNetBase->RetirerCibleCommandes(AIdentifiant);
}

void TFiltreCiblesCommandesModification::SurEnvoiNotification(const RefPtr<IInterlocuteur>&,
                                                              const TGUID& AIdCible,
                                                              std::int32_t AAutorisations,
                                                              bool& AAutoriserEnvoi) {
    if (FNetBase && AAutoriserEnvoi && (AAutorisations & kAutorisationCiblesCommandes))
        AAutoriserEnvoi = FNetBase->EstCibleCommandes(AIdCible);
}

}  // namespace vx
