#pragma once
// The showcase of the list panel as a user sees it (--vitrine-panneau): a
// window, designed at 96 DPI, holding a skinned form as the console's
// screens do, with two sections side by side:
// - a list of forty pupils with both bands: on the vertical one the tool
//   buttons (search, columns, edit, add, delete, expand, export, the two
//   arrows), three level buttons under the no-totals button and one
//   button of the screen's own; on the horizontal one the two count labels
//   with their captions and one button of the screen's own; three rows
//   selected, and a free zone under the grid with a one-line caption;
// - a short list without bands: its frame alone.
// The first list's grid takes the focus once shown (MontrerFocus, called by
// the capture).

#include "foundation/core/Interface.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class IInterfaceurListe;
class TVXCustomSkinListe;
class TWinControl;

class TVitrinePanneauListe : public TForm {
public:
    static constexpr int kLargeur = 980;
    static constexpr int kHauteur = 540;

    explicit TVitrinePanneauListe(TComponent* AOwner);
    ~TVitrinePanneauListe() override;

    void MontrerFocus();
    TVXCustomSkinListe* ListeComplete() const { return FListeComplete; }
    TVXCustomSkinListe* ListeSansBandes() const { return FListeSansBandes; }

private:
    void ConstruireListeComplete(TWinControl* AZone);
    void ConstruireListeSansBandes(TWinControl* AZone);

    TVXCustomSkinListe* FListeComplete = nullptr;
    TVXCustomSkinListe* FListeSansBandes = nullptr;
    RefPtr<IInterfaceurListe> FSourceComplete;
    RefPtr<IInterfaceurListe> FSourceSansBandes;
};

}  // namespace vx
