#pragma once
// TTableAff<T>: the display table of one kind of row T. It owns the table
// of rows (TXiTableAffListeSelec<T>), binds by field name the roles a list
// needs (the rank that orders the rows, visibility, parent, deployable and
// deployed flags, the reference fields) and answers the table's display
// questions through typed virtual operations that each kind of row
// overrides: order, visibility, grouping rows, completion of computed
// columns, the reference number.
//
// Rows are numbered three ways: the row (0-based among the displayed
// rows), the article number (the record's number in the table; 0 none) and
// the true number (the reference stored in the record, the object shown;
// rows of equal reference fields show the same object).
//
// A name that is empty, unknown or of the wrong type leaves its role
// unbound: the sort value may be any comparable field (a 32-bit integer
// one is ranked by ComparerPourTri), visibility, deployable and deployed
// are Booleans, the parent a Cardinal. The single reference field is read
// as a Cardinal; several reference fields give no true number unless a
// derived table says how (GetNumeroArticleRef).

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/Types.h"
#include "serialisation/champs/ComparateurChamps.h"
#include "ui/lists/InfoCumul.h"
#include "ui/listviews/adaptateur/TableAff_.h"
#include "ui/listviews/selection/OptionsAffichageCumul.h"
#include "ui/selection/tables/IndexComparaisonType.h"
#include "ui/selection/tables/XiTableAffListeSelec.h"

namespace vx {

template <class T>
class TTableAff : public TTableAff_ {
public:
    // Whether a row may be ticked; none: every row may.
    using TypeFiltre = std::function<bool(const T& AContenu)>;

    TTableAff(const String& AChampValeurTri, const String& AChampVisibilite,
              const String& AChampParente, const String& AChampDeployable,
              const String& AChampDeploiement, const std::vector<String>& AChampsRef,
              TypeFiltre AProcEstSelectionnable = {});
    // The table goes with its indexes; whoever still holds it afterwards
    // gets the table's own answers.
    ~TTableAff() override;

    // --- Numbering ---------------------------------------------------------------
    // The article shown at ARow; 0 past the end.
    std::uint32_t LigneEnNumero(std::int32_t ARow) const;
    // The row of an article; -1 when it is not displayed.
    std::int32_t NumeroEnLigne(std::uint32_t ANumero) const;
    // A row past the end gives 0.
    TypeEnsemble<std::uint32_t> LignesEnNumeros(std::span<const std::int32_t> ARows) const;
    // In the order given; articles not displayed are left out.
    std::vector<std::int32_t> NumerosEnLignes(std::span<const std::uint32_t> ANumeros) const;
    // 0 for a missing article.
    std::uint32_t NumeroEnNumeroVrai(std::uint32_t ANumero);
    // Sorted, without duplicates (0 included for a missing article or one
    // without reference).
    std::vector<std::uint32_t> NumerosEnNumerosVrai(std::span<const std::uint32_t> ANumeros);
    // Every article whose reference fields equal those of one of the given
    // existing articles (themselves included), sorted, without duplicates.
    // Without reference fields an article is only itself.
    std::vector<std::uint32_t> NumerosDeMemeRef(std::span<const std::uint32_t> ANumeros) const;

    // --- Sort, visibility, completion ---------------------------------------------
    const std::vector<std::int32_t>& GetColonnesTri() const { return FColonnesTri; }
    // The columns without the -1 entries, each completed over the whole
    // table first; then the rows sorted again when asked.
    void SetColonnesTri(std::span<const std::int32_t> AColonnes, bool AAvecMAJTri);
    // Neither does anything while EnEdition: the edited row stays put.
    void MajTri();
    void MajVisibilite();
    void MajVisibilitesEtTri();
    void CompleterColonne(std::int32_t ACol);
    // Completer of every column given, in order (all of them), the record
    // written back once when one changed it; the empty record for no column
    // or a missing article.
    T DoCompleter(std::uint32_t ANumero, std::span<const std::int32_t> AListeColonnesACompleter);
    // Completer of each column that is not -1, the first before the second;
    // True when one changed the record.
    bool CompleterPourTri(std::int32_t AColTri1, std::int32_t AColTri2, T& AContenu);
    // The stored record of the row once its columns are completed; the
    // empty record past the end. An article listed but gone raises
    // EExceptionArticleInexistant.
    T GetContenuDeLigne(std::int32_t ARow, std::span<const std::int32_t> AListeColonnesACompleter);
    // False past the end or for an article gone, AContenuLigne then empty.
    bool TryGetContenuDeLigne(std::int32_t ARow,
                              std::span<const std::int32_t> AListeColonnesACompleter,
                              T& AContenuLigne);
    // Whether the selectable-filter lets the row be ticked (True without one).
    bool EstSelectionnable(const T& AContenu) const {
        return !FProcEstSelectionnable || FProcEstSelectionnable(AContenu);
    }
    // The articles the selectable-filter refuses (none without a filter).
    TypeEnsemble<std::uint32_t> ArticlesNonSelectionnables() const;
    using TTableAff_::EstDeploye;
    // False for a missing article or without a deployed field.
    bool EstDeploye(std::uint32_t ANumero) const;
    // 0 without a parent field.
    std::uint32_t GetNumeroParentContenu(const T& AContenu) const {
        return GetNumeroParentArticle(&AContenu);
    }

    // --- Properties ----------------------------------------------------------------
    TXiTableAffListeSelec<T>* XiAff() const { return FXiAff; }
    RefPtr<IInterfaceurListe> GetInterfaceurListe() const {
        return FXiAff ? FXiAff->GetInterfaceur() : RefPtr<IInterfaceurListe>{};
    }
    // Nil without a parent field.
    TIndexComparaison<T> GetIndexParente() const {
        return TIndexComparaison<T>(FXiAff->GetIndexComparaisonParent());
    }
    // The displayed rows in display order.
    TIndexComparaison<T> IndexTri() const { return FIndexTri; }
    // Every article on the sort value alone, visible or not (nil without a
    // sort value).
    TIndexComparaison<T> IndexTriSansVisibilite() const { return FIndexTriSansVisibilite; }
    // Every article on its reference fields (nil without them).
    TIndexComparaison<T> IndexRef() const { return FIndexRef; }
    bool EnEdition() const { return FEnEdition; }
    void SetEnEdition(bool AValeur) { FEnEdition = AValeur; }
    const T& ContenuLigneEnCreation() const { return FContenuLigneEnCreation; }
    void SetContenuLigneEnCreation(const T& AContenu) { FContenuLigneEnCreation = AContenu; }
    // The articles created or changed through the list since the last
    // refill, which the content empties.
    TypeEnsemble<std::uint32_t>& NumerosSouhaitesVisibles() { return FNumerosSouhaitesVisibles; }

    // --- The table's display questions ----------------------------------------------
    // Every article when no visibility field is bound; otherwise it exists,
    // CalculerVisibiliteArticle accepts it and, in a tree, its parent is
    // deployed and visible.
    bool CalculerVisibilite(std::uint32_t ANumero) override;
    int ComparerPourTri(const void* AContenu1, const void* AContenu2) final;
    bool CalculerVisibiliteArticle(const void* AContenu) final;
    bool GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) override;
    bool EstDeployable(std::uint32_t ANumero, const void* AContenu) final;
    void SurDeploiementArticle(std::uint32_t ANumeroArticle, const void* AContenu,
                               bool ADeployer) final;

    // --- Typed virtual operations, in slot order -------------------------------------
    // Writes the single reference field.
    virtual void RemplirContenuRef(T& AContenu, std::uint32_t ANumeroArticleRef);
    // The single reference field as a Cardinal; 0 when unbound.
    virtual std::uint32_t GetNumeroArticleRef(const T& AContenu);
    virtual bool CalculerVisibiliteArticle(const T& /*AContenu*/) { return true; }
    // Each sort column in priority order, signed by its key's direction;
    // ties go to the default order (column -1), unsigned.
    virtual int ComparerPourTri(const T& AContenu1, const T& AContenu2);
    // The order of two records on column ACol (-1: the default order).
    virtual int ComparerArticles(const T& /*AContenu1*/, const T& /*AContenu2*/,
                                 std::int32_t /*ACol*/) {
        return 0;
    }
    virtual String GetTexteChampStd(std::uint32_t /*ANumeroArticle*/, const T& /*AContenu*/,
                                    std::int32_t /*ACol*/) {
        return {};
    }
    // Computes column ACol into the record when it is not there yet; True
    // when the record changed.
    virtual bool Completer(T& /*AContenu*/, std::int32_t /*ACol*/) { return false; }
    // A deployable row is a plain grouping line (level 1 of 2) that passes
    // its ticks down and shows its own box; other rows leave AOptions as the
    // caller prepared it.
    virtual void FormatCumulStd(std::uint32_t ANumeroArticle, const T& AContenu,
                                TypeOptionsAffichageCumul& AOptions);
    // The deployable field; False when unbound.
    virtual bool EstDeployable(std::uint32_t ANumero, const T& AContenu);
    virtual void SurDeploiementArticle(std::uint32_t /*ANumeroArticle*/, const T& /*AContenu*/,
                                       bool /*ADeployer*/) {}

private:
    static TXiTableAffListeSelec_* NouvelleTable() { return Creer<TXiTableAffListeSelec<T>>(); }
    void ServirClesArticles();
    // A non-unique index of every article on the named fields (empty names
    // left out); nil when one of them is unknown or cannot be compared, or
    // none is named.
    TIndexComparaison<T> IndexSurChamps(const std::vector<String>& AChamps);

    TXiTableAffListeSelec<T>* FXiAff;
    TIndexComparaison<T> FIndexTri;
    TIndexComparaison<T> FIndexTriSansVisibilite;
    TIndexComparaison<T> FIndexRef;
    TypeFiltre FProcEstSelectionnable;
    std::vector<std::int32_t> FColonnesTri;
    TypeEnsemble<std::uint32_t> FNumerosSouhaitesVisibles;
    T FContenuLigneEnCreation{};
    bool FEnEdition = false;
};

// --- Construction --------------------------------------------------------------------

template <class T>
TTableAff<T>::TTableAff(const String& AChampValeurTri, const String& AChampVisibilite,
                        const String& AChampParente, const String& AChampDeployable,
                        const String& AChampDeploiement, const std::vector<String>& AChampsRef,
                        TypeFiltre AProcEstSelectionnable)
    : TTableAff_(AChampDeploiement, AChampsRef, AChampParente, AChampVisibilite, NouvelleTable()),
      FXiAff(static_cast<TXiTableAffListeSelec<T>*>(FXi)),
      FProcEstSelectionnable(std::move(AProcEstSelectionnable)) {
    FXiAff->SetTableAff(this);
    // Made before the rows' index, so that the table's change notices stay
    // after every index (the grid reads rows already placed).
    FIndexRef = IndexSurChamps(AChampsRef);
    FIndexTriSansVisibilite = IndexSurChamps({AChampValeurTri});
    FXiAff->DefinirChampsArborescence(AChampParente, AChampDeployable, AChampDeploiement,
                                      AChampValeurTri, AChampVisibilite);
    FIndexTri = TIndexComparaison<T>(FXiAff->GetIndexComparaison());
    ServirClesArticles();
    FXiAff->SetVidee(false);
}

template <class T>
void TTableAff<T>::ServirClesArticles() {
    // The grid knows a row by its key, and asks the binding of grouping
    // rows and expansion by that key, which the binding takes as an article
    // number: a row's key is its article's number. Without it (the records
    // have no key fields) the grid would see no key, and so no grouping
    // row, on any row.
    TXiTableAffListeSelec<T>* xi = FXiAff;
    TInterfaceurListe& interfaceur = *xi->Interfaceur();
    interfaceur.ServirLignesPlates(
        [xi](std::int32_t ALigne) { return xi->NumeroDeLigne(ALigne); },
        [xi](std::uint32_t ANumero) { return xi->LigneDeNumero(ANumero); });
    // Flat rows are all deployed; these are the table's own.
    interfaceur.Rappels.EstToutDeploye = [xi] { return xi->EstToutDeploye(); };
}

template <class T>
TTableAff<T>::~TTableAff() {
    FXiAff->SetTableAff(nullptr);
    FXiAff->Liberer();
}

template <class T>
TIndexComparaison<T> TTableAff<T>::IndexSurChamps(const std::vector<String>& AChamps) {
    // All the named fields or no index: one left out would make rows that
    // differ only in it compare equal (one object, ticked together).
    std::vector<String> connus;
    for (const String& nom : AChamps) {
        if (nom.empty()) continue;
        if (!FXiAff->GetInfosChamps().GetInfoChamp(nom)) return {};
        connus.push_back(nom);
    }
    if (connus.empty()) return {};
    try {
        return FXiAff->CreerIndex(false, connus);
    } catch (const EExceptionErreurCreationIndex&) {
        return {};  // a field without comparer binds nothing
    }
}

// --- Numbering -----------------------------------------------------------------------

template <class T>
std::uint32_t TTableAff<T>::LigneEnNumero(std::int32_t ARow) const {
    return FIndexTri && ARow >= 0 ? FIndexTri->NumeroDeRang(ARow + 1) : 0;
}

template <class T>
std::int32_t TTableAff<T>::NumeroEnLigne(std::uint32_t ANumero) const {
    return FIndexTri && ANumero != 0 ? FIndexTri->RangDeNumero(ANumero) - 1 : -1;
}

template <class T>
TypeEnsemble<std::uint32_t> TTableAff<T>::LignesEnNumeros(
    std::span<const std::int32_t> ARows) const {
    std::vector<std::uint32_t> numeros;
    numeros.reserve(ARows.size());
    for (std::int32_t ligne : ARows) numeros.push_back(LigneEnNumero(ligne));
    return TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(numeros));
}

template <class T>
std::vector<std::int32_t> TTableAff<T>::NumerosEnLignes(
    std::span<const std::uint32_t> ANumeros) const {
    std::vector<std::int32_t> lignes;
    lignes.reserve(ANumeros.size());
    for (std::uint32_t numero : ANumeros) {
        const std::int32_t ligne = NumeroEnLigne(numero);
        if (ligne >= 0) lignes.push_back(ligne);
    }
    return lignes;
}

template <class T>
std::uint32_t TTableAff<T>::NumeroEnNumeroVrai(std::uint32_t ANumero) {
    const T* contenu = FXiAff->Contenu(ANumero);
    return contenu ? GetNumeroArticleRef(*contenu) : 0;
}

template <class T>
std::vector<std::uint32_t> TTableAff<T>::NumerosEnNumerosVrai(
    std::span<const std::uint32_t> ANumeros) {
    std::vector<std::uint32_t> vrais;
    vrais.reserve(ANumeros.size());
    for (std::uint32_t numero : ANumeros) vrais.push_back(NumeroEnNumeroVrai(numero));
    return TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(vrais)).Items();
}

template <class T>
std::vector<std::uint32_t> TTableAff<T>::NumerosDeMemeRef(
    std::span<const std::uint32_t> ANumeros) const {
    std::vector<std::uint32_t> memes;
    for (std::uint32_t numero : ANumeros) {
        const T* contenu = FXiAff->Contenu(numero);
        if (!contenu) continue;
        if (!FIndexRef) {
            memes.push_back(numero);
            continue;
        }
        const TNumerosXi trouves = FIndexRef.RechercherTous(*contenu, 0);
        memes.insert(memes.end(), trouves.begin(), trouves.end());
    }
    return TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(memes)).Items();
}

// --- Sort, visibility, completion ----------------------------------------------------

template <class T>
void TTableAff<T>::SetColonnesTri(std::span<const std::int32_t> AColonnes, bool AAvecMAJTri) {
    std::vector<std::int32_t> colonnes;
    for (std::int32_t c : AColonnes)
        if (c != -1) colonnes.push_back(c);
    FColonnesTri = std::move(colonnes);
    for (std::int32_t c : FColonnesTri) CompleterColonne(c);
    if (AAvecMAJTri) MajTri();
}

template <class T>
void TTableAff<T>::MajTri() {
    if (FEnEdition) return;
    if (RefPtr<IChampTri> tri = FXiAff->GetIndexCourant()) tri->MettreAJour();
}

template <class T>
void TTableAff<T>::MajVisibilite() {
    if (FEnEdition) return;
    if (RefPtr<IMajChampBool> filtre = FXiAff->GetFiltreLignesVisibles()) filtre->MettreAJour();
}

template <class T>
void TTableAff<T>::MajVisibilitesEtTri() {
    MajVisibilite();
    MajTri();
}

template <class T>
void TTableAff<T>::CompleterColonne(std::int32_t ACol) {
    const std::int32_t colonnes[] = {ACol};
    // A snapshot: completing writes records back while the walk goes on.
    for (std::uint32_t numero : FXiAff->GetNumerosArticles()) DoCompleter(numero, colonnes);
}

template <class T>
T TTableAff<T>::DoCompleter(std::uint32_t ANumero,
                            std::span<const std::int32_t> AListeColonnesACompleter) {
    T contenu{};
    if (AListeColonnesACompleter.empty() || !FXiAff->LireArticle(ANumero, contenu)) return T{};
    bool change = false;
    for (std::int32_t c : AListeColonnesACompleter) change = Completer(contenu, c) || change;
    if (change) FXiAff->Modifier(ANumero, contenu);
    return contenu;
}

template <class T>
bool TTableAff<T>::CompleterPourTri(std::int32_t AColTri1, std::int32_t AColTri2, T& AContenu) {
    const bool premier = AColTri1 != -1 && Completer(AContenu, AColTri1);
    const bool second = AColTri2 != -1 && Completer(AContenu, AColTri2);
    return premier || second;
}

template <class T>
T TTableAff<T>::GetContenuDeLigne(std::int32_t ARow,
                                  std::span<const std::int32_t> AListeColonnesACompleter) {
    // An empty display index may be a refill not yet applied.
    if (FIndexTri.Nombre() == 0) MajVisibilitesEtTri();
    const std::uint32_t numero = LigneEnNumero(ARow);
    if (numero == 0) return T{};
    DoCompleter(numero, AListeColonnesACompleter);
    return FXiAff->LireExistant(numero);
}

template <class T>
bool TTableAff<T>::TryGetContenuDeLigne(std::int32_t ARow,
                                        std::span<const std::int32_t> AListeColonnesACompleter,
                                        T& AContenuLigne) {
    AContenuLigne = T{};
    if (FIndexTri.Nombre() == 0) MajVisibilitesEtTri();
    const std::uint32_t numero = LigneEnNumero(ARow);
    if (numero == 0) return false;
    DoCompleter(numero, AListeColonnesACompleter);
    return FXiAff->LireArticle(numero, AContenuLigne);
}

template <class T>
TypeEnsemble<std::uint32_t> TTableAff<T>::ArticlesNonSelectionnables() const {
    if (!FProcEstSelectionnable) return {};
    std::vector<std::uint32_t> refuses;
    for (std::uint32_t numero : FXiAff->GetNumeros())
        if (!FProcEstSelectionnable(FXiAff->LireExistant(numero))) refuses.push_back(numero);
    return TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(refuses));
}

template <class T>
bool TTableAff<T>::EstDeploye(std::uint32_t ANumero) const {
    const T* contenu = FXiAff->Contenu(ANumero);
    return contenu && TTableAff_::EstDeploye(static_cast<const void*>(contenu));
}

// --- The table's display questions ---------------------------------------------------

template <class T>
bool TTableAff<T>::CalculerVisibilite(std::uint32_t ANumero) {
    return FXiAff->EstLigneAffichableStd(ANumero);
}

template <class T>
int TTableAff<T>::ComparerPourTri(const void* AContenu1, const void* AContenu2) {
    return ComparerPourTri(*static_cast<const T*>(AContenu1), *static_cast<const T*>(AContenu2));
}

template <class T>
bool TTableAff<T>::CalculerVisibiliteArticle(const void* AContenu) {
    return CalculerVisibiliteArticle(*static_cast<const T*>(AContenu));
}

template <class T>
bool TTableAff<T>::GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) {
    AInfos = TypeInfoCumul{};
    const T* lu = FXiAff->Contenu(ANumero);
    if (!lu) return false;
    const T contenu = *lu;
    TypeOptionsAffichageCumul options;
    options.Initialiser();
    FormatCumulStd(ANumero, contenu, options);
    if (!options.FEstUnCumul) return false;

    const bool avecFils = !GetListeFils(ANumero, true).empty();
    const bool deploye = options.FEstDeploye && avecFils;
    AInfos = options.FNiveauMax == 1
                 ? TypeInfoCumul::CreateLigneSeule(deploye, AInfos.DessinCumul)
                 : TypeInfoCumul::CreateLevel(deploye, options.FNiveau, options.FNiveauMax,
                                              AInfos.DessinCumul);
    AInfos.DessinCumul = options.FGenreCumul;
    AInfos.AvecCouleurs = options.FAvecCouleurs;
    AInfos.OptionsCumul = {};
    AInfos.CustomColIndex = options.FCustomColIndex;
    AInfos.CustomIndentNegatif = options.FCustomIndentNegatif;
    AInfos.BoutonsCumul = options.FBoutonsCumul;
    if (avecFils && EstDeployable(ANumero, contenu)) AInfos.OptionsCumul.Inclure(ocDeployable);
    if ((FProcEstSelectionnable && FProcEstSelectionnable(contenu)) || options.FEstSelectionnable)
        AInfos.OptionsCumul.Inclure(ocSelectionnable);
    return true;
}

template <class T>
bool TTableAff<T>::EstDeployable(std::uint32_t ANumero, const void* AContenu) {
    return EstDeployable(ANumero, *static_cast<const T*>(AContenu));
}

template <class T>
void TTableAff<T>::SurDeploiementArticle(std::uint32_t ANumeroArticle, const void* AContenu,
                                         bool ADeployer) {
    SurDeploiementArticle(ANumeroArticle, *static_cast<const T*>(AContenu), ADeployer);
}

// --- Typed virtual operations --------------------------------------------------------

template <class T>
void TTableAff<T>::RemplirContenuRef(T& AContenu, std::uint32_t ANumeroArticleRef) {
    SetNumeroRef(&AContenu, ANumeroArticleRef);
}

template <class T>
std::uint32_t TTableAff<T>::GetNumeroArticleRef(const T& AContenu) {
    return GetNumeroRef(&AContenu);
}

template <class T>
int TTableAff<T>::ComparerPourTri(const T& AContenu1, const T& AContenu2) {
    int r = 0;
    for (std::size_t i = 0; i < FColonnesTri.size() && r == 0; ++i)
        r = FXiAff->GetSigneTri(static_cast<std::int32_t>(i) + 1) *
            ComparerArticles(AContenu1, AContenu2, FColonnesTri[i]);
    // The default order breaks ties whatever the direction.
    if (r == 0) r = ComparerArticles(AContenu1, AContenu2, -1);
    return r;
}

template <class T>
void TTableAff<T>::FormatCumulStd(std::uint32_t ANumeroArticle, const T& AContenu,
                                  TypeOptionsAffichageCumul& AOptions) {
    if (EstDeployable(ANumeroArticle, AContenu))
        AOptions.InitCumulLigne(TTableAff_::EstDeploye(static_cast<const void*>(&AContenu)), false,
                                1, 2);
}

template <class T>
bool TTableAff<T>::EstDeployable(std::uint32_t ANumero, const T& AContenu) {
    return FXiAff->EstDeployableStd(ANumero, &AContenu);
}

}  // namespace vx
