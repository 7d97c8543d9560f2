#pragma once
// The attributes by which a type declares its own comparer, serialiser and
// text form. In a declaration file:
//
//   [DefaultComparer(TComparerDomaine), DefaultStringRepr(TStringReprDomaine)]
//   TypeDomaine = record ... end;
//
// The generator passes a class argument as std::type_identity<Classe>{}; C++
// code may also pass the class reference (&ClasseDe<Classe>()).

#include <concepts>
#include <type_traits>

#include "foundation/types/TypeInfo.h"
#include "serialisation/attributs/ClasseDecl.h"
#include "serialisation/attributs/RoutinesComparaison.h"
#include "serialisation/attributs/RoutinesSerialisation.h"
#include "serialisation/attributs/StringReprDecl.h"

namespace vx {

// Keeps the comparer that the declaration class gives.
class DefaultComparer : public TAttributType {
public:
    explicit DefaultComparer(TClassComparerDecl ADeclComparateur)
        : FComparateur_(ADeclComparateur->GetComparateur()) {}
    template <std::derived_from<TComparerDecl> D>
    explicit DefaultComparer(std::type_identity<D>) : DefaultComparer(&ClasseDe<D>()) {}

    const RefPtr<IComparateurNonType>& Comparateur() const { return FComparateur_; }

private:
    RefPtr<IComparateurNonType> FComparateur_;
};

// Keeps the routine that the declaration class gives.
class DefaultSerializer : public TAttributType {
public:
    explicit DefaultSerializer(TClassSerializerDecl ADeclSerializer)
        : FSerialiseur_(ADeclSerializer->GetSerialiseur()) {}
    template <std::derived_from<TSerializerDecl> D>
    explicit DefaultSerializer(std::type_identity<D>) : DefaultSerializer(&ClasseDe<D>()) {}

    TSerialiseur_ Serialiseur() const { return FSerialiseur_; }

private:
    TSerialiseur_ FSerialiseur_;
};

// Keeps the text form class itself.
class DefaultStringRepr : public TAttributType {
public:
    explicit DefaultStringRepr(TClassStringReprDecl ADeclStringRepr)
        : FStringRepr_(ADeclStringRepr) {}
    template <std::derived_from<TStringReprDecl> D>
    explicit DefaultStringRepr(std::type_identity<D>) : DefaultStringRepr(&ClasseDe<D>()) {}

    TClassStringReprDecl StringRepr() const { return FStringRepr_; }

private:
    TClassStringReprDecl FStringRepr_;
};

// The first attribute of class A that the type carries; nullptr when none.
template <class A>
const A* PremierAttribut(PTypeInfo AInfos) {
    if (!AInfos) return nullptr;
    for (const auto& a : AInfos->AttributsType)
        if (const auto* r = dynamic_cast<const A*>(a.get())) return r;
    return nullptr;
}

}  // namespace vx
