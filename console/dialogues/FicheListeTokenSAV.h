#pragma once
// The temporary accesses given to the support service, opened from the
// support mail dialog to revoke some of them. The manager fills the list
// when the window shows; "Supprimer la sélection" (also in the list's
// context menu) marks the selected rows deleted and hides them; the
// opener applies the deletions when the window closes with 1:
//
//   std::unique_ptr<TFicheListeTokenSAV> fiche(CreerVXForm<TFicheListeTokenSAV>(principale));
//   fiche->SetGestionnaire(gestionnaire);
//   if (fiche->ShowModal() == mrOk) fiche->Appliquer();
//
// "Annuler" is enabled once a row was deleted, and leaves every access as
// it was. The window's placement is kept between uses.

#include <memory>

#include "console/dialogues/BoutonsFiche.h"
#include "console/dialogues/TableAffTokenSAV.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/window/actions/Actions.h"

namespace vx {

class TInterfaceurListe;
class TVXButton;
class TVXPopupMenu;
class TVXSkinListe;

VX_RESOURCESTRING(FicheListeTokenSAV_RS_Titre,
                  u"Accès temporaires en cours donnés au services d'assistance d'VELMONT");
VX_RESOURCESTRING(FicheListeTokenSAV_RS_SupprimerSelection, u"Supprimer la sélection");
VX_RESOURCESTRING(FicheListeTokenSAV_RS_Genre, u"Genre");
VX_RESOURCESTRING(FicheListeTokenSAV_RS_Nom, u"Nom");
VX_RESOURCESTRING(FicheListeTokenSAV_RS_Prenom, u"Prénom");
VX_RESOURCESTRING(FicheListeTokenSAV_RS_Validite, u"Validité");

class TFicheListeTokenSAV : public TVXSkinForm {
public:
    explicit TFicheListeTokenSAV(TComponent* AOwner);
    ~TFicheListeTokenSAV() override;

    // Opens the list over the manager registered in the dictionary of
    // extensions and applies the deletions on 1; nothing without manager.
    static void Afficher(TComponent* AOwner);

    void SetGestionnaire(RefPtr<IGestionnaireListeTokenSAV> AGestionnaire);
    // The deletions handed to the manager.
    void Appliquer();
    // The rows read again from the manager, nothing deleted.
    void Charger();
    void Actualiser();

    TTableAffTokenSAV& TableAff() { return FTable; }

    TVXSkinListe* ListeTokenSAV = nullptr;
    RefPtr<TAction> ActionSupprimerSelection;
    TVXButton* BtnValider = nullptr;
    TVXButton* BtnAnnuler = nullptr;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& AAction) override;

private:
    void SupprimerSelection();
    void SurTrierColonnes();

    TTableAffTokenSAV FTable;
    RefPtr<IGestionnaireListeTokenSAV> FGestionnaire;
    RefPtr<TInterfaceurListe> FSource;
    RefPtr<TVXPopupMenu> FMenu;
};

}  // namespace vx
