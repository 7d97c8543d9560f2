#pragma once
// The palette of the skinned interface: the predefined colour sets, the
// neutral greys, the colours derived for every surface in light or dark
// mode, the cell colours by drawing state and the skin font.
//
// Nothing is cached: every derived colour reads the dark-mode option at each
// call, so that switching the option takes effect at the next paint. In dark
// mode the functions that take AClair always answer their light variant.

#include <array>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/window/Police.h"

namespace vx {

VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurFramboise, u"Framboise");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurFraise, u"Fraise");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurCitrouille, u"Citrouille");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurMandarine, u"Mandarine");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurMure, u"Mûre");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurLavande, u"Lavande");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurPrune, u"Prune");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurBleu, u"Bleu");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurBleuOcean, u"Bleu océan");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurBleuCanard, u"Bleu canard");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurEmeraude, u"Emeraude");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurFeuille, u"Feuille");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurTaupe, u"Taupe");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurChocolat, u"Chocolat");
VX_RESOURCESTRING(VXJeuxCouleurs_RS_VXConstantesCouleurKLX, u"KLX");

// The product's identity set: not among the predefined sets; the console
// makes it the default set of its windows at start-up.
inline const TJeuxCouleurs JeuCouleursIdentite{TColor(0xDBD5ED), TColor(0x8E8CF2), TColor(0x5F33B9),
                                               TColor(0x451B98), u"Jeu couleur identité OV"};

// The neutral greys, lightest first.
inline constexpr std::array<TColor, 9> CouleursNeutres{
    TColor(0xF8F8F8), TColor(0xF6F6F6), TColor(0xEDEDED), TColor(0xE2E2E2), TColor(0xDCDBD9),
    TColor(0xC5C5C5), TColor(0x949494), TColor(0x776E6B), TColor(0x4B4B4B)};

// Cell colours by drawing state: hot and fixed, hot and row selected, hot
// and focused, hot otherwise, then the same four when not hot.
using TCouleursEtatsCellule = std::array<TColor, 8>;
inline constexpr TCouleursEtatsCellule CouleursEtatsCellulesClair{
    TColor(0xE2E2E2), TColor(0xEDEDED), TColor(0xE2E2E2), TColor(0xEDEDED),
    TColor(0xF8F8F8), TColor(0xFFFFFF), TColor(0xE2E2E2), TColor(0xFFFFFF)};
inline constexpr TCouleursEtatsCellule CouleursEtatsCellulesSombre{
    TColor(0x4B4B4B), TColor(0x776E6B), TColor(0x4B4B4B), TColor(0x776E6B),
    TColor(0x9C9C9C), TColor(0x000000), TColor(0x4B4B4B), TColor(0x000000)};

// Flags of a cell's drawing state.
inline constexpr std::uint8_t kEtatCelluleFocus = 0x02, kEtatCelluleFixe = 0x04,
                              kEtatCelluleLigneSelectionnee = 0x08, kEtatCelluleSurvol = 0x10;

enum TypeFontName : std::uint8_t { fontDefault, fontSmall, fontChasseFixe };
inline constexpr std::array<const char16_t*, 3> NomsPolices{u"Arial", u"Small Fonts",
                                                            u"Courier New"};
inline constexpr std::array<int, 4> TaillesPolices{8, 9, 10, 11};

// The parts of a control a visual style may paint.
enum TStyleElement : std::uint8_t { seFont, seClient, seBorder };
using TStyleElements = EnsembleEnum<TStyleElement>;
inline constexpr TStyleElements StyleElementsBordure{seBorder};
inline constexpr TStyleElements StyleElementsClientBordure{seClient, seBorder};
inline constexpr TStyleElements StyleElementsTous{seFont, seClient, seBorder};
inline constexpr TStyleElements StyleElementsAucun{};

namespace VXJeuxCouleurs {

// The library option of dark mode, read at each call.
bool EstModeSombre();

TColor CouleurFond();
TColor CouleurFondInverse();
TColor CouleurPremierPlan();
TColor CouleurFondGrise();
TColor CouleurGrisMoyen();
TColor CouleurBordure();
TColor CouleurTexteContraste();
TColor CouleurLien();
TColor CouleurTexte(bool APrincipal);
TColor CouleurFondSaisie(bool ALectureSeule);
TColor CouleurTrait(bool AActif);
TColor CouleurGrisClair(bool AClair);
TColor CouleurRouge(bool AClair);
TColor CouleurVerte(bool AClair);
TColor CouleurBleue(bool AClair);
TColor CouleurBleuClair(bool AClair);
TColor CouleurOrange(bool AClair);
TColor CouleurSelection();
TColor CouleurTexteSelection();
TColor CouleurFondMenu();
TColor CouleurFondDesactive();

// The colour of a cell for its state flags; fixed wins over row selected,
// which wins over focused. The caller answers the plain selection itself.
TColor CouleurSelonEtatCellule(std::uint8_t AEtat, const TCouleursEtatsCellule& ACouleurs);

// The 17 predefined sets, "GRIS" first (copies, names translated).
TVXJeuxCouleursArr ListeJeuxCouleurs();
// "NEUTRE", the second: the set of whatever no skin coloured yet.
TJeuxCouleurs JeuNeutre();
// "<colour> [JC<set>] <shade>", or "<colour> " when no set holds the value.
String NomCouleurDebug(TColor AValeur);

// Arial, the size, the style and the colour; a nil font is ignored.
void InitialiserPolice(TFont* AFont, TFontStyles AStyle, int ASize, TColor AColor);
void InitialiserPoliceStandard(TFont* AFont);
// Arial 8 bold; the window text colour becomes the main text colour.
void InitialiserPoliceGras(TFont* AFont, TColor AColor);
// Arial 9 in the window text colour: the font message texts are measured in.
void InitialiserPoliceMessage(TFont* AFont);
void InitialiserPoliceTailleCourante(TFont* AFont);
std::uint8_t IndexTailleCourante();
int TailleSelonIndex(std::uint8_t AIndex);

}  // namespace VXJeuxCouleurs

}  // namespace vx
