/*
 * Resets a user's second-factor record, gives the hint for the chosen mode and describes the
 * record's fields for the type information system.
 */
#include "users/securite/Type_GestionDoubleAuthentification.h"

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

// Assigning a fresh record reuses the initial values declared with the fields, so a field added
// there is reset here without further change.
void TypeGestionDoubleAuthentification::Initialiser() {
    *this = TypeGestionDoubleAuthentification{};
}

String StrHintModeGestionDoubleAuthentification(TypeModeGestionDoubleAuthentification AMode) {
    switch (AMode) {
        case MGDA_PasEncoreChoisi:
            return ChargerChaineRessource(Type_GestionDoubleAuthentification_RS_PasEncoreChoisi);
        case MGDA_Inactive:
            return ChargerChaineRessource(Type_GestionDoubleAuthentification_RS_Inactive);
        case MGDA_NotificationSeulement:
            return ChargerChaineRessource(
                Type_GestionDoubleAuthentification_RS_NotificationSeulement);
        case MGDA_SaisieCodePIN:
            return ChargerChaineRessource(Type_GestionDoubleAuthentification_RS_SaisieCodePIN);
    }
    // The switch has no default: a value outside the four modes ends here with an empty text.
    return {};
}

PTypeInfo TypeInfo_TypeGestionDoubleAuthentification() {
    using T = TypeGestionDoubleAuthentification;
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned pointer. Each entry ties a name to a field's offset and type; a field added to the
    // record is not described until it gets an entry here.
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeGestionDoubleAuthentification",
        {
            {u"Alea_", offsetof(T, Alea_), TypeInfoDe<TypeChaineChiffreeSensible>(), {}},
            {u"DateModif_", offsetof(T, DateModif_), TypeInfoTDateTime(), {}},
            {u"Temporaire_", offsetof(T, Temporaire_), TypeInfoBoolean(), {}},
            {u"Mode", offsetof(T, Mode), TypeInfo_TypeModeGestionDoubleAuthentification(), {}},
            {u"EmpreinteCodePIN",
             offsetof(T, EmpreinteCodePIN),
             TypeInfoDe<TypeChaineChiffreeSensible>(),
             {}},
        });
    return &t;
}

}  // namespace vx
