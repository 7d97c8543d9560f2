#include "users/securite/Type_GestionDoubleAuthentification.h"

#include <cstddef>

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

PTypeInfo TypeInfo_TypeGestionDoubleAuthentification() {
    static const TTypeInfo t = [] {
        TTypeInfo r;
        r.Kind = tkRecord;
        r.Nom = u"TypeGestionDoubleAuthentification";
        r.Taille = sizeof(TypeGestionDoubleAuthentification);
        r.Operations = OperationsValeurDe<TypeGestionDoubleAuthentification>();
        r.Champs.push_back({u"Alea_",
                            offsetof(TypeGestionDoubleAuthentification, Alea_),
                            TypeInfoDe<TypeChaineChiffreeSensible>(),
                            {}});
        r.Champs.push_back({u"DateModif_",
                            offsetof(TypeGestionDoubleAuthentification, DateModif_),
                            TypeInfoTDateTime(),
                            {}});
        r.Champs.push_back({u"Temporaire_",
                            offsetof(TypeGestionDoubleAuthentification, Temporaire_),
                            TypeInfoBoolean(),
                            {}});
        r.Champs.push_back({u"Mode",
                            offsetof(TypeGestionDoubleAuthentification, Mode),
                            TypeInfo_TypeModeGestionDoubleAuthentification(),
                            {}});
        r.Champs.push_back({u"EmpreinteCodePIN",
                            offsetof(TypeGestionDoubleAuthentification, EmpreinteCodePIN),
                            TypeInfoDe<TypeChaineChiffreeSensible>(),
                            {}});
        return r;
    }();
    return &t;
}

}  // namespace vx
