#include "serialisation/parametres/Parametres.h"

#include "serialisation/parametres/LiensTypeDonnee.h"

namespace vx {

namespace {

template <class K>
RefPtr<typename K::TInterface> CreerParametre(const typename K::TValeur& AValeur, StringView ANom) {
    RefPtr<typename K::TInterface> p = Supports<typename K::TInterface>(
        static_cast<TObjetInterfacable*>(K::ClasseStatique().Creer(true))->CommeInterface());
    p->SetValeur(AValeur);
    p->SetNom(ANom);
    return p;
}

template <class K>
void DeclarerMembre(StringView ANomInterface) {
    TObjetSerialisable::DeclarerMetaInfoClasse<K>();
    TSingletonMetaInfo::GetMetaInfo(K::TInterface::IID, ANomInterface);
}

// Start-up registration, so that parameters can be read before any was made.
[[maybe_unused]] const bool kParametresDeclares = (DeclarerParametres(), true);

}  // namespace

RefPtr<IParametreBooleen> TParametreBooleen::Creer(const bool& AValeur, StringView ANom) {
    return CreerParametre<TParametreBooleen>(AValeur, ANom);
}

RefPtr<IParametreCardinal> TParametreCardinal::Creer(const std::uint32_t& AValeur,
                                                     StringView ANom) {
    return CreerParametre<TParametreCardinal>(AValeur, ANom);
}

RefPtr<IParametreInteger> TParametreInteger::Creer(const std::int32_t& AValeur, StringView ANom) {
    return CreerParametre<TParametreInteger>(AValeur, ANom);
}

void DeclarerParametres() {
    static const bool declares = [] {
        TSingletonMetaInfo::GetMetaInfo(IAvecMetaInfoTypeDonnee::IID, u"IAvecMetaInfoTypeDonnee");
        TSingletonMetaInfo::GetMetaInfo(IAvecClasseParametre::IID, u"IAvecClasseParametre");
        DeclarerMembre<TParametreBooleen>(u"IParametreBooleen");
        DeclarerMembre<TParametreByte>(u"IParametreByte");
        DeclarerMembre<TParametreBytes>(u"IParametreBytes");
        DeclarerMembre<TParametreCardinal>(u"IParametreCardinal");
        DeclarerMembre<TParametreDateTime>(u"IParametreDateTime");
        DeclarerMembre<TParametreDouble>(u"IParametreDouble");
        DeclarerMembre<TParametreInt64>(u"IParametreInt64");
        DeclarerMembre<TParametreInteger>(u"IParametreInteger");
        DeclarerMembre<TParametreIntegerDynArray>(u"IParametreIntegerDynArray");
        DeclarerMembre<TParametreString>(u"IParametreString");
        return true;
    }();
    (void)declares;
}

}  // namespace vx
