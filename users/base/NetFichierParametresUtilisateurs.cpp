/*
 * Appends the password-entry rules to the inherited parameters block. Reading and writing both run
 * the inherited part first, so the rules stand at the same place in the stream.
 */
#include "users/base/NetFichierParametresUtilisateurs.h"

#include "users/base/NetBaseUTI.h"
#include "users/securite/ParametresSaisieMotsDePasse.h"

namespace vx {

TNetFichierParametresUtilisateurs::TNetFichierParametresUtilisateurs(TNetBaseUTI* ANetBase)
    : TFichierNetBase(ANetBase, kExtensionBaseUtilisateurs), FNetBaseUTI(ANetBase) {}

RefPtr<IResultat> TNetFichierParametresUtilisateurs::LireParametres(IFormatter* AFormateur) {
    RefPtr<IResultat> resultat = TFichierNetBase::LireParametres(AFormateur);
    TNetParametresSaisieMotsDePasse* regles = FNetBaseUTI->NetParametresSaisieMotsDePasse();
    // Tested after the inherited read. Reading rules that an older file lacks would consume the
    // bytes of whatever follows the block.
    if (regles && FNetBaseUTI->GetVersion() > TypeVersion{4, 0, 1}) regles->Lire(AFormateur);
    return resultat;
}

RefPtr<IResultat> TNetFichierParametresUtilisateurs::EcrireParametres(IFormatter* AFormateur) {
    RefPtr<IResultat> resultat = TFichierNetBase::EcrireParametres(AFormateur);
    if (TNetParametresSaisieMotsDePasse* regles = FNetBaseUTI->NetParametresSaisieMotsDePasse())
        regles->Ecrire(AFormateur);
    return resultat;
}

}  // namespace vx
