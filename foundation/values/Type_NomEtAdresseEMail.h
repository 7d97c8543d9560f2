#pragma once
// Mail recipients: a display name and an address, with the text they take in
// a mail header.

#include <array>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

enum TypeGenreDestinataireEMail { gdeDirect, gdeEnCopie, gdeEnCopieCachee };

struct TypeNomEtAdresseEMail {
    String Nom;
    String Adresse;

    TypeNomEtAdresseEMail() = default;
    // The name is cleaned so that it can stand between double quotes.
    TypeNomEtAdresseEMail(StringView ANom, StringView AAdresse);
    static TypeNomEtAdresseEMail Create(StringView ANom, StringView AAdresse) {
        return {ANom, AAdresse};
    }

    // Double quotes, "<" and ">" become "_".
    static String RemplacerCaracteresIndesirables(StringView ANom);

    // A copy owning its own strings, safe to hand to another thread.
    TypeNomEtAdresseEMail Dupliquer() const;

    // "Nom" <Adresse>, or the address alone when the name is empty.
    explicit operator String() const;

    friend bool operator==(const TypeNomEtAdresseEMail&, const TypeNomEtAdresseEMail&) = default;
};

using TypeNomsEtAdressesEMail = std::vector<TypeNomEtAdresseEMail>;
// One list per kind of recipient, indexed by TypeGenreDestinataireEMail.
using TypeDestinatairesEMail = std::array<TypeNomsEtAdressesEMail, gdeEnCopieCachee + 1>;

namespace Type_NomEtAdresseEMail {

std::vector<String> NomsEtAdressesEnChaines(const TypeNomsEtAdressesEMail& AListe);
// Direct recipients, then copies, then blind copies.
std::vector<String> DestinatairesEnChaines(const TypeDestinatairesEMail& ADestinataires);

}  // namespace Type_NomEtAdresseEMail

}  // namespace vx
