#pragma once
// TXiClientServeur_: the table every database is made of. Its records may
// carry a stable identifier, the Cardinal field "Ident" (numbers are local
// to a process, idents travel in files, commands and remote calls); its
// fields may reference articles of other tables or of itself; and its
// checked operations (CreerArticleCS, ModifierArticleCS,
// SupprimerArticlesCS) refuse records that reference missing articles and
// deletions of articles still referenced, before anything changes. Once an
// operations delegate is set, those operations are checked here and
// carried out by the delegate.
//
// A plain Modifier can change neither a reference nor the ident: those go
// through ModifierArticleCS, which checks the new targets.
//
// TXiClientServeur<T> is the typed face (and IXiType<T>, XiType.h); table
// types derive from it and declare their references in
// FinDeclarationReferences.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "database/clientserveur/ChiffrementChainesBase.h"
#include "database/clientserveur/ExceptionsXiCS.h"
#include "database/clientserveur/PersistanceXi.h"
#include "database/clientserveur/Referencement.h"
#include "database/tables/Xi.h"
#include "database/tables/XiType.h"

namespace vx {

class TAssocParGenreValeurEtTable;
class TDictionnaireExtensions;

// Options of PeutModifier.
inline constexpr std::uint32_t kModifReferencesValides =
    0x1;  // references may change to valid ones
inline constexpr std::uint32_t kModifSansControleIdent = 0x2;

// What ModeIndexIdent answers.
inline constexpr std::uint8_t kSansIndexIdent = 0;
inline constexpr std::uint8_t kIndexIdentUnique = 1;
inline constexpr std::uint8_t kIndexIdentNonUnique = 2;

// The idents above this value (the last 200000 of the 32-bit range) mark
// articles local to one side, never written nor sent to a peer.
inline constexpr std::uint32_t kDernierIdentPartage = 4294767295u;

class TXiClientServeur_ : public Implements<TCustomXi, IXiClientServeur>,
                          public TChiffrementChainesBase {
public:
    explicit TXiClientServeur_(TProcDecrireArticle ADecrireArticle);

    // --- Idents ------------------------------------------------------------------
    std::uint32_t NouvelIdent();
    void SetDernierIdent(std::int32_t AValeur) { FDernierIdent = AValeur; }
    std::int32_t GetDernierIdent() const { return FDernierIdent; }
    // 0 without ident index.
    std::uint32_t GetIdent(const void* AContenu) const;
    void SetIdent(void* AContenu, std::uint32_t AIdent) const;
    // 0 without ident index, for ident 0, or when no article has it.
    std::uint32_t GetNumeroDIdent(std::uint32_t AIdent) const;
    std::uint32_t GetIdentDeNumero(std::uint32_t ANumero) const;
    // 0 for 0; otherwise raise EExceptionArticleInexistant when not found.
    std::uint32_t GetNumeroDIdentExistant(std::uint32_t AIdent) const;
    std::uint32_t GetIdentDeNumeroExistant(std::uint32_t ANumero) const;
    static bool EstIdentLocal(std::uint32_t AIdent) { return AIdent > kDernierIdentPartage; }
    TClassXiCS ClasseTable() const { return &typeid(*this); }
    TIndexComparaison_* GetIndexIdent() const { return FIndexIdent; }
    const TInfoChamp* GetChampIdent() const { return FChampIdent; }

    // --- Checked operations ------------------------------------------------------
    std::uint32_t CreerArticleCS(void* AContenu);
    bool ModifierArticleCS(std::uint32_t ANumero, void* AContenu);
    void SupprimerArticlesCS(std::span<const std::uint32_t> ANumeros);

    // --- References --------------------------------------------------------------
    // One simple reference per field matching AChamp ("Champ[*]": one per
    // element of the array).
    void DeclarerReferences(const String& AChamp, TXiClientServeur_* ACible, bool ANullAutorise);
    // One reference by kind per matching field; the kind type must have
    // been associated with its tables in the base.
    void DeclarerReferencesParGenre(PTypeInfo ATypeGenre, bool AParIdent, const String& AChamp,
                                    const String& AChampGenre, bool ANullAutorise);
    // Takes ownership and registers it with its targets.
    void DeclarerReference(std::unique_ptr<TReferencement> AReference);
    void EnregistrerReferenceVers(TReferencement* AReference);
    const std::vector<std::unique_ptr<TReferencement>>& References() const { return FReferences; }
    const TReferencements& ReferencesVers() const { return FReferencesVers; }

    TReferencements ReferencesInvalides(const void* AContenu) const;
    void VerifierReferences(const void* AContenu) const;
    bool PeutModifier(std::uint32_t ANumero, const void* AContenu, std::uint32_t AOptions) const;
    void VerifierModification(std::uint32_t ANumero, const void* AContenu) const;
    void VerifierSuppression(std::span<const std::uint32_t> ANumeros) const;
    bool EstReference(std::uint32_t ANumero) const;
    std::int32_t NombreReferences(std::uint32_t ANumero) const;

    // An index whose leading key fields are those fields (see
    // TrouverIndexSurChamps), else a new internal one.
    TIndexComparaison_* IndexSurChamps(const std::vector<TInfoChamp*>& AChamps);
    TIndexComparaison_* TrouverIndexSurChamps(const std::vector<TInfoChamp*>& AChamps) const;

    // --- Enciphered strings (TChiffrementChainesBase) ------------------------------
    // The cipher in force for that sensitivity, asked at each call so that
    // the base may change its ciphers without rebuilding indexes.
    PChiffreur GetComparateurChaineChiffree(TypeSensibiliteDonnees ASensibilite) const;

    // --- Wiring by the base ------------------------------------------------------
    void SetAssociations(TAssocParGenreValeurEtTable* AAssociations) {
        FAssociations = AAssociations;
    }
    TAssocParGenreValeurEtTable* GetAssociations() const { return FAssociations; }
    virtual void SetExtensions(TDictionnaireExtensions* AExtensions) { FExtensions = AExtensions; }
    TDictionnaireExtensions* GetExtensions() const { return FExtensions; }
    // Each table type declares its references here; ARang: its rank in the base.
    virtual void FinDeclarationReferences(std::int32_t /*ARang*/) {}
    // Every declared reference releases its lists of forbidden values.
    virtual void ReinitialiserReferences();
    virtual std::uint8_t ModeIndexIdent() const { return kIndexIdentUnique; }
    // An index on the field "Ident" (nil without it).
    virtual TIndexComparaison_* CreerIndexIdent(bool AUnique);

    // --- IXiClientServeur --------------------------------------------------------
    RefPtr<IPersistanceXi> GetDelegueOperations() override { return FDelegueOperations; }
    void SetDelegueOperations(RefPtr<IPersistanceXi> ADelegue) override {
        FDelegueOperations = std::move(ADelegue);
    }

    // --- TCustomXi ---------------------------------------------------------------
    bool Modifier(std::uint32_t ANumero, const void* AContenu) override;
    // Declined (False, nothing written) when the table has references or an
    // ident: their values change through ModifierArticleCS only, and
    // Modifier's check is then made article by article.
    bool ModifierEnLot(TLotModificationsXi& ALot, const TEcritureLot& AEcrire) override;
    bool VerifierValeursChamps(const void* AContenu, std::span<TInfoChamp* const> AChamps,
                               std::int32_t ANombre) override;

protected:
    ~TXiClientServeur_() override;
    void AfterConstruction() override;

    // The ident counter comes back on rollback.
    class TEtatXiCS : public TEtatXi {
    public:
        std::int32_t FDernierIdent = 0;
    };
    std::unique_ptr<TEtatXi> CreerEtat() const override { return std::make_unique<TEtatXiCS>(); }
    void CopierEtat(TEtatXi& AEtat) const override;
    void RestaurerEtat(const TEtatXi& AEtat) override;

private:
    std::int32_t FOffsetIdent = -1;
    std::int32_t FDernierIdent = 0;
    TIndexComparaison_* FIndexIdent = nullptr;
    TAssocParGenreValeurEtTable* FAssociations = nullptr;
    std::vector<std::unique_ptr<TReferencement>> FReferences;
    TReferencements FReferencesVers;  // the referencing tables' own
    TDictionnaireExtensions* FExtensions = nullptr;
    RefPtr<IPersistanceXi> FDelegueOperations;
    TInfoChamp* FChampIdent = nullptr;
};

template <class T>
class TXiClientServeur : public Implements<TXiClientServeur_, IXiType<T>> {
    using Base = Implements<TXiClientServeur_, IXiType<T>>;

public:
    TXiClientServeur() : Base(&TArticle<T>::DecrireArticle) {}

    using TXiClientServeur_::Ajouter;
    using TXiClientServeur_::Modifier;
    std::uint32_t Ajouter(const T& AContenu) {
        return Ajouter(static_cast<const void*>(&AContenu));
    }
    bool Modifier(std::uint32_t ANumero, const T& AContenu) {
        return Modifier(ANumero, static_cast<const void*>(&AContenu));
    }
    std::uint32_t CreerArticleCS(T& AContenu) {
        return TXiClientServeur_::CreerArticleCS(&AContenu);
    }
    bool ModifierArticleCS(std::uint32_t ANumero, T& AContenu) {
        return TXiClientServeur_::ModifierArticleCS(ANumero, &AContenu);
    }
    const T* Contenu(std::uint32_t ANumero) const {
        return static_cast<const T*>(TCustomXi::GetContenu(this, ANumero));
    }
    // --- IXiType -----------------------------------------------------------------
    TEnumerateurArticlesXi<T> GetEnumerator() const override {
        return TEnumerateurArticlesXi<T>(*this);
    }
    TArticle<T>* GetArticle(std::uint32_t ANumero, std::uint8_t AModeAbsent) const override {
        return static_cast<TArticle<T>*>(TCustomXi::GetArticle(ANumero, AModeAbsent));
    }
    // GetArticle with nil for a missing article: True when found.
    bool TryGetArticle(std::uint32_t ANumero, TArticle<T>*& AArticle) const {
        AArticle = GetArticle(ANumero, cAbsentNil);
        return AArticle != nullptr;
    }
    // False for a missing article, AContenu then being the cleared record.
    bool Lire(std::uint32_t ANumero, T& AContenu) const {
        return this->LireArticle(ANumero, &AContenu);
    }
    // Raises EExceptionArticleInexistant for a missing article.
    void LireExistant(std::uint32_t ANumero, T& AContenu) const {
        if (!this->LireArticle(ANumero, &AContenu))
            throw EExceptionArticleInexistant(this, ANumero);
    }
    // Clears the record; tables with defaults set them after that.
    virtual void RemplirValeursParDefaut(T& AContenu) { AContenu = T{}; }
    void RemplirValeursParDefaut(void* AContenu) override {
        RemplirValeursParDefaut(*static_cast<T*>(AContenu));
    }
    virtual void RemplirValeursParDefautLecture(T& AContenu) { RemplirValeursParDefaut(AContenu); }
    void RemplirValeursParDefautLecture(void* AContenu) override {
        RemplirValeursParDefautLecture(*static_cast<T*>(AContenu));
    }
    TIndexComparaison_* CreerIndex(bool AUnique, const std::vector<String>& AChamps,
                                   const String& AChampBool = {}) {
        return CreerIndexComparaison(*this, AUnique, AChamps, AChampBool);
    }
    // An index whose rule gives each record its mode (unique, not unique,
    // or left out). The rule may call the table's virtual operations: it is
    // first asked once the table is built.
    template <class F>
    TIndexComparaison_* CreerIndexModeIndex(F ARegle, const std::vector<String>& AChamps) {
        TModeIndexDeclare mode;
        mode.Proc = [regle = std::move(ARegle)](const void* AContenu) {
            return regle(*static_cast<const T*>(AContenu));
        };
        return TIndexComparaison_::CreateParComparateurChamps(
            this, TComparateurChamps::CreerDepuisChamps(AChamps, this->GetInfosChamps()),
            std::move(mode));
    }

protected:
    ~TXiClientServeur() override = default;
};

}  // namespace vx
