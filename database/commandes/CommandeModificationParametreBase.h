#pragma once
// "MP": a change of a group of base parameters.
//
//   body = String item name | String group name | i32 Operation | i32 N
//          | N × (String parameter name, parameter object as elements)
//
// Parameters are written in name order; a reader gives each object read
// its name.

#include <span>

#include "database/commandes/CommandeModification.h"
#include "database/parametres/DictionnaireParametres.h"

namespace vx {

class TCommandeModificationParametreBase : public TCommandeModification {
    VX_CLASSE(TCommandeModificationParametreBase, TCommandeModification)

public:
    static constexpr TGUID kGuidAlias = Guid("{C7F1B254-6A09-4D3E-8E72-B19D04A5C3E8}");

    explicit TCommandeModificationParametreBase(bool ALibererSurDernierRelease = true)
        : TCommandeModification(ALibererSurDernierRelease) {}
    TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee, String ANomParametresBase,
                                       std::int32_t AOperation,
                                       std::initializer_list<RefPtr<ICustomParametre>> AParametres)
        : TCommandeModificationParametreBase(ANetDonnee, std::move(ANomParametresBase), AOperation,
                                             std::span(AParametres.begin(), AParametres.size())) {}
    TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee, String ANomParametresBase,
                                       std::int32_t AOperation,
                                       std::span<const RefPtr<ICustomParametre>> AParametres);

    const String& GetNomParametresBase() const { return FNomParametresBase; }
    std::int32_t GetOperation() const { return FOperation; }
    const TDictionnaireParametres& GetParametres() const { return FParametres; }

    void EcrireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void LireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    String FNomParametresBase;
    std::int32_t FOperation = 0;
    TDictionnaireParametres FParametres;
};

}  // namespace vx
