#pragma once
// The connected user's change of his own password: his code, the current
// password, the new one and its confirmation, with the users database's
// rules beside them. Opened over the holder of the session's users base;
// the new password goes to the server, which alone changes the base:
//
//   TEcranMotDePasse::ModifierMotDePasse(gestionBase);
//
// The edits open one after the other: the new password and its
// confirmation only once the current password is right (checked against
// the local copy of the user's secret), Valider only once the confirmation
// equals the new password. Enter in the current password's edit while it
// is wrong uses one of three attempts; the third closes the screen. The
// server decides on its own whether the session may change that password:
// the local check is a convenience, not a proof.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class TLabelLienPolitiqueMdP;
class TViewerContraintesMDP;
class TVXButton;
class TVXEdit;
class TVXEditPassword;
class TVXLabel;
class TVXSkinPanel;
struct TypeUtilisateur;

VX_RESOURCESTRING(EcrMotDePasse_RS_TitreFenetre, u"Édition du mot de passe");
VX_RESOURCESTRING(EcrMotDePasse_RS_TCodeUtilisateur, u"Code utilisateur");
VX_RESOURCESTRING(EcrMotDePasse_RS_OldMotDePasse, u"Ancien mot de passe");
VX_RESOURCESTRING(EcrMotDePasse_RS_NewMotDePasse, u"Nouveau mot de passe");
VX_RESOURCESTRING(EcrMotDePasse_RS_Confirmation, u"Confirmation du nouveau");
VX_RESOURCESTRING(EcrMotDePasse_RS_ActuelIncorrect, u"Mot de passe actuel incorrect !");
VX_RESOURCESTRING(EcrMotDePasse_RS_ConfirmationIncorrecte,
                  u"La confirmation ne correspond pas au nouveau mot de passe !");
VX_RESOURCESTRING(Chaines_OV_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(Chaines_OV_RS_Valider, u"Valider");
VX_RESOURCESTRING(Chaines_OV_RS_ModificationImpossible, u"Modification impossible !");

// How far the entry has gone.
enum TEtatEditionMotDePasse : std::uint8_t {
    eemAucun = 0,           // before the first evaluation
    eemActuelSeul = 1,      // only the current password may be typed
    eemActuelCorrect = 2,   // the current password is right
    eemConfirmationOK = 3,  // ... and the confirmation equals the new password
};

class TEcranMotDePasse : public TVXSkinForm {
public:
    TEcranMotDePasse(TComponent* AOwner, int AIndexSkin);
    explicit TEcranMotDePasse(TComponent* AOwner) : TEcranMotDePasse(AOwner, 1) {}

    // Creates the screen over AGestionBase, shows it modally, frees it.
    static void ModifierMotDePasse(RefPtr<IGestionBaseUtilisateurs> AGestionBase);

    void SetGestionBase(RefPtr<IGestionBaseUtilisateurs> AGestionBase) {
        FGestionBase = std::move(AGestionBase);
    }
    TEtatEditionMotDePasse Etat() const { return FEtat; }
    int EssaisRestants() const { return FEssaisRestants; }

    TVXSkinPanel* Panel3 = nullptr;
    TVXSkinPanel* Panel4 = nullptr;
    TVXLabel* LUserName = nullptr;
    TVXLabel* LOldPassword = nullptr;
    TVXLabel* LNewPassword = nullptr;
    TVXLabel* LConfirmation = nullptr;
    TVXButton* BAnnuler = nullptr;
    TVXButton* BValider = nullptr;
    TVXEdit* PUserName = nullptr;
    TVXEditPassword* POldPassword = nullptr;
    TVXEditPassword* PNewPassword = nullptr;
    TVXEditPassword* PConfirmation = nullptr;
    TVXSkinPanel* PanelMessages = nullptr;

    TViewerContraintesMDP* Viewer() const { return FViewer; }

protected:
    void DoShow() override;

private:
    void FormShow();
    void ControlerEtatEdition();
    void BValiderClick();
    void OldPasswordEntree();
    void ConfirmationEntree();
    // The base and the session user's number and record; False when the
    // base or the user is not there.
    TBaseXiUTI* Base() const;
    bool LireUtilisateurSession(std::uint32_t& ANumero, TypeUtilisateur& AUtilisateur) const;

    RefPtr<IGestionBaseUtilisateurs> FGestionBase;
    TEtatEditionMotDePasse FEtat = eemAucun;
    int FEssaisRestants = 0;
    TViewerContraintesMDP* FViewer = nullptr;
    TLabelLienPolitiqueMdP* FLienPolitique = nullptr;
};

}  // namespace vx
