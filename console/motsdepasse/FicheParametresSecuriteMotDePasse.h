#pragma once
// TFicheParametresSecuriteMotDePasse: the dialog of a server's password
// rules, "Règles de sécurité des mots de passe": a title line, the rules
// frame (TFrameParametreMotDePasse) and a Close button. Every change is on
// the server as soon as it is made, so closing keeps nothing.
//
//   AfficherParametresSecuriteMotDePasse(contexte, informationApplication);
//
// The rules may be changed only by a user of the users database who may
// become its administrator (TQuiUTI::EstAdminBasePotentiel), on top of
// what the frame checks itself.

#include "console/motsdepasse/ContexteSessionBaseUTI.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class IInformationApplication;
class TFrameParametreMotDePasse;
class TQui;
class TQuiUTI;
class TVXButton;
class TVXLabel;
class TVXSkinPanel;

VX_RESOURCESTRING(FicheParametresSecuriteMotDePasse_RS_Titre,
                  u"Règles de sécurité des mots de passe");
VX_RESOURCESTRING(FicheParametresSecuriteMotDePasse_RS_TitreTop,
                  u"Régles appliquées à tous les utilisateurs du réseau quel que soit leur statut "
                  u"(administrateurs, enseignants, étudiants...)");
VX_RESOURCESTRING(FicheParametresSecuriteMotDePasse_RS_Fermer, u"Fermer");

// True and the identity as a users-database user when AQui is one; else
// False and nil.
bool EstQuiUTI(TQui* AQui, TQuiUTI*& AQuiUTI);

class TFicheParametresSecuriteMotDePasse : public TVXSkinForm {
public:
    explicit TFicheParametresSecuriteMotDePasse(TComponent* AOwner);

    // Given by the opener before the dialog shows.
    void SetContexte(RefPtr<IContexteSessionBaseUTI> ASession, IInformationApplication* ALiens);
    // Makes and fills the frame and sizes the dialog to it; showing does it
    // when nobody did before.
    void Preparer();

    TFrameParametreMotDePasse* Frame() const { return FFrame; }

    TVXLabel* LBTitreTop;
    TVXSkinPanel* PanelParametres;
    TVXSkinPanel* PanelBtn;
    TVXButton* BtnFermer;

protected:
    void DoShow() override;

private:
    bool Modifiable() const;

    RefPtr<IContexteSessionBaseUTI> FSession;
    IInformationApplication* FLiens = nullptr;
    TFrameParametreMotDePasse* FFrame = nullptr;  // owned by the form
};

// Shows the dialog over ASession modally, then frees it.
void AfficherParametresSecuriteMotDePasse(RefPtr<IContexteSessionBaseUTI> ASession,
                                          IInformationApplication* ALiens);

}  // namespace vx
