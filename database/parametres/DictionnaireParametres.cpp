#include "database/parametres/DictionnaireParametres.h"

#include "database/exceptions/ExceptionNet.h"
#include "invocation/erreurs/Erreur.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "serialisation/parametres/Parametres.h"

namespace vx {

namespace {

template <class I>
bool TryGet(const TDictionnaireParametres& ADictionnaire, const String& ANom,
            typename I::TValeur& AValeur) {
    RefPtr<ICustomParametre> p = ADictionnaire.GetParametre(ANom);
    if (!p) return false;
    RefPtr<I> type = Supports<I>(p);
    if (!type) throw EIntfCastError(Parametres_RS_InterfaceNonSupportee);
    AValeur = type->GetValeur();
    return true;
}

template <class I>
typename I::TValeur Get(const TDictionnaireParametres& ADictionnaire, const String& ANom) {
    typename I::TValeur valeur{};
    if (!TryGet<I>(ADictionnaire, ANom, valeur))
        throw EExceptionLectureFichier(RefPtr<IResultat>(
            Creer<TErreur>(ChargerChaineRessource(DictionnaireParametres_RS_NomInconnu))));
    return valeur;
}

}  // namespace

RefPtr<ICustomParametre> TDictionnaireParametres::GetParametre(const String& ANomParametre) const {
    auto it = find(ANomParametre);
    return it == end() ? nullptr : it->second;
}

bool TDictionnaireParametres::TryGetBooleen(const String& ANom, bool& AValeur) const {
    return TryGet<IParametreBooleen>(*this, ANom, AValeur);
}

bool TDictionnaireParametres::TryGetInteger(const String& ANom, std::int32_t& AValeur) const {
    return TryGet<IParametreInteger>(*this, ANom, AValeur);
}

bool TDictionnaireParametres::TryGetCardinal(const String& ANom, std::uint32_t& AValeur) const {
    return TryGet<IParametreCardinal>(*this, ANom, AValeur);
}

bool TDictionnaireParametres::GetBooleen(const String& ANom) const {
    return Get<IParametreBooleen>(*this, ANom);
}

std::int32_t TDictionnaireParametres::GetInteger(const String& ANom) const {
    return Get<IParametreInteger>(*this, ANom);
}

std::uint32_t TDictionnaireParametres::GetCardinal(const String& ANom) const {
    return Get<IParametreCardinal>(*this, ANom);
}

}  // namespace vx
