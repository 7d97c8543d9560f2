#include "serialisation/champs/TexteValeur.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "foundation/core/Exception.h"
#include "foundation/objects/TObject.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/TexteReel.h"
#include "foundation/time/FormatDateHeure.h"

namespace vx {

namespace {

String NomOrdinal(PTypeInfo t, std::int64_t o) {
    if (t->Kind != tkEnumeration) return IntToStr(o);
    if (o < t->MinValue || o > t->MaxValue)
        throw ERangeError(TexteValeur_RS_HorsEnumeration_DS, {o, t->Nom});
    return NomValeurEnumeration(t, o);
}

String TexteEnsemble(const void* v, PTypeInfo t) {
    const PTypeInfo e = t->TypeElement;
    const std::int64_t base = BaseEnsemble(t);
    const auto* octets = static_cast<const std::uint8_t*>(v);
    String r = u"[";
    for (std::int64_t o = e->MinValue; o <= e->MaxValue; ++o) {
        const std::int64_t bit = o - base;
        if (!(octets[bit / 8] & (1u << (bit % 8)))) continue;
        if (r.size() > 1) r += u',';
        r += NomOrdinal(e, o);
    }
    return r + u"]";
}

String TexteTableau(const void* v, PTypeInfo t) {
    const PTypeInfo e = t->TypeElement;
    String r = u"[";
    auto ajouter = [&](const void* element) {
        if (r.size() > 1) r += u',';
        r += TexteValeurParDefaut(element, e);
    };
    if (t->Kind == tkDynArray) {
        void* tableau =
            const_cast<void*>(v);  // Element gives a writable address; nothing is written
        const std::size_t n = t->OperationsTableau.Longueur(v);
        for (std::size_t i = 0; i < n; ++i) ajouter(t->OperationsTableau.Element(tableau, i));
    } else {
        const auto* p = static_cast<const std::uint8_t*>(v);
        for (std::uint32_t i = 0; i < t->NombreElements; ++i)
            ajouter(p + std::size_t{i} * e->Taille);
    }
    return r + u"]";
}

String TexteReelOuDate(const void* v, PTypeInfo t) {
    if (t->Taille == 4) {
        float f;
        std::memcpy(&f, v, 4);
        return FloatToStr(f);
    }
    double d;
    std::memcpy(&d, v, 8);
    if (t != TypeInfoTDateTime() || !std::isfinite(d)) return FloatToStr(d);
    return d == std::trunc(d) ? FormaterDateHeure(u"ddddd", d)
                              : FormaterDateHeure(u"ddddd hh:nn:ss", d);
}

}  // namespace

String TexteValeurParDefaut(const void* AValeur, PTypeInfo AType) {
    if (!AType) throw EArgumentException(TexteValeur_RS_SansDescription);
    switch (AType->Kind) {
        case tkInteger:
        case tkEnumeration:
            return NomOrdinal(AType, LireOrdinal(AValeur, AType));
        case tkInt64:
            if (AType->OrdType == otULong) {
                std::uint64_t u;
                std::memcpy(&u, AValeur, 8);
                return UIntToStr(u);
            }
            return IntToStr(LireOrdinal(AValeur, AType));
        case tkChar:
            return String(1, static_cast<Char>(*static_cast<const std::uint8_t*>(AValeur)));
        case tkWChar: {
            Char c;
            std::memcpy(&c, AValeur, sizeof(c));
            return String(1, c);
        }
        case tkFloat:
            return TexteReelOuDate(AValeur, AType);
        case tkUString:
            return *static_cast<const String*>(AValeur);
        case tkSet:
            return TexteEnsemble(AValeur, AType);
        case tkArray:
        case tkDynArray:
            return TexteTableau(AValeur, AType);
        case tkClass: {
            const TObject* o = nullptr;
            std::memcpy(&o, AValeur, sizeof(void*));  // the field holds the object's address
            return o ? u"(" + o->ClassName() + u")" : String(u"(nil)");
        }
        default:
            return u"(" + AType->Nom + u")";
    }
}

}  // namespace vx
