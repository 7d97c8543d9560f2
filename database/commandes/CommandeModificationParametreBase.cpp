#include "database/commandes/CommandeModificationParametreBase.h"

#include "invocation/serialiseurs/SerialisateurParametre.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/metainfo/EIntfCastError.h"

namespace vx {

TCommandeModificationParametreBase::TCommandeModificationParametreBase(
    TCustomNetDonnee* ANetDonnee, String ANomParametresBase, std::int32_t AOperation,
    std::span<const RefPtr<ICustomParametre>> AParametres)
    : TCommandeModification(ANetDonnee, kToutesActionsCommande),
      FNomParametresBase(std::move(ANomParametresBase)),
      FOperation(AOperation) {
    for (const auto& p : AParametres) FParametres[p->GetNom()] = p;
}

void TCommandeModificationParametreBase::EcrireCommande(IFormatter* AFormateur,
                                                        TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::EcrireCommande(AFormateur, AFormat);
    AFormateur->WriteString(FNomParametresBase);
    AFormateur->WriteInteger(FOperation);
    AFormateur->WriteInteger(static_cast<std::int32_t>(FParametres.size()));
    for (const auto& [nom, parametre] : FParametres) {
        AFormateur->WriteString(nom);
        AFormateur->WriteInterface(parametre.get(), TFSElements::Classe());
    }
}

void TCommandeModificationParametreBase::LireCommande(IFormatter* AFormateur,
                                                      TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::LireCommande(AFormateur, AFormat);
    FNomParametresBase = AFormateur->ReadString();
    FOperation = AFormateur->ReadInteger();
    const std::int32_t nombre = AFormateur->ReadInteger();
    // A name and a class name at least per parameter.
    VerifierCompteLu(AFormateur, nombre, 8);
    FParametres.clear();
    for (std::int32_t i = 0; i < nombre; ++i) {
        const String nom = AFormateur->ReadString();
        RefPtr<ICustomParametre> parametre =
            Supports<ICustomParametre>(AFormateur->ReadInterface(TFSElements::Classe()));
        if (!parametre) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
        parametre->SetNom(nom);
        FParametres[nom] = parametre;
    }
}

}  // namespace vx
