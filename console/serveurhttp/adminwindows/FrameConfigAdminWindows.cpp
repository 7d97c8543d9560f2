#include "console/serveurhttp/adminwindows/FrameConfigAdminWindows.h"

#include <algorithm>

#include "application/instances/GestionInstancesApplication.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "serialisation/versions/Version.h"
#include "transport/certificats/DialoguesCertificats.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/saisies/EditionEntier.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/Application.h"
#include "ui/window/Dpi.h"
#include "ui/window/Fenetres.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/controles/Onglets.h"
#include "ui/window/menus/AffichageListeActions.h"

namespace vx {

namespace {

String R(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

constexpr int kLargeurColonneChar = 30;

// One column of one of the three lists: the text of row ACle (from 1) of
// the list the function reads, in the colour AFont gives it (clDefault:
// the skin's) and, when ARowBackground gives one for a row not selected, on
// that background. A cell description has no background of its own: such a
// cell is painted here rather than described.
class TColonneConfigAdminWindows : public TInfoColonne {
public:
    using TTexte = std::function<String(std::size_t AIndex)>;
    using TCouleur = std::function<TColor(std::size_t AIndex)>;
    TColonneConfigAdminWindows(const String& ANom, const String& ATitre, TTexte ATexte,
                               TCouleur APolice = {}, TCouleur AFond = {})
        : TInfoColonne(ANom, ATitre, ATitre, u"", kLargeurColonneChar, false),
          FTexte(std::move(ATexte)),
          FPolice(std::move(APolice)),
          FFond(std::move(AFond)) {}

    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState& AState,
                      TypeInfosCell& AInfos) override {
        if (ANumero == 0 || Fond(ANumero - 1, AState) != clNone) return false;
        AInfos = TypeInfosCell::CreateStd(FTexte(ANumero - 1), taLeftJustify, u"");
        if (const TColor police = Police(ANumero - 1); police != clDefault)
            AInfos.SetFontColor(police);
        return true;
    }

    void DessinerCellule(std::int32_t, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState AState) override {
        auto* grille = dynamic_cast<TVelmontListe*>(KLXStringList);
        std::uint32_t cle = 0;
        if (!grille || !grille->GetCleLigne(ARow, cle) || cle == 0) return;
        const std::size_t index = cle - 1;
        const TColor fond = Fond(index, AState);
        if (fond != clNone && !grille->EstCanvasExport()) {
            TCanvas& canvas = *grille->GetCanvasDessin();
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = fond;
            canvas.FillRect(ARect);
        }
        grille->DrawStdCell(ARect, FTexte(index), AState, taLeftJustify, {}, Police(index),
                            fond != clNone ? bsClear : bsSolid);
    }

private:
    TColor Fond(std::size_t AIndex, const TListKlxDrawState& AState) const {
        if (!FFond || AState.Contient(gdSelected)) return clNone;
        return FFond(AIndex);
    }
    TColor Police(std::size_t AIndex) const { return FPolice ? FPolice(AIndex) : clDefault; }

    TTexte FTexte;
    TCouleur FPolice;
    TCouleur FFond;
};

TVXSkinListe* CreerListe(TWinControl* AParent, RefPtr<TInterfaceurListe>& ASource,
                         std::function<std::size_t()> ANombre) {
    ASource = Creer<TInterfaceurListe>(nullptr);
    ASource->ServirLignesPlates(
        [ANombre](std::int32_t ALigne) {
            return ALigne >= 1 && static_cast<std::size_t>(ALigne) <= ANombre()
                       ? static_cast<std::uint32_t>(ALigne)
                       : 0u;
        },
        [](std::uint32_t ACle) { return static_cast<std::int32_t>(ACle); });
    auto* liste = new TVXSkinListe(AParent);
    liste->SetParent(AParent);
    liste->SetAlign(alClient);
    liste->SetFixedCols(0);
    return liste;
}

TVXLabel* CreerLibelle(TWinControl* AParent, const String& ATexte, TAlign AAlign) {
    auto* libelle = new TVXLabel(AParent);
    libelle->SetParent(AParent);
    libelle->SetAlign(AAlign);
    libelle->SetWordWrap(true);
    libelle->SetCaption(ATexte);
    return libelle;
}

TVXCheckBox* CreerCase(TWinControl* AParent, const String& ATexte, int X, int Y, int ALargeur) {
    auto* c = new TVXCheckBox(AParent);
    c->SetParent(AParent);
    c->SetBounds(X, Y, ALargeur, 20);
    c->SetCaption(ATexte);
    return c;
}

TVXButton* CreerBouton(TWinControl* AParent, const String& ATexte, int X, int Y, int ALargeur) {
    auto* b = new TVXButton(AParent);
    b->SetParent(AParent);
    b->SetBounds(X, Y, ALargeur, 25);
    b->SetCaption(ATexte);
    return b;
}

TTabSheet* CreerOnglet(TPageControl* AOnglets, const String& ATitre) {
    auto* onglet = new TTabSheet(AOnglets);
    onglet->SetPageControl(AOnglets);
    onglet->SetCaption(ATitre);
    return onglet;
}

}  // namespace

TColor CouleurEtatService(std::uint32_t AEtat) {
    switch (AEtat) {
        case 1:
        case 7:
            return clRed;
        case 2:
        case 4:
            return clGreen;
        case 3:
        case 5:
        case 6:
            return kCouleurEtatServiceEnCours;
        default:
            return clDefault;
    }
}

TFrameConfigAdminWindows::TFrameConfigAdminWindows(
    TComponent* AOwner, std::shared_ptr<plateforme::MagasinConfigHttpSys> AMagasin,
    bool AAdministrateur)
    : TPanel(AOwner),
      FGestion(std::make_unique<TGestionConfigAdminWindows>(std::move(AMagasin), AAdministrateur)) {
    SetBounds(0, 0, 720, 460);
    const bool admin = FGestion->Administrateur();
    TAdminConfigHttp& http = FGestion->Admin();

    auto* bandeau = new TPanel(this);
    bandeau->SetParent(this);
    bandeau->SetAlign(alBottom);
    bandeau->SetHeight(40);
    BtnFermer = CreerBouton(bandeau, R(FrameConfigAdminWindows_RS_Fermer), 620, 8, 90);
    BtnFermer->SetAnchors(akTop | akRight);
    BtnFermer->OnClick = [this](TControl*) {
        if (SurFermer) SurFermer();
    };

    auto* onglets = new TVXPageControl(this);
    onglets->SetParent(this);
    onglets->SetAlign(alClient);
    Onglets = onglets;
    OngletReservations = CreerOnglet(Onglets, R(FrameConfigAdminWindows_RS_OngletReservations));
    OngletLiaisons = CreerOnglet(Onglets, R(FrameConfigAdminWindows_RS_OngletLiaisons));
    OngletServices = CreerOnglet(Onglets, R(FrameConfigAdminWindows_RS_OngletServices));

    // Reservations.
    LabelExplicationReservations = CreerLibelle(OngletReservations, u"", alTop);
    LabelExplicationReservations->SetHeight(64);
    // The creation line, for an administrator: an entry that starts with
    // the usual prefix and a button.
    auto* creationReservation = new TPanel(OngletReservations);
    creationReservation->SetParent(OngletReservations);
    creationReservation->SetTop(LabelExplicationReservations->Top() +
                                LabelExplicationReservations->Height());
    creationReservation->SetAlign(alTop);
    creationReservation->SetHeight(34);
    EdNouveauPrefixe = new TVXEdit(creationReservation);
    EdNouveauPrefixe->SetParent(creationReservation);
    EdNouveauPrefixe->SetBounds(8, 6, 400, 22);
    EdNouveauPrefixe->SetMaxLength(10000);
    EdNouveauPrefixe->SetText(u"http://+:80/");
    EdNouveauPrefixe->OnKeyDown = [this](TControl*, WORD& AKey, TShiftState) {
        if (AKey == 13) {
            AKey = 0;
            ReserverPrefixeSaisi();
        }
    };
    BtnReserver =
        CreerBouton(creationReservation, R(FrameConfigAdminWindows_RS_NouveauPrefixe), 420, 4, 240);
    BtnReserver->OnClick = [this](TControl*) { ReserverPrefixeSaisi(); };
    creationReservation->SetVisible(admin);
    ListeReservations = CreerListe(OngletReservations, FSourceReservations,
                                   [this] { return FGestion->Reservations().size(); });
    // The reservations the request points at (its filter) stand out on
    // light green.
    const auto fondReservation = [this](std::size_t I) {
        return FGestion->ReservationFiltree(I) ? clMoneyGreen : clNone;
    };
    ListeReservations->AjouterColonne(std::make_unique<TColonneConfigAdminWindows>(
        u"PrefixeUrl", R(FrameConfigAdminWindows_RS_ColPrefixe),
        [this](std::size_t I) { return FGestion->Reservations().at(I).PrefixeUrl; },
        TColonneConfigAdminWindows::TCouleur(), fondReservation));
    ListeReservations->AjouterColonne(std::make_unique<TColonneConfigAdminWindows>(
        u"Sddl", R(FrameConfigAdminWindows_RS_ColAutorisations),
        [this](std::size_t I) { return FGestion->DroitsReservations().at(I); },
        TColonneConfigAdminWindows::TCouleur(), fondReservation));
    ListeReservations->OnDragTitle = [this](TComponent*, std::int32_t, std::int32_t ARow) {
        const std::int32_t ligne = ARow - ListeReservations->Grille()->FixedRows();
        return ligne < 0 ? String() : FGestion->TexteGlisserReservation(ligne);
    };
    ListeReservations->SetInterfaceur(RefPtr<IInterfaceurListe>(FSourceReservations.get()));
    if (admin) {
        ListeReservations->SetKlxOptions({AvecSuppression});
        ListeReservations->SurSuppression = [this](TControl*) {
            if (ListeReservations->GetNombreSelections() < 1) return;
            const std::uint32_t ligne = ListeReservations->GetLigneSelectionnee(1);
            if (ligne >= 1) FGestion->SupprimerReservation(ligne - 1);
            RemplirListes();
        };
    }
    ListeReservations->OnDblClick = [this](TControl*) {
        if (ListeReservations->GetNombreSelections() != 1) return;
        const std::uint32_t ligne = ListeReservations->GetLigneSelectionnee(1);
        if (ligne >= 1 && FGestion->EditerDroitsReservation(ligne - 1, nullptr)) RemplirListes();
        RemplirListes();
    };

    // Bindings.
    LabelExplicationLiaisons = CreerLibelle(OngletLiaisons,
                                            R(FrameConfigAdminWindows_RS_ExplicationLiaisons) +
                                                u"\r\n" + R(FrameConfigAdminWindows_RS_Attention),
                                            alTop);
    LabelExplicationLiaisons->SetHeight(80);
    auto* creation = new TPanel(OngletLiaisons);
    creation->SetParent(OngletLiaisons);
    // Below the explanation: top-aligned controls stack in their order of
    // places, not of making.
    creation->SetTop(LabelExplicationLiaisons->Top() + LabelExplicationLiaisons->Height());
    creation->SetAlign(alTop);
    creation->SetHeight(92);
    CreerLibelle(creation, R(FrameConfigAdminWindows_RS_PortTcp), alNone)->SetBounds(8, 8, 70, 20);
    EdPortTcp = new TVXEditEntier(creation);
    EdPortTcp->SetParent(creation);
    EdPortTcp->SetBounds(80, 6, 70, 22);
    EdPortTcp->SetText(u"443");
    cbHote = CreerCase(creation, R(FrameConfigAdminWindows_RS_Hote), 170, 8, 70);
    edHote = new TVXEdit(creation);
    edHote->SetParent(creation);
    edHote->SetBounds(240, 6, 220, 22);
    cbDefautIpV4 = CreerCase(creation, R(FrameConfigAdminWindows_RS_DefautIpV4), 170, 36, 220);
    cbDefautIpV6 = CreerCase(creation, R(FrameConfigAdminWindows_RS_DefautIpV6), 400, 36, 220);
    BtnCreerLiaisons =
        CreerBouton(creation, R(FrameConfigAdminWindows_RS_CreerLaLiaison), 480, 4, 180);
    ListeLiaisons =
        CreerListe(OngletLiaisons, FSourceLiaisons, [this] { return FGestion->Liaisons().size(); });
    ListeLiaisons->AjouterColonne(std::make_unique<TColonneConfigAdminWindows>(
        u"Hote", R(FrameConfigAdminWindows_RS_ColHote),
        [this](std::size_t I) { return FGestion->Liaisons().at(I).StrHote; }));
    ListeLiaisons->AjouterColonne(std::make_unique<TColonneConfigAdminWindows>(
        u"PortTcp", R(FrameConfigAdminWindows_RS_ColPortTcp),
        [this](std::size_t I) { return FGestion->Liaisons().at(I).StrPortTcp; }));
    ListeLiaisons->AjouterColonne(std::make_unique<TColonneConfigAdminWindows>(
        u"Certificat", R(FrameConfigAdminWindows_RS_ColCertificat),
        [this](std::size_t I) { return FGestion->Liaisons().at(I).ObjetCertificat; }));
    ListeLiaisons->SetInterfaceur(RefPtr<IInterfaceurListe>(FSourceLiaisons.get()));
    ListeLiaisons->OnDragTitle = [this](TComponent*, std::int32_t, std::int32_t ARow) {
        const std::int32_t ligne = ARow - ListeLiaisons->Grille()->FixedRows();
        return ligne < 0 ? String() : FGestion->TexteGlisserLiaison(ligne);
    };
    ListeLiaisons->OnDblClick = [this](TControl*) {
        if (ListeLiaisons->GetNombreSelections() != 1) return;
        const std::uint32_t ligne = ListeLiaisons->GetLigneSelectionnee(1);
        if (ligne >= 1) FGestion->AfficherCertificatLiaison(ligne - 1, nullptr);
    };
    if (admin) {
        ListeLiaisons->SetKlxOptions({AvecSuppression});
        ListeLiaisons->SurSuppression = [this](TControl*) {
            if (ListeLiaisons->GetNombreSelections() < 1) return;
            const std::uint32_t ligne = ListeLiaisons->GetLigneSelectionnee(1);
            if (ligne >= 1) FGestion->SupprimerLiaison(ligne - 1);
            RemplirListes();
        };
    } else {
        // Someone who may change nothing selects one binding at a time, to
        // view its certificate; nothing is created or deleted.
        ListeLiaisons->SetKlxOptions({});
    }

    BtnAssistantImportCertificats =
        CreerBouton(creation, R(FrameConfigAdminWindows_RS_Importer), 480, 62, 180);
    BtnAssistantImportCertificats->SetEnabled(admin);
    BtnAssistantImportCertificats->OnClick = [this](TControl*) {
        FGestion->ImporterCertificats(nullptr);
        RemplirListes();
    };
    cbHote->SetEnabled(http.SupporteSni() && admin);
    edHote->SetEnabled(http.SupporteSni() && admin);
    cbDefautIpV4->SetChecked(http.IpV4Actif());
    cbDefautIpV4->SetEnabled(http.IpV4Actif() && admin);
    cbDefautIpV6->SetChecked(http.IpV6Actif());
    cbDefautIpV6->SetEnabled(http.IpV6Actif() && admin);
    EdPortTcp->SetEnabled(admin);
    for (TVXCheckBox* c : {cbHote, cbDefautIpV4, cbDefautIpV6})
        c->OnClick = [this](TControl*) { SurChangementTypesLiaisons(); };
    BtnCreerLiaisons->OnClick = [this](TControl*) { CreerLiaisons(); };
    SurChangementTypesLiaisons();
    BtnCreerLiaisons->SetEnabled(BtnCreerLiaisons->Enabled() && admin &&
                                 (http.SupporteSni() || http.IpV4Actif() || http.IpV6Actif()));

    // Services.
    auto* titreServices = new TPanel(OngletServices);
    titreServices->SetParent(OngletServices);
    titreServices->SetAlign(alTop);
    titreServices->SetHeight(32);
    LabelTitreListeServices =
        CreerLibelle(titreServices, R(FrameConfigAdminWindows_RS_TitreListeServices), alNone);
    LabelTitreListeServices->SetBounds(8, 8, 400, 20);
    // The button keeps to the right edge, whatever width the tab takes.
    auto* droiteServices = new TPanel(titreServices);
    droiteServices->SetParent(titreServices);
    droiteServices->SetAlign(alRight);
    droiteServices->SetWidth(132);
    VXbsSkinButtonRefresh =
        CreerBouton(droiteServices, R(FrameConfigAdminWindows_RS_Actualiser), 4, 4, 120);
    VXbsSkinButtonRefresh->Hint = R(FrameConfigAdminWindows_RS_HintActualiser);
    VXbsSkinButtonRefresh->ShowHint = true;
    VXbsSkinButtonRefresh->OnClick = [this](TControl*) {
        FGestion->ActualiserServices();
        RemplirListes();
    };
    // The service commands: their captions and states follow the selection
    // (and every idle moment); each asks before it acts.
    ActionListServices = Creer<TActionList>();
    const std::pair<TAction**, std::uint32_t> actions[] = {
        {&ActionLancerService, 4}, {&ActionArreterService, 1}, {&ActionSupprimerService, 0}};
    for (const auto& [action, etat] : actions) {
        RefPtr<TAction> a =
            Creer<TAction>(R(etat == 4   ? FrameConfigAdminWindows_RS_LancerLeService
                             : etat == 1 ? FrameConfigAdminWindows_RS_ArreterLeService
                                         : FrameConfigAdminWindows_RS_SupprimerLeService));
        a->OnUpdate = [this, etat = etat](TAction* AAction) {
            const TypeEtatActionService e =
                FGestion->EtatActionService(etat, ServicesSelectionnes());
            AAction->SetCaption(e.Libelle);
            AAction->SetEnabled(e.Actif && FGestion->Administrateur());
        };
        a->OnExecute = [this, etat = etat](TAction*) {
            FGestion->ExecuterActionServices(etat, ServicesSelectionnes());
            RemplirListes();
        };
        *action = a.get();
        ActionListServices->Ajouter(a);
    }
    // The properties of the selected services, below the list.
    auto* proprietes = new TPanel(OngletServices);
    proprietes->SetParent(OngletServices);
    proprietes->SetAlign(alBottom);
    proprietes->SetHeight(84);
    CreerLibelle(proprietes, R(FrameConfigAdminWindows_RS_ProprietesService), alNone)
        ->SetBounds(8, 4, 400, 18);
    CreerLibelle(proprietes, R(FrameConfigAdminWindows_RS_Description), alNone)
        ->SetBounds(8, 26, 90, 18);
    LabelContenuDescription = CreerLibelle(proprietes, u"", alNone);
    LabelContenuDescription->SetBounds(100, 26, 590, 18);
    LabelContenuDescription->SetAnchors(akLeft | akTop | akRight);
    CreerLibelle(proprietes, R(FrameConfigAdminWindows_RS_Executable), alNone)
        ->SetBounds(8, 52, 90, 18);
    EditExecutable = new TVXEdit(proprietes);
    EditExecutable->SetParent(proprietes);
    EditExecutable->SetBounds(100, 50, 590, 22);
    EditExecutable->SetAnchors(akLeft | akTop | akRight);
    EditExecutable->SetReadOnly(true);
    // The description and the executable keep 24 pixels from the group's
    // right edge, whatever width the tab takes.
    proprietes->OnResize = [this, proprietes](TControl*) {
        const int marge = MulDiv(24, proprietes->CurrentPPI(), 96);
        for (TControl* champ : {static_cast<TControl*>(LabelContenuDescription),
                                static_cast<TControl*>(EditExecutable)})
            champ->SetWidth(std::max(0, proprietes->ClientWidth() - champ->Left() - marge));
    };
    ListeServices =
        CreerListe(OngletServices, FSourceServices, [this] { return FGestion->Services().size(); });
    ListeServices->SetKlxOptions({AvecMultiSelec});
    ListeServices->AjouterColonne(std::make_unique<TColonneConfigAdminWindows>(
        u"Titre", R(FrameConfigAdminWindows_RS_ColNom),
        [this](std::size_t I) { return FGestion->Services().at(I).Titre; }));
    ListeServices->AjouterColonne(std::make_unique<TColonneConfigAdminWindows>(
        u"Version", R(FrameConfigAdminWindows_RS_ColVersion),
        [this](std::size_t I) { return FGestion->Services().at(I).Version.EnChaine(u"."); }));
    ListeServices->AjouterColonne(std::make_unique<TColonneConfigAdminWindows>(
        u"Etat", R(FrameConfigAdminWindows_RS_ColEtat),
        [this](std::size_t I) { return FGestion->Services().at(I).LibelleEtat(); },
        [this](std::size_t I) { return CouleurEtatService(FGestion->Services().at(I).Etat); }));
    ListeServices->AjouterColonne(std::make_unique<TColonneConfigAdminWindows>(
        u"ModeDeDemarrage", R(FrameConfigAdminWindows_RS_ColDemarrage),
        [this](std::size_t I) { return FGestion->Services().at(I).LibelleModeDemarrage(); }));
    ListeServices->SetInterfaceur(RefPtr<IInterfaceurListe>(FSourceServices.get()));
    ListeServices->SurSelection = [this](TControl*) { MettreAJourActionsServices(); };
    // A cell's hint is its whole text, which a narrow column may cut.
    ListeServices->SurAccederHint = [this](TComponent*, std::int32_t, std::int32_t ALigne,
                                           const String& ANomColonne, std::int32_t&) -> String {
        const std::vector<TypeInfosServiceNT>& services = FGestion->Services();
        if (ALigne < 1 || static_cast<std::size_t>(ALigne) > services.size()) return {};
        const TypeInfosServiceNT& service = services[ALigne - 1];
        if (ANomColonne == u"Titre") return service.Titre;
        if (ANomColonne == u"Version") return service.Version.EnChaine(u".");
        if (ANomColonne == u"Etat") return service.LibelleEtat();
        if (ANomColonne == u"ModeDeDemarrage") return service.LibelleModeDemarrage();
        return {};
    };

    // The pending message shows once the window has gone through its
    // current turn: the frame posts itself a message.
    FGestion->DefinirPosteur(
        [this] { PostMessage(Handle(), kMessageDiffereConfigAdminWindows, 0, 0); });
}

TFrameConfigAdminWindows::~TFrameConfigAdminWindows() {
    for (TVXSkinListe* liste : {ListeReservations, ListeLiaisons, ListeServices})
        if (liste) liste->SetInterfaceur(nullptr);
}

void TFrameConfigAdminWindows::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == kMessageDiffereConfigAdminWindows) {
        FGestion->AfficherMessageEnAttente();
        return;
    }
    TPanel::Dispatch(AMessage);
}

void TFrameConfigAdminWindows::AppliquerAffichages() {
    const TypeAffichagesConfigAdminWindows pages = FGestion->Parametres().Affichages;
    // A page the request does not show leaves the page control.
    const bool http = pages.Contient(cawServeurHttp);
    OngletReservations->SetPageControl(http ? Onglets : nullptr);
    OngletLiaisons->SetPageControl(http ? Onglets : nullptr);
    OngletServices->SetPageControl(pages.Contient(cawServices) ? Onglets : nullptr);
    OngletServices->SetVisible(pages.Contient(cawServices));
    OngletReservations->SetVisible(http);
    OngletLiaisons->SetVisible(http);
}

bool TFrameConfigAdminWindows::Configurer(const TypeParamConfigAdminWindows& AParametres,
                                          RefPtr<ISessionsClientsHttp> ASessions,
                                          IAttente* AAttente) {
    const bool pages = FGestion->Configurer(AParametres, std::move(ASessions), AAttente);
    String explication = R(FrameConfigAdminWindows_RS_ExplicationReservations);
    if (!AParametres.FiltreReservations.empty())
        explication +=
            u" " + Format(R(FrameConfigAdminWindows_RS_Filtre_S), {AParametres.FiltreReservations});
    LabelExplicationReservations->SetCaption(explication + u"\r\n" +
                                             R(FrameConfigAdminWindows_RS_Attention));
    if (!FGestion->HoteSniPropose().empty()) {
        edHote->SetText(FGestion->HoteSniPropose());
        cbHote->SetChecked(true);
    }
    AppliquerAffichages();
    if (FGestion->Administrateur() && FGestion->Parametres().Affichages.Contient(cawServices))
        ConstruireMenuServices();
    RemplirListes();
    Onglets->SetActivePageIndex(0);
    return pages;
}

void TFrameConfigAdminWindows::Actualiser() {
    FGestion->Actualiser();
    RemplirListes();
}

void TFrameConfigAdminWindows::RemplirListes() {
    ListeReservations->SetNombreLignes(static_cast<std::int32_t>(FGestion->Reservations().size()),
                                       0, 0);
    ListeLiaisons->SetNombreLignes(static_cast<std::int32_t>(FGestion->Liaisons().size()), 0, 0);
    ListeServices->SetNombreLignes(static_cast<std::int32_t>(FGestion->Services().size()), 0, 0);
    for (TVXSkinListe* liste : {ListeReservations, ListeLiaisons, ListeServices})
        liste->AjusterLargeursColonnes();
    // A reservation's row is as high as its rights have lines.
    const auto& droits = FGestion->DroitsReservations();
    for (std::size_t i = 0; i < droits.size(); ++i) {
        std::int32_t lignes = 1;
        for (std::size_t p = droits[i].find(u'\n'); p != String::npos;
             p = droits[i].find(u'\n', p + 1))
            ++lignes;
        ListeReservations->SetRowHeight(static_cast<std::int32_t>(i) + 1,
                                        ListeReservations->DefaultRowHeight() * lignes);
    }
    for (TVXSkinListe* liste : {ListeReservations, ListeLiaisons, ListeServices})
        liste->Invalidate();
    if (const int i = FGestion->ReservationASelectionner(); i >= 0) {
        ListeReservations->ViderSelection();
        ListeReservations->SelectionnerLigne(i + 1);
    }
    if (!FGestion->PortPropose().empty()) EdPortTcp->SetText(FGestion->PortPropose());
    MettreAJourActionsServices();
}

void TFrameConfigAdminWindows::ReserverPrefixeSaisi() {
    if (!FGestion->Administrateur()) return;
    FGestion->CreerReservationSaisie(EdNouveauPrefixe->Text());
    RemplirListes();
}

void TFrameConfigAdminWindows::SurChangementTypesLiaisons() {
    edHote->SetEnabled(cbHote->Checked() && cbHote->Enabled());
    int coches = 0;
    for (TVXCheckBox* c : {cbHote, cbDefautIpV4, cbDefautIpV6})
        if (c->Checked()) ++coches;
    BtnCreerLiaisons->SetCaption(coches == 1 ? R(FrameConfigAdminWindows_RS_CreerLaLiaison)
                                             : R(FrameConfigAdminWindows_RS_CreerLesLiaisons));
    BtnCreerLiaisons->SetEnabled(coches > 0 && FGestion->Administrateur());
}

void TFrameConfigAdminWindows::CreerLiaisons(
    const TGestionConfigAdminWindows::TChoixCertificat& AChoisir) {
    TGestionConfigAdminWindows::TChoixCertificat choisir = AChoisir;
    if (!choisir) {
        choisir = [] { return ChoisirCertificat(OuvrirMagasinSysteme(u"MY", true), nullptr); };
    }
    FGestion->CreerLiaisons(EdPortTcp->Text(), cbHote->Checked(), edHote->Text(),
                            cbDefautIpV4->Checked(), cbDefautIpV6->Checked(), choisir);
    RemplirListes();
}

std::vector<std::size_t> TFrameConfigAdminWindows::ServicesSelectionnes() const {
    std::vector<std::size_t> selection;
    for (std::int32_t i = 1; i <= ListeServices->GetNombreSelections(); ++i) {
        const std::uint32_t ligne = ListeServices->GetLigneSelectionnee(i);
        if (ligne >= 1) selection.push_back(ligne - 1);
    }
    return selection;
}

void TFrameConfigAdminWindows::MettreAJourActionsServices() {
    const std::vector<std::size_t> selection = ServicesSelectionnes();
    const TypeProprietesServices proprietes = FGestion->ProprietesServices(selection);
    EditExecutable->SetText(proprietes.Executable);
    EditExecutable->SetEnabled(proprietes.ExecutableActif);
    LabelContenuDescription->SetCaption(proprietes.Description);
    ActionListServices->MettreAJour();
}

void TFrameConfigAdminWindows::ConstruireMenuServices() {
    if (ListeServices->MenuSurgissant()) return;
    RefPtr<TVXPopupMenu> menu = Creer<TVXPopupMenu>();
    ActionListServices->MettreAJour();
    TUtilAffichageListeActions::ConstruireMenu(ActionListServices.get(), &menu->Items(), false);
    ListeServices->SetMenuSurgissant(RefPtr<TPopupMenu>(menu.get()));
}

bool TFrameConfigAdminWindows::TraiterRaccourci(WORD AKey, TShiftState AShift) {
    if (AKey != kToucheActualiserConfigAdminWindows || AShift != TShiftState()) return false;
    Actualiser();
    return true;
}

bool TFrameConfigAdminWindows::ConfirmerFermeture() {
    if (FGestion->ConfirmerFermeture()) return true;
    if (!FGestion->PortPropose().empty()) EdPortTcp->SetText(FGestion->PortPropose());
    if (OngletLiaisons->PageControl()) Onglets->SetActivePageIndex(OngletLiaisons->PageIndex());
    return false;
}

// --- host forms -------------------------------------------------------------

namespace {

// Both host forms: the frame fills the form, closes it when asked and
// takes the form's shortcuts.
TFrameConfigAdminWindows* HebergerFrame(TCustomForm& AForme) {
    AForme.SetClientSize(720, 460);
    auto* frame = new TFrameConfigAdminWindows(&AForme);
    frame->SetParent(&AForme);
    frame->SetAlign(alClient);
    frame->SurFermer = [&AForme] { AForme.Close(); };
    AForme.OnShortCut = [frame](WORD AKey, TShiftState AShift, bool& ATraite) {
        ATraite = frame->TraiterRaccourci(AKey, AShift);
    };
    return frame;
}

}  // namespace

template <class B>
void THoteConfigAdminWindows<B>::Heberger() {
    FFrame = HebergerFrame(*this);
}

template <class B>
bool THoteConfigAdminWindows<B>::Configurer(const TypeParamConfigAdminWindows& AParametres,
                                            RefPtr<ISessionsClientsHttp> ASessions,
                                            IAttente* AAttente) {
    this->SetCaption(AParametres.Titre);
    return FFrame->Configurer(AParametres, std::move(ASessions), AAttente);
}

template <class B>
bool THoteConfigAdminWindows<B>::CloseQuery() {
    return B::CloseQuery() && FFrame->ConfirmerFermeture();
}

template class THoteConfigAdminWindows<TVXSkinForm>;
template class THoteConfigAdminWindows<TVXFenetrePrincipaleCommune>;

TFicheConfigAdminWindowsSkinnee::TFicheConfigAdminWindowsSkinnee(TComponent* AOwner)
    : THoteConfigAdminWindows(AOwner, u"", 1) {
    SetPosition(poScreenCenter);
    Heberger();
}

TFicheConfigAdminWindows::TFicheConfigAdminWindows(TComponent* AOwner)
    : THoteConfigAdminWindows(AOwner, nullptr) {
    Position = poScreenCenter;
    Heberger();
}

void TFicheConfigAdminWindows::DoClose(TCloseAction& AAction) {
    TVXFenetrePrincipaleCommune::DoClose(AAction);
    if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale()) boucle->Terminer();
}

void RecenserFenetreConfigAdminWindows() {
    DefinirAfficheurConfigAdminWindows(
        [](TWinControl* AParent, const TypeParamConfigAdminWindows& AParametres,
           const RefPtr<ISessionsClientsHttp>& ASessions, IAttente* AAttente) {
            std::unique_ptr<TFicheConfigAdminWindowsSkinnee> fiche(
                CreerVXForm<TFicheConfigAdminWindowsSkinnee>(AParent));
            if (fiche->Configurer(AParametres, ASessions, AAttente))
                fiche->ShowModal();
            else
                TApplication::ProcessMessages();
        });
}

}  // namespace vx
