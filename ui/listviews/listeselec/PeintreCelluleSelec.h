#pragma once
// The painter every cell of a selection list goes through: from what the
// content answered for a cell (its text, picture, icon-font glyph, HTML
// document) and from the cell's options, it picks the grid's paint
// procedure that draws the cell, and places the clickable zone that gives
// a picture or a glyph its hint.
//
// While the grid exports (its drawing canvas is the CSV export's), a cell
// with a picture writes its text alone at its top-left corner: the export
// gets the text even when the screen shows only the picture.

#include <cstdint>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/icones/InfoChar.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"

namespace vx {

class TGraphic;
class THtmlDocument;
class TListeSelec;
class TVelmontListe;

// What a cell shows.
struct TContenuCelluleSelec {
    String Texte;
    TGraphic* Image = nullptr;  // not owned
    TypeInfoChar Glyphe = TypeInfoChar::Empty();
    THtmlDocument* Document = nullptr;  // not owned
    TypeOptionsAffichageImageCellule OptionsImage = TypeOptionsAffichageImageCellule::Create();
    TypeOptionsAffichageImageCellule OptionsGlyphe = TypeOptionsAffichageImageCellule::Create();
};

// The picture a title cell shows: AImage, or none when AOptions keep it
// for a text too wide (ImageSiTexteTropLarge) and the title's text ATexte
// fits beside it in ARect, by the grid's own measure. A title without text
// keeps its picture: the plain title drawing would show nothing, not even
// a short title.
TGraphic* ImageTitreSelec(TVelmontListe& AGrille, const TRect& ARect, TGraphic* AImage,
                          const TypeOptionsAffichageImageCellule& AOptions, const String& ATexte);

// Paints cell (AColonne, ARang) of AListe (content coordinates, for its
// clickable zones) in ARect with the grid of AOptions.
void PeindreCelluleSelec(TListeSelec& AListe, std::int32_t AColonne, std::int32_t ARang,
                         const TRect& ARect, const TypeOptionsAffichageCellule& AOptions,
                         const TContenuCelluleSelec& AContenu);

}  // namespace vx
