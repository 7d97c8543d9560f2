#pragma once
// Badges (superpositions) of icon-font glyphs: for each kind, the glyph it
// shows, its own colour and its background; and which colour of the
// window's colour set a descriptor's badge takes.

#include <span>

#include "ui/icones/InfoChar.h"

namespace vx {

enum TypeFondSuperposition : std::uint8_t { fspAucun, fspHalo, fspEllipse, fspRectangle };

struct TypeDefinitionSuperposition {
    TypeOrnafontSuperposition Genre;
    TypeCodeChar Glyphe;  // 0 for fsNone
    const char16_t* NomGlyphe;
    // The kind's own colour: it wins over the descriptor's, unless it only
    // stands in for a missing one (SeulementSansCouleur).
    TypeOrnafontColor Couleur;
    bool SeulementSansCouleur;
    TypeFondSuperposition Fond;
};

// The 56 kinds, indexed by their ordinal.
std::span<const TypeDefinitionSuperposition> DefinitionsSuperpositions();
const TypeDefinitionSuperposition& DefinitionSuperposition(TypeOrnafontSuperposition AGenre);

// True when the badge is drawn in a colour of its own: the descriptor
// chooses one, or the kind has one.
bool SuperpositionEnCouleur(const TypeInfoChar& AInfo);

// The colour kind of the badge (fcBaseColor handled apart): the kind's own
// colour, else the descriptor's, else red for the lock and do-not-disturb
// badges, else fcNone.
TypeOrnafontColor GenreCouleurSuperposition(const TypeInfoChar& AInfo);

// Which colour-set colour paints the badge. The colour-set functions take
// one Boolean: for the stroke colour, "active"; for the others, "light
// variant" (asked when the glyph is pressed).
enum TypeSourceCouleurSuperposition : std::uint8_t {
    scsPoliceCanvas,  // the canvas's font colour (no argument)
    scsTrait,         // CouleurTrait
    scsFondInverse,   // CouleurFondInverse (no argument)
    scsRouge,         // CouleurRouge
    scsVerte,         // CouleurVerte
    scsBleue,         // CouleurBleue
    scsBleuClair,     // CouleurBleuClair
    scsOrange,        // CouleurOrange
    scsGrisClair,     // CouleurGrisClair
};

struct TypeCouleurSuperposition {
    TypeSourceCouleurSuperposition Source;
    bool Argument;
    friend bool operator==(const TypeCouleurSuperposition&,
                           const TypeCouleurSuperposition&) = default;
};

TypeCouleurSuperposition CouleurSuperposition(const TypeInfoChar& AInfo);
// That colour, from the colour set as it answers now (light or dark); the
// canvas's font colour is given by the caller.
TColor CouleurBadge(const TypeInfoChar& AInfo, TColor ACouleurPoliceCanvas);

// The background of the badge: a text badge always has a rectangle.
TypeFondSuperposition FondSuperposition(const TypeInfoChar& AInfo);

}  // namespace vx
