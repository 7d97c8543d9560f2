#pragma once
// TIndexComparaison_: a hook that keeps the numbers of a table's articles
// ordered by a comparator over their records, finds articles by key, refuses
// a second article with the same key where the index is unique, and follows
// the table's transactions.
//
// The order: by the comparator, then unique entries before non-unique ones,
// then by number. The B-trees hold numbers only; keys are read from the
// table's records. Non-unique additions and moves wait in a pending set and
// are placed in bulk (one sort, then ordered insertions) by the next read,
// so every read sees the complete order. With the library option
// xi.verifindexes, the order is checked around every placement.
//
// When every key field's comparer gives sort keys (texts, logins: see
// IComparateurNonType::AjouterCleTri), the index keeps each article's key,
// made once when the article is placed or its key changes, and compares
// keys first: the field comparers run only where two keys are equal. The
// keys follow the table's transactions and are wiped when they go
// (ClesTriArticles.h).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "database/tables/ClesTriArticles.h"
#include "database/tables/HookXi.h"
#include "database/tables/LotModificationsXi.h"
#include "database/tables/ModesIndexation.h"
#include "foundation/containers/BTreeEnsemble.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/Possede.h"
#include "serialisation/champs/ComparateurChamps.h"

namespace vx {

VX_RESOURCESTRING(XiObj_RS_ErreurTri, u"Erreur de tri !");
VX_RESOURCESTRING(XiObj_RS_ErreurTriMode, u"Erreur de tri (mode indexation) !");
VX_RESOURCESTRING(XiObj_RS_ErreurTriDoublon, u"Erreur de tri (doublon) !");
VX_RESOURCESTRING(XiObj_RS_ErreurTriNumeros,
                  u"Erreur de tri (numéros articles sur tri non unique)");

class TArticleXi_;

class TIndexComparaison_ : public TIndexXi {
public:
    // Both register the index on the table and fill it from its articles.
    static TIndexComparaison_* CreateParComparateurChamps(
        TCustomXi* AXi, std::unique_ptr<TComparateurChamps> AComparateur, TModeIndexDeclare AMode);
    static TIndexComparaison_* CreateParChamps(TCustomXi* AXi, std::vector<TInfoChamp*> AChamps,
                                               TComparateurContenu_ AComparateur,
                                               TModeIndexDeclare AMode);

    // --- Hook --------------------------------------------------------------------
    // In a load, a unique entry's key is made here and its slot of the
    // load's key table called into the cache.
    void PreparerAjout(std::uint32_t ANumero, const void* AContenu) override;
    void OublierPreparation() override;
    bool AccepterAjout(std::uint32_t ANumero, const void* AContenu) override;
    void ApresAjout(std::uint32_t ANumero) override;
    bool AccepterModification(std::uint32_t ANumero, const void* AAncien,
                              const void* ANouveau) override;
    void ApresModification(std::uint32_t ANumero) override;
    void AvantSuppression(std::span<const std::uint32_t> ANumeros) override;
    void AvantVidage() override;
    std::unique_ptr<TObject> SauvegarderEtat() override;
    void RestaurerEtat(TObject* AEtat) override;
    void ValiderEtat(TObject* AEtat) override;
    // Inserts "_dupl" into the first text key field (before its last "." or
    // at its end) until no article has the key, five times at most.
    bool RendreCleUnique(void* AContenu) override;
    // While a file is read into an empty index that keeps sort keys, unique
    // additions outside transactions are not searched for in the B-tree:
    // a duplicate is found among the load's keys by hashing, the entries
    // wait, and the next read (or the end of the load) sorts them once and
    // appends them in order. Refusals, order and reads are those of
    // additions one by one.
    void DebuterChargement(std::int32_t ANombre) override;
    void TerminerChargement() override;
    // A batch of field writes, taken whole unless it may make an entry
    // unique or change a kept sort key. A lot that writes neither the key
    // fields nor the mode's field passes the index by. Otherwise the entries
    // that change leave and come back together: by a search each when they
    // are few, else in one pass that merges the entries coming in (checked
    // in order in one pass, sorted only when they are not) with those that
    // stay.
    bool AccepterLot(const TLotModificationsXi& ALot) override;
    void AvantLot(const TLotModificationsXi& ALot) override;
    void ApresLot(const TLotModificationsXi& ALot) override;

    // --- Searches ------------------------------------------------------------------
    // The first entry not below the key (at that level); True when it matches.
    bool ChercherPosition(const void* ACle, int ANiveau, LeafNodeRef& APosition);
    // The matching entries, counted from the first (APosition on it).
    std::int32_t CompterEgaux(const void* ACle, int ANiveau, LeafNodeRef& APosition);
    std::uint32_t RechercherPremier(const void* ACle, int ANiveau = 0);
    // In index order, so equal keys come by ascending number.
    TNumerosXi RechercherTous(const void* ACle, int ANiveau = 0);
    std::vector<TArticleXi_*> RechercherArticles(const void* ACle, int ANiveau = 0);
    // The same searches by the key fields' values, one per field in order,
    // each as its field's type holds it (the first ones only: a level of
    // that many fields), for an index declared with field names. Raises
    // EExceptionErreurCreationIndex for an index without named fields, or
    // for more values than fields.
    bool ChercherPositionValeurs(std::span<const void* const> AValeurs, LeafNodeRef& APosition);
    std::uint32_t RechercherPremierValeurs(std::span<const void* const> AValeurs);
    TNumerosXi RechercherTousValeurs(std::span<const void* const> AValeurs);
    // RechercherPremierValeurs with typed values: RechercherPremierPar(ALogin),
    // RechercherPremierPar(ANom, APrenom).
    template <class... T>
    std::uint32_t RechercherPremierPar(const T&... AValeurs) {
        const void* const valeurs[] = {static_cast<const void*>(&AValeurs)...};
        VerifierTypesValeurs({DescriptionType<T>::Get()...});
        return RechercherPremierValeurs(valeurs);
    }
    // The given numbers of existing, indexed articles, in index order.
    TNumerosXi TrierNumeros(std::span<const std::uint32_t> ANumeros, bool ASansRepetition);

    // --- Order ---------------------------------------------------------------------
    void Premier(std::int32_t& ARang, LeafNodeRef& APosition, std::int32_t& AVersion,
                 std::uint32_t& ANumero) override;
    // When the index changed since the last step, the walk finds its place
    // again: it ends when the last number returned is gone or moved back,
    // and resumes just after it when it moved on.
    void Suivant(std::int32_t& ARang, LeafNodeRef& APosition, std::int32_t& AVersion,
                 std::uint32_t& ANumero) override;
    std::uint32_t NumeroDeRang(std::int32_t ARang) override;
    std::int32_t RangDeNumero(std::uint32_t ANumero) override;
    TNumerosXi GetNumeros() override;
    std::int32_t GetNombre() override;

    // Checks the order of the placed entries (raises the four "Erreur de
    // tri" messages) without changing them; also run around placements when
    // xi.verifindexes is on.
    void Verifier() const;
    // The change counter of the B-tree: it moves with every placement and
    // removal, and when the leavers are taken out, but not when an entry is
    // marked as leaving (it stays in the tree until the next read).
    std::int32_t Version() const { return FListe->FVersion; }
    const std::vector<TInfoChamp*>& Champs() const { return FChamps; }
    // The articles' sort keys; nullptr when the index compares records only.
    const TClesTriArticles* ClesTri() const { return FCles.get(); }
    TypeModeIndexation ModeDe(const void* AContenu) const { return FMode.Proc(AContenu); }
    // The mode every article gets, when the mode does not depend on the
    // record (False otherwise).
    bool ModeConstant(TypeModeIndexation& AMode) const {
        AMode = FModeConstant;
        return FMode.Constant;
    }

protected:
    TIndexComparaison_(TCustomXi* AXi, std::vector<TInfoChamp*> AChamps,
                       TComparateurContenu_ AComparateur, TModeIndexDeclare AMode);
    ~TIndexComparaison_() override;
    template <class T, class... A>
    friend T* Creer(A&&... AArgs);

    // Hands the new index over to its table, whose hook it becomes, then
    // places every live article; the index stays the table's.
    template <class T>
    static T* Installer(Possede<T> AIndex);
    // Keys and order from a comparer of fields, kept by the index.
    void AdopterComparateurChamps(std::unique_ptr<TComparateurChamps> AComparateur);

private:
    // The placed numbers; the counter changes before every insertion or removal.
    class TListeTrieeParNumeros : public BTreeSet {
    public:
        using BTreeSet::BTreeSet;
        std::int32_t FVersion = 0;

    protected:
        void AvantModification() override { ++FVersion; }
    };

    const void* Contenu(std::uint32_t ANumero) const;
    // Raises unless the types are those of the first key fields (the values
    // of a typed search).
    void VerifierTypesValeurs(std::initializer_list<PTypeInfo> ATypes) const;
    // The key of a record or of searched values, made by FComparateurChamps.
    void CleDe(const void* AContenu, plateforme::OctetsSecrets& ACle) const;
    // An entry against a record whose key is ACle (nullptr without keys).
    int ComparerAuContenu(std::uint32_t AEntree, const void* AContenu, const std::uint8_t* ACle,
                          int ANiveau) const;
    // The value search's comparisons, with their key when the index keeps them.
    struct TValeursCherchees {
        std::span<const void* const> Valeurs;
        const std::uint8_t* Cle = nullptr;
    };
    int ComparerAuxValeurs(std::uint32_t AEntree, const TValeursCherchees& AValeurs) const;
    TypeModeIndexation ModeNumero(std::uint32_t ANumero) const {
        return FMode.Constant ? FModeConstant : FMode.Proc(Contenu(ANumero));
    }
    // The order of the entries.
    int ComparerEntrees(std::uint32_t A, std::uint32_t B) const;
    // A kept integer key's slot.
    std::size_t Place(std::uint32_t ANumero) const;
    // Keeps the key of an article whose record was just added or written.
    void NoterValeurEntiere(std::uint32_t ANumero);
    // Every live article's integer key read again (after a rollback).
    void ReconstruireValeursEntieres();
    // The mode a placed entry is ordered by.
    TypeModeIndexation ModeEntree(std::uint32_t ANumero, const void* AContenu) const;
    // A placed entry marked as leaving, not yet taken out.
    bool EstSortant(std::uint32_t ANumero) const;
    void RetirerSortants();
    // Replaces the placed entries with ANumeros, already in the entries' order.
    void Reconstruire(const TNumerosXi& ANumeros);
    // Replaces them with the merge of AGardes and AEntrants, both in the
    // entries' order, then checks the index when asked to.
    void ReconstruireFusion(const TNumerosXi& AGardes, const TNumerosXi& AEntrants);
    void AjouterALaFin(std::uint32_t ANumero);
    // A placed entry against (record, mode, number), in the entries' order.
    int ComparerALaPlace(std::uint32_t AEntree, const void* AContenu, const std::uint8_t* ACle,
                         TypeModeIndexation AMode, std::uint32_t ANumero) const;
    // Where (record, mode, number) goes in the placed entries.
    LeafNodeRef ChercherPlace(const void* AContenu, const std::uint8_t* ACle,
                              TypeModeIndexation AMode, std::uint32_t ANumero) const;
    // An entry next to that place, other than ANumero, is unique with the key.
    bool DoublonPres(const LeafNodeRef& APlace, const void* AContenu, const std::uint8_t* ACle,
                     std::uint32_t ANumero) const;
    // Keeps (or drops) the key of an article being placed.
    void DefinirCle(std::uint32_t ANumero);
    void PlacerEnAttente();
    // The load's waiting unique entries, sorted once, into the placed ones.
    void PlacerUniquesEnAttente();
    // An addition the load's table of keys can check: loading, an empty
    // B-tree, no transaction, and keys.
    bool AjoutEnMassePossible() const;
    // A waiting unique entry with the key of the record (ACle, ATaille
    // bytes) that the record's comparers find equal; ATropDEgaux when too
    // many entries share the key bytes for the table to be worth it.
    bool DoublonEnAttente(const void* AContenu, const std::uint8_t* ACle, std::size_t ATaille,
                          bool& ATropDEgaux) const;
    void InsererDansTableCles(std::uint32_t ANumero);
    void AgrandirTableCles(std::size_t ACapacite);
    void ViderTableCles();
    void LibererTableCles();
    void VerifierSiDemande() const;
    // What a lot does to the index: nothing, the modes only, or the keys.
    enum class TEffetLot : std::uint8_t { Aucun, Mode, Cle };
    TEffetLot EffetLot(const TLotModificationsXi& ALot) const;
    // AEntrants in the lot's suggested order, when it names them all.
    void OrdonnerSelonSuggestion(const TLotModificationsXi& ALot, TNumerosXi& AEntrants) const;
    // The placed entries but those marked (by slot), merged with AEntrants.
    void FusionnerLot(const std::vector<std::uint8_t>& ASortants, TNumerosXi& AEntrants);
    // Removes a placed number whose position is no longer known.
    void RetirerParParcours(std::uint32_t ANumero);
    void ViderCache() { FNumeroCache = 0; }

    std::unique_ptr<TListeTrieeParNumeros> FListe;
    std::unique_ptr<BTreeSet> FEnAttente;
    std::vector<TInfoChamp*> FChamps;
    TModeIndexDeclare FMode;
    TypeModeIndexation FModeConstant = modeNonUnique;
    TypeModeIndexation FModeCourant = modeNonIndexe;
    // Where the old entry of the article being modified stands: 0 nothing to
    // move, 1 pending, 2 not indexed, 3 placed at FPositionAncien, 4 placed
    // and leaving the index with its key unchanged (FModeSortant).
    std::uint8_t FEtatAncien = 0;
    TypeModeIndexation FModeSortant = modeNonIndexe;
    // Placed entries that left the index (their key unchanged, their mode
    // now "not indexed") and are taken out by the next read, all at once:
    // many removals then cost one pass instead of a search each. Until then
    // each compares with the mode it was placed with (by slot: mode + 1,
    // 0 for others), so the tree's order holds. Never inside a transaction,
    // nor with sort keys.
    std::vector<std::uint32_t> FSortants;
    std::vector<std::uint8_t> FModesSortants;
    LeafNodeRef FPositionAncien;
    std::int32_t FVersionAncien = 0;
    // The place found by AccepterAjout.
    LeafNodeRef FPositionInsertion;
    std::uint32_t FNumeroInsertion = 0;
    std::int32_t FVersionInsertion = 0;
    // RangDeNumero's last answer.
    std::int32_t FRangCache = 0;
    LeafNodeRef FPositionCache;
    std::uint32_t FNumeroCache = 0;
    std::int32_t FVersionCache = 0;
    // Keeps the field comparer the comparator calls.
    std::unique_ptr<TComparateurChamps> FComparateurChamps;
    // The articles' keys, when the field comparer gives them.
    std::unique_ptr<TClesTriArticles> FCles;
    // When the order is one 32-bit integer field's (the rows' index over
    // ranks, a parent index): every live article's ordered value
    // (TComparateurChamps::ValeurOrdonnee) by slot, so that entries compare
    // without reading their records, which lie far apart in a large table.
    // A rollback makes it stale (records come back without a word to the
    // index): the records decide until the next read takes it again in one
    // pass.
    std::vector<std::uint32_t> FValeursEntieres;
    bool FValeursEntieresAJour = false;
    // The key AccepterAjout made for FNumeroCle, kept for ApresAjout.
    plateforme::OctetsSecrets FCleCourante;
    std::uint32_t FNumeroCle = 0;
    // Between DebuterChargement and TerminerChargement.
    bool FChargement = false;
    // FChargement set by AccepterAjout itself: an empty index filled outside
    // a load keeps its unique entries aside too, until the first read sorts
    // them at once.
    bool FRemplissage = false;
    // The record whose key PreparerAjout made (for FNumeroCle), until
    // AccepterAjout takes it or it is forgotten.
    const void* FContenuPrepare = nullptr;
    // AccepterAjout let the addition in without a place in the B-tree.
    bool FAjoutEnMasse = false;
    // The load's unique entries not yet placed, by ascending number.
    std::vector<std::uint32_t> FUniquesEnAttente;
    // Those numbers by hash of their keys (open addressing, linear probing,
    // a power of two long, 0 a free slot), each with the high half of its
    // key's hash above it; wiped when emptied or freed. The keys themselves
    // stay in their store.
    std::vector<std::uint64_t> FTableCles;
    std::size_t FOccupationTableCles = 0;
    // Between AvantLot and ApresLot: what the lot does, whether it goes in
    // one pass, each candidate's mode before a lot of modes, and the slots
    // of the entries a lot of keys in one pass takes out.
    TEffetLot FEffetLot = TEffetLot::Aucun;
    bool FLotEnMasse = false;
    std::vector<std::uint8_t> FModesAvantLot;
    std::vector<std::uint8_t> FRetiresLot;
};

// The internal indexes of client/server tables, which find the articles
// that reference a given article.
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
public:
    static TIndexComparaisonInterne_* CreateParChamps(TCustomXi* AXi,
                                                      std::vector<TInfoChamp*> AChamps,
                                                      TComparateurContenu_ AComparateur,
                                                      TModeIndexDeclare AMode);
    // Non-unique, every article indexed, ordered by those fields.
    static TIndexComparaisonInterne_* CreateParInfosChamps(TCustomXi* AXi,
                                                           const std::vector<TInfoChamp*>& AChamps);
    // "IndexReferencement : ", then the index's text.
    String ToString() const override;

protected:
    using TIndexComparaison_::TIndexComparaison_;
    ~TIndexComparaisonInterne_() override = default;
    template <class T, class... A>
    friend T* Creer(A&&... AArgs);
};

// The index a typed table declares: unique or not, on the named key fields
// (a leading "!" sorts descending, a trailing "^" ignores case and accents),
// for the articles the Boolean field selects (see
// GetProcModeIndexParChampBool; empty: all).
TIndexComparaison_* CreerIndexComparaison(TCustomXi& AXi, bool AUnique,
                                          const std::vector<String>& AChamps,
                                          const String& AChampBool = {});

}  // namespace vx
