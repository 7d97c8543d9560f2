#pragma once
// The showcase of a tree list's table of nodes (--vitrine-arbre): a
// window, designed at 96 DPI, holding a skinned form and in it one list
// whose rows are the visible nodes of a small tree (a school, its classes
// and their pupils), one class expanded, the pupils with check boxes
// linked to their class. The list takes the focus once shown (MontrerFocus,
// called by the capture).

#include "foundation/objects/Possede.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class TVXCustomSkinListe;
class TTableAffTreeList;

class TVitrineArbre : public TForm {
public:
    explicit TVitrineArbre(TComponent* AOwner);
    ~TVitrineArbre() override;

    void MontrerFocus();
    TVXCustomSkinListe* Liste() const { return FListe; }
    TTableAffTreeList* Arbre() const { return FArbre.get(); }

private:
    TVXCustomSkinListe* FListe = nullptr;
    Possede<TTableAffTreeList> FArbre;
};

}  // namespace vx
