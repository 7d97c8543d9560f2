#pragma once
// The functional rights a group of users grants in the business client,
// in their two forms: the 256-element set stored in the group and carried
// to the server (32 bytes, element n in bit n mod 8 of byte n div 8), and
// the record of 132 one-byte Booleans that the users-administration
// screens edit. Every field but 122 and 123 stands for exactly one element
// and no two fields share one; element 0 is never a right.
//
// The fixed sets give each kind of profile its default rights and its
// ceiling.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "foundation/core/Types.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.vxd.h"

namespace vx {

class TypeEnsembleDroitsFonctionnels {
public:
    static constexpr std::int32_t kTailleOctets = 32;
    static constexpr std::int32_t kNombreElements = 256;

    TypeEnsembleDroitsFonctionnels() = default;
    // Inclusive ranges, {a, b}; a single element is {a, a}.
    static TypeEnsembleDroitsFonctionnels DePlages(
        std::initializer_list<std::array<std::uint8_t, 2>> APlages);

    bool Contient(std::uint8_t AElement) const {
        return (FOctets[AElement / 8] >> (AElement % 8)) & 1;
    }
    void Inclure(std::uint8_t AElement) {
        FOctets[AElement / 8] |= static_cast<std::uint8_t>(1u << (AElement % 8));
    }
    void Exclure(std::uint8_t AElement) {
        FOctets[AElement / 8] &= static_cast<std::uint8_t>(~(1u << (AElement % 8)));
    }
    std::int32_t Nombre() const;
    bool EstVide() const { return Nombre() == 0; }

    // Intersection.
    TypeEnsembleDroitsFonctionnels operator*(const TypeEnsembleDroitsFonctionnels& A) const;
    bool operator==(const TypeEnsembleDroitsFonctionnels&) const = default;

    const std::array<std::uint8_t, kTailleOctets>& Donnees() const { return FOctets; }
    std::array<std::uint8_t, kTailleOctets>& Donnees() { return FOctets; }

private:
    std::array<std::uint8_t, kTailleOctets> FOctets{};
};

// Fields 0 to 131, in record order.
struct TypeDroitsFonctionnelsAdmin {
    static constexpr std::int32_t kNombreChamps = 132;
    std::array<bool, kNombreChamps> Champs{};
    bool operator==(const TypeDroitsFonctionnelsAdmin&) const = default;
};

// The element of each field; 0 for the two fields that stand for none.
extern const std::array<std::uint8_t, TypeDroitsFonctionnelsAdmin::kNombreChamps>
    ElementDeChampDroitFonctionnel;

// Every element whose field is True.
TypeEnsembleDroitsFonctionnels EnsembleDepuisDroits(const TypeDroitsFonctionnelsAdmin& ADroits);
// Every field True whose element is in the set; the two unmapped fields False.
TypeDroitsFonctionnelsAdmin DroitsDepuisEnsemble(const TypeEnsembleDroitsFonctionnels& AEnsemble);

// GA_Admin: DroitsAdministrateur; GA_Modif: DroitsDefautModification;
// GA_ModifRestreinte and GA_Consult: DroitsDefautRestreint.
TypeEnsembleDroitsFonctionnels DroitsFonctionnelsParDefaut(TypeGenreAutorisation AAutorisation);

// The 32 bytes of the set.
Octets OctetsDepuisEnsemble(const TypeEnsembleDroitsFonctionnels& AEnsemble);
// The set of the first 32 bytes. New groups carry an empty array and older
// servers may send a short one: missing bytes read as zeros (no right).
TypeEnsembleDroitsFonctionnels EnsembleDepuisOctets(const Octets& AOctets);

// The fixed sets.
const TypeEnsembleDroitsFonctionnels& DroitsPlafondRestreint();
const TypeEnsembleDroitsFonctionnels& DroitsAdministrateur();
const TypeEnsembleDroitsFonctionnels& DroitsPlafondAdministrateur();
const TypeEnsembleDroitsFonctionnels& DroitsDefautRestreint();
const TypeEnsembleDroitsFonctionnels& DroitsDefautModification();

}  // namespace vx
