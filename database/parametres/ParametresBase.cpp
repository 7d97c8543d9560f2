#include "database/parametres/ParametresBase.h"

#include "foundation/text/Encodage.h"
#include "serialisation/formats/FormatsSerialisation.h"

namespace vx {

void TParametresBase::PreparerModification() {
    const String nom = u"InfoRollback_" + ClassName();
    RefPtr<ITransactionBase> transaction =
        FBaseTrans ? FBaseTrans->GetTransactionCourante() : nullptr;
    // Innermost first; a level that holds the state already has outer
    // levels that hold it too.
    while (transaction && !transaction->GetInfosSupplementaires(nom)) {
        auto infos = std::make_unique<TInfosRollbackParametresBase>(nom, this);
        infos->SerialiserParametres();
        TInfosSupplementaires ajout;
        ajout.push_back(std::move(infos));
        transaction->AjouterInfosSupplementaires(std::move(ajout));
        transaction = transaction->GetTransactionParente();
    }
}

bool TParametresBase::SansPublication() {
    return !FPersistance || FPersistance->SansPublication();
}

void TParametresBase::PublierModification(std::int32_t AIndex,
                                          const TParametresModification& AParametres,
                                          bool AForcer) {
    if (FPersistance) FPersistance->PublierModification(AIndex, AParametres, AForcer);
}

TInfosRollbackParametresBase::TInfosRollbackParametresBase(String ANom,
                                                           TParametresBase* AParametres)
    : TInfosTransactionSupplementaire(std::move(ANom)),
      FParametres(AParametres),
      FFormateur(CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), nullptr)) {}

void TInfosRollbackParametresBase::SerialiserParametres() {
    TFSRollbackTransaction::Classe()->Serialiser(static_cast<IFSRollbackTransaction*>(FParametres),
                                                 FFormateur.get());
}

void TInfosRollbackParametresBase::Rollback(TypeCasSimuRollback) {
    FFormateur->GetFlux()->SetPosition(0);
    TFSRollbackTransaction::Classe()->Deserialiser(
        static_cast<IFSRollbackTransaction*>(FParametres), FFormateur.get());
}

}  // namespace vx
