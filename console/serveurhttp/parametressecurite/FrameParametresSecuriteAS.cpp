/*
 * Builds the security tab of an administered server's web publication and keeps it in step with
 * the server's settings. A control's handler writes one setting through FSecurite, then calls
 * Rafraichir; a refresh reaches Actualiser, and Afficher recomputes the whole screen from the
 * settings rather than from the last click. FPrivilegiees and FAutorisees are the shared state
 * behind both lists: Charger replaces their content, while the columns, the row sources, the edits
 * and the deletions read them. FPublie blocks edits and deletions while the publication runs.
 */
#include "console/serveurhttp/parametressecurite/FrameParametresSecuriteAS.h"

#include <algorithm>

#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "console/serveurhttp/parametrespublication/OuvertureNavigateur.h"
#include "console/serveurhttp/parametressecurite/EtatEcranSecurite.h"
#include "console/serveurhttp/parametressecurite/UrlLocaleServeurHttp.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/serveurhttp/securite/GestionASSecuriteHttp.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/core/Exception.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/forms/conteneurs/CheckBoxGroupBox.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/colonnes/GrilleColonnes.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/saisies/SaisiesListe.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {

namespace {

// At 96 DPI, as every form is laid out: the form scales them to its
// screen's resolution with the rest.
constexpr int kLargeur = 760;
// Width of the suspension group when the accepted addresses stand beside it; they take what
// remains of the 760. The next value is used when that second group is hidden.
constexpr int kLargeurGroupeIP = 370;
constexpr int kLargeurGroupeIPSeul = 730;
constexpr int kHauteurListe = 150;

// The address of each row, left-aligned; the edit is the frame's.
class TInfoColonneListeAdresses : public TInfoColonne {
public:
    using TEditer = std::function<bool(std::int32_t ARangee)>;

    TInfoColonneListeAdresses(const char16_t* ANom, const std::vector<String>& AAdresses,
                              TEditer AEditer)
        : TInfoColonne(ANom, 100,
                       ChargerChaineRessource(FrameParametresSecuriteAS_RS_TitreColonne)),
          FAdresses(AAdresses),
          FEditer(std::move(AEditer)) {
        // The same text serves as both titles given to the column.
        const String titre = ChargerChaineRessource(FrameParametresSecuriteAS_RS_TitreColonne);
        DefinirTitres(titre, titre);
        SetEditable(true);
    }

    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        if (ANumero < 1 || ANumero > FAdresses.size()) return false;
        AInfos = TypeInfosCell::CreateStd(FAdresses[ANumero - 1], taLeftJustify, u"");
        return true;
    }

    void AppliquerProcedureEdition(std::int32_t, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override {
        // No closing key is reported, and the continue flag is the callback's answer.
        // EditerAdresse answers false on every path, so one edit does not run on into another.
        AToucheFinale = tvAucune;
        AContinuerEdition = FEditer(ARow);
    }

private:
    // Bound to the frame's own vector, not to a copy: when Charger assigns a new list, the column
    // serves it without being rebuilt. The vector must therefore outlive the column.
    const std::vector<String>& FAdresses;
    TEditer FEditer;
};

TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, StringView ANom, TAlign AAlign,
                  const ChaineRessource& ATexte) {
    auto* l = PlacerAligne<TVXLabel>(AOwner, AParent, ANom, AAlign);
    l->SetLayout(tlCenter);
    l->SetCaption(ChargerChaineRessource(ATexte));
    return l;
}

TVXComboBox* Combo(TComponent* AOwner, TWinControl* AParent, StringView ANom,
                   const std::vector<String>& ATextes) {
    auto* c = PlacerAligne<TVXComboBox>(AOwner, AParent, ANom, alTop);
    // Items keep the order of ATextes, because the handlers send a value worked out from the
    // position alone.
    for (const String& t : ATextes) c->Add(t);
    return c;
}

TVXButton* Bouton(TComponent* AOwner, TWinControl* AParent, StringView ANom,
                  const ChaineRessource& ATexte) {
    auto* b = PlacerAligne<TVXButton>(AOwner, AParent, ANom, alBottom);
    b->SetCaption(ChargerChaineRessource(ATexte));
    return b;
}

}  // namespace

// AEntite is dereferenced in the initializer list, so it must not be null. The body then goes in a
// fixed order: check the extensions, register and read the settings, build the controls, display
// once, and only then register the frame itself for refreshes.
TFrameParametresSecuriteAS::TFrameParametresSecuriteAS(TComponent* AOwner,
                                                       TGestionServeurAdministre* AEntite,
                                                       bool ASansFiltrage)
    : TVXSkinFrame(AOwner),
      FEntite(AEntite),
      FPublication(AEntite->GetExtension<TGestionASPublicationServeurHttp>()),
      FSecurite(AEntite->GetExtension<TGestionASSecuriteHttp>()),
      FDureesSession(DureesSessionSecurite()),
      FSansFiltrage(ASansFiltrage) {
    // Tested before the first registration: a constructor that throws does not run the class's
    // destructor, which is where registrations are undone.
    if (!FPublication || !FSecurite)
        throw Exception(u"TFrameParametresSecuriteAS : extensions du serveur web absentes");
    // The settings are read at every full pass while the tab lives.
    FEntite->AjouterActualisable(static_cast<IActualisable*>(FSecurite), true);
    try {
        // Read once at once, so that the first Afficher at the end of this constructor has
        // settings to show instead of waiting for the next pass.
        FSecurite->Actualiser();
    } catch (const Exception&) {
        // A server out of reach leaves the last settings read (none yet);
        // the next full pass reads them again, and the tab still opens.
    }

    SetBounds(0, 0, kLargeur, 520);
    PanelParametresSecurite =
        PlacerAligne<TVXSkinPanel>(this, this, u"PanelParametresSecurite", alClient);
    PanelTitre = PlacerAligne<TVXPanelTitre>(this, PanelParametresSecurite, u"PanelTitre", alTop);
    PanelTitre->SetCaption(ChargerChaineRessource(FrameParametresSecuriteAS_RS_Titre));
    PanelTitre->SetIdentifiantAide(u"MFicheSecuriteNet");
    PanelParametre =
        PlacerAligne<TVXSkinPanel>(this, PanelParametresSecurite, u"PanelParametre", alClient);

    grpGBDeconnexionAutomatique =
        PlacerAligne<TVXGroupBox>(this, PanelParametre, u"grpGBDeconnexionAutomatique", alTop);
    grpGBDeconnexionAutomatique->SetCaption(
        ChargerChaineRessource(FrameParametresSecuriteAS_RS_Deconnexion));
    grpGBDeconnexionAutomatique->SetHeight(56);
    lblDeconnexionAutomatique1 =
        Libelle(this, grpGBDeconnexionAutomatique, u"lblDeconnexionAutomatique1", alLeft,
                FrameParametresSecuriteAS_RS_Deconnexion1);
    // Created here rather than through Combo, which aligns to the top: this box sits on one line
    // between its two labels.
    cbbCBDelaiInactivite = PlacerAligne<TVXComboBox>(this, grpGBDeconnexionAutomatique,
                                                     u"cbbCBDelaiInactivite", alLeft);
    cbbCBDelaiInactivite->SetWidth(110);
    // The texts come from the same durations as FDureesSession, so the selected position indexes
    // that vector directly in cbbCBDelaiInactiviteChange.
    for (const String& t : TextesDureesSession()) cbbCBDelaiInactivite->Add(t);
    cbbCBDelaiInactivite->OnChange = [this](TControl*) { cbbCBDelaiInactiviteChange(); };
    lblDeconnexionAutomatique2 =
        Libelle(this, grpGBDeconnexionAutomatique, u"lblDeconnexionAutomatique2", alLeft,
                FrameParametresSecuriteAS_RS_Deconnexion2);

    PanelBoxIP = PlacerAligne<TVXSkinPanel>(this, PanelParametre, u"PanelBoxIP", alClient);
    GroupBoxIP = PlacerAligne<TVXCheckBoxGroupBox>(this, PanelBoxIP, u"GroupBoxIP", alLeft);
    GroupBoxIP->SetCaption(ChargerChaineRessource(FrameParametresSecuriteAS_RS_SuspendreIP) + u" ");
    GroupBoxIP->SetWidth(FSansFiltrage ? kLargeurGroupeIPSeul : kLargeurGroupeIP);
    GroupBoxIP->SetOnCBClick([this](TControl*) { CheckBoxDesactiverQuarantaineIP(); });
    GroupBoxAdressesAutorisees = PlacerAligne<TVXCheckBoxGroupBox>(
        this, PanelBoxIP, u"GroupBoxAdressesAutorisees", alClient);
    GroupBoxAdressesAutorisees->SetCaption(
        ChargerChaineRessource(FrameParametresSecuriteAS_RS_Filtrage));
    GroupBoxAdressesAutorisees->SetOnCBClick(
        [this](TControl*) { GroupBoxAdressesAutoriseesCBClick(); });

    // The suspension, top down; its buttons at the bottom.
    VXbsSkinButtonViderListeIPSuspendues1 =
        Bouton(this, GroupBoxIP, u"VXbsSkinButtonViderListeIPSuspendues1",
               FrameParametresSecuriteAS_RS_Debloquer);
    VXbsSkinButtonViderListeIPSuspendues1->OnClick = [this](TControl*) {
        VXbsSkinButtonViderListeIPSuspendues1Click();
    };
    ButtonUtilisateur =
        Bouton(this, GroupBoxIP, u"ButtonUtilisateur", FrameParametresSecuriteAS_RS_Connexions);
    ButtonUtilisateur->OnClick = [this](TControl*) { ButtonProxyClick(); };
    ButtonIP = Bouton(this, GroupBoxIP, u"ButtonIP", FrameParametresSecuriteAS_RS_Blacklist);
    ButtonIP->OnClick = [this](TControl*) { ButtonIPClick(); };
    LabelTexteIP =
        Libelle(this, GroupBoxIP, u"LabelTexteIP", alTop, FrameParametresSecuriteAS_RS_TexteIP);
    ComboBoxInterdireIP =
        Combo(this, GroupBoxIP, u"ComboBoxInterdireIP", TextesDureesQuarantaine());
    ComboBoxInterdireIP->OnChange = [this](TControl*) { ComboBoxInterdireIPChange(); };
    ButtonNbreSuspension = Libelle(this, GroupBoxIP, u"ButtonNbreSuspension", alTop,
                                   FrameParametresSecuriteAS_RS_Tentatives);
    ComboNbreTentativeAvantSuspension1 =
        Combo(this, GroupBoxIP, u"ComboNbreTentativeAvantSuspension1", TextesTentatives());
    ComboNbreTentativeAvantSuspension1->OnChange = [this](TControl*) {
        ComboNbreTentativeAvantSuspension1Change();
    };
    Label1 = Libelle(this, GroupBoxIP, u"Label1", alTop, FrameParametresSecuriteAS_RS_Privilegiees);
    ListeAdressesPrivilegiees = CreerListe(GroupBoxIP, u"ListeAdressesPrivilegiees",
                                           u"ColAdressesPrivilegiees", true, FSourcePrivilegiees);

    // The accepted addresses.
    LblAdressesAutorisees = Libelle(this, GroupBoxAdressesAutorisees, u"LblAdressesAutorisees",
                                    alTop, FrameParametresSecuriteAS_RS_Autorisees);
    lblInfoAdressesAutorisees =
        Libelle(this, GroupBoxAdressesAutorisees, u"lblInfoAdressesAutorisees", alTop,
                FrameParametresSecuriteAS_RS_InfoAutorisees);
    lblInfoAdressesAutorisees->SetWordWrap(true);
    ListeAdressesAutorisees = CreerListe(GroupBoxAdressesAutorisees, u"ListeAdressesAutorisees",
                                         u"ColAdressesAutorisees", false, FSourceAutorisees);
    TVXSkinPanel* ligneEntete =
        PlacerAligne<TVXSkinPanel>(this, GroupBoxAdressesAutorisees, u"PanelEnteteHttp", alTop);
    ligneEntete->SetHeight(40);
    ChBxAuthentificationEnteteHTTP =
        PlacerAligne<TVXCheckBox>(this, ligneEntete, u"ChBxAuthentificationEnteteHTTP", alLeft);
    ChBxAuthentificationEnteteHTTP->SetWidth(20);
    // The box has no text of its own: the label beside it carries the sentence, because it can
    // wrap over several lines.
    ChBxAuthentificationEnteteHTTP->SetCaption(u"");
    ChBxAuthentificationEnteteHTTP->OnClick = [this](TControl*) {
        ChBxAuthentificationEnteteHTTPClick();
    };
    lblChBxAuthentificationEnteteHTTP =
        Libelle(this, ligneEntete, u"lblChBxAuthentificationEnteteHTTP", alClient,
                FrameParametresSecuriteAS_RS_EnteteHttp);
    lblChBxAuthentificationEnteteHTTP->SetWordWrap(true);
    // Hidden, not left out: Afficher, Charger and the destructor use this group's controls and
    // list without testing for them, so they must exist in both layouts.
    if (FSansFiltrage) GroupBoxAdressesAutorisees->SetVisible(false);

    FPublie = FPublication->Infos().Publie;
    // Afficher touches every list, combo box and check, so it can run only once all of them are
    // built. For the same reason the frame registers itself after it: no refresh can then reach a
    // half-built screen.
    Afficher(FPublie);
    FEntite->AjouterActualisable(this, false);
}

TFrameParametresSecuriteAS::~TFrameParametresSecuriteAS() {
    // Each removal repeats the flag of its registration: true for the settings, false for the
    // frame.
    FEntite->EnleverActualisable(static_cast<IActualisable*>(FSecurite), true);
    FEntite->EnleverActualisable(this, false);
    // The row sources read the frame's vectors by reference, so the lists let go of them before
    // those vectors are destroyed.
    ListeAdressesPrivilegiees->SetInterfaceur(nullptr);
    ListeAdressesAutorisees->SetInterfaceur(nullptr);
}

HRESULT TFrameParametresSecuriteAS::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// Builds one of the two address lists. APrivilegiees chooses the vector, the menu and the target
// of every callback, so that both lists share the same code. ASource receives the row source,
// which the frame holds in a member beside the list.
TVXSkinListe* TFrameParametresSecuriteAS::CreerListe(TWinControl* AParent, StringView ANom,
                                                     const char16_t* ANomColonne,
                                                     bool APrivilegiees,
                                                     RefPtr<TInterfaceurListe>& ASource) {
    const std::vector<String>& adresses = APrivilegiees ? FPrivilegiees : FAutorisees;
    ASource = Creer<TInterfaceurListe>(nullptr);
    // The closure refers to the frame's vector itself, not to this local name, so it stays usable
    // after the method returns and its upper bound follows every reload by Charger.
    const auto valide = [&adresses](std::int64_t ACle) {
        return ACle >= 1 && ACle <= static_cast<std::int64_t>(adresses.size());
    };
    ASource->ServirLignesPlates(
        [valide](std::int32_t ALigne) {
            return valide(ALigne) ? static_cast<std::uint32_t>(ALigne) : 0u;
        },
        [valide](std::uint32_t ACle) {
            return valide(ACle) ? static_cast<std::int32_t>(ACle) : 0;
        });
    auto* liste = PlacerAligne<TVXSkinListe>(this, AParent, ANom, alTop);
    liste->SetHeight(kHauteurListe);
    liste->SetKlxOptions({AvecCreation, AvecSuppression, AvecModification});
    liste->SetEditable(true);
    liste->SetFixedCols(0);
    // Two fixed rows while the list can be edited, the title and the creation line; Afficher
    // reduces them to the title alone while the publication runs.
    liste->SetFixedRows(2);
    liste->AjouterColonne(std::make_unique<TInfoColonneListeAdresses>(
        ANomColonne, adresses, [this, APrivilegiees](std::int32_t ARangee) {
            return EditerAdresse(APrivilegiees, ARangee);
        }));
    liste->SetInterfaceur(RefPtr<IInterfaceurListe>(ASource.get()));
    liste->SetLibelleCreationCourt(ChargerChaineRessource(FrameParametresSecuriteAS_RS_Nouvelle));
    liste->SetLibelleCreationLong(
        ChargerChaineRessource(FrameParametresSecuriteAS_RS_AjouterAdresse));
    // The list's own deletion and the bin button below lead to the same method, which checks the
    // selection and the published state itself.
    liste->SurSuppression = [this, APrivilegiees](TControl*) {
        SupprimerAdresseSelectionnee(APrivilegiees);
    };
    liste->SetAvecBoutonPoubelle(true);
    liste->OnBoutonPoubelleClick = [this, APrivilegiees](TControl*) {
        SupprimerAdresseSelectionnee(APrivilegiees);
    };
    liste->SurSelection = [this](TControl*) { GererBoutonPoubelle(); };
    RefPtr<TVXPopupMenu>& menu = APrivilegiees ? FMenuPrivilegiees : FMenuAutorisees;
    menu = Creer<TVXPopupMenu>();
    // Filled each time it opens, since its content depends on the selection and on the published
    // state at that moment.
    menu->OnInitBeforePopup = [this, APrivilegiees](TVXPopupMenu* AMenu) {
        RemplirMenuContextuel(APrivilegiees, *AMenu);
    };
    liste->SetMenuSurgissant(RefPtr<TPopupMenu>(menu.get()));
    liste->OnDragTitle = [this, APrivilegiees](TComponent*, std::int32_t,
                                               std::int32_t ARow) -> String {
        // The vector and the list are looked up through the members when the callback runs: the
        // list's member receives its value only after CreerListe has returned.
        const std::vector<String>& a = APrivilegiees ? FPrivilegiees : FAutorisees;
        TVXSkinListe* l = APrivilegiees ? ListeAdressesPrivilegiees : ListeAdressesAutorisees;
        // Grid rows count the fixed ones: with two of them, row 2 is address 0 and row 1 gives -1,
        // hence an empty text.
        const std::int32_t i = ARow - l->FixedRows();
        return i >= 0 && i < static_cast<std::int32_t>(a.size()) ? a[static_cast<std::size_t>(i)]
                                                                 : String();
    };
    return liste;
}

// The vectors are replaced before the line counts are set, so that a list never counts lines its
// vector does not hold yet.
void TFrameParametresSecuriteAS::Charger() {
    FPrivilegiees = FSecurite->GetListeIPAdressesPrivilegiees();
    FAutorisees = FSecurite->GetListeIPAdressesAutorisees();
    ListeAdressesPrivilegiees->SetNombreLignes(static_cast<std::int32_t>(FPrivilegiees.size()), 0,
                                               0);
    ListeAdressesAutorisees->SetNombreLignes(static_cast<std::int32_t>(FAutorisees.size()), 0, 0);
    // The single column takes the whole width of its list.
    for (TVXSkinListe* liste : {ListeAdressesPrivilegiees, ListeAdressesAutorisees}) {
        liste->AjusterLargeursColonnes();
        // A changed address can leave the number of lines as it was, so the repaint is asked for
        // explicitly.
        liste->Invalidate();
    }
}

// The published state is read again at each refresh, because it decides which controls can be
// used.
void TFrameParametresSecuriteAS::Actualiser() {
    Afficher(FPublication->Infos().Publie);
}

// The one place where settings reach the controls, for the first display and for each refresh.
// FPublie is stored first because GererBoutonPoubelle, called below, reads it.
void TFrameParametresSecuriteAS::Afficher(bool APublie) {
    FPublie = APublie;
    const EtatEcranSecurite e = CalculerEtatEcranSecurite(FSecurite->Parametres(), APublie);
    cbbCBDelaiInactivite->SetItemIndex(e.PositionDureeSession);
    cbbCBDelaiInactivite->SetEnabled(e.DureeSessionActive);
    ComboBoxInterdireIP->SetItemIndex(e.PositionQuarantaine);
    ComboBoxInterdireIP->SetEnabled(e.CombosQuarantaineActifs);
    ComboNbreTentativeAvantSuspension1->SetItemIndex(e.PositionTentatives);
    ComboNbreTentativeAvantSuspension1->SetEnabled(e.CombosQuarantaineActifs);
    // The checks are set without their event: the click handlers write a setting and ask for a
    // refresh, so a display that ran them would send back what it had just read and start over.
    GroupBoxIP->SetCBCheckedSansEvenement(e.QuarantaineCochee);
    GroupBoxAdressesAutorisees->SetCBCheckedSansEvenement(e.FiltrageCoche);
    GroupBoxIP->SetCBEnabled(e.CasesTitresActives);
    GroupBoxAdressesAutorisees->SetCBEnabled(e.CasesTitresActives);
    ChBxAuthentificationEnteteHTTP->SetCheckedSansEvenement(e.EnteteHttpCochee);
    ChBxAuthentificationEnteteHTTP->SetEnabled(e.EnteteHttpActive);
    lblChBxAuthentificationEnteteHTTP->SetEnabled(e.EnteteHttpActive);
    for (TVXSkinListe* liste : {ListeAdressesPrivilegiees, ListeAdressesAutorisees}) {
        // The options and the number of fixed rows change together. EditerAdresse and the drag
        // title subtract FixedRows to find an address, so a count that did not match the rows
        // displayed would point them at the wrong one.
        if (e.ListesModifiables) {
            liste->SetKlxOptions({AvecCreation, AvecSuppression, AvecModification});
            liste->SetFixedRows(2);
        } else {
            liste->SetKlxOptions({SansSelection});
            liste->SetFixedRows(1);
        }
    }
    Charger();
    // Comes after the reload, since the bin button depends on the selection left in each list.
    GererBoutonPoubelle();
    ButtonUtilisateur->SetEnabled(e.BoutonsPagesActifs);
    ButtonIP->SetEnabled(e.BoutonsPagesActifs);
}

// Called by the handlers once a setting is written, so that the screen is computed again from the
// settings and dependent controls follow.
void TFrameParametresSecuriteAS::Rafraichir() {
    FEntite->ForcerActualisation(true, 0, 0);
}

void TFrameParametresSecuriteAS::cbbCBDelaiInactiviteChange() {
    const int i = cbbCBDelaiInactivite->ItemIndex();
    // Position -1 means no selection, which is also what Afficher sets when the stored duration is
    // not offered. Otherwise the value sent is the duration in minutes: position 3 sends 45.
    if (i < 0 || i >= static_cast<int>(FDureesSession.size())) return;
    FSecurite->SetDureeExpirationSession(FDureesSession[static_cast<std::size_t>(i)]);
    Rafraichir();
}

void TFrameParametresSecuriteAS::CheckBoxDesactiverQuarantaineIP() {
    const bool coche = GroupBoxIP->CBChecked();
    FSecurite->SetQuarantaineIPSuspecte(coche);
    // The two combo boxes follow the check at once, without waiting for the refresh, which sets
    // them again from the stored setting.
    ComboBoxInterdireIP->SetEnabled(coche);
    ComboNbreTentativeAvantSuspension1->SetEnabled(coche);
    Rafraichir();
}

void TFrameParametresSecuriteAS::ComboBoxInterdireIPChange() {
    const int i = ComboBoxInterdireIP->ItemIndex();
    if (i < 0) return;
    // The position itself is the stored value: 4 is sent for "1 heure", not a number of minutes.
    FSecurite->SetDureeQuarantaineIPSuspecte(i);
    Rafraichir();
}

void TFrameParametresSecuriteAS::ComboNbreTentativeAvantSuspension1Change() {
    const int i = ComboNbreTentativeAvantSuspension1->ItemIndex();
    if (i < 0) return;
    // Here the count is sent, not the position: position 0 sends 2 and position 6 sends 8.
    FSecurite->SetNombreDeTentativesAvantBlacklistage(TentativesDePosition(i));
    Rafraichir();
}

void TFrameParametresSecuriteAS::GroupBoxAdressesAutoriseesCBClick() {
    FSecurite->SetFiltrageAdressesAutorisees(GroupBoxAdressesAutorisees->CBChecked());
    // The refresh also brings the header authentication box up to date, as its state depends on
    // whether the settings report the filter as valid.
    Rafraichir();
}

void TFrameParametresSecuriteAS::ChBxAuthentificationEnteteHTTPClick() {
    FSecurite->SetActivationAuthentificationEnteteHTTP(ChBxAuthentificationEnteteHTTP->Checked());
    Rafraichir();
}

void TFrameParametresSecuriteAS::VXbsSkinButtonViderListeIPSuspendues1Click() {
    FSecurite->EffacerBlackList();
    Rafraichir();
}

// The address is built from the publication's settings at the time of the click. The result is
// ignored because OuvrirDansNavigateur has already told the user when it refuses an address.
void TFrameParametresSecuriteAS::OuvrirPage(const String& APage) {
    OuvrirDansNavigateur(UrlLocaleServeurHttp(FPublication->Parametres(), APage));
}

void TFrameParametresSecuriteAS::ButtonIPClick() {
    OuvrirPage(kPageBlacklistServeurHttp);
}

// Runs for ButtonUtilisateur, which Afficher enables only while the publication runs.
void TFrameParametresSecuriteAS::ButtonProxyClick() {
    OuvrirPage(kPageConnexionsServeurHttp);
}

// Edits or creates one address in the cell, asking again until the text is a valid address not yet
// listed, or until the entry is abandoned or leaves the address unchanged. The list is not changed
// here: the server receives the change and the refresh brings it back.
bool TFrameParametresSecuriteAS::EditerAdresse(bool APrivilegiees, std::int32_t ARangee) {
    if (FPublie) return false;
    TVXSkinListe* liste = APrivilegiees ? ListeAdressesPrivilegiees : ListeAdressesAutorisees;
    // A copy, unlike in SupprimerAdresseSelectionnee: a refresh arriving while the entry or a
    // message box is open may replace the frame's vector, and the index and the duplicate test
    // must keep to one list.
    const std::vector<String> adresses = APrivilegiees ? FPrivilegiees : FAutorisees;
    // With two fixed rows, the creation line is row 1 and gives -1, row 2 gives address 0. Any
    // negative index is taken as a creation.
    const std::int32_t indice = ARangee - liste->FixedRows();
    const bool creation = indice < 0;
    if (indice >= static_cast<std::int32_t>(adresses.size())) return false;
    const String depart = creation ? String() : adresses[static_cast<std::size_t>(indice)];
    String texte = depart;
    String adresse;
    for (;;) {
        TypeToucheDeValidation touche = tvAucune;
        // The text is declared outside the loop, so after a refusal the user finds what was typed
        // and can correct it. Abandoning the entry leaves everything as it was.
        if (!SaisiesListe::SaisirTexteDansCellule(*liste->Grille(), 0, ARangee,
                                                  kLongueurSaisieAdresseSecurite, true, false,
                                                  nullptr, touche, texte, nullptr))
            return false;
        // The comparisons below use the canonical form, so another spelling of a listed address is
        // still recognised as that address.
        if (!AdresseSecuriteCanonique(texte, adresse)) {
            I_MessageSimple::AfficherInformation(
                ChargerChaineRessource(EtatEcranSecurite_RS_AdresseInvalide), String());
            continue;
        }
        // Must come before the duplicate test, where an unchanged address would find itself in the
        // list. In a creation the starting text is empty, so this does not apply. A stored address
        // not in canonical form differs from its canonical form and goes on as a change.
        if (adresse == depart) return false;
        // Only an address really listed is called a duplicate; a refusal
        // of the server is shown by the extension with its own words.
        if (std::find(adresses.begin(), adresses.end(), adresse) != adresses.end()) {
            I_MessageSimple::AfficherInformation(
                ChargerChaineRessource(EtatEcranSecurite_RS_DejaDansLaListe), String());
            continue;
        }
        break;
    }
    bool accepte;
    if (APrivilegiees)
        accepte = creation ? FSecurite->AjouterIPAdressePrivilegiee(adresse)
                           : FSecurite->ModifierIPAdressePrivilegiee(depart, adresse);
    else
        accepte = creation ? FSecurite->AjouterIPAdresseAutorisee(adresse)
                           : FSecurite->ModifierIPAdresseAutorisee(depart, adresse);
    // Without acceptance nothing has changed, so no refresh is asked for.
    if (accepte) Rafraichir();
    return false;
}

void TFrameParametresSecuriteAS::SupprimerAdresseSelectionnee(bool APrivilegiees) {
    TVXSkinListe* liste = APrivilegiees ? ListeAdressesPrivilegiees : ListeAdressesAutorisees;
    const std::vector<String>& adresses = APrivilegiees ? FPrivilegiees : FAutorisees;
    if (FPublie || liste->GetNombreSelections() < 1) return;
    const std::uint32_t ligne = liste->GetLigneSelectionnee(1);
    // The selected line is numbered from 1; 0, or a number beyond the current list, deletes
    // nothing.
    if (ligne < 1 || ligne > adresses.size()) return;
    // Copied because the vector is the frame's own, and a reload may replace it before this method
    // ends.
    const String adresse = adresses[ligne - 1];
    liste->ViderSelection();
    if (APrivilegiees)
        FSecurite->SupprimerIPAdressePrivilegiee(adresse);
    else
        FSecurite->SupprimerIPAdresseAutorisee(adresse);
    Rafraichir();
}

// Runs after each selection change, after each display and before the context menu is filled. The
// hint set here is also the caption of the menu's single entry, so it must be current before that
// entry is created.
void TFrameParametresSecuriteAS::GererBoutonPoubelle() {
    for (TVXSkinListe* liste : {ListeAdressesPrivilegiees, ListeAdressesAutorisees}) {
        TVXFlatBoutonImage* bouton = liste->GetBouton(bPoubelle);
        // A list may have no bin button to give; it is then left alone.
        if (!bouton) continue;
        const bool selection = !FPublie && liste->GetNombreSelections() > 0;
        bouton->SetEnabled(selection);
        bouton->Hint = selection
                           ? ChargerChaineRessource(FrameParametresSecuriteAS_RS_SupprimerAdresse)
                           : String();
    }
}

void TFrameParametresSecuriteAS::RemplirMenuContextuel(bool APrivilegiees, TPopupMenu& AMenu) {
    // The same menu object serves at every opening, so the previous entry is removed first. The
    // menu stays empty while published, without a selection or without a bin button.
    AMenu.Items().Clear();
    TVXSkinListe* liste = APrivilegiees ? ListeAdressesPrivilegiees : ListeAdressesAutorisees;
    GererBoutonPoubelle();
    TVXFlatBoutonImage* bouton = liste->GetBouton(bPoubelle);
    if (FPublie || liste->GetNombreSelections() < 1 || !bouton) return;
    AMenu.Items().Add(NouvelElementMenu(bouton->Hint, [this, APrivilegiees](TMenuItem*) {
        SupprimerAdresseSelectionnee(APrivilegiees);
    }));
}

std::unique_ptr<TControl> TInstanciateurParametresSecuriteAS::CreerFrame(TComponent* AOwner) {
    // A null entity and one of another type both give a null pointer here, and both end in the
    // exception.
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(Entite());
    if (!serveur)
        throw Exception(
            u"TInstanciateurParametresSecuriteAS : l'entité n'est pas un serveur administré");
    return std::unique_ptr<TControl>(
        CreerCadre<TFrameParametresSecuriteAS>(AOwner, serveur, FSansFiltrage));
}

// Records how to obtain the frame; nothing is built now. When called, the function returns an
// instantiator bound to the given entity, and CreerFrame builds the tab later. The false keeps the
// accepted-address group visible.
void InscrireCadreParametresSecurite() {
    RecensementServeurHttp::DefinirCadre(
        CadreServeurHttp::ParametresSecurite,
        [](TGestionServeurAdministreServeurHttpOV& AEntite) -> RefPtr<IInstanciateurFrameAS> {
            return RefPtr<IInstanciateurFrameAS>(
                Creer<TInstanciateurParametresSecuriteAS>(&AEntite, false));
        });
}

}  // namespace vx
