/*
 * Lays out the tab's title, button and grid, and routes the user's actions to the content object
 * that holds the rows. The constructor only places controls; InitialiserApresCreation then creates
 * the content, attaches it to the grid and fills the display. The button and the context menu both
 * pass through LigneSelectionnee, so an action reaches the content only for a single row that has
 * an identifier. Frame and grid use the same content, which the destructor detaches from the grid
 * before releasing it.
 */
#include "console/admindistance/FrameListeServeursADistance.h"

#include "console/admindistance/ContenuServeursADistance.h"
#include "console/admindistance/EntiteListeServeursADistance.h"
#include "console/dialogues/BoutonsFiche.h"
#include "foundation/core/Exception.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeur = 680;
constexpr int kHauteur = 420;
constexpr int kHauteurBouton = 32;
constexpr int kLargeurBouton = 130;
constexpr int kMarge = 6;

// An empty text in the entity's parameters selects the resource string, so the title and the
// creation line have a caption even when the entity sets none.
String TexteOuDefaut(const String& ATexte, const ChaineRessource& ADefaut) {
    return ATexte.empty() ? ChargerChaineRessource(ADefaut) : ATexte;
}

}  // namespace

TFrameASListeServeursADistance::TFrameASListeServeursADistance(
    TComponent* AOwner, TEntiteAdministrableListeServeursADistance* AEntite)
    : TVXSkinFrame(AOwner), FEntite(AEntite) {
    SetBounds(0, 0, kLargeur, kHauteur);
    SetAlign(alClient);
    PanelPrincipal = PlacerAligne<TVXSkinPanel>(this, this, u"PanelPrincipal", alClient);
    PanelPrincipal->OnResize = [this](TControl*) { PanelPrincipalResize(); };

    PanelTitreListe = PlacerAligne<TVXPanelTitre>(this, PanelPrincipal, u"PanelTitreListe", alTop);
    PanelTitreListe->SetCaption(
        TexteOuDefaut(FEntite->Parametres().TitreListe, FrameListeServeursADistance_RS_Titre));

    PanelBouton = PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelBouton", alTop);
    PanelBouton->SetHeight(kHauteurBouton);
    BtnAdministrer = PlacerAligne<TVXButton>(this, PanelBouton, u"BtnAdministrer", alLeft);
    BtnAdministrer->SetWidth(kLargeurBouton);
    BtnAdministrer->SetCaption(ChargerChaineRessource(FrameListeServeursADistance_RS_Administrer));
    BtnAdministrer->OnClick = [this](TControl*) { BtnAdministrerClick(); };
    // Stays disabled until MajBouton finds a usable row; FContenu is still null at this point.
    BtnAdministrer->SetEnabled(false);

    PanelListe = PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelListe", alClient);
    Liste = TListeSelec::CreateAvecExportCSV(this, this);
    Liste->SetParent(PanelListe);
    // Aligned to the top and not to the whole panel, because PanelPrincipalResize computes the
    // height itself.
    Liste->SetAlign(alTop);
    // The widths add up to 650, which fits in the 674 that PanelPrincipalResize leaves at the
    // design width (680 - 6).
    Liste->DefinirColonnes({kColonneNomServeurADistance, kColonneNomDomaineServeurADistance,
                            kColonnePortServeurADistance, kColonneDescriptionServeurADistance},
                           {200, 150, 50, 250});
    Liste->SetHauteursLignesTitre({1.0});
    // A new server is typed name, domain, then port: the row is committed
    // after the port, the description being edited afterwards.
    Liste->SetColonnesEditables({kColonneNomServeurADistance, kColonneNomDomaineServeurADistance,
                                 kColonnePortServeurADistance, kColonneDescriptionServeurADistance},
                                {kColonneNomServeurADistance, kColonneNomDomaineServeurADistance,
                                 kColonnePortServeurADistance});
    const String nouveau = TexteOuDefaut(FEntite->Parametres().TexteLigneCreation,
                                         FrameListeServeursADistance_RS_Nouveau);
    Liste->FLibelleCreationCourt = nouveau;
    Liste->FLibelleCreationLong = nouveau;
    Liste->SetPopupMenuProc([this](TVXPopupMenu* AMenu, TListeSelec*, const TLignesSelec& ALignes) {
        RemplirMenuContextuel(AMenu, ALignes);
    });
}

TFrameASListeServeursADistance::~TFrameASListeServeursADistance() {
    // The list asks its content until it goes: it lets go of it first.
    if (Liste) Liste->DetacherContenu();
    FContenu = nullptr;
}

// Until this has run, FContenu is null and LigneSelectionnee answers -1. The content is configured
// before the grid receives it, and the button is set last because its state depends on both the
// grid's selection and the content.
void TFrameASListeServeursADistance::InitialiserApresCreation() {
    FContenu = Creer<TContenuServeursADistance>(FEntite);
    FContenu->Configurer();
    Liste->SetContenu(FContenu.get(), {cSelecAvecLigneNouveau, cSelecEditableDoubleClic,
                                       cSelecSupprAvecInfoFantome});
    Liste->Actualiser(false);
    MajBouton();
}

// The pointer is handed out without a count: _AddRef and _Release do nothing here, so holding the
// interface does not keep the frame alive. AObjet is written in both cases and must not be null.
HRESULT TFrameASListeServeursADistance::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IContainerListeSelec::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IContainerListeSelec*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// Gives -1 without content, for an empty or multiple selection, and for a row whose identifier is
// empty. For example, {3} gives 3 if row 3 has an identifier, while {3, 4} gives -1.
std::int32_t TFrameASListeServeursADistance::LigneSelectionnee(const TLignesSelec& ALignes) const {
    if (!FContenu || ALignes.size() != 1) return -1;
    return FContenu->IdentifiantDeLigne(ALignes.front()).empty() ? -1 : ALignes.front();
}

void TFrameASListeServeursADistance::MajBouton() {
    BtnAdministrer->SetEnabled(LigneSelectionnee(Liste->GetLignesSelectionnees()) >= 0);
}

void TFrameASListeServeursADistance::SurChangementSelection(IListeSelec*) {
    MajBouton();
}

// The selection is read again at the click instead of relying on the button's enabled state;
// without a usable row, nothing happens.
void TFrameASListeServeursADistance::BtnAdministrerClick() {
    const std::int32_t ligne = LigneSelectionnee(Liste->GetLignesSelectionnees());
    if (ligne >= 0) FContenu->Administrer(ligne);
}

// Gives the grid the height left under its top edge, less the margin. With the grid's top at 60 in
// a panel 420 high, that is 420 - 60 - 6 = 354; if the panel shrinks to 300, it is 234 and the
// grid is lowered to it. Equal minimum and maximum leave the grid no other height to choose.
void TFrameASListeServeursADistance::PanelPrincipalResize() {
    // The grid's top in the main panel, under the title and the button.
    const std::int32_t haut = PanelListe->Top() + Liste->Top();
    const std::int32_t hauteur = PanelPrincipal->Height() - haut - kMarge;
    Liste->SetHauteurMaximale(hauteur);
    Liste->SetHauteurMinimale(hauteur);
    // The floor only ever lifts the grid: a frame laid out at its design
    // size, then placed in a smaller page (under a banner), must bring the
    // grid down too.
    if (Liste->Height() > hauteur) Liste->SetHeight(hauteur);
    Liste->SetWidth(PanelPrincipal->Width() - kMarge);
}

void TFrameASListeServeursADistance::RemplirMenuContextuel(TVXPopupMenu* AMenu,
                                                           const TLignesSelec& ALignes) {
    const std::int32_t ligne = LigneSelectionnee(ALignes);
    // Nothing is added to the menu for an empty or multiple selection, or for a row without an
    // identifier.
    if (ligne < 0) return;
    RefPtr<TMenuItem> administrer(Creer<TMenuItem>());
    administrer->Caption = ChargerChaineRessource(FrameListeServeursADistance_RS_Administrer);
    // The row is captured by value, so both items act on the row the menu was built for, even if
    // the selection has changed since.
    administrer->OnClick = [this, ligne](TMenuItem*) { FContenu->Administrer(ligne); };
    AMenu->Items().Add(administrer);
    RefPtr<TMenuItem> supprimer(Creer<TMenuItem>());
    supprimer->Caption = ChargerChaineRessource(FrameListeServeursADistance_RS_Supprimer);
    supprimer->OnClick = [this, ligne](TMenuItem*) {
        FContenu->Supprimer(Liste, {ligne});
        Liste->Actualiser(true);
    };
    AMenu->Items().Add(supprimer);
}

TInstanciateurFrameASListeServeursADistance::TInstanciateurFrameASListeServeursADistance(
    TEntiteAdministrableListeServeursADistance* AEntite)
    : TInstanciateurFrameAS(AEntite) {}

std::unique_ptr<TControl> TInstanciateurFrameASListeServeursADistance::CreerFrame(
    TComponent* AOwner) {
    // The base class hands back a general entity, hence the cast. A null or different entity ends
    // in the exception, before the frame's constructor would read the entity's parameters.
    auto* entite = dynamic_cast<TEntiteAdministrableListeServeursADistance*>(Entite());
    if (!entite)
        throw Exception(
            u"TInstanciateurFrameASListeServeursADistance : l'entité n'est pas la liste des "
            u"serveurs distants");
    return std::unique_ptr<TControl>(CreerCadre<TFrameASListeServeursADistance>(AOwner, entite));
}

}  // namespace vx
