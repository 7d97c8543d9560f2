/*
 * Shows the displays' rows in a list under a title band and offers the copy of an address from a
 * context menu. FContenu holds the rows and Liste draws them, so each load goes in two steps:
 * Configurer asks the server, then the list is refreshed. The constructor does this once and
 * Actualiser repeats it.
 */
#include "console/serveurhttp/panneaux/FrameASAdressesPanneauxLumineux.h"

#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/adressesconnexion/AdressesEspacesServeurHttp.h"
#include "console/serveurhttp/panneaux/ContenuAdressesPanneauxLumineux.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {

namespace {

// At 96 DPI; the list scales its columns to the screen.
constexpr int kLargeur = 800;
constexpr int kHauteur = 300;

}  // namespace

TFrameASAdressesPanneauxLumineux::TFrameASAdressesPanneauxLumineux(
    TComponent* AOwner, TGestionServeurAdministre* AEntite)
    : TVXSkinFrame(AOwner), FEntite(AEntite) {
    SetBounds(0, 0, kLargeur, kHauteur);
    PanelTitre = PlacerAligne<TVXPanelTitre>(this, this, u"PanelTitre", alTop);
    PanelTitre->SetCaption(ChargerChaineRessource(Chaines_Clients_RS_AdressePanneauxCaption));
    PanelAdressePanneaux =
        PlacerAligne<TVXSkinPanel>(this, this, u"PanelAdressePanneaux", alClient);

    Liste = TListeSelec::CreateAvecExportCSV(this, nullptr);
    Liste->SetParent(PanelAdressePanneaux);
    Liste->Placer(PanelAdressePanneaux, 3, 32);

    FContenu = Creer<TContenuAdressesPanneauxLumineux>(FEntite);
    // Loaded before the list receives its content, so its first pass finds the rows ready. An
    // exception from here ends the construction while the list still has no content.
    FContenu->Configurer(GetAdresseBase());

    // Columns 0, 1 and 2 are those GetTexteCellule answers for: name, identifier, address. Their
    // widths add up to 775, within the frame's starting width of 800.
    Liste->DefinirColonnes({0, 1, 2}, {130, 145, 500});
    // Two title rows, the ones the content knows as -2 and -1. Its merged cells depend on there
    // being two.
    Liste->SetHauteursLignesTitre({1.0, 1.0});
    // A server with no display shows one empty row under the titles.
    Liste->SetNbLignesMin(1);
    Liste->SetAlign(alTop);
    Liste->SetPopupMenuProc(
        [this](TVXPopupMenu* AMenu, TListeSelec*, const TLignesSelec&) { RemplirMenu(AMenu); });
    Liste->SetContenu(FContenu.get(), {});
    // False where Actualiser passes true: there is no choice of rows to keep yet.
    Liste->Actualiser(false);
}

// FContenu is a member and would go before the base class, which destroys the components, the list
// among them. Detaching first keeps the list from calling a content already released.
TFrameASAdressesPanneauxLumineux::~TFrameASAdressesPanneauxLumineux() {
    // The list asks its content until it goes: it lets go of it first.
    if (Liste) Liste->DetacherContenu();
    FContenu = nullptr;
}

// With an empty base the displays are still listed; only their addresses are built on nothing.
String TFrameASAdressesPanneauxLumineux::GetAdresseBase() const {
    auto* publication = FEntite->GetExtension<TGestionASPublicationServeurHttp>();
    return publication ? AdresseBaseServeurHttp(publication->Parametres()) : String();
}

void TFrameASAdressesPanneauxLumineux::Actualiser() {
    // The base address is read again along with the rows, so a change in the publication's
    // parameters shows at the next refresh.
    FContenu->Configurer(GetAdresseBase());
    Liste->Actualiser(true);
}

HRESULT TFrameASAdressesPanneauxLumineux::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TFrameASAdressesPanneauxLumineux::RemplirMenu(TVXPopupMenu* AMenu) {
    // Emptied before the test, so that an entry from an earlier opening does not remain when no
    // published display is chosen.
    AMenu->Items().Clear();
    if (!FContenu->EstUnPanneauPublieSelectionne(Liste)) return;
    RefPtr<TMenuItem> copier(Creer<TMenuItem>());
    copier->Caption = ChargerChaineRessource(FrameASAdressesPanneauxLumineux_RS_Copier);
    // The address is looked up at the click, from the rows and the choice of that moment, not when
    // the menu opens.
    copier->OnClick = [this](TMenuItem*) {
        Clipboard().SetAsText(FContenu->GetUrlPanneauSelectionne(Liste));
    };
    AMenu->Items().Add(copier);
}

}  // namespace vx
