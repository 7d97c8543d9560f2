#pragma once
// The showcase of the developer views (--vitrine-developpeur): a window,
// designed at 96 DPI, holding side by side the HTML source window with its
// colouring and its completion box open, a grid with the paint spy on and
// a cell's hint carrying the debug table, and an HTML viewer with its
// developer menu open. The library option debug is on for the whole run
// (the program sets it before any window). PreparerCapture opens what the
// picture shows once the window is shown; the menu opens last, its call
// returning only when the menu closes.

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TShowSourceForm;
class TVXCustomSkinListe;
class TVXHTMLViewer;
class TVXHintCommun;

class TVitrineDeveloppeur : public TForm {
public:
    static constexpr int kLargeur = 1200;
    static constexpr int kHauteur = 620;

    explicit TVitrineDeveloppeur(TComponent* AOwner);
    ~TVitrineDeveloppeur() override;

    // The completion box and the cell's hint, then the viewer's menu.
    void PreparerCapture();

private:
    void ConstruireSource(TWinControl* AZone);
    void ConstruireGrille(TWinControl* AZone);
    void ConstruireVisionneuse(TWinControl* AZone);
    void OuvrirCompletion();
    void MontrerBulleDebug();
    void OuvrirMenuVisionneuse();

    TShowSourceForm* FSource = nullptr;
    TVXCustomSkinListe* FListe = nullptr;
    TVXHTMLViewer* FVisionneuse = nullptr;
    std::unique_ptr<TVXHintCommun> FBulle;
};

}  // namespace vx
