#pragma once
// The recipients that travel with printed documents: the person a letter
// is for and, for letters sent by post, the postal fields.

#include <compare>
#include <cstdint>
#include <typeinfo>

#include "foundation/core/Types.h"
#include "foundation/values/Type_AffranchissementMailevaVelmont.h"

namespace vx {

struct TypeDestinataireMaileva {
    String Civ, Nom, Prenom, Civ2, Nom2, Prenom2, NomEntite;
    String AdresseLigne1, AdresseLigne2, AdresseLigne3, AdresseLigne4;
    String CodePostal, Ville, Pays;
    // Whether the second addressee is named first.
    bool Destinataire2AAfficherEnPremier = false;
    bool EnCouleur = false;
    bool AvecReduction = false;
    bool FormatPaysage = false;
    bool RectoVerso = false;
    bool PND = false;
    TypeAffranchissementMailevaVelmont Affranchissement = AMVX_LETTRE_GRAND_COMPTE;
    std::uint32_t NombrePages = 0;
    String Email;
    bool AjusterAffranchissement = false;
    bool AjoutPageDeGarde = false;
};

struct TypeDestinataireImpressionCourrier {
    std::int32_t GenreIndividu = 0;
    String Nom;
    std::uint32_t NumeroRessource = 0;
    std::int32_t GenreCible = 0;
    String NomCible;
    String NomClasseCible;
    std::uint32_t NumeroCible = 0;
    bool EnvoyerMail = false;
    std::uint32_t NumeroSupport = 0;
    bool PremierePagePaysage = false;
    // The class of the recipient's object, compared by identity.
    const std::type_info* ClassDestinataire = nullptr;
    TypeDestinataireMaileva ChampsMaileva;

    // Every field but the postal ones.
    bool Equals(const TypeDestinataireImpressionCourrier& A) const;
    // The order lists sort recipients by: the fields Equals compares, in
    // order (classes by address).
    friend std::strong_ordering operator<=>(const TypeDestinataireImpressionCourrier& A,
                                            const TypeDestinataireImpressionCourrier& B);
    friend bool operator==(const TypeDestinataireImpressionCourrier& A,
                           const TypeDestinataireImpressionCourrier& B) {
        return A.Equals(B);
    }
};

}  // namespace vx
