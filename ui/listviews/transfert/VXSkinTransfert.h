#pragma once
// TVXSkinTransfert: two lists side by side exchanging elements, with four
// buttons between them. The origin (left) holds the elements not chosen,
// in increasing order; the destination (right) the chosen ones, in the
// order of their arrival or of the user's moves. Elements are numbers the
// host chooses (a column number, a row of its data); the host paints them
// through the columns it gives each list, reading the element of a row
// with ElementDeLigne (the lists' rows are keyed by their row number).
//
// The user moves rows with ">>", "<<", "Tous >" and "< Aucun", by
// double-clicking a row or by dragging rows onto the other list; inside
// the destination rows move up and down with its arrows or by dragging.
// The host decides through the events which elements may move, whether a
// transfer takes place and whether a row may be moved and where.
//
//   auto* t = new TVXSkinTransfert(fiche);
//   t->SetParent(fiche);
//   t->AjouterColonne(false, std::move(colonneGauche));
//   t->AjouterColonne(true, std::move(colonneDroite));
//   t->Ajouter(3, false, false);
//   t->AjouterHint(3, u"Nom de l'élève");
//   t->Actualiser();
//
// Every transfer, move or removal changes the sides first and the lists
// after. An unassigned request event allows; OnListeChange comes after
// every transfer attempt (a refused one too) and every move.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/containers/TypeListe.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/lists/EvenementsListe.h"
#include "ui/listviews/transfert/I_TransfertOrigineDestination.h"

namespace vx {

class TVXButton;
class TVXSkinListe;
class TVXCustomSkinListe;
class TDragControlVelmont;
class TInterfaceurListe;

VX_RESOURCESTRING(VXSkinTransfert_RS_Tous, u"Tous >");
VX_RESOURCESTRING(VXSkinTransfert_RS_Aucun, u"< Aucun");
VX_RESOURCESTRING(VXSkinTransfert_RS_AjouterSelection,
                  u"Ajouter les lignes sélectionnées de la liste de gauche");
VX_RESOURCESTRING(VXSkinTransfert_RS_ImpossibleAjouterSelection,
                  u"Ces lignes ne peuvent pas être ajoutées");
VX_RESOURCESTRING(VXSkinTransfert_RS_RetirerSelection,
                  u"Retirer les lignes sélectionnées de la liste de droite");
VX_RESOURCESTRING(VXSkinTransfert_RS_ImpossibleRetirerSelection,
                  u"Ces lignes ne peuvent pas être retirées de la liste de droite");
VX_RESOURCESTRING(VXSkinTransfert_RS_LigneFixe, u"Cette ligne ne peut pas être déplacée");
VX_RESOURCESTRING(VXSkinTransfert_RS_DepotMonoRefuse, u"Cette ligne ne peut pas être déposée ici");
VX_RESOURCESTRING(VXSkinTransfert_RS_DepotMultiRefuse,
                  u"Ces lignes ne peuvent pas être déposées ici");

class TVXSkinTransfert : public TVXSkinPanel, public ITransfertOrigineDestination {
public:
    // 314 × 174, no caption, empty sides, the two lists and the four
    // buttons; the destination's arrows shown.
    explicit TVXSkinTransfert(TComponent* AOwner);
    ~TVXSkinTransfert() override;

    // --- Published -----------------------------------------------------------------
    // The "all" transfers first select every row of their source list.
    bool ToutSelectionnerSurToutTransferer = false;
    TNotifyEvent OnListeChange;
    TRequetePassage SurRequetePassage;
    TRequeteTransfert SurRequeteTransfert;
    // Set through SetOnMoveItem: the arrows follow it.
    const TTriEvent& OnMoveItem() const { return FOnMoveItem; }
    TTriAcceptEvent OnAcceptMove;
    // The lists' row walk and their saving and restoring of the host's data
    // position around drawing, passed on with the transfer list as sender.
    TRequeteEvent SurAccederAuPremierOrigine, SurAvancerOrigine;
    TRequeteEvent SurAccederAuPremierDestination, SurAvancerDestination;
    TNotifyEvent SurSauverOrigine, SurRestaurerOrigine;
    TNotifyEvent SurSauverDestination, SurRestaurerDestination;
    TNotifyEvent SurSuppressionOrigine, SurSuppressionDestination;
    // The user changed that list's selection.
    TNotifyEvent SurSelectionOrigine, SurSelectionDestination;
    // The title of the drag image of a row (counted without the title rows).
    TChaineEvent SurInfoDragOrigine, SurInfoDragDestination;
    TPassageEvent SurPassageVersOrigine, SurPassageVersDestination;
    TRequeteAutoriser SurAutoriserBoutonHaut, SurAutoriserBoutonBas;
    // Shares a list's cell width (its width less frame, bar and lines)
    // among its columns in place of the equal shares, after every refresh
    // and layout: a host whose columns are not alike (a narrow short title
    // beside a long one) gives each its due.
    std::function<void(TVXSkinListe& AListe, std::int32_t ALargeurCellules)> SurRepartirColonnes;

    // The hint text of an element, kept unless it has one already.
    void AjouterHint(std::uint32_t AElement, const String& ATexte);
    void ViderHints() { FHints.clear(); }
    // Empty when the element has none.
    String HintElement(std::uint32_t AElement) const;

    // Data row ALigne (from 1) of that side holds an element. Element 0
    // may be a real one: a row past the side is told by this, not by the
    // element ElementDeLigne gives for it.
    bool EstLigneDElement(bool ADansDestination, std::int32_t ALigne) const;
    // The element shown at data row ALigne (from 1) of that side; 0 when
    // the row holds none.
    std::uint32_t ElementDeLigne(bool ADansDestination, std::int32_t ALigne) const;
    std::int32_t GetNombreOrigine() const { return FOrigine.Count(); }
    std::int32_t GetNombreDestination() const { return FDestination.Count(); }

    TVXSkinListe* SkinListeOrigine() const { return FListeOrigine; }
    TVXSkinListe* SkinListeDestination() const { return FListeDestination; }
    TVXSkinPanel* PanneauCentral() const { return FPanneauCentral; }
    // ">>", "<<", "Tous >", "< Aucun", in their order of creation.
    TVXButton* BoutonVersDestination() const { return FBoutons[0]; }
    TVXButton* BoutonVersOrigine() const { return FBoutons[1]; }
    TVXButton* BoutonToutVersDestination() const { return FBoutons[2]; }
    TVXButton* BoutonToutVersOrigine() const { return FBoutons[3]; }
    // Set while the last press in either list was a double click.
    bool DoubleClic() const { return FDoubleClic; }

    // --- The transfers (the buttons' clicks) ----------------------------------------
    void TransfererSelectionVersDestination();
    void TransfererSelectionVersOrigine();
    void TransfererToutVersDestination();
    void TransfererToutVersOrigine();
    // The destination's selected rows move by ADecalage rows, when every
    // one of them stays within the destination.
    void DeplacerSelection(std::int32_t ADecalage);
    // The buttons' enabled states from the sides, the selections and the
    // host's answers.
    void ActualiserBoutons();
    // The lists and the central panel share the client width (an odd pixel
    // to the destination), the buttons stacked in the middle; then the
    // columns share each list's width.
    void Disposer();

    // --- ITransfertOrigineDestination --------------------------------------------
    TypeEnsemble<std::uint32_t> GetOrigine() override { return FOrigine; }
    TypeListe<std::uint32_t> GetDestination() override { return FDestination; }
    TypeEnsemble<std::uint32_t> GetSelectionDestination() override;
    void DeplacerDestination(std::int32_t APos1, std::int32_t APos2) override;
    void TrierDestination(const TComparaisonElements& AComparaison) override;
    void AjouterDestination(std::uint32_t AElement) override { FDestination.Append(AElement); }
    bool AjouterOrigine(std::uint32_t AElement) override { return FOrigine.Add(AElement); }
    void Vider() override;
    void Actualiser() override;
    bool Ajouter(std::uint32_t AElement, bool ADansDestination, bool AActualiser) override;
    void Retirer(std::uint32_t AElement) override;
    void SetOnMoveItem(TTriEvent AEvent) override;
    void SetLibellesBoutonsTout(const String& ATous, const String& AAucun) override;
    void AjouterColonne(bool ADansDestination, std::unique_ptr<TObject> AColonne) override;
    void SupprimerColonnes() override;
    void DefinirGroupesColonnes() override;
    TVXSkinTransfert* GetControle() override { return this; }
    void SetOnListeChange(TNotifyEvent AEvent) override { OnListeChange = std::move(AEvent); }
    void SetSurRequetePassage(TRequetePassage AEvent) override {
        SurRequetePassage = std::move(AEvent);
    }
    void SetSurRequeteTransfert(TRequeteTransfert AEvent) override {
        SurRequeteTransfert = std::move(AEvent);
    }
    void SetOnAcceptMove(TTriAcceptEvent AEvent) override { OnAcceptMove = std::move(AEvent); }
    void SetSurInfoDragDestination(TChaineEvent AEvent) override {
        SurInfoDragDestination = std::move(AEvent);
    }
    void SetSurInfoDragOrigine(TChaineEvent AEvent) override {
        SurInfoDragOrigine = std::move(AEvent);
    }
    void SetSurPassageVersOrigine(TPassageEvent AEvent) override {
        SurPassageVersOrigine = std::move(AEvent);
    }
    void SetSurPassageVersDestination(TPassageEvent AEvent) override {
        SurPassageVersDestination = std::move(AEvent);
    }
    void SetSurAutoriserBoutonHaut(TRequeteAutoriser AEvent) override {
        SurAutoriserBoutonHaut = std::move(AEvent);
    }
    void SetSurAutoriserBoutonBas(TRequeteAutoriser AEvent) override {
        SurAutoriserBoutonBas = std::move(AEvent);
    }
    // Counted references do not keep the control alive: its owner frees it.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The children scaled (the buttons measured again), then the layout.
    void ChangeScale(int AM, int AD) override;

protected:
    // OnPostResize, then the layout.
    void DoPostResize() override;

private:
    // The four transfers' shared steps; AVersDestination gives the source
    // and target sides, ATout whether every element is a candidate.
    void Transferer(TypeRequete ARequete);
    bool Accepte(std::uint32_t AElement, TypeRequete ARequete);
    // Some selected row of that list holds an element accepted for
    // ARequete (without SurRequetePassage: some row is selected).
    bool SelectionTransferable(bool ADepuisDestination, TypeRequete ARequete);
    bool ToutTransferable(bool ADepuisDestination, TypeRequete ARequete);
    // The elements of that list's selected rows that hold one, in row order.
    std::vector<std::uint32_t> ElementsSelectionnes(bool ADansDestination) const;
    // The data rows (from 1) of the elements found on that side.
    std::vector<std::uint32_t> LignesOrigine(const std::vector<std::uint32_t>& AElements) const;
    std::vector<std::uint32_t> LignesDestination(const std::vector<std::uint32_t>& AElements) const;
    void DonnerNombresLignes();
    // The refresh of a transfer, whose lists were given their rows.
    void RafraichirApresTransfert();
    void RepartirColonnes(TVXSkinListe& AListe);
    void SurChangementSelection(TVXSkinListe& AListe);
    void SurAppui(TVXSkinListe& AListe, TShiftState AShift);
    void SurRelache(TVXSkinListe& AListe);
    void GlisserSurOrigine(TDragControlVelmont* ADrag, TDragState AEtat);
    void GlisserSurDestination(TDragControlVelmont* ADrag, TDragState AEtat, TListCoord AOrigine,
                               TListCoord ACible);
    void DeposerSurOrigine(TDragControlVelmont* ADrag, TDropTargetInfo AInfo);
    void DeposerSurDestination(TDragControlVelmont* ADrag, TDropTargetInfo AInfo,
                               TListCoord AOrigine, TListCoord ACible);
    void EtatFleches(bool& ABas, bool& AHaut);
    TVXSkinListe* CreerListe(const String& ANom, TAlign AAlign);
    void ListeChange();
    bool VientDe(TDragControlVelmont* ADrag, TVXSkinListe* AListe) const;

    TypeEnsemble<std::uint32_t> FOrigine;
    TypeListe<std::uint32_t> FDestination;
    std::unordered_map<std::uint32_t, String> FHints;
    bool FDoubleClic = false;
    TTriEvent FOnMoveItem;
    TVXSkinListe* FListeOrigine = nullptr;
    TVXSkinListe* FListeDestination = nullptr;
    TVXSkinPanel* FPanneauCentral = nullptr;
    TVXButton* FBoutons[4] = {};
};

}  // namespace vx
