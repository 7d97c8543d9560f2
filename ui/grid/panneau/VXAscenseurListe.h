#pragma once
// TVXAscenseurListe: a band a list panel puts beside its grid, a skinned
// panel holding one skinned scroll bar. The panel does not use the grid's
// own scroll bars: each band turns the pixel position of its bar into the
// grid's first visible column or row (columns and rows have sizes of their
// own, rows of height 0 take no room) and keeps the bar's range and
// position in step with the grid. Buttons added by callers sit on the band
// too (above the vertical bar, left of the horizontal one).
//
// Life cycle. The panel makes both bands in its constructor and they go
// with it (components it owns). The band owns its bar and the callers'
// buttons; its post-resize and its window's creation lay it out again
// (Arranger).
//
// Events. The bar refuses every change while the grid follows a cell
// under a pressed mouse (a drag selection would fight the bar); a scroll's
// begin and end reach the panel's OnDebutDefilement and OnFinDefilement
// with the band as sender, the end after the bar's position was taken
// back from the grid (ActualiserPosition).
//
// Painting. The band fills itself with the border colour: the one-pixel
// gaps its layout leaves between its children show as lines.

#include <memory>
#include <vector>

#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/window/controles/BarreDefilement.h"

namespace vx {

class TVelmontListe;
class TVXCustomSkinListe;
class TVXFlatBoutonImage;
class TVXScrollBar;

class TVXAscenseurListe : public TVXCustomSkinPanel {
public:
    TVXAscenseurListe(TComponent* AOwner, TVXCustomSkinListe* AListe, TScrollBarKind AKind);
    ~TVXAscenseurListe() override;

    TVXCustomSkinListe* Liste() const { return FListe; }
    TVelmontListe* Grille() const { return FVelmontListe; }
    TVXScrollBar* ScrollBar() const { return FScrollBar; }
    // Buttons added by callers, in display order; the band frees them. A
    // button its caller frees first leaves the list.
    std::vector<std::unique_ptr<TVXFlatBoutonImage>>& Boutons() { return FBoutons; }
    const std::vector<std::unique_ptr<TVXFlatBoutonImage>>& Boutons() const { return FBoutons; }
    // Puts ABouton at APosition of Boutons() (at the end when out of
    // range) and watches it going.
    void InsererBouton(TVXFlatBoutonImage* ABouton, std::int32_t APosition);

    // Places the band's children.
    virtual void Arranger() = 0;
    // The bar's scroll handler: moves the grid and answers the bar's new
    // pixel position in AScrollPos.
    virtual void Defiler(TScrollCode AScrollCode, int& AScrollPos) = 0;
    // Size of column or row AIndex; 0 outside the grid.
    virtual std::int32_t TailleElement(std::int32_t AIndex) const = 0;
    // The scrollable extent, lines included.
    virtual std::int32_t TailleTotale() const = 0;
    // Makes AIndex the first scrollable column or row shown; ignored
    // outside the scrollable range.
    virtual void SetPremierVisible(std::int32_t AIndex) = 0;
    // The grid's top-left pulled back (no empty room past the last column
    // or row), then the bar's range and page from the grid's sizes: the
    // bar is disabled when everything fits.
    virtual void ActualiserPlage();
    // The bar's position from the grid's first visible column or row.
    virtual void ActualiserPosition() {}
    // Shows the band when it has something to show (deferred inside the
    // panel's update bracket); a change lays the panel out again.
    void ActualiserVisibilite();

    // The grid follows a cell under a pressed mouse: the bar keeps still.
    bool GrilleSuitLaSouris() const;

protected:
    // One axis of the grid as the scroll mapping walks it: the first
    // scrollable item, the first one shown, the count, the pixels the grid
    // shows along the axis and the line after each item.
    struct TAxeDefilement {
        std::int32_t Premier = 0;
        std::int32_t Courant = 0;
        std::int32_t Nombre = 0;
        std::int32_t Etendue = 0;
        std::int32_t LargeurLigne = 0;
    };
    // The scroll mapping over one axis, the same for columns and rows
    // (VXAscenseurListeDefilement.cpp).
    void DefilerAxe(const TAxeDefilement& AAxe, TScrollCode AScrollCode, int& AScrollPos);
    // The pixels the bar's page stands for (what the grid shows of the
    // scrollable items).
    virtual std::int32_t EtendueVisible() const = 0;
    // Whether the band has a child worth showing.
    virtual bool VisibiliteVoulue() const = 0;
    // The widths of the grid's lines after each column and each row.
    std::int32_t LargeurLigneColonnes() const;
    std::int32_t LargeurLigneLignes() const;

    void CreateWnd() override;
    void Paint() override;
    // A caller's button freed elsewhere leaves Boutons() without being
    // freed again.
    void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
    TVXCustomSkinListe* FListe;
    TVelmontListe* FVelmontListe;
    TVXScrollBar* FScrollBar;
    std::vector<std::unique_ptr<TVXFlatBoutonImage>> FBoutons;
};

}  // namespace vx
