/*
 * Guards the creations, modifications and deletions of a table so that its references and idents
 * stay consistent. The methods ending in CS check first and throw on refusal, then hand the work
 * to the delegate when there is one, or else apply it to the table. FReferences owns the
 * references going out of this table, while FReferencesVers holds plain pointers to those coming
 * in, which each owner registers at declaration. Ident handling depends on FIndexIdent: without
 * that index, idents read as 0 and are not written.
 */
#include "database/clientserveur/XiClientServeur.h"

#include <algorithm>
#include <set>

#include "database/clientserveur/ComparateurChaineChiffreeXi.h"
#include "database/clientserveur/ReferencementParGenre.h"
#include "database/clientserveur/ReferencementSimple.h"
#include "foundation/objects/GardeSortie.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

TXiClientServeur_::TXiClientServeur_(TProcDecrireArticle ADecrireArticle)
    : Implements(ADecrireArticle) {
    TInfoChamp* champ = GetInfosChamps().GetInfoChamp(u"Ident");
    // The ident is read and written as a raw 32-bit value at this offset, so a field of that name
    // with another type is not taken as the ident.
    if (champ && champ->FTypeInfo == TypeInfoCardinal()) {
        FChampIdent = champ;
        FOffsetIdent = champ->FOffset;
    }
    // Enciphered strings compare by their clear texts, with the base's
    // cipher: one comparer per sensitivity, shared by the fields.
    RefPtr<IComparateurNonType> normal, sensible;
    for (TInfoChamp* c : GetInfosChamps().GetListeChamps()) {
        // A comparer already set on the field is kept.
        if (c->FComparateur) continue;
        if (c->FTypeInfo == TypeInfo_TypeChaineChiffree()) {
            if (!normal) normal = Creer<TComparateurChaineChiffreeXi>(this, SD_Normale);
            c->FComparateur = normal;
        } else if (c->FTypeInfo == TypeInfo_TypeChaineChiffreeSensible()) {
            if (!sensible) sensible = Creer<TComparateurChaineChiffreeXi>(this, SD_Sensible);
            c->FComparateur = sensible;
        }
    }
}

void TXiClientServeur_::AfterConstruction() {
    Implements::AfterConstruction();
    // The index is made once the table's own overrides answer.
    switch (ModeIndexIdent()) {
        case kIndexIdentUnique:
            FIndexIdent = CreerIndexIdent(true);
            break;
        case kIndexIdentNonUnique:
            FIndexIdent = CreerIndexIdent(false);
            break;
        default:
            break;
    }
}

TXiClientServeur_::~TXiClientServeur_() {
    FReferences.clear();
    FReferencesVers.clear();
}

// A table without a usable ident field gets no index, whatever mode it asks for, and then behaves
// as a table without idents.
TIndexComparaison_* TXiClientServeur_::CreerIndexIdent(bool AUnique) {
    if (!FChampIdent) return nullptr;
    return CreerIndexComparaison(*this, AUnique, {u"ident"});
}

void TXiClientServeur_::CopierEtat(TEtatXi& AEtat) const {
    TCustomXi::CopierEtat(AEtat);
    // The cast requires the state object to be a TEtatXiCS. The counter travels with the state, so
    // restoring a level also takes back the idents given since.
    static_cast<TEtatXiCS&>(AEtat).FDernierIdent = FDernierIdent;
}

void TXiClientServeur_::RestaurerEtat(const TEtatXi& AEtat) {
    TCustomXi::RestaurerEtat(AEtat);
    FDernierIdent = static_cast<const TEtatXiCS&>(AEtat).FDernierIdent;
}

// --- Idents ----------------------------------------------------------------------------

std::uint32_t TXiClientServeur_::NouvelIdent() {
    // The counter is part of the level's state: the level must keep it as
    // it was before this change.
    OuvrirNiveauxEnAttente();
    ++FDernierIdent;
    return static_cast<std::uint32_t>(FDernierIdent);
}

std::uint32_t TXiClientServeur_::GetIdent(const void* AContenu) const {
    if (!FIndexIdent) return 0;
    return XiObj::LireCardinal(AContenu, FOffsetIdent);
}

void TXiClientServeur_::SetIdent(void* AContenu, std::uint32_t AIdent) const {
    if (FIndexIdent) XiObj::EcrireCardinal(AContenu, FOffsetIdent, AIdent);
}

// Searches the index with a temporary record in which just the ident is filled. The result 0
// covers three cases: no ident index, a null ident and an ident that is not found.
std::uint32_t TXiClientServeur_::GetNumeroDIdent(std::uint32_t AIdent) const {
    if (!FIndexIdent || AIdent == 0) return 0;
    TContenuTemporaire cle(const_cast<TXiClientServeur_&>(*this));
    XiObj::EcrireCardinal(cle.get(), FOffsetIdent, AIdent);
    return FIndexIdent->RechercherPremier(cle.get(), 0);
}

std::uint32_t TXiClientServeur_::GetIdentDeNumero(std::uint32_t ANumero) const {
    if (!FIndexIdent) return 0;
    const void* contenu = GetContenu(this, ANumero);
    return contenu ? XiObj::LireCardinal(contenu, FOffsetIdent) : 0;
}

// Ident 0 means no article and passes through as 0; an ident that is not 0 but unknown throws.
std::uint32_t TXiClientServeur_::GetNumeroDIdentExistant(std::uint32_t AIdent) const {
    if (AIdent == 0) return 0;
    const std::uint32_t numero = GetNumeroDIdent(AIdent);
    if (numero == 0) throw EExceptionArticleInexistant(this, AIdent);
    return numero;
}

std::uint32_t TXiClientServeur_::GetIdentDeNumeroExistant(std::uint32_t ANumero) const {
    if (ANumero == 0) return 0;
    const std::uint32_t ident = GetIdentDeNumero(ANumero);
    if (ident == 0) throw EExceptionArticleInexistant(this, ANumero);
    return ident;
}

// --- Checked operations ----------------------------------------------------------------

std::uint32_t TXiClientServeur_::CreerArticleCS(void* AContenu) {
    // The checks come before the delegate too, so a record with an invalid reference reaches
    // neither it nor the table. With a delegate, the local ident counter is not touched.
    VerifierReferences(AContenu);
    if (FDelegueOperations) return FDelegueOperations->Creer(AContenu);
    if (FIndexIdent) SetIdent(AContenu, NouvelIdent());
    // A creation refused or failed gives its ident back.
    TGardeSortie rendu([this] {
        // The guard is armed after the increment, so it only takes back an ident that was really
        // given. With a counter at 41, the record gets 42; if Ajouter throws or returns 0, the
        // counter returns to 41.
        if (FIndexIdent) --FDernierIdent;
    });
    const std::uint32_t numero = Ajouter(AContenu);
    if (numero == 0) throw EExceptionCreationImpossible(this);
    rendu.Desarmer();
    return numero;
}

bool TXiClientServeur_::ModifierArticleCS(std::uint32_t ANumero, void* AContenu) {
    // Throws with the exact cause: the invalid references or a changed ident. The more general
    // exception below is left for what remains, such as a write refused by the table.
    VerifierModification(ANumero, AContenu);
    if (FDelegueOperations) {
        FDelegueOperations->Modifier(ANumero, AContenu);
        return true;
    }
    // The inherited Modifier is called directly, because this class's own version refuses a change
    // of reference even when the new value is valid.
    if (!PeutModifier(ANumero, AContenu, kModifReferencesValides) ||
        !TCustomXi::Modifier(ANumero, AContenu))
        throw EExceptionModificationImpossible();
    return true;
}

void TXiClientServeur_::SupprimerArticlesCS(std::span<const std::uint32_t> ANumeros) {
    // The whole batch is checked before anything is deleted, so one referenced article stops the
    // deletion of the others as well.
    VerifierSuppression(ANumeros);
    if (FDelegueOperations) {
        FDelegueOperations->Supprimer(ANumeros);
        return;
    }
    // A refusal (a missing number, a hook) must not pass for a deletion.
    if (!Supprimer(ANumeros)) throw EExceptionSuppressionImpossible();
}

bool TXiClientServeur_::Modifier(std::uint32_t ANumero, const void* AContenu) {
    // References and ident change only through ModifierArticleCS.
    if (!PeutModifier(ANumero, AContenu, 0)) return false;
    return TCustomXi::Modifier(ANumero, AContenu);
}

bool TXiClientServeur_::ModifierEnLot(TLotModificationsXi& ALot, const TEcritureLot& AEcrire) {
    // Batch writing does not go through PeutModifier, so a table with references or an ident index
    // declines it here, before the batch is touched.
    if (!FReferences.empty() || FIndexIdent) return false;
    return TCustomXi::ModifierEnLot(ALot, AEcrire);
}

bool TXiClientServeur_::VerifierValeursChamps(const void* AContenu,
                                              std::span<TInfoChamp* const> AChamps,
                                              std::int32_t ANombre) {
    if (!TCustomXi::VerifierValeursChamps(AContenu, AChamps, ANombre)) return false;
    std::size_t nombre = AChamps.size();
    // ANombre limits the check to the first fields when it is positive and smaller than the list:
    // with 3 fields, 2 checks the first two, while 0 or 5 checks all three.
    if (ANombre > 0 && static_cast<std::size_t>(ANombre) < nombre)
        nombre = static_cast<std::size_t>(ANombre);
    const auto verifies = AChamps.first(nombre);
    for (const auto& reference : FReferences) {
        if (std::find(verifies.begin(), verifies.end(), reference->Champ()) == verifies.end())
            continue;
        // Forbidden values are ignored here, unlike in the checks made before a creation or a
        // modification.
        if (reference->EstValide(AContenu, true)) continue;
        // With this option, a reference that gives number 0 is accepted even where null is not
        // allowed.
        if (OptionsLibrairies().xi.autoriseZeroDansMasqueRecherche &&
            reference->NumeroCible(AContenu) == 0)
            continue;
        return false;
    }
    return true;
}

// --- References ------------------------------------------------------------------------

void TXiClientServeur_::DeclarerReferences(const String& AChamp, TXiClientServeur_* ACible,
                                           bool ANullAutorise) {
    for (TInfoChamp* champ : GetInfosChamps().GetChamps(AChamp))
        if (champ)
            DeclarerReference(
                std::make_unique<TReferencementSimple>(this, champ, ACible, ANullAutorise));
}

void TXiClientServeur_::DeclarerReferencesParGenre(PTypeInfo ATypeGenre, bool AParIdent,
                                                   const String& AChamp, const String& AChampGenre,
                                                   bool ANullAutorise) {
    // A missing kind field throws before any reference is declared, whereas a null entry in the
    // list of value fields is just skipped.
    TInfoChamp* champGenre = GetInfosChamps().GetInfoChamp(AChampGenre);
    if (!champGenre)
        throw EExceptionErreurCreationIndex(InfosChamps_RS_ChampInexistant_S, {AChampGenre});
    for (TInfoChamp* champ : GetInfosChamps().GetChamps(AChamp))
        if (champ)
            DeclarerReference(std::make_unique<TReferencementParGenre>(
                this, ATypeGenre, champ, champGenre, ANullAutorise, AParIdent));
}

void TXiClientServeur_::DeclarerReference(std::unique_ptr<TReferencement> AReference) {
    // The plain reference is taken before the move empties AReference. The object itself does not
    // move when FReferences grows, so the pointers kept by the target tables stay valid.
    TReferencement& reference = *AReference;
    FReferences.push_back(std::move(AReference));
    reference.EnregistrerCibles();
}

void TXiClientServeur_::EnregistrerReferenceVers(TReferencement* AReference) {
    FReferencesVers.push_back(AReference);
}

void TXiClientServeur_::ReinitialiserReferences() {
    for (const auto& reference : FReferences) reference->LibererValeursInterdites();
}

// Goes through all the references instead of stopping at the first bad one, so the exception can
// name them together. The pointers returned still belong to this table.
TReferencements TXiClientServeur_::ReferencesInvalides(const void* AContenu) const {
    TReferencements invalides;
    for (const auto& reference : FReferences)
        if (!reference->EstValide(AContenu, false)) invalides.push_back(reference.get());
    return invalides;
}

void TXiClientServeur_::VerifierReferences(const void* AContenu) const {
    TReferencements invalides = ReferencesInvalides(AContenu);
    if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
}

// Tells whether a write may go ahead, without throwing. With options 0, a change of any reference
// is refused; with kModifReferencesValides, a changed reference must be valid. An unchanged
// reference is not checked again, so one that has become invalid does not block changes to other
// fields.
bool TXiClientServeur_::PeutModifier(std::uint32_t ANumero, const void* AContenu,
                                     std::uint32_t AOptions) const {
    const void* ancien = GetContenu(this, ANumero);
    // There is nothing to compare with, so the write itself is left to deal with the missing
    // article.
    if (!ancien) return true;
    for (const auto& reference : FReferences) {
        if (reference->MemeValeur(AContenu, ancien)) continue;
        if (!(AOptions & kModifReferencesValides)) return false;
        if (!reference->EstValide(AContenu, false)) return false;
    }
    // Without an ident index both sides give 0, so the test passes.
    if (!(AOptions & kModifSansControleIdent) && GetIdentDeNumero(ANumero) != GetIdent(AContenu))
        return false;
    return true;
}

void TXiClientServeur_::VerifierModification(std::uint32_t ANumero, const void* AContenu) const {
    const void* ancien =
        GetArticle(ANumero, cAbsentException) ? GetContenu(this, ANumero) : nullptr;
    TReferencements invalides;
    for (const auto& reference : FReferences)
        if (!reference->MemeValeur(AContenu, ancien) && !reference->EstValide(AContenu, false))
            invalides.push_back(reference.get());
    if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
    if (GetIdentDeNumero(ANumero) != GetIdent(AContenu)) throw EExceptionModificationIdent();
}

// Refuses the deletion if an article that would remain references one of ANumeros. If article 7
// references article 3 of the same table, {3} is refused and {3, 7} is accepted; were article 9 to
// reference 3 too, {3, 7} would be refused. A referencing article of another table blocks in every
// case, even when its number is in the list.
void TXiClientServeur_::VerifierSuppression(std::span<const std::uint32_t> ANumeros) const {
    if (ANumeros.empty()) return;
    if (ANumeros.size() == 1) {
        if (ANumeros[0] != 0 && EstReference(ANumeros[0]))
            throw EExceptionReferencementArticleSurSuppression(this, ANumeros[0], FReferencesVers);
        return;
    }
    // Articles of this table that reference one another may go together.
    std::set<std::uint32_t> ensemble;
    // The set may stay empty otherwise: it is consulted only for incoming references owned by this
    // table, and those are self-references.
    if (std::any_of(FReferencesVers.begin(), FReferencesVers.end(),
                    [](const TReferencement* r) { return r->EstAutoReference(); }))
        ensemble.insert(ANumeros.begin(), ANumeros.end());
    for (TReferencement* reference : FReferencesVers)
        for (std::uint32_t n : ANumeros)
            for (std::uint32_t r : reference->ListeNumerosReferencant(this, n, true))
                if (reference->Owner() != this || !ensemble.contains(r))
                    throw EExceptionReferencementArticleSurSuppression(this, n, FReferencesVers);
}

bool TXiClientServeur_::EstReference(std::uint32_t ANumero) const {
    return std::any_of(FReferencesVers.begin(), FReferencesVers.end(), [&](TReferencement* r) {
        return !r->ListeNumerosReferencant(this, ANumero, true).empty();
    });
}

// Counts references rather than articles: an article that points at ANumero through two declared
// fields counts for two. An article's reference to itself is not counted.
std::int32_t TXiClientServeur_::NombreReferences(std::uint32_t ANumero) const {
    std::size_t total = 0;
    for (TReferencement* reference : FReferencesVers)
        total += reference->ListeNumerosReferencant(this, ANumero, true).size();
    return static_cast<std::int32_t>(total);
}

// The fields must fill the head of the index, in any order, because searches compare only its
// first fields. For {A, B}, an index on (B, A, C) fits and one on (A, C, B) does not. A unique
// index is returned at once; failing that, the first suitable one is used.
TIndexComparaison_* TXiClientServeur_::TrouverIndexSurChamps(
    const std::vector<TInfoChamp*>& AChamps) const {
    TIndexComparaison_* trouve = nullptr;
    for (THookXi* hook : Hooks()) {
        auto* index = dynamic_cast<TIndexComparaison_*>(hook);
        if (!index) continue;
        TypeModeIndexation mode;
        // An index that reports no constant mode is passed over.
        if (!index->ModeConstant(mode)) continue;
        const std::vector<TInfoChamp*>& cles = index->Champs();
        if (cles.size() < AChamps.size()) continue;
        const auto tete = std::span(cles).first(AChamps.size());
        const bool couvre = std::all_of(AChamps.begin(), AChamps.end(), [&](TInfoChamp* c) {
            return std::find(tete.begin(), tete.end(), c) != tete.end();
        });
        if (!couvre) continue;
        if (mode == modeUnique) return index;
        if (!trouve) trouve = index;
    }
    return trouve;
}

// Called by the constructors of the references; an existing index is reused, so references on the
// same fields need not each add one to maintain.
TIndexComparaison_* TXiClientServeur_::IndexSurChamps(const std::vector<TInfoChamp*>& AChamps) {
    if (TIndexComparaison_* index = TrouverIndexSurChamps(AChamps)) return index;
    return TIndexComparaisonInterne_::CreateParInfosChamps(this, AChamps);
}

}  // namespace vx
