/*
 * Shows a snapshot of an in-memory table in a sortable list and ties its rows back to the list
 * that opened the window. The constructor copies the table first, then builds the columns and a
 * flat row source whose two callbacks translate between displayed rows and stable keys. A click on
 * a title reorders the copy and repaints; the live table is not read again. Cells take their text
 * from the copy but ask the calling list, at each draw, whether the article is a group row there.
 * The way back goes from article number to rank to the calling list's key.
 */
#include "support/visutable/VXXiOverview.h"

#include <algorithm>

#include "database/tables/IndexComparaison.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/Couleurs.h"

namespace vx {

namespace {

constexpr char16_t kTitre[] = u"Contenu de la table xi";
constexpr char16_t kRechercher[] = u"Rechercher et trouver dans liste appelante";
constexpr char16_t kPasDIndex[] =
    u"Il n'y a aucun index affichage défini dans la TXiTableAffListe : utiliser SetChamps ou "
    u"SetIndexAffichage depuis la table pour en déclarer un.\r\n\r\nLa liste se sert de l'index "
    u"affichage pour\r\n- résoudre les rangs/numéros\r\n- translater la sélection sur changement "
    u"de tri\r\n- fiabiliser la sélection sur des opérations de stats/export/recherche\r\n- "
    u"proposer des commandes de clavier plus précises";
constexpr char16_t kDeclarerIndex[] =
    u"Il faut déclarer un index affichage (SetChamps ou SetIndexAffichage) pour bénéficier de "
    u"la résolution numéro/rang";
constexpr char16_t kPasVisible[] = u"L'article n'est pas visible dans la liste";

constexpr std::int32_t kLargeurColonne = 100;
constexpr std::int32_t kMinChar = 12;
// These two maxima bound the client area computed by AjusterTaille.
constexpr std::int32_t kLargeurMax = 900;
constexpr std::int32_t kHauteurMax = 700;
constexpr std::int32_t kTailleMin = 100;

TPoint GPositionPartagee{-65535, -65535};

// Both coordinates must hold the mark for the place to count as unset: (-65535, 0) is a real
// position.
bool PositionPosee(TPoint P) {
    return !(P.X == -65535 && P.Y == -65535);
}

// The calling list finds its rows from articles through a display index,
// and its rows from keys.
bool AvecIndexAffichage(IInterfaceurListe* AInterfaceur) {
    return AInterfaceur && AInterfaceur->GetIndexComparaison() && AInterfaceur->AvecCles();
}

// One column of the copy: the article's text at that column, drawn as a
// group cell when the calling list shows the article as a group row.
class TInfoColonneDebug : public TInfoColonne {
public:
    // Reads names and hints through AFiche, so the window's table must already be filled; the
    // column index is also the index into each article's texts.
    TInfoColonneDebug(TXiOverview& AFiche, std::int32_t AColonne)
        : TInfoColonne(AFiche.TableAff().NomColonne(AColonne),
                       AFiche.TableAff().NomColonne(AColonne),
                       AFiche.TableAff().NomColonne(AColonne), kLargeurColonne,
                       AFiche.TableAff().HintColonne(AColonne), AColonne == 0),
          FFiche(AFiche),
          FColonne(AColonne) {
        NombreMinChar = kMinChar;
    }

    // ANumero is the viewer's own key (place in copy order plus one), not the article's number:
    // article 40 copied third is asked for as 3. The article's real number is then used to
    // question the calling list.
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        const TypeAffDebug* article = FFiche.TableAff().ArticleDeCle(ANumero);
        if (!article) return false;
        // A group row of the calling list is painted by DessinerCellule.
        TypeInfoCumul cumul;
        if (FFiche.InfosCumulAppelant(article->FNumeroDebug, cumul)) return false;
        AInfos = TypeInfosCell::CreateStd(Texte(*article), taLeftJustify, u"");
        return true;
    }

    void DessinerCellule(std::int32_t, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState AState) override {
        TVelmontListe* grille = FFiche.ListeValeurs->Grille();
        // Turns a grid row into a display row counted from 1: with one fixed row, grid row 1 gives
        // 1 - 1 + 1 = 1. A title row gives 0 or less, hence no article and nothing drawn here.
        const TypeAffDebug* article =
            FFiche.TableAff().ArticleDeLigne(ARow - FFiche.ListeValeurs->FixedRows() + 1);
        if (!grille || !article) return;
        TypeInfoCumul cumul;
        if (FFiche.InfosCumulAppelant(article->FNumeroDebug, cumul))
            grille->DrawStdCumul(ARect, Texte(*article), AState, cumul.FLevel, cumul.FLevelMax,
                                 taLeftJustify, {}, clBlack);
        else
            grille->DrawStdCell(ARect, Texte(*article), AState);
    }

private:
    const String& Texte(const TypeAffDebug& AArticle) const {
        return AArticle.ValeurChamps[static_cast<std::size_t>(FColonne)];
    }

    TXiOverview& FFiche;
    std::int32_t FColonne;
};

}  // namespace

TPoint TXiOverview::PositionPartagee() {
    return GPositionPartagee;
}
void TXiOverview::SetPositionPartagee(TPoint APosition) {
    // Read when a viewer is constructed, so windows already open do not move.
    GPositionPartagee = APosition;
}

TXiOverview::TXiOverview(TComponent* AOwner, TPoint APosition, TCustomXi* AXi,
                         RefPtr<IInterfaceurListe> AInterfaceur,
                         RefPtr<IHandlerEventFicheVisuTableAff> AHandler, bool AModeless)
    : TVXSkinForm(AOwner, kTitre, 1),
      FTable(AXi),
      FSource(Creer<TInterfaceurListe>(nullptr)),
      FInterfaceurAppelant(std::move(AInterfaceur)),
      FModeless(AModeless) {
    SetResizeable(true);
    SetMaximiser(true);
    SetConstraints({kTailleMin, kTailleMin, 0, 0});
    KeyPreview = true;
    // APosition counts only while no place is set; afterwards the shared place wins, even over a
    // different request from the caller.
    if (!PositionPosee(GPositionPartagee)) GPositionPartagee = APosition;
    SetPosition(poDesigned);
    SetPositionEcran(GPositionPartagee);

    LBlPasDIndex = new TVXLabel(this);
    LBlPasDIndex->SetParent(this);
    LBlPasDIndex->SetAlign(alBottom);
    LBlPasDIndex->SetWordWrap(true);
    LBlPasDIndex->SetCaption(kPasDIndex);
    // Decided once, here. The label's visibility later serves as the record of that decision, for
    // the window's height and for the menu command.
    LBlPasDIndex->SetVisible(!AvecIndexAffichage(FInterfaceurAppelant.get()));

    // Rows change with each sort while keys do not: if the article copied third is shown first,
    // row 1 gives key 3 and key 3 gives row 1. Both callbacks capture this window, so the list
    // must let go of the source before the window's members are destroyed.
    FSource->ServirLignesPlates([this](std::int32_t L) { return FTable.CleDeLigne(L); },
                                [this](std::uint32_t C) { return FTable.LigneDeCle(C); });
    ListeValeurs = new TVXSkinListe(this);
    ListeValeurs->SetParent(this);
    ListeValeurs->SetAlign(alClient);
    ListeValeurs->SetFixedCols(0);
    TListOptions options = ListeValeurs->Options();
    options.Inclure(goColSizing);
    options.Inclure(goColMoving);
    ListeValeurs->SetOptions(options);
    ListeValeurs->SetAvecBoutonRecherche(true);
    ListeValeurs->SetAvecBoutonCle(true);
    // Columns are added in the table's order, so each one's index matches its place in the
    // articles' texts.
    for (std::int32_t c = 0; c < FTable.NombreColonnes(); ++c)
        ListeValeurs->AjouterColonne(std::make_unique<TInfoColonneDebug>(*this, c));
    ListeValeurs->SetInterfaceur(RefPtr<IInterfaceurListe>(FSource.get()));
    // The copy's own list shows no table view of itself.
    ListeValeurs->SetAvecBouton(bVisuTableAff, false);
    ListeValeurs->SetNombreTris(1);
    // A nil table yields no column, so there is nothing to sort on. Otherwise the list's sort
    // title and the copy's sort column are set together, so that both start on the first column.
    if (FTable.NombreColonnes() > 0) {
        ListeValeurs->SetNomColonneTri(1, FTable.NomColonne(0));
        FTable.SetColonneTri(0);
        FTable.Trier();
    }
    ListeValeurs->SetNombreLignes(FTable.NombreArticles(), 0, 0);
    ListeValeurs->SurTrierColonnes = [this](TComponent*, TypeTrisChanges) { SurTrierColonnes(); };
    ListeValeurs->SurParseur = [this](TComponent*, const String& T) { return SurParseur(T); };
    ListeValeurs->OnResize = [this](TControl*) { ListeValeurs->AjusterLargeursColonnes(); };

    // When modal, the handler is dropped and the menu item stays null, which PreparerMenu checks
    // for.
    if (FModeless) {
        FHandler = std::move(AHandler);
        FItemRechercher =
            NouvelElementMenu(kRechercher, [this](TMenuItem*) { RechercherDansListeAppelante(); });
        FItemRechercher->Visible = false;
        TVXPopupMenu* menu = ListeValeurs->GetPopupMenu();
        menu->Items().Add(FItemRechercher);
        menu->OnInitBeforePopup = [this](TVXPopupMenu*) { PreparerMenu(); };
    }
    AjusterTaille();
}

TXiOverview::~TXiOverview() {
    GPositionPartagee = TPoint{Left(), Top()};
    // This callback captures the window and was installed only when modeless, hence the same
    // condition.
    if (FModeless) ListeValeurs->GetPopupMenu()->OnInitBeforePopup = nullptr;
    // FSource and FTable are destroyed before the base class part, so the list is detached while
    // both still exist.
    ListeValeurs->SetInterfaceur(nullptr);
}

// Takes the list's ideal size plus the label when shown, then caps it: a list of 680 with a label
// of 60 asks for 740 and gets 700.
void TXiOverview::AjusterTaille() {
    std::int32_t hauteur = ListeValeurs->GetHauteurIdeale();
    if (LBlPasDIndex->Visible()) hauteur += LBlPasDIndex->Height();
    SetClientSize(std::min(ListeValeurs->GetLargeurIdeale(), kLargeurMax),
                  std::min(hauteur, kHauteurMax));
}

void TXiOverview::DoShow() {
    TVXSkinForm::DoShow();
    AjusterTaille();
    ListeValeurs->AjusterLargeursColonnes();
}

// A modal window keeps the action the base class chose and sends no notice.
void TXiOverview::DoClose(TCloseAction& AAction) {
    TVXSkinForm::DoClose(AAction);
    if (!FModeless) return;
    // The opener frees the window after its notice.
    AAction = caHide;
    if (SurFermeture) {
        // The call may destroy this window and the member with it; the local copy keeps the
        // running function alive until it returns.
        auto rappel = SurFermeture;
        rappel();
    }
}

void TXiOverview::SurTrierColonnes() {
    const std::int32_t colonne = FTable.IndiceColonne(ListeValeurs->GetNomColonneTri(1));
    // A name the copy does not know leaves the previous sort column in place; the direction is
    // still applied below.
    if (colonne >= 0) FTable.SetColonneTri(colonne);
    FTable.SetSigneTri(FSource->GetSensTri()[0]);
    FTable.Trier();
    ListeValeurs->Invalidate();
}

std::int32_t TXiOverview::SurParseur(const String& ATexte) {
    return FTable.LigneRecherche(ATexte);
}

// An article created after the snapshot has no row here, so the old selection is cleared and
// nothing replaces it.
void TXiOverview::SelectionnerArticle(std::uint32_t ANumero) {
    const std::int32_t ligne = FTable.LigneDeNumero(ANumero);
    ListeValeurs->ViderSelection();
    if (ligne <= 0) return;
    ListeValeurs->SelectionnerLigne(ligne);
    ListeValeurs->RendreSelectionVisible();
}

void TXiOverview::PreparerMenu() {
    if (!FItemRechercher) return;
    // Reset at each opening, so that a target from an earlier menu cannot survive an empty
    // selection. 0 stands for no target and hides the item.
    FCible = 0;
    if (ListeValeurs->GetNombreSelections() > 0)
        if (const TypeAffDebug* a = FTable.ArticleDeLigne(
                static_cast<std::int32_t>(ListeValeurs->GetLigneSelectionnee(1))))
            FCible = a->FNumeroDebug;
    FItemRechercher->Visible = FCible != 0;
}

// Goes through the calling list's display index to a rank, then from the rank to a key: an article
// at rank 7 gives the key of row 7. A missing list, keys, index or rank each end in 0.
std::uint32_t TXiOverview::CleAppelante(std::uint32_t ANumero) const {
    if (!FInterfaceurAppelant || !FInterfaceurAppelant->AvecCles()) return 0;
    TIndexComparaison_* index = FInterfaceurAppelant->GetIndexComparaison();
    const std::int32_t rang = index ? index->RangDeNumero(ANumero) : 0;
    return rang > 0 ? FInterfaceurAppelant->GetCleDeLigne(rang) : 0;
}

// AInfos is meaningful only when the result is true. The answer comes from the calling list as it
// is now, not from the snapshot.
bool TXiOverview::InfosCumulAppelant(std::uint32_t ANumero, TypeInfoCumul& AInfos) const {
    const std::uint32_t cle = CleAppelante(ANumero);
    return cle != 0 && FInterfaceurAppelant->GetInfosCumul(cle, AInfos);
}

void TXiOverview::RechercherDansListeAppelante() {
    if (LBlPasDIndex->Visible()) {
        I_MessageSimple::AfficherInformation(kDeclarerIndex, u"");
        return;
    }
    // The article's row in the calling list, then that row's key, which
    // the list selects.
    const std::uint32_t cle = FCible ? CleAppelante(FCible) : 0;
    // No target, no row in the calling list, no handler and a refusal by the handler all lead to
    // the same message.
    const bool trouve = cle != 0 && FHandler && FHandler->SurLigneVisuTableAff(cle);
    if (!trouve) I_MessageSimple::AfficherInformation(kPasVisible, u"");
}

}  // namespace vx
