/*
 * Builds the profiles screen and answers its events: a list of profiles on the left and, for the
 * profiles chosen in it, the automatic disconnection settings, a list of categories and the tree
 * of rights. Choosing rows runs SelectionProfils, which fills FSelection and picks a category;
 * SelectionCategorie then hands the profiles and the category's position to FContenu and refreshes
 * FFrame. Reafficher rebuilds FLignes, the table from list row to profile number, which the list
 * callbacks read through ProfilDeLigne. Changes to the profiles go through FRegles, and the screen
 * then reads the result back instead of trusting what was typed or ticked. Rows are only positions
 * in the order by name, so a profile number has to be fetched before FLignes is rebuilt.
 */
#include "console/users/profils/FicheProfilsUtilisateurs.h"

#include <algorithm>
#include <functional>
#include <string>

#include "console/dialogues/BoutonsFiche.h"
#include "console/users/ChoixUtilisateurs.h"
#include "console/users/InfoColonneOVCategorieUtilisateur.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/Saisies.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/saisies/SaisiesListe.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"

namespace vx {

namespace {

// The longest name the cell entry accepts, passed to SaisirTexteDansCellule by EditerCellule.
constexpr std::int32_t kLongueurNom = 32;

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

// A column of the profiles list: the name, or the tick of one kind; an
// entry in the cell goes to the screen.
class TInfoColonneListeProfilsUtilisateurs : public TInfoColonne {
public:
    using TLire = std::function<const TypeGroupeUtilisateurs*(std::uint32_t ALigne)>;
    using TEditer = std::function<void(std::int32_t AColonne, std::int32_t ARangee)>;

    // AColonne is the meaning of the column, not just its place: 0 is the name, 1 to 3 index the
    // kinds in GetInfosCell and in EditerCellule. Another value would read outside kGenres.
    TInfoColonneListeProfilsUtilisateurs(const char16_t* ANom, std::int32_t AColonne,
                                         std::int32_t ALargeur, const String& ATitre,
                                         const String& AHint, TLire ALire, TEditer AEditer)
        : TInfoColonne(ANom, ALargeur, ATitre),
          FColonne(AColonne),
          FLire(std::move(ALire)),
          FEditer(std::move(AEditer)) {
        // Without a hint of its own, as for the name column, the title serves as the hint too.
        DefinirTitres(ATitre, AHint.empty() ? ATitre : AHint);
        SetEditable(true);
    }

    // ANumero is the key served by FSourceProfils, a row counted from 1, which FLire turns into a
    // profile. False is returned when no profile stands behind the row any more, and AInfos is
    // then left untouched.
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        const TypeGroupeUtilisateurs* p = FLire(ANumero);
        if (!p) return false;
        if (FColonne == 0) {
            AInfos = TypeInfosCell::CreateStd(p->Nom, taLeftJustify, u"");
            return true;
        }
        // The order must be the same as in EditerCellule, or a click would set another kind than
        // the one ticked. Column 2, for example, reads kGenres[1], GA_Modif.
        static constexpr TypeGenreAutorisation kGenres[] = {GA_Admin, GA_Modif, GA_Consult};
        // Autorisations holds a single kind, so a row shows at most one tick over its three
        // columns; the other two get an empty cell, which still counts as an answer.
        if (p->Autorisations != kGenres[FColonne - 1]) {
            AInfos = TypeInfosCell::CreateStd(u"", taCenter, u"");
            return true;
        }
        AInfos =
            TypeInfosCell::CreateImage(u"CocheVerte", taCenter, u"", vaTop, u"", taLeftJustify);
        return true;
    }

    // The grid's own editing is ended at once, with no final key and no move to a next cell, and
    // the screen takes over with the column and the grid row. EditerCellule opens its own entry
    // for a name, or changes the kind straight away.
    void AppliquerProcedureEdition(std::int32_t, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override {
        AToucheFinale = tvAucune;
        AContinuerEdition = false;
        FEditer(FColonne, ARow);
    }

private:
    std::int32_t FColonne;
    TLire FLire;
    TEditer FEditer;
};

}  // namespace

// The lists take their sources and callbacks before the first Reafficher, which already sizes and
// redraws them.
TFicheProfilsUtilisateurs::TFicheProfilsUtilisateurs(
    TComponent* AOwner, TBaseXiUTI& ABase, RefPtr<IGestionBaseUtilisateurs> AGestion,
    RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
    RefPtr<IInformationApplication> AInformationApplication, bool ASuperAdministrateur,
    TServiceVelmontActualisation* AActualisation)
    : TVXSkinFrame(AOwner),
      FBase(ABase),
      FGestion(std::move(AGestion)),
      FDroits(std::move(ADroits)),
      FSuperAdministrateur(ASuperAdministrateur),
      FActualisation(AActualisation),
      FRegles(ABase, ASuperAdministrateur) {
    SetBounds(0, 0, 763, 411);
    PanelPrincipal = PlacerAligne<TVXSkinPanel>(this, this, u"PanelPrincipal", alClient);
    PanelGauche = PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelGauche", alLeft);
    PanelGauche->SetWidth(260);
    TitreListeProfils = PlacerAligne<TVXPanelTitre>(this, PanelGauche, u"TitreListeProfils", alTop);
    TitreListeProfils->SetCaption(u" " + R(FicheProfilsUtilisateurs_RS_Titre));
    TitreListeProfils->SetIdentifiantAide(u"MFicheProfilsUtilisation");

    FSourceProfils = Creer<TInterfaceurListe>(nullptr);
    // The key of a line is the row itself, not the profile number, and 0 means no line in both
    // directions. With three profiles, rows 1 to 3 give keys 1 to 3 and row 4 gives 0. This is why
    // the selection calls below are given rows, and why lire goes through ProfilDeLigne.
    FSourceProfils->ServirLignesPlates(
        [this](std::int32_t ALigne) { return ProfilDeLigne(ALigne) ? std::uint32_t(ALigne) : 0u; },
        [this](std::uint32_t ACle) {
            return ProfilDeLigne(static_cast<std::int32_t>(ACle)) ? static_cast<std::int32_t>(ACle)
                                                                  : 0;
        });
    ListeProfilsUtilisateurs =
        PlacerAligne<TVXSkinListe>(this, PanelGauche, u"ListeProfilsUtilisateurs", alClient);
    ListeProfilsUtilisateurs->SetKlxOptions(
        {AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification});
    ListeProfilsUtilisateurs->SetEditable(true);
    ListeProfilsUtilisateurs->SetFixedCols(0);
    // The other methods subtract FixedRows() from a grid row and add 1 to get a list row: with two
    // fixed rows, grid row 2 is list row 1.
    ListeProfilsUtilisateurs->SetFixedRows(2);
    const auto lire = [this](std::uint32_t ALigne) {
        return Profil(ProfilDeLigne(static_cast<std::int32_t>(ALigne)));
    };
    const auto editer = [this](std::int32_t AColonne, std::int32_t ARangee) {
        EditerCellule(AColonne, ARangee);
    };
    ListeProfilsUtilisateurs->AjouterColonne(std::make_unique<TInfoColonneListeProfilsUtilisateurs>(
        u"0", 0, 150, R(FicheProfilsUtilisateurs_RS_Nom), String{}, lire, editer));
    ListeProfilsUtilisateurs->AjouterColonne(std::make_unique<TInfoColonneListeProfilsUtilisateurs>(
        u"1", 1, 35, R(FicheProfilsUtilisateurs_RS_Adm),
        R(FicheProfilsUtilisateurs_RS_Administrateur), lire, editer));
    ListeProfilsUtilisateurs->AjouterColonne(std::make_unique<TInfoColonneListeProfilsUtilisateurs>(
        u"2", 2, 35, R(FicheProfilsUtilisateurs_RS_Mod), R(FicheProfilsUtilisateurs_RS_Modifiant),
        lire, editer));
    ListeProfilsUtilisateurs->AjouterColonne(std::make_unique<TInfoColonneListeProfilsUtilisateurs>(
        u"3", 3, 35, R(FicheProfilsUtilisateurs_RS_Cons), R(FicheProfilsUtilisateurs_RS_Consultant),
        lire, editer));
    ListeProfilsUtilisateurs->SetInterfaceur(RefPtr<IInterfaceurListe>(FSourceProfils.get()));
    ListeProfilsUtilisateurs->SetLibelleCreationCourt(R(FicheProfilsUtilisateurs_RS_Nouveau));
    ListeProfilsUtilisateurs->SetLibelleCreationLong(R(FicheProfilsUtilisateurs_RS_CreerProfil));
    ListeProfilsUtilisateurs->SurSelection = [this](TControl*) { SelectionProfils(); };
    ListeProfilsUtilisateurs->SurSuppression = [this](TControl*) { SupprimerSelection(); };
    ListeProfilsUtilisateurs->OnDragTitle = [this](TComponent*, std::int32_t,
                                                   std::int32_t ARow) -> String {
        const TypeGroupeUtilisateurs* p =
            Profil(ProfilDeLigne(ARow - ListeProfilsUtilisateurs->FixedRows() + 1));
        return p ? p->Nom : String{};
    };

    // A cell with no profile behind it is accepted without asking the rules, since they only judge
    // an existing number; EditerCellule sorts out what such a cell may do.
    ListeProfilsUtilisateurs->SurRequeteModification = [this](TComponent*, TListCoord ACellule) {
        const std::uint32_t n =
            ProfilDeLigne(ACellule.Y - ListeProfilsUtilisateurs->FixedRows() + 1);
        return !n || FRegles.AutoriserModification(n);
    };
    ListeProfilsUtilisateurs->SurRequeteSuppression = [this](TComponent*, TListCoord ACellule) {
        const std::uint32_t n =
            ProfilDeLigne(ACellule.Y - ListeProfilsUtilisateurs->FixedRows() + 1);
        return !n || FRegles.AutoriserSuppression(n);
    };
    FMenu = Creer<TVXPopupMenu>();
    // The elements are made afresh at each opening by RemplirMenuContextuel, so nothing is added
    // to the menu here.
    FMenu->OnInitBeforePopup = [this](TVXPopupMenu* AMenu) { RemplirMenuContextuel(*AMenu); };
    ListeProfilsUtilisateurs->SetMenuSurgissant(RefPtr<TPopupMenu>(FMenu.get()));

    PanelDroit = PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelDroit", alClient);
    PanelTitreAutorisations =
        PlacerAligne<TVXPanelTitre>(this, PanelDroit, u"PanelTitreAutorisations", alTop);
    PanelTitreAutorisations->SetIdentifiantAide(u"MFicheProfil");
    PanelDetailsAutorisations =
        PlacerAligne<TVXSkinPanel>(this, PanelDroit, u"PanelDetailsAutorisations", alClient);
    GBDeconnexionAutomatique = PlacerAligne<TVXGroupBox>(this, PanelDetailsAutorisations,
                                                         u"GBDeconnexionAutomatique", alBottom);
    GBDeconnexionAutomatique->SetCaption(R(FicheProfilsUtilisateurs_RS_Deconnexion));
    GBDeconnexionAutomatique->SetHeight(48);
    CBDeconnexionAutomatique = PlacerAligne<TVXCheckBox>(this, GBDeconnexionAutomatique,
                                                         u"CBDeconnexionAutomatique", alLeft);
    // The third state is needed to show what FRegles.EtatDeconnexion reports when it is neither
    // ticked nor unticked.
    CBDeconnexionAutomatique->AllowGrayed = true;
    EditDelaiDeconnexion =
        PlacerAligne<TVXPanelEdit>(this, GBDeconnexionAutomatique, u"EditDelaiDeconnexion", alLeft);
    EditDelaiDeconnexion->SetWidth(40);
    LabelFinDeconnexionAutomatique = PlacerAligne<TVXLabel>(
        this, GBDeconnexionAutomatique, u"LabelFinDeconnexionAutomatique", alLeft);
    LabelFinDeconnexionAutomatique->SetLayout(tlCenter);
    // The sentence goes round the delay: its start on the check box, its
    // end after the delay.
    const String phrase = R(FicheProfilsUtilisateurs_RS_PhraseDeconnexion);
    // The mark is searched with both its spaces. In "après %d minutes" it is found at 5: the box
    // takes "après", and the end starts at 5 + 3 = 8, which gives " minutes" with its space kept
    // to stand clear of the delay. A text without the mark goes whole on the box.
    const std::size_t marque = phrase.find(u" %d ");
    if (marque == String::npos) {
        CBDeconnexionAutomatique->SetCaption(phrase);
    } else {
        CBDeconnexionAutomatique->SetCaption(phrase.substr(0, marque));
        LabelFinDeconnexionAutomatique->SetCaption(phrase.substr(marque + 3));
    }
    CBDeconnexionAutomatique->SetWidth(380);
    CBDeconnexionAutomatique->OnClick = [this](TControl*) { CBDeconnexionAutomatiqueClick(); };
    LabelFinDeconnexionAutomatique->SetWidth(40);
    LabelFinDeconnexionAutomatique->OnClick = [this](TControl*) {
        LabelFinDeconnexionAutomatiqueClick();
    };
    EditDelaiDeconnexion->OnClick = [this](TControl*) { EditDelaiDeconnexionClick(); };

    FSourceCategories = Creer<TInterfaceurListe>(nullptr);
    // The number of rows follows GetNbElement, which depends on the kind last given to
    // SetCategorie. The bounds are therefore read at each call and not captured here.
    FSourceCategories->ServirLignesPlates(
        [](std::int32_t ALigne) {
            return ALigne >= 1 && ALigne <= TInfoColonneOVCategorieUtilisateur::GetNbElement()
                       ? std::uint32_t(ALigne)
                       : 0u;
        },
        [](std::uint32_t ACle) {
            return ACle >= 1 && static_cast<std::int32_t>(ACle) <=
                                    TInfoColonneOVCategorieUtilisateur::GetNbElement()
                       ? static_cast<std::int32_t>(ACle)
                       : 0;
        });
    ListeCategorie =
        PlacerAligne<TVXSkinListe>(this, PanelDetailsAutorisations, u"ListeCategorie", alLeft);
    ListeCategorie->SetWidth(160);
    ListeCategorie->SetFixedCols(0);
    ListeCategorie->SetFixedRows(1);
    ListeCategorie->AjouterColonne(std::make_unique<TInfoColonneOVCategorieUtilisateur>(132));
    ListeCategorie->SetInterfaceur(RefPtr<IInterfaceurListe>(FSourceCategories.get()));
    ListeCategorie->SurSelection = [this](TControl*) { SelectionCategorie(); };
    PanelAutorisation =
        PlacerAligne<TVXSkinPanel>(this, PanelDetailsAutorisations, u"PanelAutorisation", alClient);

    // The content is kept in a field because SelectionCategorie gives it new profiles and a new
    // category at each change, while FFrame only displays it.
    FContenu = Creer<TContenuAutorisationUtilisateur>(std::move(AInformationApplication),
                                                      FSuperAdministrateur);
    FContenu->DefinirImages(GetImageRessource(u"infos"), GetImageRessource(u"AttentionPetit"),
                            GetImageRessource(u"IdentificationApplicationServeurHttpOV"));
    FFrame = TListeSelec::CreateAvecExportCSV(this, nullptr);
    FFrame->SetName(u"FFrame");
    FFrame->SetParent(PanelAutorisation);
    FFrame->SetAlign(alClient);
    FFrame->DefinirColonnes({0}, {200});
    FFrame->SetHauteursLignesTitre({1.0});
    // The frame receives a plain pointer to FContenu, which the destructor takes back with
    // DetacherContenu.
    FFrame->SetContenu(FContenu.get(), {cSelecAvecMultiSelection, cSelecAvecCheck});
    // Nothing is selected yet, so this first call fills the list, hides the details panel and
    // shows the title for an empty selection.
    Reafficher();
    // Registration comes last: Actualiser uses the lists and the panels, and must not be called
    // before they exist.
    if (FActualisation) FActualisation->AjouterActualisable(this, false);
}

// The refresh service is left first, so that it no longer calls a screen being taken apart. The
// lists are then cut from their sources, whose callbacks capture this and read FLignes, before the
// fields go.
TFicheProfilsUtilisateurs::~TFicheProfilsUtilisateurs() {
    if (FActualisation) FActualisation->EnleverActualisable(this, false);
    if (FFrame) FFrame->DetacherContenu();
    ListeProfilsUtilisateurs->SetInterfaceur(nullptr);
    ListeCategorie->SetInterfaceur(nullptr);
}

HRESULT TFicheProfilsUtilisateurs::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// Every read of a profile by number goes through here: 0, a table not there and a profile removed
// in the meantime all give nullptr. Callers test the result, or rely on Reafficher having just
// dropped the missing numbers from FSelection.
const TypeGroupeUtilisateurs* TFicheProfilsUtilisateurs::Profil(std::uint32_t ANumero) const {
    if (!ANumero || !FBase.GroupeUtilisateurs || !FBase.GroupeUtilisateurs->ArticleExiste(ANumero))
        return nullptr;
    return FBase.GroupeUtilisateurs->Contenu(ANumero);
}

// Rows count from 1 while FLignes counts from 0: row 1 is FLignes[0]. Anything outside the list,
// including the zero or negative rows worked out from a title row, gives 0, which Profil refuses
// in turn.
std::uint32_t TFicheProfilsUtilisateurs::ProfilDeLigne(std::int32_t ALigne) const {
    if (ALigne < 1 || ALigne > static_cast<std::int32_t>(FLignes.size())) return 0;
    return FLignes[static_cast<std::size_t>(ALigne - 1)];
}

// Administration and modification share the complete list; any other kind falls to the
// consultation list. The same category can sit at different positions in the two lists, so a
// position has a meaning only together with the kind it was found for.
const TypeCategorie* TFicheProfilsUtilisateurs::ListeDuGenre(TypeGenreAutorisation AGenre,
                                                             std::size_t& ANombre) const {
    if (AGenre == GA_Admin || AGenre == GA_Modif) {
        ANombre = kCategoriesListeComplete.size();
        return kCategoriesListeComplete.data();
    }
    ANombre = kCategoriesListeConsultation.size();
    return kCategoriesListeConsultation.data();
}

// Refreshes the screen after a change made elsewhere, without disturbing an entry in progress.
void TFicheProfilsUtilisateurs::Actualiser() {
    // An entry open in a cell or over the delay stays over what it edits:
    // the rows are not moved under it.
    if (TSingletonGestionSaisies::EstEnSaisie() || !FBase.GroupeUtilisateurs) return;
    // The list's rows are positions in the order by name: a profile made,
    // renamed or removed elsewhere moves them. The rows chosen follow
    // their profiles.
    const std::vector<std::uint32_t> choisis = ProfilsSelectionnes();
    // The size is kept because Reafficher removes from FSelection the profiles that are gone.
    // Going from 3 to 2 reloads the rights below; when none is left, Reafficher has already hidden
    // the panel and there is nothing to reload.
    const std::size_t avant = FSelection.size();
    Reafficher();
    std::vector<std::uint32_t> lignes;
    for (std::size_t i = 0; i < FLignes.size(); ++i)
        if (std::find(choisis.begin(), choisis.end(), FLignes[i]) != choisis.end())
            lignes.push_back(static_cast<std::uint32_t>(i + 1));
    ListeProfilsUtilisateurs->ViderSelection();
    if (!lignes.empty()) ListeProfilsUtilisateurs->SelectionnerCles(lignes);
    // The rights shown are those of the profiles left.
    if (FSelection.size() != avant && !FSelection.empty()) SelectionCategorie();
}

// Redraws from the current state without reading the list's selection: it works on FSelection as
// it stands, only dropping numbers that no longer exist. Without the table it does nothing, and
// the former rows stay.
void TFicheProfilsUtilisateurs::Reafficher() {
    if (!FBase.GroupeUtilisateurs) return;
    FLignes = FRegles.ProfilsParNom();
    ListeProfilsUtilisateurs->SetNombreLignes(static_cast<std::int32_t>(FLignes.size()), 0, 0);
    // This must come before the titles are made: premier is read below without a test, which holds
    // only because each number left has just been found in the table.
    FSelection.erase(std::remove_if(FSelection.begin(), FSelection.end(),
                                    [this](std::uint32_t n) { return !Profil(n); }),
                     FSelection.end());
    PanelDetailsAutorisations->SetVisible(!FSelection.empty());
    if (FSelection.empty()) {
        PanelTitreAutorisations->SetCaption(u" " + R(FicheProfilsUtilisateurs_RS_SansSelection));
    } else {
        // The kind is read from the first profile alone, so the title and the categories suit the
        // whole selection only while it is of one kind; SelectionProfils asks FRegles for such a
        // selection.
        const TypeGroupeUtilisateurs* premier = Profil(FSelection.front());
        const String genre =
            premier->Autorisations == GA_Admin   ? R(FicheProfilsUtilisateurs_RS_Administrateur)
            : premier->Autorisations == GA_Modif ? R(FicheProfilsUtilisateurs_RS_Modifiant)
                                                 : R(FicheProfilsUtilisateurs_RS_Consultant);
        const String type = R(FicheProfilsUtilisateurs_RS_Type) + u" " + genre;
        if (FSelection.size() == 1) {
            PanelTitreAutorisations->SetCaption(
                u" " + R(FicheProfilsUtilisateurs_RS_AutorisationsDuProfil) + u" \"" +
                premier->Nom + u"\" - " + type);
        } else {
            const std::string n = std::to_string(FSelection.size());
            PanelTitreAutorisations->SetCaption(
                u" " + R(FicheProfilsUtilisateurs_RS_AutorisationsDuProfil) + u" - " +
                String(n.begin(), n.end()) + u" " +
                R(FicheProfilsUtilisateurs_RS_ProfilsSelectionnes) + u" - " + type);
        }
        // The kind is set on the class, not on one column object, so it is shared by whatever uses
        // that class. It has to be set before GetNbElement on the next statement, or the list
        // would get the number of rows of the previous kind.
        TInfoColonneOVCategorieUtilisateur::SetCategorie(
            premier->Autorisations == GA_Admin   ? TUC_Admin
            : premier->Autorisations == GA_Modif ? TUC_Modif
                                                 : TUC_Consult);
        ListeCategorie->SetNombreLignes(TInfoColonneOVCategorieUtilisateur::GetNbElement(), 0, 0);
        RemplirDeconnexion();
    }
    ListeProfilsUtilisateurs->AjusterLargeursColonnes();
    ListeProfilsUtilisateurs->Invalidate();
    ListeCategorie->Invalidate();
}

// Selections are numbered from 1 and hold rows, translated here with the current FLignes. Rows
// without a profile are skipped, so the result may be shorter than the selection or empty.
std::vector<std::uint32_t> TFicheProfilsUtilisateurs::ProfilsSelectionnes() const {
    std::vector<std::uint32_t> profils;
    for (std::int32_t i = 1; i <= ListeProfilsUtilisateurs->GetNombreSelections(); ++i)
        if (const std::uint32_t p = ProfilDeLigne(
                static_cast<std::int32_t>(ListeProfilsUtilisateurs->GetLigneSelectionnee(i))))
            profils.push_back(p);
    return profils;
}

// Selects by profile number: the numbers are looked up in FLignes, and those not found are
// ignored. The rows follow the order of the list, not that of AProfils. SelectionProfils is then
// called outright so that the right side follows the new rows.
void TFicheProfilsUtilisateurs::SelectionnerProfils(const std::vector<std::uint32_t>& AProfils) {
    std::vector<std::uint32_t> lignes;
    for (std::size_t i = 0; i < FLignes.size(); ++i)
        if (std::find(AProfils.begin(), AProfils.end(), FLignes[i]) != AProfils.end())
            lignes.push_back(static_cast<std::uint32_t>(i + 1));
    ListeProfilsUtilisateurs->ViderSelection();
    if (!lignes.empty()) ListeProfilsUtilisateurs->SelectionnerCles(lignes);
    SelectionProfils();
}

// Used after a change of kind: the category row held until then belongs to the former kind's list
// and may not exist in the new one. Row 1 is a start that suits either list.
void TFicheProfilsUtilisateurs::ReprendrePremiereCategorie() {
    ListeCategorie->ViderSelection();
    ListeCategorie->SelectionnerCle(1);
    SelectionCategorie();
    Reafficher();
}

// Takes the list's selection into FSelection and keeps the user on the same category where the new
// kind has it.
void TFicheProfilsUtilisateurs::SelectionProfils() {
    const std::vector<std::uint32_t> profils = ProfilsSelectionnes();
    bool melanges = false;
    FSelection = FRegles.SelectionDeMemeGenre(profils, melanges);
    // The caption is emptied as well as set, so that the message about mixed kinds goes away with
    // the next uniform selection.
    PanelDroit->SetCaption(melanges ? R(FicheProfilsUtilisateurs_RS_GenresMelanges) : String{});
    if (FSelection.empty()) {
        Reafficher();
        return;
    }
    ListeCategorie->ViderSelection();
    // The category list must have the rows of the new kind before one of them is selected further
    // down.
    Reafficher();
    std::size_t nombre = 0;
    const TypeCategorie* liste = ListeDuGenre(Profil(FSelection.front())->Autorisations, nombre);
    // The category is searched by value because its position may change with the kind. If it is
    // absent, GroupeTravail replaces it, which relies on that category being in both lists. Found
    // at index 4, it selects row 5.
    const TypeCategorie* trouvee = std::find(liste, liste + nombre, FCategorie);
    if (trouvee == liste + nombre) {
        FCategorie = GroupeTravail;
        trouvee = std::find(liste, liste + nombre, FCategorie);
    }
    ListeCategorie->SelectionnerCle(static_cast<std::uint32_t>(trouvee - liste) + 1);
    SelectionCategorie();
}

// Shows the category selected in the list for the profiles of FSelection; without a first profile
// that still exists, the tree is left as it is.
void TFicheProfilsUtilisateurs::SelectionCategorie() {
    if (FSelection.empty() || !Profil(FSelection.front())) return;
    const TypeGenreAutorisation genre = Profil(FSelection.front())->Autorisations;
    std::size_t nombre = 0;
    const TypeCategorie* liste = ListeDuGenre(genre, nombre);
    std::size_t position = 0;
    // With no row selected, or a row beyond the list of this kind, position stays 0, the first
    // category. Row 7 gives position 6 and so liste[6].
    if (ListeCategorie->GetNombreSelections() > 0) {
        const std::uint32_t ligne = ListeCategorie->GetLigneSelectionnee(1);
        if (ligne >= 1 && ligne <= nombre) position = ligne - 1;
    }
    FCategorie = liste[position];
    Reafficher();
    // The profiles are given before the category, and FFrame is refreshed only after both, so that
    // the boxes are computed for the new pair and not for a mix of old and new.
    FContenu->DefinirProfils(FGestion, FDroits, FSelection, FSuperAdministrateur);
    const auto p = static_cast<std::uint8_t>(position);
    if (genre == GA_Admin)
        FContenu->AfficherCategorieAdministration(p);
    else if (genre == GA_Modif)
        FContenu->AfficherCategorieModification(p);
    else
        FContenu->AfficherCategorieConsultation(p);
    FFrame->Actualiser(false);
}

// ARangee is a grid row, fixed rows included. With two of them, row 4 is list row 3, and row 1
// gives 0, a row above the profiles.
void TFicheProfilsUtilisateurs::EditerCellule(std::int32_t AColonne, std::int32_t ARangee) {
    const std::int32_t ligne = ARangee - ListeProfilsUtilisateurs->FixedRows() + 1;
    const std::uint32_t numero = ProfilDeLigne(ligne);
    if (AColonne == 0) {
        // A row below the last profile is refused. A row above the first is let through with
        // number 0: the entry opens empty, and ValiderNom receives 0 in place of a profile's
        // number.
        if (ligne >= 1 && !numero) return;
        const TypeGroupeUtilisateurs* p = Profil(numero);
        String texte = p ? p->Nom : String{};
        TypeToucheDeValidation touche = tvAucune;
        if (!SaisiesListe::SaisirTexteDansCellule(*ListeProfilsUtilisateurs->Grille(), 0, ARangee,
                                                  kLongueurNom, true, false, nullptr, touche, texte,
                                                  nullptr))
            return;
        // ValiderNom decides whether the name is accepted. When it is, the rows are rebuilt, since
        // a new name can change the order.
        if (FRegles.ValiderNom(numero, texte)) Reafficher();
        return;
    }
    // The kind columns need an existing profile; the index AColonne - 1 relies on the columns
    // being numbered 1 to 3.
    if (!numero) return;
    static constexpr TypeGenreAutorisation kGenres[] = {GA_Admin, GA_Modif, GA_Consult};
    if (FRegles.ChangerGenre(numero, kGenres[AColonne - 1]))
        ReprendrePremiereCategorie();
    else
        Reafficher();
}

// When the rules answer false, the selection stays in place. Otherwise both the list's rows and
// FSelection are emptied before the redraw, as the same rows would now point at the profiles that
// moved up.
void TFicheProfilsUtilisateurs::SupprimerSelection() {
    if (!FRegles.SupprimerSelection(ProfilsSelectionnes())) return;
    ListeProfilsUtilisateurs->ViderSelection();
    FSelection.clear();
    Reafficher();
}

void TFicheProfilsUtilisateurs::RemplirDeconnexion() {
    // Setting the box by program may raise its click event. The flag makes the handler return at
    // once, so that displaying a state is not taken for a user's choice and written to the
    // profiles.
    FRemplissage = true;
    const TypeEtatDeconnexionProfils e = FRegles.EtatDeconnexion(FSelection);
    CBDeconnexionAutomatique->SetState(e.Etat);
    EditDelaiDeconnexion->SetEnabled(e.DelaiActif);
    EditDelaiDeconnexion->SetCaption(e.Delai);
    FRemplissage = false;
}

void TFicheProfilsUtilisateurs::CBDeconnexionAutomatiqueClick() {
    if (FRemplissage) return;
    // The state is the one after the click, and only a full tick turns the disconnection on: a
    // grayed box counts as off. RemplirDeconnexion then shows what the rules report.
    FRegles.ActiverDeconnexion(FSelection, CBDeconnexionAutomatique->State() == cbChecked);
    RemplirDeconnexion();
}

// The text after the delay acts as part of the box: unticked or grayed becomes ticked, ticked
// becomes unticked. The box is set without its event and the handler called by hand, so the change
// is written once.
void TFicheProfilsUtilisateurs::LabelFinDeconnexionAutomatiqueClick() {
    CBDeconnexionAutomatique->SetCheckedSansEvenement(CBDeconnexionAutomatique->State() !=
                                                      cbChecked);
    CBDeconnexionAutomatiqueClick();
}

void TFicheProfilsUtilisateurs::EditDelaiDeconnexionClick() {
    if (FSelection.empty() || !Profil(FSelection.front())) return;
    // The field is divided by 60 to get minutes: 900 is proposed as 15, and 90 as 1, the rest
    // being dropped. Only the first profile supplies this starting value, but ValiderDelai applies
    // the entry to the whole selection.
    int valeur = static_cast<int>(Profil(FSelection.front())->DelaiDeconnexion / 60);
    TypeToucheDeValidation touche = tvAucune;
    if (Saisies::SaisirEntierSurControle(EditDelaiDeconnexion, false, 0,
                                         TReglesProfilsUtilisateurs::kDelaiMaximum, true, true, {},
                                         touche, valeur, false, String{}))
        ValiderDelai(valeur);
}

void TFicheProfilsUtilisateurs::RemplirMenuContextuel(TPopupMenu& AMenu) {
    // The elements are removed before the test below, so that leaving early gives an empty menu
    // and not the previous one.
    AMenu.Items().Clear();
    // An entry still open takes the click: it ends, and no menu shows.
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false)) return;
    AMenu.Items().Add(NouvelElementMenu(R(FicheProfilsUtilisateurs_RS_ToutSelectionner),
                                        [this](TMenuItem*) { ToutSelectionner(); }));
    AMenu.Items().Add(NouvelElementMenu(R(FicheProfilsUtilisateurs_RS_Dupliquer),
                                        [this](TMenuItem*) { DupliquerSelection(); }));
    AMenu.Items().Add(NouvelElementMenu(u"-"));
    AMenu.Items().Add(NouvelElementMenu(R(FicheProfilsUtilisateurs_RS_Transformer),
                                        [this](TMenuItem*) { TransformerSelection(); }));
    AMenu.Items().Add(NouvelElementMenu(u"-"));
    AMenu.Items().Add(NouvelElementMenu(R(FicheProfilsUtilisateurs_RS_SupprimerSelection),
                                        [this](TMenuItem*) { SupprimerSelection(); }));
}

void TFicheProfilsUtilisateurs::ToutSelectionner() {
    // The profiles may be of several kinds; SelectionProfils then handles the mix as it does for a
    // selection made by hand.
    SelectionnerProfils(FLignes);
}

void TFicheProfilsUtilisateurs::DupliquerSelection() {
    const std::vector<std::uint32_t> copies = FRegles.Dupliquer(ProfilsSelectionnes());
    // The copies get their rows here: SelectionnerProfils looks numbers up in FLignes and would
    // not find them in the former table.
    Reafficher();
    SelectionnerProfils(copies);
    Reafficher();
}

// With AGenre the kind is imposed and no question is asked; with nullptr the user chooses,
// starting from GA_Modif. Nothing happens when ATransformer keeps no profile of the selection.
void TFicheProfilsUtilisateurs::TransformerSelection(const TypeGenreAutorisation* AGenre) {
    const std::vector<std::uint32_t> profils = FRegles.ATransformer(ProfilsSelectionnes());
    if (profils.empty()) return;
    TypeGenreAutorisation genre = GA_Modif;
    // The comma expression copies the imposed kind into genre and counts as a choice made; the
    // dialogue is called only in the other branch.
    const bool choisi = AGenre ? (genre = *AGenre, true) : ChoisirGenreAutorisation(genre);
    if (choisi) FRegles.Transformer(profils, genre);
    ReprendrePremiereCategorie();
}

// The delay is in minutes and goes to each profile through the rules. The field is then filled
// from their answer, so it shows the stored delay and not the text typed.
void TFicheProfilsUtilisateurs::ValiderDelai(int AMinutes) {
    FRegles.DefinirDelai(FSelection, AMinutes);
    RemplirDeconnexion();
}

}  // namespace vx
