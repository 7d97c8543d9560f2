// The transfer list's construction, its two lists and four buttons, and
// the host's operations on its sides.

#include "ui/listviews/transfert/VXSkinTransfert.h"

#include <algorithm>
#include <utility>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/XiTableAffListe.h"

namespace vx {

TVXSkinTransfert::TVXSkinTransfert(TComponent* AOwner) : TVXSkinPanel(AOwner) {
    SetCaption(String{});
    // The window layer's panel has no bevel: there is none to take off.
    SetBounds(Left(), Top(), 314, 174);

    FPanneauCentral = new TVXSkinPanel(this);
    FPanneauCentral->SetParent(this);
    FPanneauCentral->SetAlign(alClient);

    FListeOrigine = CreerListe(u"SkinListeOrigine", alLeft);
    FListeDestination = CreerListe(u"SkinListeDestination", alRight);

    const String libelles[4] = {u">>", u"<<", ChargerChaineRessource(VXSkinTransfert_RS_Tous),
                                ChargerChaineRessource(VXSkinTransfert_RS_Aucun)};
    // In step with libelles: index 0 is the selection to the destination, 1 the selection back, 2
    // and 3 the whole side in those same directions.
    const TypeRequete requetes[4] = {SelecVersDest, SelecVersOrig, ToutVersDest, ToutVersOrig};
    for (int i = 0; i < 4; ++i) {
        auto* bouton = new TVXButton(this);
        bouton->SetParent(FPanneauCentral);
        bouton->SetCaption(libelles[i]);
        // A copy made afresh in each pass and captured by value, so that a button keeps its own
        // request after the loop has ended.
        const TypeRequete requete = requetes[i];
        bouton->OnClick = [this, requete](TControl*) { Transferer(requete); };
        FBoutons[i] = bouton;
    }

    // The arrows are there until the host says whether it moves elements.
    FListeDestination->SetAvecBoutonsFleches(true);
    FListeDestination->SurUpdateEtatBoutonsFleches = [this](TComponent*, bool& ABas, bool& AHaut) {
        EtatFleches(ABas, AHaut);
    };
    // The arrow's tag is itself the shift in rows: -1 moves the selection up by one, 1 moves it
    // down.
    FListeDestination->OnBoutonFlecheClick = [this](TComponent*, std::int32_t ATag) {
        DeplacerSelection(ATag);
    };
    ActualiserBoutons();
}

TVXSkinTransfert::~TVXSkinTransfert() {
    Destroying();
    // The lists and buttons call back into the transfer list (selections,
    // hints, arrows' states): they go while its members are still whole.
    DestroyComponents();
    // These were created with the transfer list as owner and went with DestroyComponents. The
    // pointers are cleared so that none is left pointing at a freed control.
    FListeOrigine = FListeDestination = nullptr;
    FPanneauCentral = nullptr;
    std::fill(std::begin(FBoutons), std::end(FBoutons), nullptr);
}

// Builds one side's list and wires its events to the transfer list. The alignment decides the
// side: alRight is the destination, another value the origin.
TVXSkinListe* TVXSkinTransfert::CreerListe(const String& ANom, TAlign AAlign) {
    auto* liste = new TVXSkinListe(this);
    liste->SetName(ANom);
    liste->SetParent(this);
    liste->SetAlign(AAlign);
    liste->SetKlxOptions({AvecMultiSelec, AvecDragMulti, AvecDragDrop});
    liste->SetFixedRows(1);
    liste->SetFixedCols(0);
    liste->ShowHint = true;
    liste->AscenseurHorizontal()->LabelExtraction()->SetVisible(false);
    liste->AscenseurHorizontal()->LabelSelection()->SetVisible(false);
    liste->SetAvecBoutonExportCSV(false);
    liste->SetAvecBoutonRecherche(true);
    liste->SetScrollBars(ssVertical);
    liste->InitialiserHauteurs(0);
    liste->SetSansCalculHauteursTitres(true);

    // The rows are keyed by their number: the host reads the element of a
    // row through ElementDeLigne.
    const bool destination = AAlign == alRight;
    RefPtr<TInterfaceurListe> source = Creer<TInterfaceurListe>(nullptr);
    // Reads the count at the time of the call, so the source follows the sides as they grow and
    // shrink and need not be rebuilt.
    auto nombre = [this, destination] {
        return destination ? FDestination.Count() : FOrigine.Count();
    };
    // Two inverse mappings, row to key and key to row, with 0 for none. With three elements, 1 to
    // 3 map to themselves, while 0 and 4 give 0.
    source->ServirLignesPlates(
        [nombre](std::int32_t ALigne) {
            return ALigne >= 1 && ALigne <= nombre() ? static_cast<std::uint32_t>(ALigne) : 0u;
        },
        [nombre](std::uint32_t ACle) {
            // A key too large for a signed row turns negative here and fails the test below.
            const auto ligne = static_cast<std::int32_t>(ACle);
            return ligne >= 1 && ligne <= nombre() ? ligne : 0;
        });
    liste->SetInterfaceur(source);

    liste->SurSelection = [this, liste](TControl*) { SurChangementSelection(*liste); };
    // References to the members, not copies of the events: a handler the host sets after
    // construction is found when the list calls. This is also why the lists must be destroyed
    // before these members.
    TRequeteEvent& premier =
        destination ? SurAccederAuPremierDestination : SurAccederAuPremierOrigine;
    TRequeteEvent& avancer = destination ? SurAvancerDestination : SurAvancerOrigine;
    liste->SurAccederAuPremierEvent = [this, &premier](TComponent*, std::int32_t ACol,
                                                       std::int32_t ARow) {
        if (premier) premier(this, TListCoord{ACol, ARow});
    };
    liste->OnLigneSuivante = [this, &avancer](TComponent*, std::int32_t ARow) {
        if (avancer) avancer(this, TListCoord{0, ARow});
    };
    TNotifyEvent& sauver = destination ? SurSauverDestination : SurSauverOrigine;
    TNotifyEvent& restaurer = destination ? SurRestaurerDestination : SurRestaurerOrigine;
    TNotifyEvent& suppression = destination ? SurSuppressionDestination : SurSuppressionOrigine;
    // The host receives the transfer list as sender, not the inner list, and tells the sides apart
    // by the event called.
    liste->SurSauverPointeursEvent = [this, &sauver](TControl*) { Declencher(sauver, this); };
    liste->SurRestaurerPointeursEvent = [this, &restaurer](TControl*) {
        Declencher(restaurer, this);
    };
    liste->SurSuppression = [this, &suppression](TControl*) { Declencher(suppression, this); };
    TChaineEvent& infoDrag = destination ? SurInfoDragDestination : SurInfoDragOrigine;
    liste->OnDragTitle = [this, liste, &infoDrag](TComponent*, std::int32_t ACol,
                                                  std::int32_t ARow) -> String {
        // The title row is taken off, so the host counts data rows from 0: with one fixed row,
        // grid row 1 becomes 0.
        return infoDrag ? infoDrag(this, ACol, ARow - liste->FixedRows()) : String{};
    };
    liste->OnMouseDown = [this, liste](TControl*, TMouseButton, TShiftState AShift, int, int) {
        SurAppui(*liste, AShift);
    };
    liste->OnMouseUp = [this, liste](TControl*, TMouseButton, TShiftState, int, int) {
        SurRelache(*liste);
    };
    liste->SurAccederHint = [this, destination](TComponent*, std::int32_t, std::int32_t ALigne,
                                                const String&, std::int32_t&) {
        // Without the row check, a line past the end would read as element 0 and show the hint of
        // a real element 0.
        return EstLigneDElement(destination, ALigne)
                   ? HintElement(ElementDeLigne(destination, ALigne))
                   : String{};
    };
    liste->SurForcerHint = [](TComponent*, std::int32_t, const String&) { return true; };
    if (destination) {
        liste->OnDragInfos = [this](TComponent*, TDragControlVelmont* ADrag, TDragState AEtat,
                                    TListCoord AOrigine, TListCoord ACible) {
            GlisserSurDestination(ADrag, AEtat, AOrigine, ACible);
        };
        liste->OnDropInfos = [this](TComponent*, TDragControlVelmont* ADrag, TDropTargetInfo AInfo,
                                    TListCoord AOrigine, TListCoord ACible) {
            DeposerSurDestination(ADrag, AInfo, AOrigine, ACible);
        };
    } else {
        // The rows are left out for the origin: it is a sorted set, so the place of a drop cannot
        // decide where an element goes.
        liste->OnDragInfos = [this](TComponent*, TDragControlVelmont* ADrag, TDragState AEtat,
                                    TListCoord, TListCoord) { GlisserSurOrigine(ADrag, AEtat); };
        liste->OnDropInfos = [this](TComponent*, TDragControlVelmont* ADrag, TDropTargetInfo AInfo,
                                    TListCoord, TListCoord) { DeposerSurOrigine(ADrag, AInfo); };
    }
    return liste;
}

HRESULT TVXSkinTransfert::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == ITransfertOrigineDestination::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<ITransfertOrigineDestination*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// --- Hints and elements ---------------------------------------------------------

void TVXSkinTransfert::AjouterHint(std::uint32_t AElement, const String& ATexte) {
    // An element that already has a hint keeps it, as try_emplace does not overwrite.
    FHints.try_emplace(AElement, ATexte);
}

String TVXSkinTransfert::HintElement(std::uint32_t AElement) const {
    const auto it = FHints.find(AElement);
    return it == FHints.end() ? String{} : it->second;
}

bool TVXSkinTransfert::EstLigneDElement(bool ADansDestination, std::int32_t ALigne) const {
    // Rows count from 1, so row 0 and negative rows belong to no element, and an empty side has no
    // valid row.
    const std::int32_t nombre = ADansDestination ? FDestination.Count() : FOrigine.Count();
    return ALigne >= 1 && ALigne <= nombre;
}

std::uint32_t TVXSkinTransfert::ElementDeLigne(bool ADansDestination, std::int32_t ALigne) const {
    // 0 stands for no element here but may also be a real one: a caller that must tell them apart
    // asks EstLigneDElement first.
    if (!EstLigneDElement(ADansDestination, ALigne)) return 0;
    return ADansDestination ? FDestination[ALigne - 1] : FOrigine[ALigne - 1];
}

// --- The host's operations on the sides ------------------------------------------

TypeEnsemble<std::uint32_t> TVXSkinTransfert::GetSelectionDestination() {
    // These are row numbers, not elements: ElementDeLigne turns one into the other.
    return FListeDestination->GetEnsembleSelection();
}

// Changes the order of the elements and nothing else: the selected rows keep their numbers, so
// they may now stand for other elements.
void TVXSkinTransfert::DeplacerDestination(std::int32_t APos1, std::int32_t APos2) {
    FDestination.MovePos(APos1, APos2);
}

void TVXSkinTransfert::TrierDestination(const TComparaisonElements& AComparaison) {
    std::vector<std::uint32_t> elements = FDestination.Items();
    // Stable, so elements the host's comparison holds equal keep the order they had in the
    // destination.
    std::stable_sort(
        elements.begin(), elements.end(),
        [&AComparaison](std::uint32_t A, std::uint32_t B) { return AComparaison(A, B) < 0; });
    FDestination.Assign(std::move(elements));
}

void TVXSkinTransfert::Vider() {
    FOrigine.Clear();
    FDestination.Clear();
    for (TVXSkinListe* liste : {FListeOrigine, FListeDestination}) liste->ViderSelection();
    SupprimerColonnes();
}

bool TVXSkinTransfert::Ajouter(std::uint32_t AElement, bool ADansDestination, bool AActualiser) {
    bool ajoute = false;
    if (ADansDestination) {
        // Looks at the destination alone: an element the origin holds is still added. On the other
        // branch the set itself reports whether the element was new.
        ajoute = !FDestination.Contains(AElement);
        if (ajoute) FDestination.Append(AElement);
    } else {
        ajoute = FOrigine.Add(AElement);
    }
    // A refused element costs no refresh. A host adding many can pass false and call Actualiser
    // once at the end.
    if (ajoute && AActualiser) Actualiser();
    return ajoute;
}

void TVXSkinTransfert::Retirer(std::uint32_t AElement) {
    const std::int32_t position = FDestination.IndexOf(AElement);
    const bool destination = position >= 0;
    std::int32_t index = position;
    // The origin is searched only when the destination does not hold the element, and FindPos then
    // fills index. Found on neither side, the element leaves everything as it was.
    if (!destination && !FOrigine.FindPos(AElement, index)) return;

    // The row goes; the selected rows below it move up with their elements.
    TVXSkinListe& liste = destination ? *FListeDestination : *FListeOrigine;
    const auto ligne = static_cast<std::uint32_t>(index + 1);
    TypeEnsemble<std::uint32_t> selection;
    // Built from the selection as it stands before the removal. Removing row 2 while rows 1, 2 and
    // 5 are selected gives 1 and 4.
    for (const std::uint32_t l : liste.GetEnsembleSelection().Items())
        if (l != ligne) selection.Add(l > ligne ? l - 1 : l);
    // In the destination one position goes, so an element present twice keeps its other row.
    if (destination)
        FDestination.Delete(position);
    else
        FOrigine.Remove(AElement);
    // The new row counts come first, so that the renumbered selection is set on a list that
    // already has its new length.
    DonnerNombresLignes();
    liste.Grille()->SetLignesSelectionnees(selection);
    ActualiserBoutons();
}

void TVXSkinTransfert::SetOnMoveItem(TTriEvent AEvent) {
    FOnMoveItem = std::move(AEvent);
    // Tests the member, since AEvent has been moved from. Passing nullptr removes the event and
    // hides the arrows.
    FListeDestination->SetAvecBoutonsFleches(static_cast<bool>(FOnMoveItem));
}

void TVXSkinTransfert::SetLibellesBoutonsTout(const String& ATous, const String& AAucun) {
    BoutonToutVersDestination()->SetCaption(ATous);
    BoutonToutVersOrigine()->SetCaption(AAucun);
    Disposer();
}

}  // namespace vx
