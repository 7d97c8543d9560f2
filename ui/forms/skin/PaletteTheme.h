#pragma once
// The theme of the console's windows: the values of the system colours
// (what native widgets and every clBtnFace, clWindow... paint with), read
// from a palette file of our own (docs/formats/palette-theme.md) and
// applied as the application's palette. The program carries a light and a
// dark palette as resources "THEME_VX" and "THEME_VXSOMBRE" of type
// "VCLSTYLE"; a setting may name a file instead.
//
// Reading checks the whole text before anything is applied: a palette with
// one bad line raises naming its source and the line, and the palette in
// force stays.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "ui/window/Couleurs.h"

namespace vx {

VX_RESOURCESTRING(PaletteTheme_RS_Erreur_SDS, u"Palette de thème « %s », ligne %d : %s");
VX_RESOURCESTRING(PaletteTheme_RS_ErreurSource_SS, u"Palette de thème « %s » : %s");
VX_RESOURCESTRING(PaletteTheme_RS_FormatAttendu,
                  u"la première ligne doit être « format = palette-vx 1 ».");
VX_RESOURCESTRING(PaletteTheme_RS_LigneIllisible_S,
                  u"« %s » n'est pas de la forme « couleur = #RRVVBB ».");
VX_RESOURCESTRING(PaletteTheme_RS_CleInconnue_S, u"« %s » n'est pas une couleur système.");
VX_RESOURCESTRING(PaletteTheme_RS_CleEnDouble_S, u"la couleur « %s » est déjà donnée.");
VX_RESOURCESTRING(PaletteTheme_RS_CouleurIllisible_SS,
                  u"« %s » n'est pas une couleur #RRVVBB (couleur « %s »).");
VX_RESOURCESTRING(PaletteTheme_RS_CleAbsente_S, u"la couleur « %s » manque.");
VX_RESOURCESTRING(PaletteTheme_RS_TropGrande_D, u"la palette dépasse %d octets.");

// The resource type of the theme palettes, and the two the program carries.
inline constexpr const char16_t* RT_VCLSTYLE = u"VCLSTYLE";
inline constexpr const char16_t* kRessourceThemeClair = u"THEME_VX";
inline constexpr const char16_t* kRessourceThemeSombre = u"THEME_VXSOMBRE";

// A palette bigger than this is no palette (a wrong file named by a setting).
inline constexpr int kTailleMaxPaletteTheme = 64 * 1024;

// A palette that cannot be read: the message names the source and the line.
class EPaletteTheme : public Exception {
public:
    using Exception::Exception;
};

namespace PaletteTheme {

// The system colours a palette text gives; ASource names it in errors.
TCouleursSysteme Lire(StringView ATexte, StringView ASource);
// A palette file (UTF-8): EFOpenError when it cannot be opened.
TCouleursSysteme LireFichier(const String& ANomFichier);
// One of the program's palettes: EResNotFound when it has none of that name.
TCouleursSysteme LireRessource(StringView ANom);
// Makes the palette the one in force: system colours, then the native
// widgets' palette made from them. On the main thread.
void Appliquer(const TCouleursSysteme& ACouleurs);

}  // namespace PaletteTheme

}  // namespace vx
