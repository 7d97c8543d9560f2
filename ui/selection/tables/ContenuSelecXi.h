#pragma once
// TContenuSelecXi: a selection content whose rows are the articles of an
// in-memory table, one article per row, in the order of a sorted index of
// that table (or in the order of the numbers given), after a few special
// rows given as texts ("Aucune"). The choice is kept by article number, so
// that the caller reads it back after the dialog:
//
//   auto contenu = Creer<TContenuVilles>(TContenuSelecXi::SurOrdreComplet,
//                                        indexParNom, {}, {villeCourante});
//   contenu->DefinirLignesSpeciales({u"Aucune"}, {}, false);
//   ... run the dialog ...
//   const TNumerosXi choisies = contenu->GetNumerosChoisis();
//
// Row model: rows 0 .. S-1 are the special rows, row S + k is the article
// FNumerosAffiches[k]. A derived content gives the cells of an article
// through the per-article hooks (GetTexteCelluleArticle is the one it must
// give). In a single-choice list special rows and articles exclude each
// other unless they are declared compatible.
//
// The table, the index and the numbers are not owned.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "database/tables/CustomXi.h"
#include "database/tables/IndexComparaison.h"
#include "foundation/containers/TypeEnsemble.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"

namespace vx {

class TContenuSelecXi : public TContenuSelec {
    VX_CLASSE(TContenuSelecXi, TContenuSelec)

public:
    // The three ways to make one: over a table (its rows the numbers given,
    // ordered by AIndex when given), over an index (its table's, the
    // numbers given), or over every article of an index.
    enum TSurTable { SurTable };
    enum TSurOrdre { SurOrdre };
    enum TSurOrdreComplet { SurOrdreComplet };

    TContenuSelecXi(TSurTable, TCustomXi* AXi, TIndexComparaison_* AIndex,
                    std::span<const std::uint32_t> ANumeros,
                    std::span<const std::uint32_t> ASelection);
    TContenuSelecXi(TSurOrdre, TIndexComparaison_* AIndex, std::span<const std::uint32_t> ANumeros,
                    std::span<const std::uint32_t> ASelection);
    TContenuSelecXi(TSurOrdreComplet, TIndexComparaison_* AIndex,
                    std::span<const std::uint32_t> ASelection);
    ~TContenuSelecXi() override;

    // An article is shown only when it answers True (nil: every article).
    std::function<bool(std::uint32_t ANumero)> FFiltre;

    TCustomXi* GetXi() const { return FXi; }
    // Orders the rows by AIndex when it is an index of the table; gives
    // back AIndex's table.
    TCustomXi* SetOrdre(TIndexComparaison_* AIndex);
    // Special rows shown first; ACochees: those chosen at first.
    void DefinirLignesSpeciales(std::vector<String> ALibelles,
                                std::span<const std::int32_t> ACochees, bool ACompatibles);
    std::int32_t GetNombreLignesSpeciales() const {
        return static_cast<std::int32_t>(FLignesSpeciales.size());
    }
    // Replaces the choice and refills the list.
    void SetChoix(TListeSelec* AListe, std::span<const std::uint32_t> ANumeros,
                  std::span<const std::int32_t> ASpeciales);
    // The chosen articles still in the table, ascending.
    TNumerosXi GetNumerosChoisis() const;
    // The chosen special rows, ascending.
    std::vector<std::int32_t> GetSpecialesChoisies() const { return FSpecialesChoisies.Items(); }
    // The articles and special rows of the last validation, as chosen and
    // as unticked.
    const TypeEnsemble<std::uint32_t>& NumerosValides() const { return FNumerosValides; }
    const TypeEnsemble<std::uint32_t>& NumerosDecochesValides() const {
        return FNumerosDecochesValides;
    }
    const TypeEnsemble<std::int32_t>& SpecialesValidees() const { return FSpecialesValidees; }
    const TypeEnsemble<std::int32_t>& SpecialesDecocheesValidees() const {
        return FSpecialesDecocheesValidees;
    }
    // The article of each table row, as the last fill placed them.
    const std::vector<std::uint32_t>& NumerosAffiches() const { return FNumerosAffiches; }
    // Sorts rows into their articles and the special rows.
    void SeparerLignes(std::span<const std::int32_t> ALignes, TypeEnsemble<std::uint32_t>& ANumeros,
                       TypeEnsemble<std::int32_t>& ASpeciales) const;

    // --- TContenuSelec ---------------------------------------------------------------
    RefPtr<IInterfaceurListe> GetInterfaceurListe() override;
    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    bool LigneEnNumero(std::int32_t ALigne, std::uint32_t& ANumero) override;
    TypeEtatCoche GetEtatCocheInitial(TListeSelec* AListe, std::int32_t ALigne) override;
    TypeEtatCoche GetEtatCocheGeneral(TListeSelec* AListe) override;
    bool GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat,
                                TLignesSelec& ALignes) override;
    void ApresSuppression(TListeSelec* AListe, const TLignesSelec& ALignes) override;
    std::int32_t DeplacerLigne(TListeSelec* AListe, const TypeCoordListeSelec& AOrigine,
                               const TypeCoordListeSelec& ADestination) override;
    bool SontCompatibles(TListeSelec* AListe, std::int32_t ALigneCochee,
                         std::int32_t ALigneNouvelle) override;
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

protected:
    // --- Per-article hooks (N: the article number) -------------------------------------
    // The articles to show, in row order before the list's sort direction.
    virtual TNumerosXi GetNumerosAffiches();
    virtual String GetTexteCelluleArticle(std::uint32_t N, std::int32_t AColonne) = 0;
    // A special row comes with N = 0 (its whole-row merge already set).
    virtual bool GetOptionsAffichageCelluleArticle(TListeSelec* AListe, std::uint32_t N,
                                                   std::int32_t AColonne,
                                                   TypeOptionsAffichageCellule& AOptions);
    virtual TGraphic* GetImageCelluleArticle(TListeSelec* AListe, std::uint32_t N,
                                             std::int32_t AColonne,
                                             TypeOptionsAffichageImageCellule& AOptions);
    virtual TypeInfoChar GetInfoCharCelluleArticle(TListeSelec* AListe, std::uint32_t N,
                                                   std::int32_t AColonne,
                                                   TypeOptionsAffichageImageCellule& AOptions);
    virtual void DessinerCellulePersonnaliseArticle(TListeSelec* AListe, std::uint32_t N,
                                                    std::int32_t AColonne, std::int32_t ALigne,
                                                    const TypeOptionsAffichageCellule& AOptions,
                                                    TCanvas* ACanvas, const TRect& ARect);
    // The list moves nothing: what a move means (a rank field renumbered)
    // is the derived content's.
    virtual void DeplacerArticle(TListeSelec* AListe, std::uint32_t N,
                                 TypeCoordListeSelec& AOrigine, TypeCoordListeSelec& ADestination);

    // The article row ALigne's article, 0 for a special row or none.
    bool EstLigneArticle(std::int32_t ALigne, std::uint32_t& ANumero) const;
    // Appended to the numbers the content lists itself.
    void AjouterNumero(std::uint32_t ANumero) { FNumeros.push_back(ANumero); }
    TIndexComparaison_* GetOrdre() const { return FOrdre; }
    const std::vector<std::uint32_t>& GetNumeros() const { return FNumeros; }

private:
    TCustomXi* FXi = nullptr;
    TIndexComparaison_* FOrdre = nullptr;
    RefPtr<TInterfaceurListe> FInterfaceur;
    std::vector<std::uint32_t> FNumeros;
    std::vector<std::uint32_t> FNumerosAffiches;
    bool FRempli = false;  // a first fill happened
    std::vector<String> FLignesSpeciales;
    bool FTousLesArticles = false;
    TypeEnsemble<std::uint32_t> FSelectionInitiale;
    TypeEnsemble<std::uint32_t> FNumerosChoisis;
    TypeEnsemble<std::uint32_t> FNumerosValides, FNumerosDecochesValides;
    TypeEnsemble<std::int32_t> FSpecialesInitiales;
    TypeEnsemble<std::int32_t> FSpecialesChoisies;
    TypeEnsemble<std::int32_t> FSpecialesValidees, FSpecialesDecocheesValidees;
    bool FSpecialesCompatibles = false;
};

}  // namespace vx
