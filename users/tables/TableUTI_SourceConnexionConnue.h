#pragma once
// The devices and applications from which each user has connected, with
// what they say of themselves, the label the user typed, and the dates of
// the first and last connection; the securing of accounts uses them. For
// one user and one kind, the identifier is unique and so is the pair of
// labels; each entry points to a user (required).

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "foundation/core/Types.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/sessions/Type_SecurisationCompte.vxd.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

struct TypeSourceConnexionConnue {
    std::uint32_t Ident = 0;
    std::uint32_t NumeroUtilisateur = 0;
    TypeGenreSourceConnexion Genre{};
    TypeChaineChiffree IdentifiantSysteme;
    TypeChaineChiffree LibelleSysteme;
    TypeChaineChiffree LibelleSaisi;
    TDateTime DatePremiereConnexion = 0;
    TDateTime DateDerniereConnexion = 0;
};

PTypeInfo TypeInfo_TypeSourceConnexionConnue();
template <>
struct DescriptionType<TypeSourceConnexionConnue> {
    static PTypeInfo Get() { return TypeInfo_TypeSourceConnexionConnue(); }
};

class TXiSourceConnexionConnue_Base : public TXiClientServeur<TypeSourceConnexionConnue> {
public:
    // AUtilisateurs: not owned.
    explicit TXiSourceConnexionConnue_Base(TXiUtilisateur* AUtilisateurs);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiSourceConnexionConnue_Base() override = default;

    TXiUtilisateur* FUtilisateurs;
    TIndexComparaison_* FIndexIdentifiantSysteme = nullptr;
    TIndexComparaison_* FIndexLibelles = nullptr;
};

class TXiSourceConnexionConnue : public TXiSourceConnexionConnue_Base {
public:
    using TXiSourceConnexionConnue_Base::TXiSourceConnexionConnue_Base;

protected:
    ~TXiSourceConnexionConnue() override = default;
};

}  // namespace vx
