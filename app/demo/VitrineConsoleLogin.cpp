// The login dialog and the two password screens of the console's
// showcase, filled as a user would see them, over a users database of the
// showcase's own (no server, no session: the own-password screen opens on
// an editable user code).

#include <memory>

#include "app/demo/BaseUtilisateursVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "application/identite/InformationApplication.h"
#include "console/users/EcranMotDePasse.h"
#include "console/users/FicheSaisirMotDePasse.h"
#include "console/users/FicheVerificationMDP.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

namespace {

// The showcase's users base, with rules to show; kept for the process.
class TGestionBaseVitrineLogin : public TGestionBaseVitrine {
public:
    TGestionBaseVitrineLogin() {
        TParametresSaisieMotsDePasse& regles = *GetBaseUTI()->ParametresSaisieMotsDePasse;
        regles.ReInitialiserParDefaut();
        regles.SetTailleMinMotDePasse(10);
        regles.SetOptionsGenerationMotDePasse(
            {OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecMelangeMinusculeMajuscule});
    }
};

}  // namespace

TCustomForm* CreerVitrineVerificationMDP(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TDlgVerificationMDP>(AOwner, 1);
    fiche->SetCaption(ChargerChaineRessource(UtilitairesFicheVerificationMDP_RS_TitreFenetre));
    fiche->LabelExplication->SetCaption(
        u"Le serveur proxy « proxy.exemple.test » demande une authentification.");
    fiche->LabelExplication->SetVisible(true);
    fiche->PUserName->SetText(u"martin");
    fiche->EditMotDePasse->SetText(u"secret");
    fiche->AffecterEditInitial(fiche->EditMotDePasse);
    return fiche;
}

TCustomForm* CreerVitrineSaisirMotDePasse(TComponent* AOwner) {
    static const RefPtr<IInformationApplication> application(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0));
    auto* fiche = CreerVXForm<TFicheSaisirMotDePasse>(AOwner, 1);
    fiche->Initialiser({OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial}, 8, 32,
                       {u"durand"}, application.get());
    fiche->EditTexte->SetText(u"Printemps-24");
    return fiche;
}

TCustomForm* CreerVitrineEcranMotDePasse(TComponent* AOwner) {
    static const RefPtr<IGestionBaseUtilisateurs> base(Creer<TGestionBaseVitrineLogin>());
    auto* ecran = CreerVXForm<TEcranMotDePasse>(AOwner, 1);
    ecran->SetGestionBase(base);
    return ecran;
}

}  // namespace vx
