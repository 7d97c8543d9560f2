#pragma once
// What the profiles screen shows of a usage profile's functional rights:
// the two lists of categories (the full one for administration and
// modification profiles, a shorter one for consultation profiles) and, for
// each category and kind of profile, the lines of its rights tree in the
// order of the category's enumeration (EnumerationsDroitsProfils.h and the
// teachers' and students' headers of users/droits/).
//
// A right is a field (0-131) of the functional-rights record of the
// profile; the tree reads and writes nothing else. The kind of a line comes
// from its value's name, as the catalogue spells it: "__" makes a heading
// (no right), "_§_" a sub-option of the right line above it.
//
//   const auto* categorie = CategorieDuCatalogue(TUC_Modif, 7);  // Salles
//   for (const auto& item : categorie->Items)
//       if (LigneDeNom(item.Nom) != TypeLigneCatalogueDroits::Rubrique) ...

#include <array>
#include <cstdint>
#include <span>

#include "application/identite/I_InformationApplication.h"
#include "console/users/InfoColonneOVCategorieUtilisateur.h"
#include "foundation/core/ChaineRessource.h"

namespace vx {

enum TypeCategorie : std::uint8_t {
    GroupeTravail,
    Matieres,
    Enseignants,
    Salles,
    Promotions,
    Etudiants,
    AutresDonnees,
    Cours,
    Horaire,
    Notation,
    Competence,
    Absence,
    Communication,
    Import,
    Admin,
};

// The category list of administration and modification profiles, by
// position, and that of consultation profiles.
inline constexpr std::array<TypeCategorie, 15> kCategoriesListeComplete = {
    GroupeTravail, Admin,         Import,  Matieres, Enseignants, Promotions, Etudiants,    Salles,
    Cours,         AutresDonnees, Horaire, Notation, Competence,  Absence,    Communication};
inline constexpr std::array<TypeCategorie, 10> kCategoriesListeConsultation = {
    GroupeTravail, Import,  Enseignants, Etudiants,  Salles,
    Cours,         Horaire, Notation,    Competence, Communication};

// The values of a line's GenreLigne in the rights tree.
enum class TypeLigneCatalogueDroits : std::uint8_t { Rubrique = 1, Droit = 2, SousOption = 3 };

struct TypeItemCatalogueDroits {
    // The enumeration value's name.
    const char16_t* Nom;
    const ChaineRessource& Libelle;
    // The field the line shows and writes; -1 for a heading.
    std::int32_t Droit;
    // A second field written with it (the same value); -1 for none.
    std::int32_t DroitAussi;
    // A field also set when the line is ticked (entering implies
    // consulting); unticking leaves it. -1 for none.
    std::int32_t DroitSiCoche;
    // The right holds for the web secretariat too (the line's image).
    bool EspaceWeb;
};

struct TypeCategorieCatalogueDroits {
    TypeCategorie Categorie;
    const ChaineRessource& Titre;
    // The enumeration's name ("TypeUA_Modif_Sal").
    const char* Enumeration;
    std::span<const TypeItemCatalogueDroits> Items;
};

// Full-list positions and consultation-list positions the screens name.
inline constexpr std::uint8_t kPositionAdministration = 1;
inline constexpr std::uint8_t kPositionCours = 8;
inline constexpr std::uint8_t kPositionCommunication = 14;
inline constexpr std::uint8_t kPositionConsultationHoraire = 6;

// The number of categories of the kind's list: 15, 15 or 10.
std::uint8_t NombreCategories(TypeUtilisateurCategorie AGenre);
// The category at APosition of the kind's list; nil past its end.
const TypeCategorieCatalogueDroits* CategorieDuCatalogue(TypeUtilisateurCategorie AGenre,
                                                         std::uint8_t APosition);
// The item of ordinal AOrdinal of that category; nil past its end.
const TypeItemCatalogueDroits* ItemDuCatalogue(TypeUtilisateurCategorie AGenre,
                                               std::uint8_t APosition, std::uint32_t AOrdinal);
// The position of ACategorie in the kind's list; -1 when it has none.
std::int32_t PositionDansListe(TypeUtilisateurCategorie AGenre, TypeCategorie ACategorie);

TypeLigneCatalogueDroits LigneDeNom(const char16_t* ANom);
// "Envoyer via Maileva" is offered only where that service is sold.
bool EstItemCache(TypeUtilisateurCategorie AGenre, std::uint8_t APosition, std::uint32_t AOrdinal,
                  TypePaysDistribution APays);

}  // namespace vx
