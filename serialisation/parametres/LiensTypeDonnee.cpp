#include "serialisation/parametres/LiensTypeDonnee.h"

namespace vx {

TAvecMetaInfoTypeDonnee::TAvecMetaInfoTypeDonnee(IMetaInfo* AMetaInfo, IMetaInfo* AMetaInfoClasse)
    : Implements(true), FMetaInfo(AMetaInfo), FMetaInfoClasse(AMetaInfoClasse) {}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
    // The data type outlives the class (we hold it): never let it keep a
    // link to the class's meta-information that is going away.
    if (!FMetaInfo) return;
    if (RefPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(FMetaInfo)) {
        auto* avec = dynamic_cast<TAvecClasseParametre*>(lien.get());
        if (avec && avec->Designe(FMetaInfoClasse)) lien->SetMetaInfoClasseParametre(nullptr);
    }
}

TAvecClasseParametre::TAvecClasseParametre(IMetaInfo* AMetaInfoClasse)
    : Implements(true), FMetaInfoClasse(AMetaInfoClasse) {}

TAvecClasseParametre::~TAvecClasseParametre() { FMetaInfoClasse = nullptr; }

}  // namespace vx
