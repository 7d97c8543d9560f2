#pragma once
// TVXAscenseurListe: a band a list panel puts beside its grid, a skinned
// panel holding one skinned scroll bar. The panel does not use the grid's
// own scroll bars: each band turns the pixel position of its bar into the
// grid's first visible column or row (columns and rows have sizes of their
// own, rows of height 0 take no room) and keeps the bar's range and
// position in step with the grid. Buttons added by callers sit on the band
// too (above the vertical bar, left of the horizontal one).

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
    // Buttons added by callers, in display order; the band frees them.
    std::vector<std::unique_ptr<TVXFlatBoutonImage>>& Boutons() { return FBoutons; }
    const std::vector<std::unique_ptr<TVXFlatBoutonImage>>& Boutons() const { return FBoutons; }

    // Places the band's children.
    virtual void Arranger() = 0;
    // The bar's scroll handler: moves the grid and answers the bar's new
    // pixel position in AScrollPos.
    virtual void Defiler(TScrollCode AScrollCode, int& AScrollPos);
    // Size of column or row AIndex; 0 outside the grid.
    virtual std::int32_t TailleElement(std::int32_t AIndex) const = 0;
    // The scrollable extent, lines included.
    virtual std::int32_t TailleTotale() const = 0;
    // Makes AIndex the first scrollable column or row shown; ignored
    // outside the scrollable range.
    virtual void SetPremierVisible(std::int32_t AIndex) = 0;
    // The bar's range and page from the grid's sizes.
    virtual void ActualiserPlage();
    // The bar's position from the grid's first visible column or row.
    virtual void ActualiserPosition() {}
    // Shows the band when one of its children is shown (deferred inside
    // the panel's update bracket); a change lays the panel out again.
    virtual void ActualiserVisibilite();

protected:
    void CreateWnd() override;
    void Paint() override;

private:
    TVXCustomSkinListe* FListe;
    TVelmontListe* FVelmontListe;
    TVXScrollBar* FScrollBar;
    std::vector<std::unique_ptr<TVXFlatBoutonImage>> FBoutons;
};

}  // namespace vx
