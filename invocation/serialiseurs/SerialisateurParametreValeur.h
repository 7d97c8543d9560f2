#pragma once
// The value half of a serialiser whose value is one C++ object (a String,
// an interface reference): the value is made, copied and emptied through
// the type's own operations (OperationsValeurDe), never by bytes, and read
// typed through Valeur. A serialiser of such a type derives from
// TSerialisateurParametreValeur<T, Conteneur> and writes only how the value
// travels (SerialiserValeur, DeserialiserValeur) and what it says of itself.
//
//     class TSerialisateurParametreString
//         : public TSerialisateurParametreValeur<String, TConteneurParametreString> { ... };

#include <cstdint>

#include "foundation/types/TypeInfo.h"
#include "invocation/serialiseurs/SerialisateurParametre.h"

namespace vx {

template <class T, class Conteneur, class Base = TSerialisateurParametre>
class TSerialisateurParametreValeur : public Base {
public:
    using Base::Base;

    TConteneurParametre* CreerConteneur(StringView ANom) override { return new Conteneur(ANom); }
    void CopierValeur(const void* ASource, void* ADestination, bool) override {
        Operations().Copier(ADestination, ASource);
    }
    void DeplacerValeur(void* ASource, void* ADestination, bool) override {
        if (ASource != ADestination) Operations().Deplacer(ADestination, ASource);
    }
    // Emptied, not left destroyed: the place still holds a value, with
    // nothing of the former one kept.
    void FinaliserValeur(void* AAdresse, bool) override {
        Operations().Detruire(AAdresse);
        Operations().Construire(AAdresse);
    }
    void InitialiserValeur(void* AAdresse) override { Operations().Construire(AAdresse); }
    bool EstGere() override { return true; }
    std::int32_t TailleMemoire() override { return sizeof(T); }
    std::int32_t AlignementMemoire() override { return alignof(T); }

protected:
    static T& Valeur(TConteneurParametre* AConteneur) {
        return *static_cast<T*>(AConteneur->GetAdresseValeur());
    }

private:
    static const TOperationsValeur& Operations() {
        static const TOperationsValeur operations = OperationsValeurDe<T>();
        return operations;
    }
};

}  // namespace vx
