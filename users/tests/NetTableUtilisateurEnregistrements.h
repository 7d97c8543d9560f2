#pragma once
// The file records of the users database's tables as bytes, by the record
// serialiser the persistent tables use, or field by field as a test states
// them; and the table sections that hold them: what the tests of the users
// database's file forms write and read.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "database/donnees/CustomNetTable.h"
#include "database/donnees/LecteurArticleDirect.h"
#include "database/netxi/NetXi.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx::tests {

inline Possede<TBinaryFormatter> FormateurSurOctets(const Octets& AOctets = {}) {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(),
                                          std::make_unique<TBytesStream>(AOctets));
}

// The bytes AFormateur holds, from the start.
inline Octets OctetsDe(TBinaryFormatter& AFormateur) {
    TStream* flux = AFormateur.GetFlux();
    Octets octets(static_cast<std::size_t>(flux->GetSize()));
    flux->SetPosition(0);
    if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    return octets;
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
    return OctetsDe(*f);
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

// The record of AOctets, which it must use whole, by the direct reader a
// table's section read uses (which the record must have).
template <class T>
T LireDirectement(const Octets& AOctets) {
    RefPtr<ISerialisateurParametre> s =
        CustomNetTable::CreerSerialisateurEnregistrement(TypeInfoDe<T>());
    const auto lecteur = TLecteurArticleDirect::Compiler(s.get());
    T r{};
    EXPECT_TRUE(lecteur.has_value()) << "the record is left to its serialiser";
    if (!lecteur) return r;
    auto f = FormateurSurOctets(AOctets);
    lecteur->Lire(&r, f.get());
    EXPECT_EQ(f->GetFlux()->GetPosition(), static_cast<std::int64_t>(AOctets.size()));
    return r;
}

// The bytes of the record written by the direct steps a table's save
// uses (which the record must have).
template <class T>
Octets EcrireDirectement(const T& AEnregistrement) {
    RefPtr<ISerialisateurParametre> s =
        CustomNetTable::CreerSerialisateurEnregistrement(TypeInfoDe<T>());
    const auto ecrivain = TLecteurArticleDirect::Compiler(s.get());
    EXPECT_TRUE(ecrivain && ecrivain->PeutEcrire()) << "the record is left to its serialiser";
    if (!ecrivain || !ecrivain->PeutEcrire()) return {};
    auto f = FormateurSurOctets();
    ecrivain->Ecrire(&AEnregistrement, f.get());
    return OctetsDe(*f);
}

// The bytes of a record written field by field, in the order a test gives
// (not the order of a record's description): what an older version wrote,
// so that a reader whose fields are out of order reads wrong values.
class TOctetsChamps {
public:
    TOctetsChamps& Cardinal(std::uint32_t AValeur) {
        FFormateur->WriteCardinal(AValeur);
        return *this;
    }
    // A Boolean, an enumeration or a set of at most 8 values.
    TOctetsChamps& Octet(std::uint8_t AValeur) {
        FFormateur->WriteByte(AValeur);
        return *this;
    }
    TOctetsChamps& Booleen(bool AValeur) { return Octet(AValeur ? 1 : 0); }
    TOctetsChamps& Mot(std::uint16_t AValeur) {
        FFormateur->WriteWord(AValeur);
        return *this;
    }
    TOctetsChamps& Date(double AValeur) {
        FFormateur->WriteDouble(AValeur);
        return *this;
    }
    TOctetsChamps& Chaine(StringView AValeur) {
        FFormateur->WriteString(AValeur);
        return *this;
    }
    TOctetsChamps& Tableau(const Octets& AValeur) {
        FFormateur->WriteBytes(AValeur);
        return *this;
    }
    Octets Valeur() const { return OctetsDe(*FFormateur); }

private:
    Possede<TBinaryFormatter> FFormateur = FormateurSurOctets();
};

// A table section: the last ident given, the number of articles, then each
// record behind its mark.
inline Octets OctetsSection(std::uint32_t ADernierIdent,
                            const std::vector<Octets>& AEnregistrements) {
    auto f = FormateurSurOctets();
    f->WriteCardinal(ADernierIdent);
    f->WriteInteger(static_cast<std::int32_t>(AEnregistrements.size()));
    for (const Octets& e : AEnregistrements) {
        f->WriteCardinal(kMarqueurArticleEcrit);
        f->WriteRaw(e.data(), static_cast<std::uint32_t>(e.size()));
    }
    return OctetsDe(*f);
}

// The section of records of a file form, its last ident their greatest.
template <class T>
Octets OctetsSection(const std::vector<T>& AEnregistrements) {
    std::uint32_t dernier = 0;
    std::vector<Octets> octets;
    for (const T& e : AEnregistrements) {
        dernier = std::max(dernier, e.Ident);
        octets.push_back(Serialiser(e));
    }
    return OctetsSection(dernier, octets);
}

}  // namespace vx::tests
