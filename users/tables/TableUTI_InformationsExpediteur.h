#pragma once
// How the e-mails of one sender go out through one sender account for one
// data server: reply address (enciphered), every recipient in blind copy,
// sent by the server. The sender is a user or a user of data server, as
// the kind of sender says (the base associates each kind with its table);
// 0 is no sender in particular. A user number of each kind is a different
// sender.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/tables/TableUTI_InformationsExpediteur.vxd.h"
#include "users/tables/TableUTI_ServeurDonnees.h"
#include "users/tables/TableUTI_Utilisateur.h"
#include "users/tables/TableUTI_UtilisateurServeurDonnees.h"

namespace vx {

struct TypeInformationsExpediteur {
    std::uint32_t Ident{};
    std::uint32_t NumeroUtilisateur{};
    TypeChaineChiffree AdresseReponse;
    std::uint32_t NumeroCompteExpediteur{};
    bool TousEnCopieCachee{};
    bool EnvoyerSurLeServeur{};
    bool Utilise{};
    bool AUneQuestionSecrete{};
    std::uint32_t NumeroServeurDonnees{};
    TypeGenreUtilisateur GenreUtilisateur{};
};
PTypeInfo TypeInfo_TypeInformationsExpediteur();
template <>
struct DescriptionType<TypeInformationsExpediteur> {
    static PTypeInfo Get() { return TypeInfo_TypeInformationsExpediteur(); }
};

class TXiInformationsExpediteur_Base : public TXiClientServeur<TypeInformationsExpediteur> {
public:
    // Not owned. The sender accounts: the table of the users database's
    // sender accounts.
    TXiInformationsExpediteur_Base(TXiClientServeur_* AComptesExpediteurs,
                                   TXiServeurDonnees* AServeursDonnees,
                                   TXiUtilisateur* AUtilisateurs,
                                   TXiUtilisateurServeurDonnees* AUtilisateursServeursDonnees);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiInformationsExpediteur_Base() override = default;

    TXiClientServeur_* FComptesExpediteurs;
    TXiServeurDonnees* FServeursDonnees;
    TXiUtilisateur* FUtilisateurs;
    TXiUtilisateurServeurDonnees* FUtilisateursServeursDonnees;
    TIndexComparaison_* FIndexCompteExpediteurServeur = nullptr;
    TIndexComparaison_* FIndexCompteExpediteur = nullptr;
    TIndexComparaison_* FIndexExpediteur = nullptr;
    TIndexComparaison_* FIndexServeurDonnees = nullptr;
};

class TXiInformationsExpediteur : public TXiInformationsExpediteur_Base {
public:
    using TXiInformationsExpediteur_Base::TXiInformationsExpediteur_Base;

    using TXiInformationsExpediteur_Base::RemplirValeursParDefaut;
    // Every recipient in blind copy, sent by the server.
    void RemplirValeursParDefaut(TypeInformationsExpediteur& AInformations) override;

protected:
    ~TXiInformationsExpediteur() override = default;
};

}  // namespace vx
