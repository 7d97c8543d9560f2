#pragma once
// Version numbers: an ordered list of unsigned numbers, most significant
// first, compared number by number (a proper prefix sorts first:
// 1.2 < 1.2.0 < 1.2.0.1 < 1.3).
//
// Byte form (versions in the messages of the update service):
//   compact: one byte per number, when the first is at most 254 and every
//            other at most 255;
//   long:    0xFF, then each number as 4 bytes, most significant first.
//   An empty version is no bytes at all.
// Formatter form: Integer count, then each number as a Cardinal.
// XML form: element "TypeVersion" with one "Numero" child per number, whose
// text is the number in unsigned decimal.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "serialisation/attributs/ComparateurNonType.h"
#include "serialisation/attributs/RoutinesComparaison.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

VX_RESOURCESTRING(Version_RS_NumerosInvalides, u"Numéros de version invalides.");

class TypeVersion {
public:
    TypeVersion() = default;
    TypeVersion(std::initializer_list<std::uint32_t> ANumeros);
    explicit TypeVersion(std::vector<std::uint32_t> ANumeros);
    // A copy cut or padded with zeros to exactly ANombreNumeros numbers.
    TypeVersion(const TypeVersion& AVersion, int ANombreNumeros);

    const std::vector<std::uint32_t>& Numeros() const;
    bool EstVide() const { return Numeros().empty(); }

    // The first number, 0 for an empty version.
    std::uint32_t VersionMajeure() const;
    // The numbers from the 0-based position ACommencerA on, joined by
    // ASeparateur; empty when ACommencerA is not below the count.
    String EnChaine(const String& ASeparateur, int ACommencerA = 0) const;
    // Four numbers, the fourth above 127.
    bool EstVersionSpeciale() const;

    static int ComparerNumeros(const std::vector<std::uint32_t>& AGauche,
                               const std::vector<std::uint32_t>& ADroite);
    static int Comparer(const TypeVersion& AGauche, const TypeVersion& ADroite);

    friend bool operator==(const TypeVersion& A, const TypeVersion& B) {
        return Comparer(A, B) == 0;
    }
    friend bool operator!=(const TypeVersion& A, const TypeVersion& B) {
        return Comparer(A, B) != 0;
    }
    friend bool operator<(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) < 0; }
    friend bool operator>(const TypeVersion& A, const TypeVersion& B) { return Comparer(A, B) > 0; }
    friend bool operator>=(const TypeVersion& A, const TypeVersion& B) {
        return Comparer(A, B) >= 0;
    }

    // Byte form; reading a long form whose length after 0xFF is not a
    // multiple of 4 raises EConvertError "Numéros de version invalides.".
    explicit operator Octets() const;
    static TypeVersion DepuisOctets(const Octets& AOctets);

    void Serialiser(IFormatter& AFormateur) const;
    void Deserialiser(IFormatter& AFormateur);

    // Replaces the first child "TypeVersion" of ANoeud (or appends one) and
    // returns it.
    RefPtr<IDOMElement> SerialiserDansXml(IDOMNode* ANoeud) const;
    // An absent "TypeVersion" child gives an empty version; a "Numero" text
    // that is not an unsigned 32-bit decimal number raises EConvertError.
    void DeserialiserDepuisXml(IDOMNode* ANoeud);

private:
    // Shared, never changed once built: copies are cheap and thread-safe.
    std::shared_ptr<const std::vector<std::uint32_t>> FNumeros;
};

// The comparer that fields of type TypeVersion sort by.
class TComparerVersion : public TComparerDecl {
public:
    // A and B point to TypeVersion values.
    static int ComparerVersion(const void* A, const void* B);
    RefPtr<IComparateurNonType> GetComparateur() const override;
};

}  // namespace vx
