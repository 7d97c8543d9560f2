#include "console/admindistance/FrameAdministrationADistance.h"

#include <functional>
#include <span>
#include <utility>

#include "console/admindistance/GestionASAdministrationADistance.h"
#include "console/adressesip/FicheAjoutePlageIP.h"
#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/SaisiePort.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/colonnes/GrilleColonnes.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeur = 520;
constexpr int kHauteur = 420;
constexpr int kHauteurLigne = 24;
constexpr int kLargeurLibellePort = 170;
constexpr int kLargeurPort = 80;
constexpr int kLargeurBouton = 130;
constexpr int kLargeurColonne = 440;
// Two lines of the red texts.
constexpr int kHauteurAvertissement = 32;

// The blocks' only column: each row's block name in bold, the creation
// row and a double click opening the range dialog on that row's block.
class TInfoColonneVXSkinListe1 : public TInfoColonne {
public:
    using TEditer = std::function<void(std::int32_t ARow)>;

    TInfoColonneVXSkinListe1(const TypeEditionBlocsIp& AEdition, TEditer AEditer)
        : TInfoColonne(u"BlocIp", kLargeurColonne,
                       ChargerChaineRessource(FrameAdministrationADistance_RS_TitreBloc)),
          FEdition(AEdition),
          FEditer(std::move(AEditer)) {
        const String titre = ChargerChaineRessource(FrameAdministrationADistance_RS_TitreBloc);
        DefinirTitres(titre, titre);
        SetEditable(true);
    }

    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        if (ANumero < 1 || ANumero > FEdition.NomsBlocsIp.size()) return false;
        AInfos = TypeInfosCell::CreateStd(FEdition.NomsBlocsIp[ANumero - 1], taLeftJustify, u"");
        AInfos.FFontStyle.Inclure(fsBold);
        return true;
    }

    void DessinerCelluleTitre(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                              TListKlxDrawState AState) override {
        if (!KLXStringList) return;
        TCanvas& canvas = *KLXStringList->GetCanvasDessin();
        const TFontStyles avant = canvas.Font.Style();
        TFontStyles gras = avant;
        gras.Inclure(fsBold);
        canvas.Font.SetStyle(gras);
        TInfoColonne::DessinerCelluleTitre(ACol, ARow, ARect, AState);
        canvas.Font.SetStyle(avant);
    }

    // One dialog per edit: the loop never goes on to another cell.
    void AppliquerProcedureEdition(std::int32_t, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override {
        AToucheFinale = tvAucune;
        AContinuerEdition = false;
        FEditer(ARow);
    }

private:
    const TypeEditionBlocsIp& FEdition;
    TEditer FEditer;
};

TVXSkinPanel* Ligne(TComponent* AOwner, TWinControl* AParent, StringView ANom) {
    auto* p = PlacerAligne<TVXSkinPanel>(AOwner, AParent, ANom, alTop);
    p->SetHeight(kHauteurLigne);
    p->SetMargins({0, 0, 0, 0});
    return p;
}

TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, StringView ANom, TAlign AAlign,
                  const ChaineRessource& ATexte) {
    auto* l = PlacerAligne<TVXLabel>(AOwner, AParent, ANom, AAlign);
    l->SetLayout(tlCenter);
    l->SetCaption(ChargerChaineRessource(ATexte));
    return l;
}

TVXLabel* LibelleRouge(TComponent* AOwner, TWinControl* AParent, StringView ANom) {
    auto* l = PlacerAligne<TVXLabel>(AOwner, AParent, ANom, alBottom);
    l->SetWordWrap(true);
    l->SetAutoSize(false);
    l->SetHeight(kHauteurAvertissement);
    l->Font().SetColor(clRed);
    return l;
}

}  // namespace

TFrameAdministrationADistance::TFrameAdministrationADistance(TComponent* AOwner,
                                                             TGestionServeurAdministre* AEntite)
    : TVXSkinFrame(AOwner),
      FEntite(AEntite),
      FExtension(TGestionASAdministrationADistance::De(AEntite)),
      FSource(Creer<TInterfaceurListe>(nullptr)) {
    SetBounds(0, 0, kLargeur, kHauteur);
    const String hintModifier =
        ChargerChaineRessource(FrameAdministrationADistance_RS_HintModifier);

    VXPanelTitre = PlacerAligne<TVXPanelTitre>(this, this, u"VXPanelTitre", alTop);
    VXPanelTitre->SetCaption(u"");
    chkAutoriser = new TVXCheckBox(this);
    chkAutoriser->SetName(u"chkAutoriser");
    chkAutoriser->SetParent(VXPanelTitre);
    chkAutoriser->SetCaption(ChargerChaineRessource(FrameAdministrationADistance_RS_Autoriser));
    chkAutoriser->Font().SetStyle(VXPanelTitre->StyleTitre());
    VXPanelTitre->AjouterControle(chkAutoriser, 0, 5);
    chkAutoriser->OnClick = [this](TControl*) { chkActiverClick(); };

    TVXSkinPanel* lignePort = Ligne(this, this, u"PanelPort");
    lblPort = Libelle(this, lignePort, u"lblPort", alLeft, FrameAdministrationADistance_RS_Port);
    lblPort->SetAutoSize(false);
    lblPort->SetWidth(kLargeurLibellePort);
    VXPanelEditPort = PlacerAligne<TVXPanelEdit>(this, lignePort, u"VXPanelEditPort", alLeft);
    VXPanelEditPort->SetWidth(kLargeurPort);
    VXPanelEditPort->Hint = hintModifier;
    VXPanelEditPort->OnClick = [this](TControl*) { VXPanelEditPortClick(); };
    // A press on the panel first ends an entry still open over it.
    VXPanelEditPort->OnMouseDown = [](TControl*, TMouseButton, TShiftState, int, int) {
        TSingletonGestionSaisies::SortirSiEnSaisie(false);
    };

    TVXSkinPanel* lignePolitique = Ligne(this, this, u"PanelPolitique");
    lignePolitique->SetHeight(kHauteurLigne + 6);
    lblPolitique = Libelle(this, lignePolitique, u"lblPolitique", alLeft,
                           FrameAdministrationADistance_RS_Politique);
    btnDefaut = PlacerAligne<TVXButton>(this, lignePolitique, u"btnDefaut", alRight);
    btnDefaut->SetCaption(ChargerChaineRessource(FrameAdministrationADistance_RS_Defaut));
    btnDefaut->SetWidth(kLargeurBouton);
    btnDefaut->OnClick = [this](TControl*) { btnDefautClick(); };

    lblInfoSecurite = Libelle(this, this, u"lblInfoSecurite", alTop,
                              FrameAdministrationADistance_RS_InfoSecurite);
    lblInfoSecurite->SetWordWrap(true);

    // Bottom up: the labels under the list keep their place as it grows.
    LabelExplication = PlacerAligne<TVXLabel>(this, this, u"LabelExplication", alBottom);
    LabelExplication->SetCaption(u"");
    LabelErreurActivation = LibelleRouge(this, this, u"LabelErreurActivation");
    LabelAucuneAdresseDefinie = LibelleRouge(this, this, u"LabelAucuneAdresseDefinie");
    LabelAucuneAdresseDefinie->SetCaption(
        ChargerChaineRessource(FrameAdministrationADistance_RS_AucuneAdresse));
    LabelAucuneAdresseDefinie->SetVisible(false);

    // Row n shows block n (from 1), for as many rows as there are blocks.
    const auto valide = [this](std::int64_t ACle) {
        return ACle >= 1 && ACle <= FEdition.NombreBlocsIp;
    };
    FSource->ServirLignesPlates(
        [valide](std::int32_t ALigne) {
            return valide(ALigne) ? static_cast<std::uint32_t>(ALigne) : 0u;
        },
        [valide](std::uint32_t ACle) {
            return valide(ACle) ? static_cast<std::int32_t>(ACle) : 0;
        });

    VXSkinListe1 = PlacerAligne<TVXSkinListe>(this, this, u"VXSkinListe1", alClient);
    VXSkinListe1->SetKlxOptions({AvecCreation, AvecSuppression, AvecModification});
    VXSkinListe1->SetEditable(true);
    VXSkinListe1->SetFixedCols(0);
    // The column's title, then the creation row.
    VXSkinListe1->SetFixedRows(2);
    VXSkinListe1->AjouterColonne(std::make_unique<TInfoColonneVXSkinListe1>(
        FEdition, [this](std::int32_t ARow) { EditerBloc(IndiceBlocDeRangee(ARow)); }));
    VXSkinListe1->SetInterfaceur(RefPtr<IInterfaceurListe>(FSource.get()));
    const String ajouter = ChargerChaineRessource(FrameAdministrationADistance_RS_AjouterBloc);
    VXSkinListe1->SetLibelleCreationCourt(ajouter);
    VXSkinListe1->SetLibelleCreationLong(ajouter);
    VXSkinListe1->Hint = hintModifier;
    VXSkinListe1->SetShowHintTitre(true);
    VXSkinListe1->SurSuppression = [this](TControl*) {
        if (VXSkinListe1->GetNombreSelections() < 1) return;
        SupprimerBloc(static_cast<int>(VXSkinListe1->GetLigneSelectionnee(1)) - 1);
    };
    VXSkinListe1->SurAccederHint = [this](TComponent*, std::int32_t, std::int32_t ALigne,
                                          const String&, std::int32_t&) -> String {
        if (ALigne < 1 || ALigne > FEdition.NombreBlocsIp) return {};
        return FEdition.HintsBlocsIp[ALigne - 1];
    };
    VXSkinListe1->SurForcerHint = [](TComponent*, std::int32_t, const String&) { return true; };
    VXSkinListe1->OnDragTitle = [this](TComponent*, std::int32_t, std::int32_t ARow) -> String {
        const int indice = IndiceBlocDeRangee(ARow);
        return indice < 0 ? String() : FEdition.NomsBlocsIp[indice];
    };

    // Enter edits as a double click does: the grid leaves that key alone.
    VXSkinListe1->Grille()->OnKeyDown = [this](TControl*, WORD& AKey, TShiftState AShift) {
        if (AKey != VK_RETURN || AShift != 0) return;
        AKey = 0;
        TVelmontListe& g = *VXSkinListe1->Grille();
        const TListCoord courante = g.Current();
        if (courante.Y == g.FixedRows() - 1)
            g.EntrerLigneCreation(courante.X);
        else if (courante.Y >= g.FixedRows())
            g.EditerCellule(courante);
    };

    FEntite->AjouterActualisable(this, false);
    Afficher();
}

TFrameAdministrationADistance::~TFrameAdministrationADistance() {
    FEntite->EnleverActualisable(this, false);
    // The grid lets go of the source before it goes.
    VXSkinListe1->SetInterfaceur(nullptr);
}

HRESULT TFrameAdministrationADistance::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TFrameAdministrationADistance::Actualiser() {
    // A pass inside a dialog's loop would rebuild the blocks being edited.
    if (FDialoguesEnCours > 0) {
        FAffichageEnRetard = true;
        return;
    }
    Afficher();
}

template <class F>
bool TFrameAdministrationADistance::SansAffichage(F&& AAction) {
    const std::weak_ptr<bool> vie = FVie;
    ++FDialoguesEnCours;
    std::forward<F>(AAction)();
    if (vie.expired()) return false;
    --FDialoguesEnCours;
    return true;
}

void TFrameAdministrationADistance::Afficher() {
    FAffichageEnRetard = false;
    const TypeParametresAdministrationDistance& parametres = FExtension->Parametres();
    FEdition.PlagesIp = FExtension->PlagesIp();
    FEdition.ConstruireDonneesAffichage();
    LabelErreurActivation->SetCaption(FExtension->MessageErreurActivation());
    VXPanelEditPort->SetCaption(parametres.PortTCP == 0 ? String() : IntToStr(parametres.PortTCP));
    const bool actif = parametres.Activer;
    chkAutoriser->SetCheckedSansEvenement(actif);
    VXPanelEditPort->SetEnabled(actif);
    VXPanelEditPort->ShowHint = !actif;
    VXSkinListe1->SetEnabled(actif);
    btnDefaut->SetEnabled(actif);
    AfficherBlocs();
}

void TFrameAdministrationADistance::AfficherBlocs() {
    VXSkinListe1->SetNombreLignes(FEdition.NombreBlocsIp, 0, 0);
    VXSkinListe1->Invalidate();
    LabelAucuneAdresseDefinie->SetVisible(FEdition.NombreBlocsIp == 0 &&
                                          FExtension->Parametres().Activer);
}

void TFrameAdministrationADistance::chkActiverClick() {
    EnvoyerParametres(chkAutoriser->Checked(), FExtension->Parametres().PortTCP);
}

void TFrameAdministrationADistance::VXPanelEditPortClick() {
    std::uint16_t port = FExtension->Parametres().PortTCP;
    TypeToucheDeValidation touche = tvAucune;
    if (!VclSaisiePort::SaisirPortSurZone(port, VXPanelEditPort, VXPanelEditPort->GetZoneEdition(0),
                                          touche, false, false, true, true, {}))
        return;
    EnvoyerParametres(FExtension->Parametres().Activer, port);
}

void TFrameAdministrationADistance::EnvoyerParametres(bool AActiver, std::uint16_t APortTCP) {
    try {
        FEntite->GetService<IServiceASAdministrationDistance>()->SetParametresAdministration(
            AActiver, FExtension->Parametres().AdresseEcoute, APortTCP);
    } catch (const Exception& e) {
        const String titre = ChargerChaineRessource(
            chkAutoriser->Checked() ? FrameAdministrationADistance_RS_ImpossibleActiver
                                    : FrameAdministrationADistance_RS_ImpossibleDesactiver);
        if (!SansAffichage([&] { I_MessageSimple::AfficherInformation(e.Message(), titre); }))
            return;
    }
    Relire();
}

void TFrameAdministrationADistance::btnDefautClick() {
    try {
        FEntite->GetService<IServiceASAdministrationDistance>()->InitialiserParametres();
    } catch (const Exception& e) {
        if (!SansAffichage([&] { I_MessageSimple::AfficherInformation(e.Message(), u""); })) return;
    }
    Relire();
}

void TFrameAdministrationADistance::Relire() {
    FExtension->Actualiser();
    Afficher();
}

bool TFrameAdministrationADistance::EditerBloc(int AIndiceBloc) {
    // The dialog works on a copy: the ranges shown may change while it is
    // open (another console, a full pass once it closes).
    const TypeEditionBlocsIp avant = FEdition;
    std::unique_ptr<TFicheAjoutePlageIP> entree;
    if (!SansAffichage([&] { entree = avant.DemanderBlocIp(FormeParente(), AIndiceBloc); }))
        return false;
    // What the passes held back, shown before the entry goes in.
    if (FAffichageEnRetard) Afficher();
    if (!entree) return false;
    FEdition.AppliquerBlocIp(FEdition.RetrouverBloc(avant, AIndiceBloc), *entree);
    EnvoyerPlages();
    return true;
}

void TFrameAdministrationADistance::SupprimerBloc(int AIndiceBloc) {
    if (AIndiceBloc < 0 || AIndiceBloc >= FEdition.NombreBlocsIp) return;
    FEdition.SupprimerBlocIp(AIndiceBloc);
    VXSkinListe1->ViderSelection();
    EnvoyerPlages();
}

void TFrameAdministrationADistance::EnvoyerPlages() {
    AfficherBlocs();
    // A failure here is not the screen's to explain: it reaches the
    // application's error display, and the next pass shows the server's
    // ranges again.
    // The call may wait in the main loop, where the frame can go.
    const std::weak_ptr<bool> vie = FVie;
    FEntite->GetService<IServiceASAdministrationDistance>()->AffecterPlagesIpAutorisees(
        FEdition.PlagesIp);
    if (vie.expired()) return;
    // Read back at once: the frame's passes show the extension's ranges,
    // which would otherwise bring the old blocks back until the entity's
    // next full pass.
    Relire();
}

int TFrameAdministrationADistance::IndiceBlocDeRangee(std::int32_t ARow) const {
    const std::int32_t indice = ARow - VXSkinListe1->FixedRows();
    // The creation row (just above the data rows) edits a new block.
    if (indice < -1 || indice >= FEdition.NombreBlocsIp) return -1;
    return indice < 0 ? FEdition.NombreBlocsIp : indice;
}

std::unique_ptr<TControl> TInstanciateurFrameAdministrationADistance::CreerFrame(
    TComponent* AOwner) {
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(Entite());
    if (!serveur)
        throw Exception(
            u"TInstanciateurFrameAdministrationADistance : l'entité n'est pas un "
            u"serveur administré");
    // An extension made here has never been read: the first full pass
    // could be 10 s away.
    if (!serveur->GetExtension<TGestionASAdministrationADistance>())
        TGestionASAdministrationADistance::De(serveur)->Actualiser();
    return std::unique_ptr<TControl>(CreerCadre<TFrameAdministrationADistance>(AOwner, serveur));
}

}  // namespace vx
