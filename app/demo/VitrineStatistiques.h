#pragma once
// The showcase of a list's statistics window (--vitrine-statistiques): a
// window, designed at 96 DPI, holding a list of pupils in its spreadsheet
// mode beside its statistics window, set in the showcase rather than on
// its own. Cells of two number columns are selected: the window shows
// their grouped calculations; selecting text cells by hand shows the pie.
// The showcase registers the statistics factory while it lives, unless
// the program already has one.

#include "foundation/core/Interface.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class IInterfaceurListe;
class IInstanciateurStatistiquesListe;
class TFormSkinListeStats;
class TVXSkinListe;
class TWinControl;

class TVitrineStatistiques : public TForm {
public:
    static constexpr int kLargeur = 1000;
    static constexpr int kHauteur = 420;

    explicit TVitrineStatistiques(TComponent* AOwner);
    ~TVitrineStatistiques() override;

    // The list holds the focus.
    void MontrerFocus();
    TVXSkinListe* Liste() const { return FListe; }

private:
    void ConstruireListe(TWinControl* AZone);
    void ConstruireStatistiques(TWinControl* AZone);

    TVXSkinListe* FListe = nullptr;
    TWinControl* FZoneStatistiques = nullptr;
    TFormSkinListeStats* FFenetre = nullptr;
    RefPtr<IInterfaceurListe> FSource;
    RefPtr<IInstanciateurStatistiquesListe> FFabrique;  // ours, while registered
};

}  // namespace vx
