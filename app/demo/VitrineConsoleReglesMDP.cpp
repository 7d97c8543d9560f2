// The password rules beside an edit and the entry of a server's first
// super-administrator, as the console's showcase shows them: filled, a
// password checked, not shown.

#include "app/demo/CacheImagesVitrine.h"
#include "app/demo/VitrineConsole.h"
#include "application/identite/InformationApplication.h"
#include "console/users/FicheCreationNouvelUtilisateur.h"
#include "console/users/UtilitaireMotDePasseFrame.h"
#include "console/users/ViewerContraintesMDP.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

namespace {

// Prepares two password windows with sample entries. The first is laid out by hand, with an edit
// on the left and a rules viewer on the right that is updated once from the edit's text. The
// second is the console's own user creation form, filled field by field after Preparer. Both make
// sure of the showcase's image cache before creating their form.
const TypeOptionsGenerationMotDePasse kOptions{
    OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial,
    OGMDP_AvecMelangeMinusculeMajuscule};

// Created at the first call and kept by the static reference until the program ends, so the plain
// pointer stays valid and callers must not release it.
IInformationApplication* InformationVitrine() {
    static const RefPtr<IInformationApplication> information(Creer<TInformationApplication>(
        u"ORVANNE Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 7}),
        TypePlateforme::win64, FRANCE, 0));
    return information.get();
}

}  // namespace

TCustomForm* CreerVitrineReglesMotDePasseVerifiees(TComponent* AOwner) {
    AssurerCacheImagesVitrine();
    auto* fiche = CreerVXForm<TVXSkinForm>(AOwner, u"Nouveau mot de passe", 1);
    fiche->BorderStyle = bsDialog;
    fiche->SetClientSize(520, 170);
    auto* gauche = new TVXSkinPanel(fiche);
    gauche->SetParent(fiche);
    gauche->SetBounds(0, 0, 220, 170);
    auto* libelle = new TVXLabel(fiche);
    libelle->SetParent(gauche);
    libelle->SetBounds(10, 12, 200, 16);
    libelle->SetCaption(u"Nouveau mot de passe :");
    auto* edit = new TVXEditPassword(fiche);
    edit->SetParent(gauche);
    edit->SetBounds(10, 32, 200, edit->Height());
    // Ten characters with letters and digits, but no capital and no special character: of the four
    // options above two are met and two are not, so both results can be seen.
    edit->SetText(u"soleil2024");
    auto* droite = new TVXSkinPanel(fiche);
    droite->SetParent(fiche);
    droite->SetBounds(230, 8, 280, 160);
    // The 10 and kOptions given here must be the same as in the check below; otherwise the rules
    // listed would not be the ones verified.
    TViewerContraintesMDP* vue = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(
        droite, 10, kOptions, true, false);
    vue->SetAlign(alTop);
    // Runs once, on the text already in the edit, so the edit must be filled first; neither of the
    // two names passed occurs in the password.
    TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(
        10, kOptions, edit->Text(), {u"Martin", u"amartin"}, false, false, vue);
    return fiche;
}

TCustomForm* CreerVitrinePremierSuperAdministrateur(TComponent* AOwner) {
    AssurerCacheImagesVitrine();
    auto* fiche = CreerVXForm<TFicheCreationNouvelUtilisateur>(AOwner);
    fiche->Preparer(
        u"La base des utilisateurs de ce serveur n'a pas encore de "
        u"superadministrateur : saisissez celui qui l'administrera.",
        {OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecMelangeMinusculeMajuscule}, 8, InformationVitrine());
    fiche->EditNom->SetText(u"Martin");
    fiche->EditPrenom->SetText(u"Anne");
    fiche->EditLogin->SetText(u"amartin");
    // Meets both options given to Preparer, with a capital, small letters and digits, and its ten
    // characters exceed the 8; the confirmation repeats it exactly.
    fiche->EditMotDePasse->SetText(u"Soleil2024");
    fiche->EditMotDePasseConf->SetText(u"Soleil2024");
    return fiche;
}

}  // namespace vx
