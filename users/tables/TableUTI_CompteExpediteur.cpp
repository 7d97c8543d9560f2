#include "users/tables/TableUTI_CompteExpediteur.h"

#include <cstddef>

namespace vx {

PTypeInfo TypeInfo_TypeCompteExpediteur() {
    static const TTypeInfo t = [] {
        using T = TypeCompteExpediteur;
        TTypeInfo r;
        r.Kind = tkRecord;
        r.Nom = u"TypeCompteExpediteur";
        r.Taille = sizeof(T);
        r.Champs = {
            {u"Ident", offsetof(T, Ident), TypeInfoCardinal(), {}},
            {u"Nom", offsetof(T, Nom), TypeInfo_TypeLoginChiffre(), {}},
            {u"Adresse", offsetof(T, Adresse), TypeInfo_TypeChaineChiffree(), {}},
            {u"CleRecuperation", offsetof(T, CleRecuperation), TypeInfo_TypeChaineChiffree(), {}},
            {u"EstPartage", offsetof(T, EstPartage), TypeInfoBoolean(), {}},
        };
        r.Operations = OperationsValeurDe<T>();
        return r;
    }();
    return &t;
}

TXiCompteExpediteur_Base::TXiCompteExpediteur_Base() {
    FIndexAdresse = CreerIndex(true, {u"Adresse"});
}

}  // namespace vx
