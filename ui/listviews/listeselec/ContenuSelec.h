#pragma once
// TContenuSelec: what a selection list asks about its rows. A list owns no
// row data: rows, texts, pictures, check states, permissions, edits,
// deletions, moves, drawing and hints are all asked of its content, one
// virtual operation per question, always with the asking list as first
// argument (a content may serve several lists, and must use the list it is
// given rather than one it stored).
//
// Every question has a harmless default (empty texts, no picture, "allowed"
// for permissions, nothing for notices), so that a content overriding only
// Valider and Remplir (abstract here) is a valid, empty, read-only content:
//
//   class TContenuVilles : public TContenuSelec {
//       bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override {
//           return true;
//       }
//       bool Remplir(TListeSelec*, TLignesSelec&, TLignesSelec&, std::int32_t& ANbLignes,
//                    bool) override {
//           ANbLignes = static_cast<std::int32_t>(FVilles.size());
//           return false;  // filled
//       }
//       String GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) override {
//           return FVilles[ALigne];
//       }
//   };
//
// Rows are the list's 0-based data rows (-1: the creation line, or the
// general box of the check column for the tick questions); columns are the
// content's own column numbers (-1: the row's tick in the editability
// questions, the check column in the hint question); title rows count
// upward from the data (-1 nearest the data). Note the order of
// GetOptionsAffichageTitre and DessinerTitrePersonnalise: title row before
// column, unlike the other title questions.
//
// The list never frees its content; its owner does (the object counts its
// references, TObjetInterfacable).

#include <cstdint>
#include <exception>
#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/icones/InfoChar.h"
#include "ui/lists/InterfaceurListe.h"
#include "ui/lists/TypesListeVelmont.h"
#include "ui/listviews/selection/I_ListeSelec.h"
#include "ui/listviews/selection/TypesListeSelec.h"
#include "ui/window/Touches.h"
#include "ui/window/glisser/Glisser.h"

namespace vx {

class TCanvas;
class TDragControlVelmont;
class TGraphic;
class THtmlDocument;
class THtmlInLine;
class TListeSelec;
struct TNoeudsHtmlSouris;
struct TypeOptionsAffichageCellule;
struct TypeOptionsAffichageImageCellule;
struct TypeOptionsAffichageTitre;

VX_RESOURCESTRING(ContenuSelec_RS_SuppressionImpossible,
                  u"La sélection ne peut pas être supprimée.");
VX_RESOURCESTRING(ContenuSelec_RS_TitreSuppressionImpossible, u"Suppression impossible !");

// A text provider of the grid's labels.
using TFournisseurLibelle = std::function<String()>;

class TContenuSelec : public TObjetInterfacable {
    VX_CLASSE(TContenuSelec, TObjetInterfacable)

public:
    explicit TContenuSelec(bool ALibererSurDernierRelease = true);

    // When set, the list shows their result as the caption of the grid's
    // selection (extraction) label instead of its automatic count.
    TFournisseurLibelle FLibelleSelection;
    TFournisseurLibelle FLibelleExtraction;

    // The grid's data source (none by default).
    virtual RefPtr<IInterfaceurListe> GetInterfaceurListe();
    // Before and after a change of the sort combo box or the families button.
    virtual void SurChangementTri(TListeSelec* AListe);
    virtual void ApresChangementTri(TListeSelec* AListe);
    // True: the choice is accepted.
    virtual bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                         const TLignesSelec& ADecoches) = 0;
    // Fills the list: the ticked (or chosen) and unticked rows and the row
    // count. False when it filled the list; True when it had nothing to
    // fill (the list then keeps its rows).
    virtual bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                         std::int32_t& ANbLignes, bool AGarderSelection) = 0;
    virtual bool EstLigneCumul(TListeSelec* AListe, std::int32_t ALigne);
    virtual void GetGenreSelectionCellule(TListeSelec* AListe, std::int32_t AColonne,
                                          std::int32_t ALigne, TypeCellSelectKind& AGenre);
    // The row count after an expand or collapse (the list's own count).
    virtual std::int32_t GetNbLignes(TListeSelec* AListe);
    virtual void Initialiser(TListeSelec* AListe);
    virtual void AutoriserEdition(TListeSelec* AListe, std::int32_t ALigne, std::int32_t AColonne,
                                  bool& AAutorise);
    virtual bool EstEditable(TListeSelec* AListe, std::int32_t ALigne, std::int32_t AColonne);
    // A Shift+click range: each row the content lets be edited is ticked
    // (cEtatCoche) or unticked (cEtatDecoche), without a display update.
    virtual void CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat,
                              const TLignesSelec& ALignes);
    // Record number <-> row, for the grid's questions by record.
    virtual bool NumeroEnLigne(std::uint32_t ANumero, std::int32_t& ALigne);
    virtual bool LigneEnNumero(std::int32_t ALigne, std::uint32_t& ANumero);
    // True when the sets were rewritten.
    virtual bool AjusterChoix(TListeSelec* AListe, bool ACoche, bool AAvecLiees,
                              TLignesSelec& ACoches, TLignesSelec& ADecoches);
    // The rows whose tick changes with ALigne's (ALigne alone).
    virtual TLignesSelec GetLignesLiees(std::int32_t ALigne);
    virtual void ApresInitialisationListe(TListeSelec* AListe);
    virtual bool CorrigerChoix(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches);
    virtual TypeEtatCoche GetEtatCocheInitial(TListeSelec* AListe, std::int32_t ALigne);
    // Nothing ticked: unticked; every row with a box that the search shows
    // ticked: ticked; otherwise mixed.
    virtual TypeEtatCoche GetEtatCocheGeneral(TListeSelec* AListe);
    virtual bool AvecCoche(std::int32_t ALigne);
    virtual bool AvecGrandeCoche(std::int32_t ALigne);
    virtual bool EstCocheModifiable(std::int32_t ALigne);
    // The rows ticked after a click on the general box (the others that may
    // change are unticked): nothing -> the initial proposal (or every row)
    // -> every row -> the locked ticked rows -> ...; False without a general
    // box.
    virtual bool GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat,
                                        TLignesSelec& ALignes);
    // True: the list draws the standard box.
    virtual bool DessinerCochePersonnalisee(TListeSelec* AListe, std::int32_t ALigne, TRect& ARect,
                                            TypeEtatCoche AEtat, TCanvas* ACanvas);
    virtual void SurDecocherLigneIncompatible(TListeSelec* AListe, std::int32_t ALigne);
    // A collapse in cell-selection mode empties the selected cells.
    virtual void SurDeploiement(TListeSelec* AListe, bool ADeployer);
    virtual void SurClicBoutonDeploiement(TListeSelec* AListe, bool ADown);
    virtual void SurClicBoutonCumul(TListeSelec* AListe, std::int32_t ALigne,
                                    TypeBoutonCumul ABouton, const TRect& ARect);
    virtual String GetHintBoutonCumul(TListeSelec* AListe, std::int32_t ALigne,
                                      TypeBoutonCumul ABouton);
    // APoint in the grid's client coordinates.
    virtual void SurClicTitre(TListeSelec* AListe, std::int32_t ATitre, std::int32_t AColonne,
                              TPoint APoint);
    virtual void SurSelection(TListeSelec* AListe);
    virtual void SurClicCellule(TListeSelec* AListe, std::int32_t ALigne, std::int32_t AColonne,
                                TShiftState AShift, TPoint APoint);
    virtual void SurToucheEnfoncee(TListeSelec* AListe, WORD& AKey, TShiftState AShift);
    // True when a value was stored (ALigne may change, the row having moved).
    virtual bool Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                        std::int32_t& ALigne);
    virtual bool EditerPlusieurs(TListeSelec* AListe, TypeEtatValidation APhase,
                                 std::int32_t& ALigne);
    virtual bool AutoriserCreation(TListeSelec* AListe);
    virtual void SurCreation(TListeSelec* AListe, TypeEtatValidation APhase);
    // AContexte 0 a cell's edit, 1 a row's, 2 a creation-line entry, 3 a
    // deletion. True swallows the exception.
    virtual bool GererException(std::int32_t AContexte, const std::exception& AException);
    // An information message, "La sélection ne peut pas être supprimée."
    virtual void SignalerSuppressionImpossible(TListeSelec* AListe, const TLignesSelec& ALignes);
    virtual bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes);
    virtual void ApresSuppression(TListeSelec* AListe, const TLignesSelec& ALignes);
    // AMessage emptied; allowed exactly when the list has a deletion option.
    virtual bool AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                                      String& AMessage);
    // Exactly when the list deletes with a drag ghost.
    virtual bool AutoriserGlisser(TListeSelec* AListe, TDragControlVelmont* ADrag,
                                  const TypeCoordListeSelec& ADebut);
    virtual void SurInfosGlisser(TListeSelec* AListe, TDragControlVelmont* ADrag, TDragState AEtat,
                                 const TypeCoordListeSelec& AOrigine,
                                 const TypeCoordListeSelec& ADestination);
    virtual String GetTitreGlisser(TListeSelec* AListe, const TypeCoordListeSelec& ACellule);
    virtual void SurDepot(TListeSelec* AListe, TDragControlVelmont* ADrag, TDropTargetInfo ACible,
                          const TypeCoordListeSelec& AOrigine,
                          const TypeCoordListeSelec& ADestination);
    virtual bool AutoriserDeplacement(TListeSelec* AListe, const TypeCoordListeSelec& AOrigine,
                                      const TypeCoordListeSelec& ADestination, bool AParGlisser);
    // The row's new position, -1 when not moved.
    virtual std::int32_t DeplacerLigne(TListeSelec* AListe, const TypeCoordListeSelec& AOrigine,
                                       const TypeCoordListeSelec& ADestination);
    // ALigne - 1 and ALigne + 1, unbounded (the callers test the bounds).
    virtual void GetLignesVoisines(TListeSelec* AListe, std::int32_t ALigne,
                                   std::int32_t& APrecedente, std::int32_t& ASuivante);
    // -2: the list runs its own search over GetTexteRecherche.
    virtual std::int32_t GetLigneDeTexte(TListeSelec* AListe, const String& ATexte);
    virtual String GetTexteRecherche(TListeSelec* AListe, std::int32_t AColonne,
                                     std::int32_t ALigne);
    // AListe is null at attachment and when layouts are loaded.
    virtual void SetColonnesTri(TListeSelec* AListe, std::int32_t AColonne1,
                                std::int32_t AColonne2);
    virtual bool AutoriserTri(TListeSelec* AListe, std::int32_t AColonne, TPoint APoint);
    virtual bool SontCompatibles(TListeSelec* AListe, std::int32_t ALigneCochee,
                                 std::int32_t ALigneNouvelle);
    virtual String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne);
    // True: the cell's text is drawn.
    virtual bool GetOptionsAffichageCellule(TListeSelec* AListe, std::int32_t AColonne,
                                            std::int32_t ALigne,
                                            TypeOptionsAffichageCellule& AOptions);
    virtual TGraphic* GetImageCellule(TListeSelec* AListe, std::int32_t AColonne,
                                      std::int32_t ALigne,
                                      TypeOptionsAffichageImageCellule& AOptions);
    virtual TypeInfoChar GetInfoCharCellule(TListeSelec* AListe, std::int32_t AColonne,
                                            std::int32_t ALigne,
                                            TypeOptionsAffichageImageCellule& AOptions);
    // Not owned by the list.
    virtual THtmlDocument* GetDocumentHtmlCellule(TListeSelec* AListe, std::int32_t AColonne,
                                                  std::int32_t ALigne);
    virtual void DessinerCellulePersonnalise(TListeSelec* AListe, std::int32_t AColonne,
                                             std::int32_t ALigne,
                                             const TypeOptionsAffichageCellule& AOptions,
                                             TCanvas* ACanvas, const TRect& ARect);
    virtual void DessinerCelluleOverlay(TListeSelec* AListe, std::int32_t AColonne,
                                        std::int32_t ALigne, const TRect& ARect,
                                        TCanvas* ACanvasOverlay, bool ASurLigneCreation,
                                        bool ARefresh);
    virtual String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ATitre);
    virtual String GetTitreCourtColonne(TListeSelec* AListe, std::int32_t AColonne,
                                        std::int32_t ATitre);
    virtual TGraphic* GetImageTitre(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ATitre,
                                    TypeOptionsAffichageImageCellule& AOptions);
    virtual TypeInfoChar GetInfoCharTitre(TListeSelec* AListe, std::int32_t AColonne,
                                          std::int32_t ATitre);
    virtual bool GetOptionsAffichageTitre(TListeSelec* AListe, std::int32_t ATitre,
                                          std::int32_t AColonne,
                                          TypeOptionsAffichageTitre& AOptions);
    virtual void DessinerTitrePersonnalise(TListeSelec* AListe, std::int32_t ATitre,
                                           std::int32_t AColonne, TCanvas* ACanvas,
                                           const TRect& ARect);
    // With AColonne -1: the whole row.
    virtual bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne);
    virtual bool EstCocheBloquee(std::int32_t ALigne);
    // The cell's text for a data row, the column's title for a title row,
    // nothing for the check column; AForcer := False.
    virtual String GetHintCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                                  bool& AForcer);
    virtual String GetHintTitre(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ATitre);
    // The grid's DefaultRowHeight.
    virtual std::int32_t GetHauteurLigne(TListeSelec* AListe, std::int32_t ALigne);
    virtual bool AutoriserLargeurAuto(std::int32_t AColonne);
    // The user changed something: either set is not empty.
    virtual bool EstModifie(TListeSelec* AListe, const TLignesSelec& ACoches,
                            const TLignesSelec& ADecoches);
    virtual bool EstLigneRecherchable(TListeSelec* AListe, std::int32_t ALigne);
    virtual void SurLigneTrouvee(TListeSelec* AListe, std::int32_t ALigne);
    virtual void SurClicNoeudHtml(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                                  const TNoeudsHtmlSouris& AInfos);
    virtual void AvantNavigationHtml(TListeSelec* AListe, std::int32_t AColonne,
                                     std::int32_t ALigne, THtmlInLine* ALien, bool& AExecuter);
    virtual void ApresPurgeControlesParesseux(TListeSelec* AListe);
};

// The base of contents whose rows are fixed when they are attached (the
// list is given their count, SetContenuSimple): it never fills the list,
// accepts every validation and makes nothing editable.
class TContenuSelecSimple : public TContenuSelec {
    VX_CLASSE(TContenuSelecSimple, TContenuSelec)

public:
    using TContenuSelec::TContenuSelec;

    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
};

}  // namespace vx
