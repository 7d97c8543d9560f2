#pragma once
// The showcase of the tree list (--vitrine-arbre): a window, designed at 96
// DPI, holding a skinned form and in it one tree list (a school, its
// classes and their pupils) with check boxes, images, the counters of
// ticked pupils, the dotted lines and the path of the selected node in its
// title row; one class expanded, one pupil selected and ticked. The tree
// takes the focus once shown (MontrerFocus, called by the capture).

#include "ui/window/controles/Fiche.h"

namespace vx {

class TVXTreeviewListe;

class TVitrineArbre : public TForm {
public:
    explicit TVitrineArbre(TComponent* AOwner);
    ~TVitrineArbre() override;

    void MontrerFocus();
    TVXTreeviewListe* Arbre() const { return FArbre; }

private:
    TVXTreeviewListe* FArbre = nullptr;
};

}  // namespace vx
