#pragma once
// TCustomXi: the in-memory table of numbered articles on which every table
// of the record database stands.
//
// Each article is one record of the table's record type under a 32-bit
// number that never changes while it lives. Numbers are offset + slot rank:
// freed slots inside the range in use are reused smallest first, and free
// slots at the top are given up so that numbering shrinks back. Hooks
// (sorted indexes among them) watch and may veto every change; nested
// transactions are opened lazily (a level costs a counter until its first
// change) and commit or roll back everything: records, numbers, free slots,
// hooks.
//
// Records travel as untyped pointers; TXi<T> (Xi.h) is the typed face.
// Refusals and missing numbers never raise: they answer False or 0 and leave
// a last-error code; only GetArticle in mode 1 raises.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "database/tables/ArticleXi.h"
#include "database/tables/HookXi.h"
#include "database/tables/InfosTransaction.h"
#include "database/tables/ListeArticlesXi.h"
#include "database/tables/LotModificationsXi.h"
#include "foundation/containers/AllocateurParBloc.h"
#include "foundation/containers/CollectionTransactionnelle.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/Possede.h"
#include "invocation/descriptions/ISerialisateurParametre.h"
#include "serialisation/champs/InfosChamps.h"

namespace vx {

VX_RESOURCESTRING(XiObj_RS_ArticleInexistant, u"Article inexistant");
VX_RESOURCESTRING(XiObj_RS_AucuneTransaction,
                  u"Erreur interne : aucune transaction de table n'est ouverte.");

class TIndexCreation_;

// Last-error codes of a table.
enum : std::int32_t {
    cXiArticleAjoute = 1,
    cXiOk = 0,
    cXiAjoutRefuse = -2,
    cXiNumeroInexistantSuppression = -3,
    cXiNumeroInexistantModification = -4,
    cXiModificationRefusee = -5,
};

// What GetArticle does for a missing number.
enum : std::uint8_t {
    cAbsentNil = 0,
    cAbsentException = 1,
    cAbsentArticleVide = 2,
    cAbsentArticleVide2 = 3,
};

class TCustomXi;

class EExceptionArticleInexistant : public Exception {
public:
    // "Article inexistant", after the table's class name when the library
    // option debug is on and a table is given.
    EExceptionArticleInexistant(const TCustomXi* AXi, std::uint32_t ANumero);
    const TCustomXi* Xi() const { return FXi; }
    std::uint32_t Numero() const { return FNumero; }

private:
    const TCustomXi* FXi;
    std::uint32_t FNumero;
};

class TCustomXi : public TObjetInterfacable {
public:
    explicit TCustomXi(TProcDecrireArticle ADecrireArticle);

    // --- Reading -------------------------------------------------------------------
    bool ArticleExiste(std::uint32_t ANumero) const;
    // The article, or for a missing number: mode 1 raises
    // EExceptionArticleInexistant, modes 2 and 3 give the empty article
    // (number 0, record zero), others nil.
    TArticleXi_* GetArticle(std::uint32_t ANumero, std::uint8_t AModeAbsent) const;
    // Copies the record into AContenu (the zero record when missing).
    bool LireArticle(std::uint32_t ANumero, void* AContenu) const;
    static std::int32_t GetNombreArticles(const TCustomXi* AXi) {
        return AXi ? AXi->FNombreArticles : 0;
    }
    std::int32_t GetNombreArticles() const { return FNombreArticles; }
    // Live numbers, ascending.
    TNumerosXi GetNumerosArticles() const;
    // The given numbers that exist, in the given order.
    TNumerosXi FiltrerNumerosExistants(std::span<const std::uint32_t> ANumeros) const;
    const TInfosChamps& GetInfosChamps() const;
    // The parameter serialiser of the record type, built on the first call
    // (nil when the type cannot be marshalled).
    ISerialisateurParametre* GetSerialisateurContenu() const;
    const TDescriptionArticleXi& Description() const { return FDescription; }

    // The live numbers ascending, for range-for.
    class TEnumerateurNumerosXi {
    public:
        TEnumerateurNumerosXi(const TCustomXi* AXi, std::uint32_t ACourant)
            : FXi(AXi), FCourant(ACourant) {}
        bool MoveNext();
        std::uint32_t Current() const { return FCourant; }
        // Range-for.
        std::uint32_t operator*() const { return FCourant; }
        TEnumerateurNumerosXi& operator++() {
            if (!MoveNext()) FXi = nullptr;
            return *this;
        }
        bool operator!=(const TEnumerateurNumerosXi& AAutre) const { return FXi != AAutre.FXi; }

    private:
        const TCustomXi* FXi;
        std::uint32_t FCourant;
    };
    struct TPlageNumeros {
        const TCustomXi* FXi;
        TEnumerateurNumerosXi begin() const;
        TEnumerateurNumerosXi end() const { return {nullptr, 0}; }
    };
    TEnumerateurNumerosXi GetEnumerateur() const { return {this, FDecalage}; }
    TPlageNumeros GetNumeros() const { return {this}; }

    // --- Records ---------------------------------------------------------------------
    void* ContenuArticle(TArticleXi_* AArticle) const {
        return reinterpret_cast<std::byte*>(AArticle) + FDescription.OffsetContenu;
    }
    const void* ContenuArticle(const TArticleXi_* AArticle) const {
        return reinterpret_cast<const std::byte*>(AArticle) + FDescription.OffsetContenu;
    }
    // No check: the number is live.
    const void* GetContenuDirect(std::uint32_t ANumero) const {
        return ContenuArticle(FArticles.Lire(static_cast<std::int32_t>(ANumero - FDecalage - 1)));
    }
    // Nil for a nil table or a missing article.
    static const void* GetContenu(const TCustomXi* AXi, std::uint32_t ANumero);
    // The number of the article holding a record of this table.
    std::uint32_t NumeroDeContenu(const void* AContenu) const;
    void CopierContenu(const void* ASource, void* ADestination) const {
        FDescription.ProcCopierContenu(ASource, ADestination);
    }
    void ViderContenu(void* AContenu) const { FDescription.ProcViderContenu(AContenu); }
    // The defaults of a record about to be filled from a file or a command.
    void InitialiserContenu(void* AContenu) { RemplirValeursParDefautLecture(AContenu); }
    // A record buffer of the table's type, default-built (records cannot be
    // left unbuilt in C++, so AZero changes nothing); give it back.
    void* AllouerContenuTemporaire(bool AZero = true);
    // Nil does nothing; AVider clears the record before it goes.
    void LibererContenuTemporaire(void* AContenu, bool AVider = false);

    // --- Writing ---------------------------------------------------------------------
    // The number given, 0 when a hook refused (last error -2).
    virtual std::uint32_t Ajouter(const void* AContenu);
    // Ajouter that moves the record into the article instead of copying it:
    // once added, AContenu holds a valid record with unspecified values;
    // refused, it is untouched.
    std::uint32_t AjouterEnDeplacant(void* AContenu);
    // A reading of about ANombre articles from a file, told to the hooks
    // (THookXi::DebuterChargement); every operation stays allowed in
    // between. Pairs with TerminerChargement, also on failure.
    void DebuterChargement(std::int32_t ANombre);
    void TerminerChargement();
    virtual bool Modifier(std::uint32_t ANumero, const void* AContenu);
    // The lot's fields of its candidates written in one pass: AEcrire gets
    // each candidate's record in the lot's order and writes those fields
    // only, in place (it may leave one as it was). The hooks hear of the
    // lot once before and once after (THookXi::AvantLot, ApresLot), of no
    // single change. False, with nothing written, when a candidate is
    // missing or given twice, a transaction level is open (pending or not)
    // or a hook does not take the lot: the caller then goes article by
    // article through Modifier. AEcrire reads records, not the indexes:
    // they follow at the end. When it raises, the hooks hear of the records
    // written so far, then the exception goes on.
    using TEcritureLot = std::function<void(std::uint32_t ANumero, void* AContenu)>;
    // A table whose writes pass checks of their own (as Modifier's
    // overrides) declines the lots those checks would see.
    virtual bool ModifierEnLot(TLotModificationsXi& ALot, const TEcritureLot& AEcrire);
    // Numbers of existing articles; nothing is deleted when one is missing
    // (last error -3) or when a hook refuses (False, the hook in
    // GetHookRefus). A number given twice is deleted once.
    virtual bool Supprimer(std::span<const std::uint32_t> ANumeros);
    bool SupprimerArticle(std::uint32_t ANumero) { return Supprimer({&ANumero, 1}); }
    virtual void Vider();
    virtual void RemplirValeursParDefaut(void* /*AContenu*/) {}
    // Those of a new record, unless the table knows that what reads the
    // record sets some fields whole anyway (and they cost to make).
    virtual void RemplirValeursParDefautLecture(void* AContenu) {
        RemplirValeursParDefaut(AContenu);
    }
    // The first ANombre fields (all when ANombre is 0 or larger), in order.
    virtual bool VerifierValeursChamps(const void* AContenu, std::span<TInfoChamp* const> AChamps,
                                       std::int32_t ANombre);
    virtual bool AutoriserModification(std::uint32_t /*ANumero*/) { return true; }
    virtual bool AutoriserSuppression(std::uint32_t /*ANumero*/) { return true; }
    virtual bool AutoriserVidage() { return true; }

    // --- Hooks -----------------------------------------------------------------------
    // The table owns its hooks; the hook given is returned. Never while a
    // transaction level is materialised.
    THookXi* AjouterHook(Possede<THookXi> AHook);
    // Takes out the last occurrence (not freed).
    void RetirerHook(THookXi* AHook);
    void LibererHooks();
    // Every hook that would refuse the record as the next addition.
    std::vector<THookXi*> HooksRefusantAjout(const void* AContenu);
    // Each hook as THookXi*, in order of addition.
    TVuePossedes<THookXi> Hooks() const { return TVuePossedes<THookXi>(FHooks); }
    THookXi* GetHookRefus() const { return FHookRefus; }
    std::int32_t GetDerniereErreur() const { return FDerniereErreur; }

    // --- Numbering -------------------------------------------------------------------
    std::uint32_t GetNumeroSuivant() const;
    std::uint32_t GetDecalage() const { return FDecalage; }
    // Ranks (number - offset) of the free slots inside the range in use.
    const TEnsemble_Transactionnel& NumerosLibres() const { return FNumerosLibres; }
    // The numbers past the offset in use (count + free slots): every live
    // number minus the offset is at most this.
    std::uint32_t EtendueUtilisee() const {
        return static_cast<std::uint32_t>(FNombreArticles + FNumerosLibres.Count());
    }
    TIndexCreation_* GetIndexCreation() const { return FIndexCreation.get(); }

    // --- Transactions ----------------------------------------------------------------
    // Opens a level (a counter until the first change).
    virtual TCustomXi* DebuterTransaction();
    // Innermost open level; raises when none is open.
    virtual void ValiderTransaction();
    virtual void AnnulerTransaction();
    bool EnTransaction() const { return FNiveauxEnAttente > 0 || FTransaction; }
    // Levels: materialised ones, then those still pending.
    TInfosTransaction* TransactionCourante() const { return FTransaction.get(); }
    std::int32_t NiveauxEnAttente() const { return FNiveauxEnAttente; }

protected:
    ~TCustomXi() override;
    // Open levels are rolled back while the table's overrides still exist.
    void BeforeDestruction() override;

    // The state a level keeps: tables with counters of their own override
    // the three together. The chain of levels is not part of it: the level
    // takes its outer level over itself (MaterialiserTransaction) and gives
    // it back when it is undone or committed.
    virtual std::unique_ptr<TEtatXi> CreerEtat() const { return std::make_unique<TEtatXi>(); }
    virtual void CopierEtat(TEtatXi& AEtat) const;
    virtual void RestaurerEtat(const TEtatXi& AEtat);

    // Called at the start of every change, once the hooks accepted it.
    void OuvrirNiveauxEnAttente() {
        if (FNiveauxEnAttente > 0) MaterialiserTransaction();
    }
    // Writes a record onto an article, backing up its former record first
    // when the current level has not.
    void EcrireContenu(TArticleXi_* AArticle, const void* AContenu);
    // An article leaves the table: now, or at commit when an open level
    // still needs it.
    void LibererArticle(TArticleXi_* AArticle);

private:
    void MaterialiserTransaction();
    std::uint32_t AjouterContenu(const void* AContenu, bool ADeplacer);
    void ValiderNiveau(TInfosTransaction& ANiveau, TInfosTransaction* AExterieur);
    void AnnulerNiveau(TInfosTransaction& ANiveau);
    // Releases an article as if AExterieur were the current level.
    void LibererArticleDans(TArticleXi_* AArticle, TInfosTransaction* ANiveau);
    std::uint32_t FDecalage = 0;
    std::unique_ptr<TInfosTransaction> FTransaction;
    TDescriptionArticleXi FDescription;
    std::unique_ptr<TAllocateurArticlesXi_> FAllocateurSauvegardes;
    std::unique_ptr<TAllocateurArticlesXi_> FAllocateurArticles;
    std::unique_ptr<TAllocateurParBloc> FAllocateurTampons;
    std::int32_t FNombreArticles = 0;
    std::vector<Possede<THookXi>> FHooks;
    TListeArticlesXi FArticles;
    std::unique_ptr<TAllocateurArticlesXi_> FAllocateurVide;
    TArticleXi_* FArticleVide = nullptr;
    TEnsemble_Transactionnel FNumerosLibres;
    mutable std::unique_ptr<TInfosChamps> FInfosChamps;
    mutable RefPtr<ISerialisateurParametre> FSerialisateurContenu;
    mutable bool FSerialisateurCree = false;
    Possede<TIndexCreation_> FIndexCreation;
    THookXi* FHookRefus = nullptr;
    std::int32_t FNiveauxEnAttente = 0;
    std::int32_t FDerniereErreur = 0;

    friend class TIndexCreation_;
};

// Sets the process-wide counter of numbering offsets back to its start (0),
// as in a new process.
void ReinitialiserDecalagesNumeros();

// A level opened on a table, kept by whoever opens levels on several tables
// at once: Valider or Annuler ends it, once.
struct TypeTransactionXi {
    TCustomXi* Xi = nullptr;

    void Valider() {
        if (Xi) Xi->ValiderTransaction();
        Xi = nullptr;
    }
    void Annuler() {
        if (Xi) Xi->AnnulerTransaction();
        Xi = nullptr;
    }
};

// A record buffer of a table's type for the length of a scope, given back
// on every path, exceptions included (a nil table holds none). AVider
// clears the record before it goes.
class TContenuTemporaire {
public:
    explicit TContenuTemporaire(TCustomXi* AXi, bool AVider = false)
        : FXi(AXi), FVider(AVider), FContenu(AXi ? AXi->AllouerContenuTemporaire() : nullptr) {}
    explicit TContenuTemporaire(TCustomXi& AXi, bool AVider = false)
        : TContenuTemporaire(&AXi, AVider) {}
    ~TContenuTemporaire() {
        if (FXi) FXi->LibererContenuTemporaire(FContenu, FVider);
    }
    TContenuTemporaire(const TContenuTemporaire&) = delete;
    TContenuTemporaire& operator=(const TContenuTemporaire&) = delete;
    void* get() const { return FContenu; }

private:
    TCustomXi* FXi;
    bool FVider;
    void* FContenu;
};

namespace XiObj {

inline const void* GetContenu(const TCustomXi* AXi, std::uint32_t ANumero) {
    return TCustomXi::GetContenu(AXi, ANumero);
}
// A byte or a 32-bit unsigned value of a record, at a field offset.
inline std::uint8_t LireOctet(const void* AContenu, std::int32_t AOffset) {
    return static_cast<const std::uint8_t*>(AContenu)[AOffset];
}
inline void EcrireOctet(void* AContenu, std::int32_t AOffset, std::uint8_t AValeur) {
    static_cast<std::uint8_t*>(AContenu)[AOffset] = AValeur;
}
inline std::uint32_t LireCardinal(const void* AContenu, std::int32_t AOffset) {
    std::uint32_t v;
    std::memcpy(&v, static_cast<const std::byte*>(AContenu) + AOffset, sizeof v);
    return v;
}
inline void EcrireCardinal(void* AContenu, std::int32_t AOffset, std::uint32_t AValeur) {
    std::memcpy(static_cast<std::byte*>(AContenu) + AOffset, &AValeur, sizeof AValeur);
}

}  // namespace XiObj

}  // namespace vx
