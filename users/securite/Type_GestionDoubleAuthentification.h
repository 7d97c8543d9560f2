#pragma once
// The second factor of one user, kept in the user's record: the mode he
// chose and the salted digest of his PIN code, both enciphered as
// sensitive data; and the texts that tell his choice in the users list.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/DateTime.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/sessions/Type_SecurisationCompte.vxd.h"

namespace vx {

VX_RESOURCESTRING(Type_GestionDoubleAuthentification_RS_PasEncoreChoisi,
                  u"L'utilisateur n'a pas encore choisi sa stratégie de sécurisation de compte.");
VX_RESOURCESTRING(Type_GestionDoubleAuthentification_RS_Inactive,
                  u"L'utilisateur a choisi de n'appliquer aucune sécurité supplémentaire.");
VX_RESOURCESTRING(Type_GestionDoubleAuthentification_RS_NotificationSeulement,
                  u"L'utilisateur a choisi de sécuriser son compte via l'envoi de notifications.");
VX_RESOURCESTRING(Type_GestionDoubleAuthentification_RS_SaisieCodePIN,
                  u"L'utilisateur a choisi de sécuriser son compte via la saisie d'un code PIN.");

struct TypeGestionDoubleAuthentification {
    TypeChaineChiffreeSensible Alea_;
    TDateTime DateModif_ = 0;
    bool Temporaire_ = false;
    TypeModeGestionDoubleAuthentification Mode = MGDA_PasEncoreChoisi;
    TypeChaineChiffreeSensible EmpreinteCodePIN;

    // Not chosen yet, empty values, date 0, not temporary.
    void Initialiser();
};

// The hint of a user's choice; empty for a value the enumeration does not
// name.
String StrHintModeGestionDoubleAuthentification(TypeModeGestionDoubleAuthentification AMode);

// Its type description, for the records that hold one.
PTypeInfo TypeInfo_TypeGestionDoubleAuthentification();
template <>
struct DescriptionType<TypeGestionDoubleAuthentification> {
    static PTypeInfo Get() { return TypeInfo_TypeGestionDoubleAuthentification(); }
};

}  // namespace vx
