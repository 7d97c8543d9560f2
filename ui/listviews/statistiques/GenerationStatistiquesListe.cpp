/*
 * Shows the groups of the selected values as a pie chart, and the content of a clicked slice as a
 * list of labels with their counts. The page keeps pointers to the source's cells, groups and
 * positions: the groups become slices, and a slice's positions lead back to cells, whose texts are
 * counted. Choosing a data column rewrites the shared cells and then has the list highlight the
 * column; choosing a label column only changes the text under which cells are counted. Actualiser
 * works from the list's side, taking the data column from the list's own selection.
 */
#include "ui/listviews/statistiques/GenerationStatistiquesListe.h"

#include <algorithm>
#include <map>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/conteneurs/Separateurs.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/drawing/graphiques/Camembert.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/lists/TypeInfoColonne.h"
#include "ui/listviews/statistiques/ChainesStatistiques.h"
#include "ui/listviews/statistiques/ListeValeursStats.h"

namespace vx {

TFormGenerationStatistiquesListe::TFormGenerationStatistiquesListe(TComponent* AOwner,
                                                                   RefPtr<IDataSourceListe> ASource)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FormSkinListeStats_RS_Caption), 1),
      FSource(std::move(ASource)) {
    SetSansBordure(true);
    SetClientSize(780, 485);
    TPadding marges = Padding();
    marges.Left = marges.Right = 3;
    SetPadding(marges);
    // Creates every control used below, so it comes before the title bars are filled and before
    // RemplirColonnes, which writes to both combo boxes and the chart.
    Construire();

    // Without IDataAccess the three pointers stay null, so each use of them tests first.
    if (RefPtr<IDataAccess> acces = Supports<IDataAccess>(FSource)) {
        FCellules = &acces->GetCellules();
        FPositionsParGroupe = &acces->GetPositionsParGroupe();
        FGroupes = &acces->GetGroupes();
    }
    PieGraph->Font().SetName(NomPoliceOrnafont);
    PieGraph->TitleFontSize = 11;
    PanelTitreLeft->AjouterControle(CBColonnes, 0, 5);
    PanelTitreLeft->AjouterSeparateur(0);
    PanelTitreRight->AjouterControle(CBCaptions, 0, 5);
    RemplirColonnes();
}

TFormGenerationStatistiquesListe::~TFormGenerationStatistiquesListe() {
    // The handler captures this, and the chart, created under the form, can outlive this class's
    // own members.
    PieGraph->OnValueClick = nullptr;
}

void TFormGenerationStatistiquesListe::Construire() {
    PanelRight = new TVXSkinPanel(this);
    PanelRight->SetParent(this);
    PanelRight->SetAlign(alRight);
    PanelRight->SetWidth(296);
    PanelTitreRight = new TVXPanelTitre(this);
    PanelTitreRight->SetParent(PanelRight);
    PanelTitreRight->SetAlign(alTop);
    PanelTitreRight->SetCaption(
        ChargerChaineRessource(FormGenerationStatistiquesListe_RS_AfficherLibelles));
    PanelTitreRight->SetBoutonAide(true);
    CBCaptions = new TVXComboBox(this);
    CBCaptions->SetParent(PanelTitreRight);
    CBCaptions->OnChange = [this](TControl*) { CBCaptionsChange(); };
    LblValues = new TVXLabel(this);
    LblValues->SetParent(PanelRight);
    LblValues->SetAlign(alTop);
    LblValues->SetAlignment(taCenter);
    LblValues->SetLblStyle(LMainInformation);
    // Under the title bar: the top-aligned controls stack by their tops.
    LblValues->SetTop(PanelTitreRight->Top() + PanelTitreRight->Height());
    ValueList = new TListeValeursStats(this);
    ValueList->SetParent(PanelRight);
    ValueList->SetAlign(alClient);

    PanelLeft = new TVXSkinPanel(this);
    PanelLeft->SetParent(this);
    PanelLeft->SetAlign(alClient);
    PanelTitreLeft = new TVXPanelTitre(this);
    PanelTitreLeft->SetParent(PanelLeft);
    PanelTitreLeft->SetAlign(alTop);
    PanelTitreLeft->SetCaption(
        ChargerChaineRessource(FormGenerationStatistiquesListe_RS_DonneesSource));
    CBColonnes = new TVXComboBox(this);
    CBColonnes->SetParent(PanelTitreLeft);
    CBColonnes->OnChange = [this](TControl*) { CBColonnesChange(); };
    VXSplitter = new TVXSplitter(this);
    VXSplitter->SetParent(PanelLeft);
    VXSplitter->SetAlign(alRight);
    PieGraph = new TVXPieGraph(this);
    PieGraph->SetParent(PanelLeft);
    PieGraph->SetAlign(alClient);
    PieGraph->OnValueClick = [this](TVXPieGraph*, TGraphValue* AValeur, int, int) {
        PieGraphValueClick(AValeur);
    };
}

// Fills both combo boxes with the same columns in the same order, each item carrying its column
// pointer. With no column, the chart is hidden and both boxes stay empty.
void TFormGenerationStatistiquesListe::RemplirColonnes() {
    String tri1, tri2;
    FColonnes.clear();
    CBColonnes->Clear();
    CBCaptions->Clear();
    if (FSource) FSource->GetColonnes(FColonnes, tri1, tri2);
    PieGraph->SetVisible(!FColonnes.empty());
    CBColonnes->SetEnabled(!FColonnes.empty());
    if (FColonnes.empty()) return;
    int choisi = 0;
    for (std::size_t i = 0; i < FColonnes.size(); ++i) {
        TAbstractInfoColonneBase* colonne = FColonnes[i];
        // A column without a title is shown by its place counted from 1, so the third one reads 3.
        const String titre = colonne->TitreLong.empty() ? IntToStr(static_cast<std::int64_t>(i) + 1)
                                                        : colonne->TitreLong;
        CBColonnes->Add(titre, colonne);
        CBCaptions->Add(titre, colonne);
        // The data box starts on the column whose name matches tri1, or on the first column when
        // none does.
        if (!tri1.empty() && colonne->Nom == tri1) choisi = static_cast<int>(i);
    }
    CBColonnes->SetItemIndex(choisi);
    // Inserted after the loop, this entry shifts the label box by one: item i + 1 there is
    // FColonnes[i], while in the data box it is item i.
    CBCaptions->Insert(0,
                       ChargerChaineRessource(FormGenerationStatistiquesListe_RS_DonneesSources));
    CBCaptions->SetItemIndex(0);
}

void TFormGenerationStatistiquesListe::SuivreColonnes() {
    TColonnesStats colonnes;
    String tri1, tri2;
    if (FSource) FSource->GetColonnes(colonnes, tri1, tri2);
    // Compares the pointers and their order, so a moved column also causes a refill. When nothing
    // changed, the choices in both boxes are kept.
    if (colonnes == FColonnes) return;
    // The list's columns changed: the items would point at columns that
    // may be gone.
    const auto presente = [&](TAbstractInfoColonneBase* AColonne) {
        return std::find(colonnes.begin(), colonnes.end(), AColonne) != colonnes.end();
    };
    // A column that may be gone is only compared by address here, never read.
    if (!presente(FColonneDonnees)) FColonneDonnees = nullptr;
    if (!presente(FColonneLibelles)) {
        FColonneLibelles = nullptr;
        // These cells were copied from the departed column and would go on labelling the values.
        FCellulesLibelles.clear();
    }
    // Kept aside because RemplirColonnes puts the label box back on its first item.
    TAbstractInfoColonneBase* libelles = FColonneLibelles;
    RemplirColonnes();
    const auto place = std::find(FColonnes.begin(), FColonnes.end(), libelles);
    // The + 1 skips the entry inserted at the top: a column at place 2 is item 3.
    if (libelles && place != FColonnes.end())
        CBCaptions->SetItemIndex(static_cast<int>(place - FColonnes.begin()) + 1);
}

TAbstractInfoColonneBase* TFormGenerationStatistiquesListe::ColonneItem(TVXComboBox* ACombo,
                                                                        int AIndex) const {
    // An index of -1, which means no choice in the box, gives nil like any other index out of
    // range.
    if (AIndex < 0 || AIndex >= ACombo->Count()) return nullptr;
    return static_cast<TAbstractInfoColonneBase*>(ACombo->Objet(AIndex));
}

QWidget* TFormGenerationStatistiquesListe::GetFiche() {
    // The window is made on first need: the list shows it at once.
    HandleNeeded();
    return Widget();
}

HRESULT TFormGenerationStatistiquesListe::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IFicheStats::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IFicheStats*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

bool TFormGenerationStatistiquesListe::AvecDonnees() {
    return PieGraph->Serie().Count() > 0;
}

void TFormGenerationStatistiquesListe::ViderGraphe() {
    ValueList->Vider();
    PieGraph->Serie().Clear();
    PieGraph->SetCaption(String());
}

void TFormGenerationStatistiquesListe::Actualiser() {
    // Must come first: the loop below reads Selected through the pointers stored in the items,
    // which have to belong to columns that still exist.
    SuivreColonnes();
    ViderGraphe();
    // The data column is the one column the user selected in the list.
    FColonneDonnees = nullptr;
    int item = -1;
    int selectionnees = 0;
    for (int i = 0; i < CBColonnes->Count(); ++i) {
        TAbstractInfoColonneBase* colonne = ColonneItem(CBColonnes, i);
        if (!colonne || !colonne->Selected) continue;
        ++selectionnees;
        FColonneDonnees = colonne;
        item = i;
    }
    // The loop keeps the last selected column it meets, so the count decides: with none or several
    // selected, the box shows no item and the chart is not tied to one column.
    if (selectionnees != 1) {
        FColonneDonnees = nullptr;
        item = -1;
    }
    CBColonnes->SetItemIndex(item);
    MettreEnEvidence();
    ReconstruireGraphe();
}

void TFormGenerationStatistiquesListe::MettreEnEvidence() {
    if (!FSource) return;
    // With no label column chosen, the data column fills both roles.
    FSource->MettreEnEvidence(FColonneDonnees,
                              FColonneLibelles ? FColonneLibelles : FColonneDonnees);
}

void TFormGenerationStatistiquesListe::ReconstruireGraphe() {
    // Ignores a call that arrives while the chart is being filled, which would otherwise clear it
    // halfway.
    if (FEnConstruction) return;
    ViderGraphe();
    FEnConstruction = true;
    // Runs on every way out, the early return for missing groups included. Without it
    // FEnConstruction could stay set, and each later call would return at once.
    TGardeSortie fin([this] {
        FEnConstruction = false;
        PieGraph->Repaint();
    });
    // One column gives its title. Cells with no single column count as a custom selection, and
    // without either the caption stays empty.
    if (FColonneDonnees)
        PieGraph->SetCaption(FColonneDonnees->TitreLong);
    else if (FCellules && !FCellules->empty())
        PieGraph->SetCaption(
            ChargerChaineRessource(FormGenerationStatistiquesListe_RS_SelectionPersonnalisee));
    if (!FGroupes) return;
    for (const TGroupedValues& groupe : *FGroupes)
        PieGraph->Serie().AddValue(groupe.FCaption, groupe.FValue, groupe.FColor);
}

void TFormGenerationStatistiquesListe::CBColonnesChange() {
    // This is the source's own container, not a copy: it is emptied even when no column is chosen,
    // and refilled below.
    if (FCellules) FCellules->clear();
    TAbstractInfoColonneBase* colonne = ColonneItem(CBColonnes, CBColonnes->ItemIndex());
    FColonneDonnees = colonne;
    if (!colonne) {
        if (FSource) FSource->MettreEnEvidence(nullptr, FColonneLibelles);
        return;
    }
    // The preparation has to succeed before FStatInfosCell is read.
    if (FSource && FSource->PreparerCellulesColonne(colonne) && FCellules)
        FCellules->insert(FCellules->end(), colonne->FStatInfosCell.begin(),
                          colonne->FStatInfosCell.end());
    // The list selects the column in turn, computes its statistics again
    // and refreshes this page.
    MettreEnEvidence();
    ReconstruireGraphe();
    // The list and its heading described a slice of the previous column.
    ValueList->Vider();
    LblValues->SetCaption(String());
}

void TFormGenerationStatistiquesListe::CBCaptionsChange() {
    // Cleared before any return, so that labels of the former column are not left behind when the
    // new one has none.
    FCellulesLibelles.clear();
    const int item = CBCaptions->ItemIndex();
    if (item < 0) {
        FColonneLibelles = nullptr;
        return;
    }
    // Item 0 stands for the data's own texts, hence no label column.
    FColonneLibelles = item == 0 ? nullptr : ColonneItem(CBCaptions, item);
    if (FColonneLibelles && FSource && FSource->PreparerCellulesColonne(FColonneLibelles))
        FCellulesLibelles = FColonneLibelles->FStatInfosCell;
    MettreEnEvidence();
    // Replays the click on the selected slice, so that the list is counted again under the new
    // labels.
    if (TGraphValue* tranche = PieGraph->SelectedValue()) PieGraphValueClick(tranche);
}

// Also serves as a refresh from CBCaptionsChange. A nil value deselects and empties the list,
// leaving its heading as it was.
void TFormGenerationStatistiquesListe::PieGraphValueClick(TGraphValue* AValeur) {
    PieGraph->ClearSelection();
    ValueList->Vider();
    if (!AValeur) return;
    PieGraph->SelectValue(AValeur, false);
    std::map<String, std::int32_t> comptes;
    std::vector<String> libelles;
    // Stays nil for a slice whose name has no recorded positions; the list is then empty, but the
    // heading still names the slice.
    const TypeEnsemble<std::int32_t>* positions = nullptr;
    if (FPositionsParGroupe) {
        const auto groupe = FPositionsParGroupe->find(AValeur->ValName);
        if (groupe != FPositionsParGroupe->end()) positions = &groupe->second;
    }
    if (positions && FCellules) {
        for (const std::int32_t position : positions->Items()) {
            // Positions are indexes into FCellules, which CBColonnesChange empties and refills, so
            // one that falls outside is skipped.
            if (position < 0 || static_cast<std::size_t>(position) >= FCellules->size()) continue;
            const TypeInfosCell& cellule = (*FCellules)[static_cast<std::size_t>(position)];
            String libelle = cellule.ToString(iceStat);
            if (FColonneLibelles) {
                // The first label cell of the same row; an empty one leaves
                // the cell's own text.
                const auto meme = std::find_if(
                    FCellulesLibelles.begin(), FCellulesLibelles.end(),
                    [&](const TypeInfosCell& L) { return L.FCellPos.Y == cellule.FCellPos.Y; });
                if (meme != FCellulesLibelles.end()) {
                    String texte = meme->ToString(iceStat);
                    if (!texte.empty()) libelle = std::move(texte);
                }
            }
            // The count is 0 only at the first meeting, so each label is stored once while its
            // count keeps growing: A, B, A gives the labels A, B with counts 2 and 1.
            if (comptes[libelle]++ == 0) libelles.push_back(libelle);
        }
    }
    const TValueListComparer ordre = TValueListComparer::CreateDico(comptes);
    // Stable, so labels that the comparison holds equal stay in the order in which the cells
    // brought them.
    std::stable_sort(libelles.begin(), libelles.end(),
                     [&](const String& A, const String& B) { return ordre.Compare(A, B) < 0; });
    for (const String& libelle : libelles) ValueList->Ajouter(libelle, comptes[libelle]);
    LblValues->SetCaption(Format(
        ChargerChaineRessource(FormGenerationStatistiquesListe_RS_ValeursDe), {AValeur->ValName}));
}

// Empties the values on all sides, the chart, the source and the cells stored in the two chosen
// columns, but keeps the choice of columns.
void TFormGenerationStatistiquesListe::Vider() {
    ViderGraphe();
    if (FSource) FSource->Vider();
    if (FColonneDonnees) FColonneDonnees->FStatInfosCell.clear();
    if (FColonneLibelles) FColonneLibelles->FStatInfosCell.clear();
}

}  // namespace vx
