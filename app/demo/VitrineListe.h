#pragma once
// The showcase of a list bound to its data source (--vitrine-liste): a
// window, designed at 96 DPI, holding a skinned form as the console's
// screens do, and in it one list of five columns whose rows come from a
// flat source of a few pupils, three of them selected, under the row that
// creates a new one. The list takes the focus once shown (MontrerFocus,
// called by the capture).

#include "foundation/core/Interface.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class TVXCustomSkinListe;
class IInterfaceurListe;

class TVitrineListe : public TForm {
public:
    explicit TVitrineListe(TComponent* AOwner);
    ~TVitrineListe() override;

    void MontrerFocus();
    TVXCustomSkinListe* Liste() const { return FListe; }

private:
    TVXCustomSkinListe* FListe = nullptr;
    RefPtr<IInterfaceurListe> FSource;
};

}  // namespace vx
