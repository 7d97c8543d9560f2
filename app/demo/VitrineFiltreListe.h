#pragma once
// The showcase of a list being searched (--vitrine-filtre): a window,
// designed at 96 DPI, holding a skinned form with one list of pupils
// grouped by class (a tree: each class row over its pupils). The search
// bar is open over the list's top right corner with a few letters typed:
// the pupils that do not match are hidden, the classes of those that do
// stay. Sorted on the name column; the count labels give the rows and the
// selection; two fixed bottom rows under the grid give the class count
// and the average.
// The search box holds the focus once shown (MontrerRecherche, then
// ChoisirEleve, called by the capture).

#include "foundation/core/Interface.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class IInterfaceurListe;
class TVXCustomSkinListe;
class TWinControl;

class TVitrineFiltreListe : public TForm {
public:
    static constexpr int kLargeur = 720;
    static constexpr int kHauteur = 460;

    explicit TVitrineFiltreListe(TComponent* AOwner);
    ~TVitrineFiltreListe() override;

    // Opens the search bar and types its text.
    void MontrerRecherche();
    // Selects the first pupil found.
    void ChoisirEleve();
    TVXCustomSkinListe* Liste() const { return FListe; }

private:
    void ConstruireListe(TWinControl* AZone);

    TVXCustomSkinListe* FListe = nullptr;
    RefPtr<IInterfaceurListe> FSource;
};

}  // namespace vx
