#include "users/securite/Type_GestionDoubleAuthentification.h"

namespace vx {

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
    return {};
}

}  // namespace vx
