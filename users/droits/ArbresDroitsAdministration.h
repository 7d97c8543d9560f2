#pragma once
// The small rights trees of the profiles screens, one pair per page
// (teachers, students...): a modification tree, whose entries each set one
// field of the functional-rights record, and an administration tree, the
// same entries less those an administration profile has no use for (the
// password resets). Entries without a field are headings: no right.
//
// A page is data: its entries in the order of its modification
// enumeration, and for each entry of its administration enumeration the
// modification entry it stands for. It declares them to the operations
// below through two functions found by the enumerations' types:
//   std::span<const TypeEntreeArbreDroits> EntreesArbre(std::type_identity<Modif>);
//   std::span<const Modif> EntreesArbre(std::type_identity<Admin>);

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "foundation/core/ChaineRessource.h"
#include "users/droits/DroitsFonctionnels.h"

namespace vx {

struct TypeEntreeArbreDroits {
    const ChaineRessource& Texte;
    // -1 for a heading.
    std::int32_t Champ;
    // Set too when the entry is set True (entering implies consulting);
    // -1 for none. Setting the entry False leaves it.
    std::int32_t ChampImplique = -1;
};

// The entry at AIndice; nil past the end.
const TypeEntreeArbreDroits* EntreeArbre(std::span<const TypeEntreeArbreDroits> AEntrees,
                                         std::size_t AIndice);
// The empty text for no entry.
String LibelleEntree(const TypeEntreeArbreDroits* AEntree);
// False for a heading or no entry.
bool LireEntree(const TypeEntreeArbreDroits* AEntree, const TypeDroitsFonctionnelsAdmin& ADroits);
// Nothing for a heading or no entry.
void EcrireEntree(const TypeEntreeArbreDroits* AEntree, TypeDroitsFonctionnelsAdmin& ADroits,
                  bool AValeur);

template <class E>
concept ArbreModificationDroits = requires {
    {
        EntreesArbre(std::type_identity<E>{})
        } -> std::same_as<std::span<const TypeEntreeArbreDroits>>;
};

template <class E>
concept ArbreAdministrationDroits = requires {
    requires ArbreModificationDroits<
        std::remove_cvref_t<decltype(EntreesArbre(std::type_identity<E>{})[0])>>;
};

// --- A modification tree ------------------------------------------------------------------

template <ArbreModificationDroits E>
String Libelle(E AEntree) {
    return LibelleEntree(EntreeArbre(EntreesArbre(std::type_identity<E>{}), AEntree));
}

template <ArbreModificationDroits E>
bool LireDans(E AEntree, const TypeDroitsFonctionnelsAdmin& ADroits) {
    return LireEntree(EntreeArbre(EntreesArbre(std::type_identity<E>{}), AEntree), ADroits);
}

template <ArbreModificationDroits E>
void EcrireDans(E AEntree, TypeDroitsFonctionnelsAdmin& ADroits, bool AValeur) {
    EcrireEntree(EntreeArbre(EntreesArbre(std::type_identity<E>{}), AEntree), ADroits, AValeur);
}

// --- An administration tree: each entry through the modification entry -----------------

// The first modification entry (the first heading) for a value past the end.
template <ArbreAdministrationDroits E>
auto EnModif(E AEntree) {
    const auto modifications = EntreesArbre(std::type_identity<E>{});
    const auto indice = static_cast<std::size_t>(AEntree);
    return indice < modifications.size() ? modifications[indice] : modifications[0];
}

template <ArbreAdministrationDroits E>
String Libelle(E AEntree) {
    return Libelle(EnModif(AEntree));
}

template <ArbreAdministrationDroits E>
bool LireDans(E AEntree, const TypeDroitsFonctionnelsAdmin& ADroits) {
    return LireDans(EnModif(AEntree), ADroits);
}

template <ArbreAdministrationDroits E>
void EcrireDans(E AEntree, TypeDroitsFonctionnelsAdmin& ADroits, bool AValeur) {
    EcrireDans(EnModif(AEntree), ADroits, AValeur);
}

}  // namespace vx
