#pragma once
// TContenuSelecAff<T>: the content of a selection list that shows the rows
// of a display table TTableAff<T>. It turns the list's rows into article
// numbers of the table and asks the table (or its own per-row operations,
// which a screen's content overrides) everything about them; it owns the
// table and a row editor, for which it is the owner (IEditableSelecXi<T>).
//
//   class TContenuServeurs : public TContenuSelecAff<TypeAffServeur> {
//   public:
//       TContenuServeurs() : TContenuSelecAff(new TTableAffServeurs()) {}
//   protected:
//       TypeEtatCoche GetEtatCocheInitialArticle(TListeSelec*, std::uint32_t,
//                                                const TypeAffServeur& AContenu) override {
//           return AContenu.Actif ? cEtatCoche : cEtatDecoche;
//       }
//   };
//
// Rows are counted three ways: the row (position among the shown rows),
// the article number (the record in the table; 0 none) and the true number
// (the reference stored in the record; several rows may show one object).
// The user's choices are kept as article numbers, so that they follow
// their rows through sorting and filtering, and saved as true numbers, so
// that a refill after a re-sort or after the table was emptied and filled
// again finds them back.
//
// The definitions are split by concern: rows, cells and refill
// (ContenuSelecAffLignes.h), edits (ContenuSelecAffEdition.h), the states
// of ticks (ContenuSelecAffCoches.h) and the choice sets
// (ContenuSelecAffChoix.h), all included at the end of this header.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "database/tables/ArticleXi.h"
#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/Types.h"
#include "ui/icones/InfoChar.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/listviews/selection/OptionsAffichageCumul.h"
#include "ui/selection/edition/EditableSelecXi.h"
#include "ui/selection/edition/EditeurSelecXi.h"
#include "ui/selection/tables/VXTableAff.h"

namespace vx {

class TCanvas;
class TGraphic;

// Whether two rows may be ticked together, given their articles.
template <class T>
using TypeMethodeComparaisonContenuLignes =
    std::function<bool(const TArticle<T>& AArticle1, const TArticle<T>& AArticle2)>;

template <class T>
class TContenuSelecAff : public TContenuSelec, public IEditableSelecXi<T> {
public:
    using TNumeros = TypeEnsemble<std::uint32_t>;
    static TNumeros Ensemble(const std::vector<std::uint32_t>& ANumeros) {
        return TNumeros(std::span<const std::uint32_t>(ANumeros));
    }

    // The table is owned from now on.
    explicit TContenuSelecAff(TTableAff<T>* ATableAff, TMethodeSaisieCustom<T> ASaisieCustom = {});

    TTableAff<T>* GetTableAff() const { return FTableAff.get(); }
    TXiTableAffListeSelec<T>* GetXiTableAffListeSelec() const { return FTableAff->XiAff(); }
    TCustomXi* GetTableXi() override { return FTableAff->XiAff(); }
    TEditeurSelecXi<T>* GetEditeur() const { return FEditeur.get(); }
    // The sort columns of the table; sorted again at once only for a list
    // that is set up.
    void SetColonnesTriListe(TListeSelec* AListe, const std::vector<std::int32_t>& AColonnes);

    // --- The user's choices, for the screens ---------------------------------------
    const TNumeros& GetNumerosCoches() const { return FNumerosCoches; }
    const TNumeros& GetNumerosDecoches() const { return FNumerosDecoches; }
    const TNumeros& GetNumerosCochesInitiaux() const { return FNumerosCochesInitiaux; }
    const TNumeros& GetRefsAffichees() const { return FRefsAffichees; }
    // The true numbers of the rows that count as chosen, ascending.
    std::vector<std::uint32_t> GetNumerosRefChoisis();
    // The first of them in the order of the table's sort value; 0 when none.
    std::uint32_t GetPremierNumeroRefChoisi();
    // Makes the given articles the chosen rows (those that may not be
    // selected are left out).
    void CocherNumeros(TListeSelec* AListe, const std::vector<std::uint32_t>& ANumeros);
    // The extraction and selection labels' texts.
    String GetTexteNombreRefsAffichees() const;
    String GetTexteNombreRefsChoisies();

    // --- Answers to the list ---------------------------------------------------------
    RefPtr<IInterfaceurListe> GetInterfaceurListe() override;
    void SurChangementTri(TListeSelec* AListe) override;
    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    bool EstLigneCumul(TListeSelec* AListe, std::int32_t ALigne) override;
    std::int32_t GetNbLignes(TListeSelec* AListe) override;
    bool NumeroEnLigne(std::uint32_t ANumero, std::int32_t& ALigne) override;
    bool LigneEnNumero(std::int32_t ALigne, std::uint32_t& ANumero) override;
    void SurClicBoutonCumul(TListeSelec* AListe, std::int32_t ALigne, TypeBoutonCumul ABouton,
                            const TRect& ARect) override;
    String GetHintBoutonCumul(TListeSelec* AListe, std::int32_t ALigne,
                              TypeBoutonCumul ABouton) override;
    void SurClicCellule(TListeSelec* AListe, std::int32_t ALigne, std::int32_t AColonne,
                        TShiftState AShift, TPoint APoint) override;
    bool Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                std::int32_t& ALigne) override;
    bool EditerPlusieurs(TListeSelec* AListe, TypeEtatValidation APhase,
                         std::int32_t& ALigne) override;
    void SurCreation(TListeSelec* AListe, TypeEtatValidation APhase) override;
    std::int32_t GetLigneDeTexte(TListeSelec* AListe, const String& ATexte) override;
    void SetColonnesTri(TListeSelec* AListe, std::int32_t AColonne1,
                        std::int32_t AColonne2) override;
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    bool GetOptionsAffichageCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                                    TypeOptionsAffichageCellule& AOptions) override;
    TGraphic* GetImageCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                              TypeOptionsAffichageImageCellule& AOptions) override;
    TypeInfoChar GetInfoCharCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                                    TypeOptionsAffichageImageCellule& AOptions) override;
    void DessinerCellulePersonnalise(TListeSelec* AListe, std::int32_t AColonne,
                                     std::int32_t ALigne,
                                     const TypeOptionsAffichageCellule& AOptions, TCanvas* ACanvas,
                                     const TRect& ARect) override;
    bool EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    String GetHintCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                          bool& AForcer) override;

    // --- Answers to the list about ticks -------------------------------------------------
    void AutoriserEdition(TListeSelec* AListe, std::int32_t ALigne, std::int32_t AColonne,
                          bool& AAutorise) override;
    bool EstEditable(TListeSelec* AListe, std::int32_t ALigne, std::int32_t AColonne) override;
    void CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat,
                      const TLignesSelec& ALignes) override;
    bool AjusterChoix(TListeSelec* AListe, bool ACocher, bool AGarderCaches,
                      TLignesSelec& ALignesChoisies, TLignesSelec& ALignesDecochees) override;
    TLignesSelec GetLignesLiees(std::int32_t ALigne) override;
    TypeEtatCoche GetEtatCocheInitial(TListeSelec* AListe, std::int32_t ALigne) override;
    TypeEtatCoche GetEtatCocheGeneral(TListeSelec* AListe) override;
    bool EstCocheModifiable(std::int32_t ALigne) override;
    bool GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtatGeneral,
                                TLignesSelec& ALignes) override;
    bool DessinerCochePersonnalisee(TListeSelec* AListe, std::int32_t ALigne, TRect& ARect,
                                    TypeEtatCoche AEtat, TCanvas* ACanvas) override;
    void SurDecocherLigneIncompatible(TListeSelec* AListe, std::int32_t ALigne) override;
    void SurDeploiement(TListeSelec* AListe, bool ADeployer) override;
    bool SontCompatibles(TListeSelec* AListe, std::int32_t ALigneCochee,
                         std::int32_t ALigneNouvelle) override;
    bool EstModifie(TListeSelec* AListe, const TLignesSelec& ACoches,
                    const TLignesSelec& ADecoches) override;

    // --- What a screen's content overrides (defaults in the comments) ----------------------
    // Empty.
    virtual String GetHintBoutonCumulArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                             const T& AContenu, std::int32_t ALigne,
                                             TypeBoutonCumul ABouton);
    // Empty (the list's hint then).
    virtual String GetHintCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                         const T& AContenu, std::int32_t AColonne,
                                         std::int32_t ALigne, bool& AForcer);
    // None.
    virtual TGraphic* GetImageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                             const T& AContenu, std::int32_t AColonne,
                                             std::int32_t ALigne,
                                             TypeOptionsAffichageImageCellule& AOptionsImage);
    // The empty glyph.
    virtual TypeInfoChar GetInfoCharCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                                   const T& AContenu, std::int32_t AColonne,
                                                   std::int32_t ALigne,
                                                   TypeOptionsAffichageImageCellule& AOptionsImage);
    // True: the text is drawn.
    virtual bool GetOptionsAffichageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                                   const T& AContenu, std::int32_t AColonne,
                                                   std::int32_t ALigne,
                                                   TypeOptionsAffichageCellule& AOptions);
    // Unticked.
    virtual TypeEtatCoche GetEtatCocheInitialArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                                     const T& AContenu);
    // True (the standard box) unless the table's filter refuses the row.
    virtual bool DessinerCocheArticle(TListeSelec* AListe, std::uint32_t ANumero, const T& AContenu,
                                      TRect& ARect, TypeEtatCoche AEtat, TCanvas* ACanvas);
    // Nothing.
    void DessinerCellulePersonnaliseArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                            const T& AContenu, std::int32_t AColonne,
                                            std::int32_t ALigne,
                                            const TypeOptionsAffichageCellule& AOptions,
                                            TCanvas* ACanvas, const TRect& ARect) override;
    // True.
    virtual bool EstCocheModifiableArticle(const T& AContenu);
    virtual bool EstCocheGeneraleModifiable();
    // The record a typed text stands for, in the sort of column AColonne
    // (the empty record).
    virtual T GetContenuDeTexte(TListeSelec* AListe, const String& ATexte, std::int32_t AColonne);
    // A click on the general box: AAction 0 untick, 1 tick, 2 back to the
    // initial states, over ANumeros; ANumeros becomes the articles to show
    // ticked. False: the list keeps its ticks.
    virtual bool GetNumerosCocheGenerale(TListeSelec* AListe, std::int32_t AAction,
                                         std::vector<std::uint32_t>& ANumeros);
    // Nothing.
    virtual void SurChangementChoix(TListeSelec* AListe);
    // True when they changed AContenu (stored then). False.
    virtual bool SurClicCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero, T& AContenu,
                                       std::int32_t ALigne, std::int32_t AColonne,
                                       TShiftState AShift, const TPoint& APoint);
    virtual bool SurClicBoutonCumulArticle(TListeSelec* AListe, std::uint32_t ANumero, T& AContenu,
                                           std::int32_t ALigne, TypeBoutonCumul ABouton,
                                           const TRect& ABoundsRect);
    // After each row's tick changed. Nothing.
    virtual void ApresChangementCoche(TListeSelec* AListe);
    // The editor's questions (IEditableSelecXi<T>).
    void InitialiserNouvelArticle(T& AContenu) override;
    void AjouterArticle(const T& AContenu, std::uint32_t& ANumero) override;
    void ModifierArticle(const T& AContenu, std::uint32_t ANumero) override;
    void ApresEditionArticle(std::uint32_t ANumero, const T& AContenu,
                             std::int32_t AColonne) override;
    String GetTexteStd(std::uint32_t ANumero, const T& AContenu, std::int32_t AColonne) override;
    // False: nothing edited.
    bool EditerArticle(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                       std::int32_t& ALigne, T& AContenu) override;
    // The choices again from the saved true numbers.
    virtual void RestaurerChoix();
    // The choices of a refill that keeps no selection: FRefsAChoisir's rows.
    virtual void ReinitialiserChoix();
    // Before each refill. Nothing.
    virtual void AvantRemplissage(TListeSelec* AListe, bool AGarderSelection);
    virtual bool EstSelectionnableArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                          const T& AContenu, std::int32_t AColonne);
    // After a row was changed through a click, an edit or a creation.
    virtual void SurModificationArticle(std::uint32_t ANumero, const T& AContenu);
    // True: the general box ticks and unticks the row.
    virtual bool EstConcerneParCocheGenerale(const T& AContenu);

    // --- The check model's steps --------------------------------------------------------------
    // The row's state before the user's changes (AInitial) or now, by its
    // kind: a group with its own box from its descendants.
    TypeEtatCoche GetEtatCoche(TListeSelec* AListe, const T& AContenu, std::uint32_t ANumero,
                               bool AInitial);
    TypeEtatCoche GetEtatCocheCourant(TListeSelec* AListe, std::uint32_t ANumero,
                                      const T& AContenu);
    TypeEtatCoche GetEtatCocheCumul(TListeSelec* AListe, std::uint32_t ANumeroPere, bool AInitial);
    TypeEtatCoche GetEtatCocheArticle(TListeSelec* AListe, std::uint32_t ANumero);
    // The action a click on the row's tick asks for (0, 1 or 2).
    std::int32_t GetEtatCocheApresClic(TListeSelec* AListe, std::uint32_t ANumero);
    // AAction on the article and every article of its reference; AAffichage
    // as the list's ChangerEtatCoche (2: the caller repaints).
    void AppliquerEtatCoche(TListeSelec* AListe, std::uint32_t ANumero, std::int32_t AAction,
                            std::int32_t AAffichage);
    // AAction spread through a group row to its descendants; True when
    // there was nothing to spread (the list ticks the row itself).
    bool PropagerCoche(TListeSelec* AListe, std::uint32_t ANumeroPere, std::int32_t AAction,
                       std::int32_t AAffichage);
    void DecocherIncompatibles(TListeSelec* AListe, const T& AContenu, std::uint32_t ANumero,
                               std::int32_t AAction);
    void AppliquerChoix(TListeSelec* AListe, bool ACocher, bool AGarderCaches, TNumeros& AEnsemble,
                        const std::vector<std::uint32_t>& ANumeros);
    std::vector<std::uint32_t> GetNumerosVisibles(TListeSelec* AListe);
    std::vector<std::uint32_t> NumerosDeRefs(const std::vector<std::uint32_t>& ARefs);
    std::vector<std::uint32_t> RefsDeNumeros(const TNumeros& ANumeros);

    // The row's kind, from the grouping options the table gives its record.
    bool PropageCoche(std::uint32_t ANumero, const T& AContenu);
    bool EstCumulAvecCoche(std::uint32_t ANumero, const T& AContenu);

protected:
    ~TContenuSelecAff() override = default;

    // The stored record of an article, read in place; nil when missing.
    const T* Contenu(std::uint32_t ANumero) const;
    // The article at a list row; 0 when none.
    std::uint32_t NumeroDeLigne(std::int32_t ALigne) const;
    // The grouping options of a record, prepared empty.
    TypeOptionsAffichageCumul OptionsCumul(std::uint32_t ANumero, const T& AContenu);
    bool AvecFils(std::uint32_t ANumero) const;
    bool EstGroupePropageant(std::uint32_t ANumero, const T& AContenu);
    // The shown rows of the given articles.
    TLignesSelec LignesDe(const TNumeros& ANumeros) const;
    TLignesSelec LignesDe(const std::vector<std::uint32_t>& ANumeros) const;
    // The chosen articles: ticked, or initially ticked and not unticked.
    TNumeros NumerosChoisis() const;
    // The article's descendants that a group's state counts.
    std::vector<std::uint32_t> DescendantsComptes(TListeSelec* AListe, std::uint32_t ANumeroPere);
    // The sort columns completed in AContenu, stored when that changed it.
    void CompleterTriEtStocker(TListeSelec* AListe, std::uint32_t ANumero, T& AContenu);
    void SauverRefs();
    // A click's change of the row's record (AClic(number, copy) True):
    // stored, told, and the list refreshed.
    template <class F>
    void ModifierParClic(TListeSelec* AListe, std::int32_t ALigne, F AClic);
    // In the order of the table's sort value (those it indexes).
    std::vector<std::uint32_t> OrdreDeTri(const std::vector<std::uint32_t>& ANumeros) const;

    std::unique_ptr<TTableAff<T>> FTableAff;
    // Ticked (chosen) by the user; unticked by the user although initially
    // ticked; initially not unticked (recomputed by each refill).
    TNumeros FNumerosCoches;
    TNumeros FNumerosDecoches;
    TNumeros FNumerosCochesInitiaux;
    // The true numbers of the two user sets, saved after each change.
    std::vector<std::uint32_t> FRefsCochees;
    std::vector<std::uint32_t> FRefsDecochees;
    // True numbers whose rows a refill without kept selection chooses.
    TNumeros FRefsAChoisir;
    // Distinct non-zero true numbers of the shown rows that are no group
    // rows, while FCompterRefs.
    TNumeros FRefsAffichees;
    bool FCompterRefs = true;
    std::unique_ptr<TEditeurSelecXi<T>> FEditeur;
    TypeMethodeComparaisonContenuLignes<T> FMethodeComparaison;
    bool FTriModifie = false;
};

}  // namespace vx

#include "ui/selection/contenu/ContenuSelecAffChoix.h"
#include "ui/selection/contenu/ContenuSelecAffCoches.h"
#include "ui/selection/contenu/ContenuSelecAffEdition.h"
#include "ui/selection/contenu/ContenuSelecAffLignes.h"
