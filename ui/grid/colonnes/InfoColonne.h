#pragma once
// TAbstractInfoColonne: a column descriptor bound to a grid engine;
// TInfoColonne: the plain descriptor a screen creates by name.
//
// A descriptor is created on its own, then handed to the grid
// (TVelmontListe::AjouterColonne), which owns it from then on, numbers it
// and sets KLXStringList (the grid as IGrilleColonnes). The grid answers what the descriptor base
// cannot know alone: the canvas painting goes to, the default width at the grid's resolution and
// font, and the column groups whose titles cover it.
//
//   auto* nom = new TInfoColonne(u"Nom", 120, u"Nom de l'élève");
//   nom->DefinirTitres(u"Nom", u"Nom de l'élève");
//   grille->AjouterColonne(nom);
//
// Title buttons (settings, pop-up, action) are drawn controls owned by the
// grid's list of drawn controls; the descriptor only points at them, and
// each Declarer… call creates its button once and later only updates it.

#include <cstdint>
#include <functional>

#include "ui/icones/InfoChar.h"
#include "ui/lists/TypeInfoColonne.h"

namespace vx {

class IGrilleColonnes;
class TDrawControl;
class TBoutonTitre;
class TVXPopupMenu;
class TObject;

VX_RESOURCESTRING(VXSkinListe_RS_ParametresHint, u"Ouvrir les paramètres");
VX_RESOURCESTRING(VXSkinListe_RS_PopupHint, u"Afficher les options");
// The plate of a cell whose column failed to paint it, and its text when
// the cell is too narrow.
VX_RESOURCESTRING(VXSkinListe_RS_ErrorLong, u"Erreur");
VX_RESOURCESTRING(VXSkinListe_RS_ErrorShort, u"X");

// The click handler of a title button.
using TClicBoutonTitre = std::function<void(TObject* ASender)>;

class TAbstractInfoColonne : public TAbstractInfoColonneBase {
public:
    using TAbstractInfoColonneBase::TAbstractInfoColonneBase;
    ~TAbstractInfoColonne() override;

    // The grid's drawing canvas (nil before the column is added).
    TCanvas* GetCanvas() override;
    // A fixed column is not among the grid's columns: fixing hides it and
    // makes it unavailable.
    void SetFixed(bool AValue) override;
    // The default width in pixels at the grid's resolution, measured in the
    // grid's font when the width is given by a model, a sample text or a
    // number of characters.
    std::int32_t GetLargeurDefaultAuDPI() override;
    // Grouping rows: the columns a cumul row repeats (its indentation), and
    // the column that carries the level's own cell.
    bool EstColonneRetraitCumul(std::int32_t AColonne, const TypeInfoCumul& AInfosCumul) override;
    bool EstColonneCelluleCumul(std::int32_t AColonne, const TypeInfoCumul& AInfosCumul) override;
    // A column title, or the title of the column group that covers this
    // column on row ARow (drawn once across the group).
    void DessinerCelluleTitre(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                              TListKlxDrawState AState) override;
    void DessinerFixedRightColTitre(std::int32_t ACol, std::int32_t ARow, const TRect& ATitleRect,
                                    TListKlxDrawState AState) override;

    // Frees the statistics list (removing or clearing columns calls it).
    void LibererStatistiques();
    // Whether ChaineTypeCol is set, and the width of its text in its own
    // font style on the grid's canvas.
    bool LargeurChaineTypeCol(std::int32_t& AWidth);

    // Title buttons.
    void DeclarerBtnTitreAction(const TypeInfoChar& AInfo, const String& AHint,
                                TClicBoutonTitre AOnClick, const String& ATexte);
    void DeclarerBtnTitreParametre(const String& AHint, TClicBoutonTitre AOnClick);
    void DeclarerBtnTitrePopup(TVXPopupMenu* APopupMenu, const String& AHint,
                               TClicBoutonTitre AOnClick);
    TDrawControl* BtnTitlePopupMenu() const;
    TDrawControl* BtnTitleParametre() const;
    TDrawControl* BtnTitleAction() const;

    // The column's own title with its three buttons.
    void DessinerTitre(const TRect& ARect, const String& ATitreLong, const String& ATitreCourt);

    // The grid the column belongs to, set when it is added.
    IGrilleColonnes* KLXStringList = nullptr;

    // Whether AControl is one of this column's title buttons: those go
    // with the column, not with the grid's removals of cell controls.
    bool EstBoutonTitre(const TDrawControl* AControl) const;

protected:
    // Places the buttons in ARect, draws the captions (or the group's) and
    // moves the pop-up and action buttons left of what was drawn.
    void DessinerTitreBoutons(const TRect& ARect, const String& ATitreLong,
                              const String& ATitreCourt, TDrawControl* ABtnParametre,
                              TDrawControl* ABtnPopup, TDrawControl* ABtnAction);

private:
    TBoutonTitre* FBtnTitlePopupMenu = nullptr;
    TBoutonTitre* FBtnTitleParametre = nullptr;
    TBoutonTitre* FBtnTitleAction = nullptr;
};

class TInfoColonne : public TAbstractInfoColonne {
public:
    using TAbstractInfoColonne::TAbstractInfoColonne;
    // No titles; the width in pixels at 96 DPI, which is also the width
    // until the grid measures it.
    TInfoColonne(const String& ANom, std::int32_t ALargeur, const String& ADefaultHintCelluleTitre);
};

}  // namespace vx
