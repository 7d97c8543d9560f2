#include "users/tables/TableUTI_CompteExpediteur.h"

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

PTypeInfo TypeInfo_TypeCompteExpediteur() {
    using T = TypeCompteExpediteur;
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeCompteExpediteur",
        {
            {u"Ident", offsetof(T, Ident), TypeInfoCardinal(), {}},
            {u"Nom", offsetof(T, Nom), TypeInfo_TypeLoginChiffre(), {}},
            {u"Adresse", offsetof(T, Adresse), TypeInfo_TypeChaineChiffree(), {}},
            {u"CleRecuperation", offsetof(T, CleRecuperation), TypeInfo_TypeChaineChiffree(), {}},
            {u"EstPartage", offsetof(T, EstPartage), TypeInfoBoolean(), {}},
        });
    return &t;
}

TXiCompteExpediteur_Base::TXiCompteExpediteur_Base() {
    FIndexAdresse = CreerIndex(true, {u"Adresse"});
}

}  // namespace vx
