#pragma once
// The file records of the users database's tables as bytes, by the record
// serialiser the persistent tables use: what the tests of the users and
// groups file forms write and read.

#include <gtest/gtest.h>

#include "database/donnees/CustomNetTable.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx::tests {

inline Possede<TBinaryFormatter> FormateurSurOctets(const Octets& AOctets = {}) {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(),
                                          std::make_unique<TBytesStream>(AOctets));
}

// Appends the record to what AFormateur holds.
template <class T>
void EcrireEnregistrement(IFormatter* AFormateur, const T& AEnregistrement) {
    RefPtr<ISerialisateurParametre> s =
        CustomNetTable::CreerSerialisateurEnregistrement(TypeInfoDe<T>());
    TConteneurParametre* c = s->CreerConteneur(u"essai");
    TypeInfoDe<T>()->Operations.Copier(c->GetAdresseValeur(), &AEnregistrement);
    s->SerialiserValeur(c, AFormateur, TypeClasseFormatSerialisation{}, false);
    s->LibererConteneur(c, true);
}

template <class T>
Octets Serialiser(const T& AEnregistrement) {
    auto f = FormateurSurOctets();
    EcrireEnregistrement(f.get(), AEnregistrement);
    TStream* flux = f->GetFlux();
    Octets octets(static_cast<std::size_t>(flux->GetSize()));
    flux->SetPosition(0);
    if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    return octets;
}

// The record of AOctets, which it must use whole.
template <class T>
T Deserialiser(const Octets& AOctets) {
    RefPtr<ISerialisateurParametre> s =
        CustomNetTable::CreerSerialisateurEnregistrement(TypeInfoDe<T>());
    TConteneurParametre* c = s->CreerConteneur(u"essai");
    auto f = FormateurSurOctets(AOctets);
    s->DeserialiserValeur(c, f.get(), TypeClasseFormatSerialisation{}, false);
    T r = *static_cast<const T*>(c->GetAdresseValeur());
    s->LibererConteneur(c, true);
    EXPECT_EQ(f->GetFlux()->GetPosition(), static_cast<std::int64_t>(AOctets.size()));
    return r;
}

}  // namespace vx::tests
