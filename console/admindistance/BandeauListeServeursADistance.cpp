/*
 * Builds the title strip shown for the remote-servers node and ties the configuration menu to it.
 * The frame is a coloured panel filled by one label. The factory first checks the node it is
 * given, then creates the frame with the title it has kept, hands it the node and menu item, and
 * last completes the configuration menu if there is one.
 */
#include "console/admindistance/BandeauListeServeursADistance.h"

#include "console/admindistance/EntiteListeServeursADistance.h"
#include "console/dialogues/BoutonsFiche.h"
#include "console/menus/GestionMenuConfiguration.h"
#include "foundation/core/Exception.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeur = 600;
constexpr int kHauteur = 60;
constexpr int kTaillePoliceTitre = 18;

}  // namespace

TFrameBandeauListeServeursADistance::TFrameBandeauListeServeursADistance(TComponent* AOwner,
                                                                         TVXSkinData* ASkinData,
                                                                         TColor ACouleur,
                                                                         const String& ATitre)
    : TVXSkinFrame(AOwner, ASkinData) {
    // The bounds give the frame a size before its children are placed; the panel and the label
    // then fill it through alClient.
    SetBounds(0, 0, kLargeur, kHauteur);
    SetColor(ACouleur);
    PanelEtat = PlacerAligne<TVXSkinPanel>(this, this, u"PanelEtat", alClient);
    PanelEtat->SetColor(ACouleur);
    LabelGestionDesPlannings =
        PlacerAligne<TVXLabel>(this, PanelEtat, u"LabelGestionDesPlannings", alClient);
    // With automatic sizing off, the label keeps the panel's height, which gives tlCenter room to
    // centre the title.
    LabelGestionDesPlannings->SetAutoSize(false);
    LabelGestionDesPlannings->SetLayout(tlCenter);
    LabelGestionDesPlannings->SetAlign(alClient);
    LabelGestionDesPlannings->SetCaption(
        ATitre.empty() ? ChargerChaineRessource(BandeauListeServeursADistance_RS_Titre) : ATitre);
    LabelGestionDesPlannings->Font().SetSize(kTaillePoliceTitre);
    // The style is read, extended and set back, so that bold is added to the styles the font
    // already has.
    TFontStyles gras = LabelGestionDesPlannings->Font().Style();
    gras.Inclure(fsBold);
    LabelGestionDesPlannings->Font().SetStyle(gras);
}

TInstanciateurFrameBandeauListeServeursADistance::TInstanciateurFrameBandeauListeServeursADistance(
    TProcAPropos AAPropos, String ATitre)
    : FAPropos(std::move(AAPropos)), FTitre(std::move(ATitre)) {}

TVXSkinFrame* TInstanciateurFrameBandeauListeServeursADistance::CreerFrameBandeau(
    TComponent* AOwner, TMenuItem* AMenuPrincipal, TEntiteAdministrable* AEntite,
    TVXSkinData* ASkinData, TColor ACouleurFond, const String&,
    TGestionMenuConfiguration* AGestionMenuConfiguration, std::vector<TypeInfosMenus>& AMenus,
    RefPtr<IInterface>& AFournisseurActionsAssistance) {
    // The cast also gives null for a null AEntite, so that raises too. The check comes before the
    // frame is made and before the menus are touched: a wrong node changes nothing.
    auto* entite = dynamic_cast<TEntiteAdministrableListeServeursADistance*>(AEntite);
    if (!entite)
        throw Exception(
            u"TInstanciateurFrameBandeauListeServeursADistance : l'entité n'est pas la liste "
            u"des serveurs distants");
    auto* bandeau =
        CreerCadre<TFrameBandeauListeServeursADistance>(AOwner, ASkinData, ACouleurFond, FTitre);
    bandeau->Entite = entite;
    bandeau->Valeur = AMenuPrincipal;
    AMenus.clear();
    if (AGestionMenuConfiguration) {
        RefPtr<IFabriqueActionMiseAJour> fabrique;
        // No registered factory, or a factory that returns null, simply leaves the menu without
        // the update action.
        if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(fabrique))
            if (RefPtr<TAction> action = fabrique->CreerActionMiseAJour())
                AGestionMenuConfiguration->AjouterAction(kSecteurAPropos, action, aLaFin);
        if (AGestionMenuConfiguration->Action_APropos)
            AGestionMenuConfiguration->Action_APropos->OnExecute = [apropos = FAPropos](TAction*) {
                if (apropos) apropos();
            };
    }
    // The assistance actions of the node come with the support window.
    AFournisseurActionsAssistance = nullptr;
    return bandeau;
}

}  // namespace vx
