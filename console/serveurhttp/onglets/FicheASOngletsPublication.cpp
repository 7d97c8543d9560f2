/*
 * Builds the four pages of a web server's publication tab over one entity and keeps them current.
 * The constructor makes the sheets, a panel in each, then the frames that fill them, and registers
 * with the entity last; from then on each refresh comes in through Actualiser, which hands it to
 * the pages one after another. The displays' frame is the exception: ActualiserPanneaux makes it
 * on demand, so FPanneaux can be null at any time while the other three frames never are after
 * construction. InscrireOngletsPublication, run at start-up, installs the factory whose CreerFrame
 * makes this tab for an entity.
 */
#include "console/serveurhttp/onglets/FicheASOngletsPublication.h"

#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/adressesconnexion/FrameAS_ParametresAdresseConnexion.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"
#include "console/serveurhttp/integration/FrameASParametresHttpIntegration.h"
#include "console/serveurhttp/panneaux/FrameASAdressesPanneauxLumineux.h"
#include "console/serveurhttp/panneaux/GestionASPanneauxLumineux.h"
#include "console/serveurhttp/parametrespublication/FrameParametresPublication.h"
#include "foundation/core/Exception.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/window/controles/Onglets.h"

namespace vx {

namespace {

// The page control owns the sheet, so nothing here deletes it. The constructor's calls run in the
// order the tabs are meant to have, and SetActivePageIndex(0) relies on the publication addresses
// coming first.
TTabSheet* Page(TPageControl* APages, StringView ANom, const ChaineRessource& ATitre) {
    auto* page = new TTabSheet(APages);
    page->SetName(String(ANom));
    page->SetPageControl(APages);
    page->SetCaption(ChargerChaineRessource(ATitre));
    return page;
}

// Returns the frame it was given, so that making, placing and storing fit in one expression. When
// CreerCadre raises, Contenu is not reached and the member being assigned keeps its null;
// ActualiserPanneaux depends on that to know that the page is still to be made.
template <class T>
T* Contenu(T* AFrame, TWinControl* APanneau) {
    AFrame->SetParent(APanneau);
    AFrame->SetAlign(alClient);
    return AFrame;
}

}  // namespace

TFicheASOngletsPublication::TFicheASOngletsPublication(
    TComponent* AOwner, TGestionServeurAdministreServeurHttpOV* AEntite)
    : TVXSkinFrame(AOwner), FEntite(AEntite) {
    SetAlign(alClient);
    ZuRPanelConteneur = PlacerAligne<TVXSkinPanel>(this, this, u"ZuRPanelConteneur", alClient);
    pgcPublication = new TVXPageControl(this);
    pgcPublication->SetName(u"pgcPublication");
    pgcPublication->SetParent(ZuRPanelConteneur);
    pgcPublication->SetAlign(alClient);
    TabSheetParametresPublication = Page(pgcPublication, u"TabSheetParametresPublication",
                                         FrameAS_OngletsPublication_RS_AdressesDePublication);
    TabSheetAdressesConnexion = Page(pgcPublication, u"TabSheetAdressesConnexion",
                                     FrameAS_OngletsPublication_RS_AdressesConnexion);
    TabSheetPanneauxLumineux = Page(pgcPublication, u"TabSheetPanneauxLumineux",
                                    FrameAS_OngletsPublication_RS_PanneauxLumineux);
    TabSheetIntegrationSite = Page(pgcPublication, u"TabSheetIntegrationSite",
                                   FrameAS_OngletsPublication_RS_IntegrationKLX);
    PanelParametresPublication = PlacerAligne<TVXSkinPanel>(
        this, TabSheetParametresPublication, u"PanelParametresPublication", alClient);
    PanelAdressesConnexion = PlacerAligne<TVXSkinPanel>(this, TabSheetAdressesConnexion,
                                                        u"PanelAdressesConnexion", alClient);
    PanelPanneauxLumineux = PlacerAligne<TVXSkinPanel>(this, TabSheetPanneauxLumineux,
                                                       u"PanelPanneauxLumineux", alClient);
    PanelIntegrationSite = PlacerAligne<TVXSkinPanel>(this, TabSheetIntegrationSite,
                                                      u"PanelIntegrationSite", alClient);

    // Each content frame has this frame as its owner and a panel as its parent: the first settles
    // who destroys it, the second where it is drawn. That is why the destructor deletes none of
    // them.
    FParametresPublication =
        Contenu(CreerCadre<TFrameOV_ParametresPublicationServeurHttp>(this, FEntite),
                PanelParametresPublication);
    FAdressesConnexion = Contenu(CreerCadre<TFrameAS_ParametresAdresseConnexion>(this, FEntite),
                                 PanelAdressesConnexion);
    // The label shares its panel with the displays' frame, which does not exist yet. It starts
    // hidden, and ActualiserPanneaux then shows one of the two and hides the other.
    LabelErreurPanneaux = new TVXLabel(this);
    LabelErreurPanneaux->SetName(u"LabelErreurPanneaux");
    LabelErreurPanneaux->SetParent(PanelPanneauxLumineux);
    LabelErreurPanneaux->SetBounds(12, 12, 700, 40);
    LabelErreurPanneaux->SetWordWrap(true);
    LabelErreurPanneaux->SetVisible(false);
    FIntegration =
        Contenu(CreerCadre<TFrameASParametresHttpIntegration>(this, FEntite), PanelIntegrationSite);

    // Registration waits until the three frames above exist, because Actualiser calls them with no
    // null test. The cast gives the address of the IActualisable part, which the destructor must
    // present again to be taken off.
    FEntite->AjouterActualisable(static_cast<IActualisable*>(this), false);
    FInscrit = true;
    pgcPublication->SetActivePageIndex(0);
    // This first pass is also what makes the displays' page. If an entry is open at that moment
    // the pass does nothing, and the page stays empty until the next one.
    Actualiser();
}

TFicheASOngletsPublication::~TFicheASOngletsPublication() {
    // Taken off with the same pointer and the same flag as at registration. The entity outlives
    // the frame, so FEntite can still be called here.
    if (FInscrit) FEntite->EnleverActualisable(static_cast<IActualisable*>(this), false);
}

void TFicheASOngletsPublication::Actualiser() {
    // A skipped pass is not remembered: the pages catch up when the next one comes with no entry
    // open.
    if (TSingletonGestionSaisies::EstEnSaisie()) return;
    FParametresPublication->Actualiser();
    FAdressesConnexion->Actualiser();
    // Catches the failures of its own page, so the integration page after it is refreshed even
    // when the displays cannot be read.
    ActualiserPanneaux();
    FIntegration->Actualiser();
}

// A frame just made is not refreshed in the same pass, since its constructor has already loaded
// its rows. If making it raises, FPanneaux stays null and the next pass tries again; if refreshing
// it raises, the frame is kept but hidden, and the next pass that succeeds shows it again.
void TFicheASOngletsPublication::ActualiserPanneaux() {
    try {
        if (FPanneaux)
            FPanneaux->Actualiser();
        else
            // Made here, not in the constructor's list: a page that cannot
            // be made must not take the whole tab with it.
            FPanneaux = Contenu(CreerCadre<TFrameASAdressesPanneauxLumineux>(this, FEntite),
                                PanelPanneauxLumineux);
        FPanneaux->SetVisible(true);
        LabelErreurPanneaux->SetVisible(false);
    } catch (const Exception& e) {
        // Null here means that the frame could not be made, so there is only the label to show.
        if (FPanneaux) FPanneaux->SetVisible(false);
        LabelErreurPanneaux->SetCaption(e.Message());
        LabelErreurPanneaux->SetVisible(true);
    }
}

// The cast is needed because the class has two bases: the IActualisable part may not lie at the
// address of the whole object, and a void pointer would lose the difference. The reference
// counting methods do nothing, so holding the interface does not keep the frame alive; its owner
// decides.
HRESULT TFicheASOngletsPublication::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

std::unique_ptr<TControl> TInstanciateurFrameASPublicationServeurHttp::CreerFrame(
    TComponent* AOwner) {
    // The cast gives null for an entity of another class and for a null entity alike, so both end
    // in the exception.
    auto* serveur = dynamic_cast<TGestionServeurAdministreServeurHttpOV*>(Entite());
    if (!serveur)
        throw Exception(
            u"TInstanciateurFrameASPublicationServeurHttp : l'entité n'est pas un serveur web");
    return std::unique_ptr<TControl>(CreerCadre<TFicheASOngletsPublication>(AOwner, serveur));
}

// The first two calls register the entity's extensions, the third the factory for the tab. The
// lambda only ties a factory to the entity; the frame and its pages are made later, in CreerFrame.
// Without the displays' extension, that page would have no rows to list.
void InscrireOngletsPublication() {
    InscrireEspacesPublicationServeurHttp();
    InscrirePanneauxLumineuxServeurHttp();
    RecensementServeurHttp::DefinirCadre(
        CadreServeurHttp::ParametresPublication,
        [](TGestionServeurAdministreServeurHttpOV& AEntite) -> RefPtr<IInstanciateurFrameAS> {
            return RefPtr<IInstanciateurFrameAS>(
                vx::Creer<TInstanciateurFrameASPublicationServeurHttp>(&AEntite));
        });
}

}  // namespace vx
