/*
 * Keeps records in numbered slots and carries each change through the same path: check the
 * numbers, ask the hooks, open the pending transaction levels, touch the slots, then tell the
 * hooks. FArticles, FNumerosLibres and FNombreArticles describe one state together: count plus
 * free ranks gives the range in use, and a null slot inside it is a free number. While a level is
 * materialised, records are copied before their first overwrite and deleted articles are held
 * back, so that a rollback can rebuild that state. A commit hands both to the outer level, or
 * releases them when there is none.
 */
#include "database/tables/CustomXi.h"

#include <algorithm>
#include <random>

#include "database/tables/IndexCreation.h"
#include "database/tables/MarquesNumerosXi.h"
#include "foundation/objects/GardeSortie.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

namespace {

// The process-wide counter of numbering offsets: each table created while
// the offset option is on numbers 1000 further than the previous one, so
// that a number of one table used in another shows at once.
std::uint32_t gCompteurDecalage = 0;

// Steps the counter before returning it. With the option on but not random, the first table gets
// 11000 and the second 12000; with the random option the first gets 11000 to 109000, by steps of
// 1000. Once the counter reaches 0x40000000 it starts over from the base, so offsets may then
// repeat those of older tables.
std::uint32_t ProchainDecalage(TypeOptionDecalage AOption) {
    if (AOption == cDecalageAucun) return 0;
    if (gCompteurDecalage == 0 || gCompteurDecalage >= 0x40000000) {
        gCompteurDecalage = 10000;
        if (AOption == cDecalageAleatoire) {
            static std::mt19937 generateur{std::random_device{}()};
            gCompteurDecalage +=
                1000 * std::uniform_int_distribution<std::uint32_t>(0, 98)(generateur);
        }
    }
    gCompteurDecalage += 1000;
    return gCompteurDecalage;
}

String MessageArticleInexistant(const TCustomXi* AXi) {
    String message = ChargerChaineRessource(XiObj_RS_ArticleInexistant);
    if (AXi && OptionsLibrairies().debug) return AXi->ClassName() + u" " + message;
    return message;
}

// The numbers without repeats, in their first order (the given span when
// it has none).
std::span<const std::uint32_t> SansRepetition(std::span<const std::uint32_t> ANumeros,
                                              TNumerosXi& AStockage) {
    // Fewer than two numbers cannot repeat, so neither the sort nor the storage is needed.
    if (ANumeros.size() < 2) return ANumeros;
    TNumerosXi tries(ANumeros.begin(), ANumeros.end());
    std::sort(tries.begin(), tries.end());
    if (std::adjacent_find(tries.begin(), tries.end()) == tries.end()) return ANumeros;
    std::vector<bool> vus(tries.size());
    AStockage.reserve(ANumeros.size());
    for (std::uint32_t n : ANumeros) {
        // lower_bound finds the first of equal values, so all repeats of a number share one flag.
        // For 7, 3, 7 the sorted copy is 3, 7, 7: the first 7 sets flag 1, 3 sets flag 0, the
        // second 7 finds flag 1 set and is skipped, which leaves 7, 3.
        const auto i = std::lower_bound(tries.begin(), tries.end(), n) - tries.begin();
        if (vus[static_cast<std::size_t>(i)]) continue;
        vus[static_cast<std::size_t>(i)] = true;
        AStockage.push_back(n);
    }
    // The result is a view of AStockage: the caller keeps that vector alive and unchanged as long
    // as it uses the span.
    return AStockage;
}

}  // namespace

// Tables that already exist keep the offset they took; the next one created with the option on
// starts from the base again.
void ReinitialiserDecalagesNumeros() {
    gCompteurDecalage = 0;
}

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXi* AXi,
                                                         std::uint32_t ANumero)
    : Exception(MessageArticleInexistant(AXi)), FXi(AXi), FNumero(ANumero) {}

// The description is filled before anything is built from it: the allocators take their sizes from
// it.
TCustomXi::TCustomXi(TProcDecrireArticle ADecrireArticle) : TObjetInterfacable(false) {
    FDecalage = ProchainDecalage(OptionsLibrairies().xi.decalagenumeros);
    ADecrireArticle(FDescription);
    FAllocateurArticles = FDescription.CreerAllocateur(10);
    FAllocateurSauvegardes = FDescription.CreerAllocateur(5);
    FAllocateurTampons = std::make_unique<TAllocateurParBloc>(FDescription.TailleContenu, 1);
    FIndexCreation = CreerPossede<TIndexCreation_>(this);
    FAllocateurVide = FDescription.CreerAllocateur(1);
    // The empty article has an allocator of its own, so that Vider, which empties
    // FAllocateurArticles in one go, leaves it valid.
    FArticleVide = FAllocateurVide->AllouerArticle();
}

void TCustomXi::BeforeDestruction() {
    TObjetInterfacable::BeforeDestruction();
    // Pending levels are simply dropped; materialised ones are undone.
    FNiveauxEnAttente = 0;
    // The pending count must be zero at each turn, or AnnulerTransaction would only lower it.
    // Undoing a materialised level restores the count saved with it, hence the reset inside the
    // loop.
    while (FTransaction) {
        AnnulerTransaction();
        FNiveauxEnAttente = 0;
    }
}

// The hooks go while the articles still exist; the allocators that hold the articles go after
// them.
TCustomXi::~TCustomXi() {
    FIndexCreation.reset();
    LibererHooks();
    FAllocateurArticles.reset();
    FAllocateurSauvegardes.reset();
    FAllocateurTampons.reset();
    FSerialisateurContenu = nullptr;
    FInfosChamps.reset();
    FAllocateurVide.reset();
}

// --- Reading ---------------------------------------------------------------------------

bool TCustomXi::ArticleExiste(std::uint32_t ANumero) const {
    // Also keeps the subtraction below from wrapping round. Ranks start at 1: with offset 11000,
    // number 11001 is rank 1, in slot 0.
    if (ANumero <= FDecalage) return false;
    const std::uint32_t rang = ANumero - FDecalage;
    // The slot list can be longer than the range in use, since deleting the top article leaves its
    // null slot in the list. The range is therefore checked as well as the list's length.
    if (rang > EtendueUtilisee() || rang > static_cast<std::uint32_t>(FArticles.Count()))
        return false;
    // Without free ranks every slot in the range holds an article, so the slot need not be read.
    return FNumerosLibres.Count() == 0 || FArticles.Lire(static_cast<std::int32_t>(rang - 1));
}

TArticleXi_* TCustomXi::GetArticle(std::uint32_t ANumero, std::uint8_t AModeAbsent) const {
    if (ArticleExiste(ANumero))
        return FArticles.Lire(static_cast<std::int32_t>(ANumero - FDecalage - 1));
    switch (AModeAbsent) {
        case cAbsentException:
            throw EExceptionArticleInexistant(this, ANumero);
        case cAbsentArticleVide:
        case cAbsentArticleVide2:
            return FArticleVide;
        default:
            return nullptr;
    }
}

// A missing number still overwrites AContenu, with the empty article's record; only the result
// tells the two cases apart.
bool TCustomXi::LireArticle(std::uint32_t ANumero, void* AContenu) const {
    const TArticleXi_* article = GetArticle(ANumero, cAbsentArticleVide);
    CopierContenu(ContenuArticle(article), AContenu);
    return article != FArticleVide;
}

TNumerosXi TCustomXi::GetNumerosArticles() const {
    TNumerosXi numeros;
    numeros.reserve(static_cast<std::size_t>(FNombreArticles));
    const auto etendue = static_cast<std::int32_t>(EtendueUtilisee());
    for (std::int32_t i = 0; i < etendue && i < FArticles.Count(); ++i)
        if (FArticles.Lire(i)) numeros.push_back(FDecalage + static_cast<std::uint32_t>(i) + 1);
    return numeros;
}

// A number given twice comes out twice.
TNumerosXi TCustomXi::FiltrerNumerosExistants(std::span<const std::uint32_t> ANumeros) const {
    TNumerosXi existants;
    for (std::uint32_t n : ANumeros)
        if (ArticleExiste(n)) existants.push_back(n);
    return existants;
}

const TInfosChamps& TCustomXi::GetInfosChamps() const {
    if (!FInfosChamps) FInfosChamps = CreerInfosChamps(FDescription.TypeInfoContenu);
    return *FInfosChamps;
}

ISerialisateurParametre* TCustomXi::GetSerialisateurContenu() const {
    // A flag of its own, because a null serialiser is a valid answer: testing the pointer would
    // try to build it again on every call.
    if (!FSerialisateurCree) {
        FSerialisateurContenu = CreerSerialisateurParametre(FDescription.TypeInfoContenu);
        FSerialisateurCree = true;
    }
    return FSerialisateurContenu.get();
}

bool TCustomXi::TEnumerateurNumerosXi::MoveNext() {
    // The end is worked out again on each call, so articles added above the current number during
    // a walk are met too.
    const std::uint32_t fin = FXi->FDecalage + FXi->EtendueUtilisee();
    while (FCourant < fin) {
        ++FCourant;
        if (FXi->ArticleExiste(FCourant)) return true;
    }
    return false;
}

// The end is a null table pointer, not a number. An empty table must return it here, because
// range-for compares before it advances and would otherwise give the offset as a number.
TCustomXi::TEnumerateurNumerosXi TCustomXi::TPlageNumeros::begin() const {
    TEnumerateurNumerosXi e = FXi->GetEnumerateur();
    if (!e.MoveNext()) return end();
    return e;
}

const void* TCustomXi::GetContenu(const TCustomXi* AXi, std::uint32_t ANumero) {
    if (!AXi) return nullptr;
    const TArticleXi_* article = AXi->GetArticle(ANumero, cAbsentNil);
    return article ? AXi->ContenuArticle(article) : nullptr;
}

// Steps back from the record to the article that contains it. Only a record lying in an article
// will do: a buffer from AllouerContenuTemporaire has no article around it.
std::uint32_t TCustomXi::NumeroDeContenu(const void* AContenu) const {
    return reinterpret_cast<const TArticleXi_*>(static_cast<const std::byte*>(AContenu) -
                                                FDescription.OffsetContenu)
        ->FNumero;
}

void* TCustomXi::AllouerContenuTemporaire(bool /*AZero*/) {
    void* tampon = FAllocateurTampons->AllouerElement();
    // If the record's construction raises, the raw buffer goes back without a destruction, since
    // no record was built in it.
    TGardeSortie liberation([&] { FAllocateurTampons->LibererElement(tampon); });
    FDescription.ProcConstruireContenu(tampon);
    liberation.Desarmer();
    return tampon;
}

void TCustomXi::LibererContenuTemporaire(void* AContenu, bool AVider) {
    if (!AContenu) return;
    if (AVider) ViderContenu(AContenu);
    // The record is destroyed before its memory returns to the allocator, which handles raw
    // buffers only.
    FDescription.ProcDetruireContenu(AContenu);
    FAllocateurTampons->LibererElement(AContenu);
}

// --- Writing ---------------------------------------------------------------------------

std::uint32_t TCustomXi::GetNumeroSuivant() const {
    // Free ranks come first, because with gaps count plus one may be a number in use. With offset
    // 11000, five articles and rank 3 free, the answer is 11003; with no free rank it is 11006.
    if (FNumerosLibres.Count() > 0) return FNumerosLibres.GetVal(0) + FDecalage;
    return FDecalage + static_cast<std::uint32_t>(FNombreArticles) + 1;
}

std::uint32_t TCustomXi::Ajouter(const void* AContenu) {
    return AjouterContenu(AContenu, false);
}

std::uint32_t TCustomXi::AjouterEnDeplacant(void* AContenu) {
    return AjouterContenu(AContenu, true);
}

void TCustomXi::DebuterChargement(std::int32_t ANombre) {
    for (THookXi* hook : Hooks()) hook->DebuterChargement(ANombre);
}

void TCustomXi::TerminerChargement() {
    for (THookXi* hook : Hooks()) hook->TerminerChargement();
}

// Common path of the copying and moving additions. The record is read by the hooks first and moved
// only after they have all accepted it, which is why a refusal leaves it untouched.
std::uint32_t TCustomXi::AjouterContenu(const void* AContenu, bool ADeplacer) {
    FHookRefus = nullptr;
    const std::uint32_t numero = GetNumeroSuivant();
    {
        for (THookXi* hook : Hooks()) hook->PreparerAjout(numero, AContenu);
        // Nothing prepared outlives this decision, a refusal or a raise
        // included: the record may change before it comes again.
        TGardeSortie oubli([this] {
            for (THookXi* hook : Hooks()) hook->OublierPreparation();
        });
        // The first refusal ends the search; later hooks are not asked. Levels are still pending
        // here, so a refused addition costs no materialisation.
        for (THookXi* hook : Hooks())
            if (!hook->AccepterAjout(numero, AContenu)) {
                FHookRefus = hook;
                FDerniereErreur = cXiAjoutRefuse;
                return 0;
            }
    }
    OuvrirNiveauxEnAttente();
    TArticleXi_* article = FAllocateurArticles->AllouerArticle();
    {
        // Until the slot points to the article, a raise must take it out of the level's list
        // before releasing it, or a rollback would release it a second time.
        TGardeSortie liberation([&] {
            if (FTransaction) FTransaction->RetirerNouveau(article);
            FAllocateurArticles->LibererArticle(article);
        });
        if (FTransaction) FTransaction->MarquerNouveau(article);
        article->FNumero = numero;
        if (ADeplacer)
            FDescription.ProcDeplacerContenu(const_cast<void*>(AContenu), ContenuArticle(article));
        else
            CopierContenu(AContenu, ContenuArticle(article));
        const auto position = static_cast<std::int32_t>(numero - FDecalage - 1);
        // The slot may exist already: a freed one being reused, or one left above the range by a
        // deletion at the top. After three articles lose their last, the list still has three
        // slots, and the next addition takes rank 3, position 2, by overwriting.
        if (position < FArticles.Count())
            FArticles.Ecrire(position, article);
        else
            FArticles.Ajouter(article);
        liberation.Desarmer();
    }
    // When there are free ranks, the number was taken from the smallest, so that is the one to
    // remove.
    if (FNumerosLibres.Count() > 0) FNumerosLibres.Remove(FNumerosLibres.GetVal(0));
    ++FNombreArticles;
    // Told last, when the slot, the free ranks and the count already show the new article, so a
    // hook can read it by its number.
    for (THookXi* hook : Hooks()) hook->ApresAjout(numero);
    FDerniereErreur = cXiArticleAjoute;
    return numero;
}

// A missing number or a refusal returns before any level is opened or any byte written. The hooks
// are given both the current record and the proposed one.
bool TCustomXi::Modifier(std::uint32_t ANumero, const void* AContenu) {
    FHookRefus = nullptr;
    TArticleXi_* article = GetArticle(ANumero, cAbsentNil);
    if (!article) {
        FDerniereErreur = cXiNumeroInexistantModification;
        return false;
    }
    for (THookXi* hook : Hooks())
        if (!hook->AccepterModification(ANumero, ContenuArticle(article), AContenu)) {
            FHookRefus = hook;
            FDerniereErreur = cXiModificationRefusee;
            return false;
        }
    // Must precede the write: EcrireContenu makes its backup only in a materialised level.
    OuvrirNiveauxEnAttente();
    EcrireContenu(article, AContenu);
    for (THookXi* hook : Hooks()) hook->ApresModification(ANumero);
    FDerniereErreur = cXiOk;
    return true;
}

// A False result leaves the last-error code as it was and no hook in GetHookRefus: the lot is
// declined, not the values in it, and the caller is free to write one by one.
bool TCustomXi::ModifierEnLot(TLotModificationsXi& ALot, const TEcritureLot& AEcrire) {
    FHookRefus = nullptr;
    // A lot is not journalled: inside a transaction, one by one.
    if (EnTransaction()) return false;
    const TNumerosXi& candidats = ALot.Candidats();
    if (!NumerosExistantsDistincts(*this, candidats)) return false;
    for (THookXi* hook : Hooks())
        if (!hook->AccepterLot(ALot)) return false;
    ALot.Commencer();
    const auto hooks = Hooks();
    // Counts the hooks whose AvantLot has returned, so that the handler below calls ApresLot on
    // exactly those.
    std::size_t prevenus = 0;
    try {
        for (; prevenus < hooks.size(); ++prevenus) hooks[prevenus]->AvantLot(ALot);
    } catch (...) {
        // Nothing written yet: the hooks told put back what they took out,
        // the one that raised has left its own state as it was.
        for (std::size_t k = 0; k < prevenus; ++k) hooks[k]->ApresLot(ALot);
        throw;
    }
    std::size_t i = 0;
    void* contenu = nullptr;
    // One flag, the usual lot: its byte kept and compared where it lies.
    const bool unOctet = ALot.FChamps.size() == 1 && ALot.FChamps[0].Taille == 1;
    const std::int32_t offsetOctet = unOctet ? ALot.FChamps[0].Offset : 0;
    try {
        for (; i < candidats.size(); ++i) {
            contenu = ContenuArticle(
                FArticles.Lire(static_cast<std::int32_t>(candidats[i] - FDecalage - 1)));
            if (unOctet) {
                const std::uint8_t* octet = static_cast<const std::uint8_t*>(contenu) + offsetOctet;
                const std::uint8_t avant = *octet;
                // Kept as Retenir keeps it, for a writer that raises.
                ALot.FAvant[0] = avant;
                AEcrire(candidats[i], contenu);
                // A record the writer left as it was is not listed, so the hooks do not see it as
                // modified.
                if (*octet == avant) continue;
                // The lists run in parallel: entry k of each describes the same change. The index
                // recorded is the position among the candidates, not the article's number.
                ALot.FModifies.push_back(candidats[i]);
                ALot.FIndicesModifies.push_back(static_cast<std::uint32_t>(i));
                ALot.FAnciens.push_back(avant);
                ALot.FNouveaux.push_back(*octet);
                continue;
            }
            // The old values are kept before the writer runs, because it writes in place and
            // Comparer needs them afterwards.
            ALot.Retenir(contenu);
            AEcrire(candidats[i], contenu);
            ALot.Comparer(static_cast<std::uint32_t>(i), contenu);
        }
    } catch (...) {
        // The hooks follow what was written, the record the writer left
        // half done included, so that the table stays whole.
        if (i < candidats.size()) ALot.Comparer(static_cast<std::uint32_t>(i), contenu);
        for (THookXi* hook : Hooks()) hook->ApresLot(ALot);
        throw;
    }
    for (THookXi* hook : Hooks()) hook->ApresLot(ALot);
    FDerniereErreur = cXiOk;
    return true;
}

// Checks every number and asks every hook before touching anything, so a False result leaves the
// table whole. A hook's refusal leaves the last error at cXiOk and shows only in the result and
// GetHookRefus.
bool TCustomXi::Supprimer(std::span<const std::uint32_t> ANumeros) {
    FDerniereErreur = cXiOk;
    FHookRefus = nullptr;
    for (std::uint32_t n : ANumeros)
        if (!ArticleExiste(n)) {
            FDerniereErreur = cXiNumeroInexistantSuppression;
            return false;
        }
    if (ANumeros.empty()) return true;
    TNumerosXi stockage;
    // A repeated number would find its slot already null on the second pass, and would be counted
    // twice in the final subtraction.
    const std::span<const std::uint32_t> numeros = SansRepetition(ANumeros, stockage);
    // A refusal is reported as a refused addition is: the hook, and False.
    for (THookXi* hook : Hooks())
        if (!hook->AccepterSuppression(numeros)) {
            FHookRefus = hook;
            return false;
        }
    OuvrirNiveauxEnAttente();
    // The last moment at which the hooks can still read the records about to go.
    for (THookXi* hook : Hooks()) hook->AvantSuppression(numeros);
    // The count stays as it was until the end, so the top article is found
    // among the slots as they were.
    const std::int32_t avant = FNombreArticles;
    for (std::uint32_t n : numeros) {
        const std::uint32_t haut = FIndexCreation->NumeroDeRang(avant);
        // Below the top the rank becomes a gap, to be reused by a later addition.
        if (n < haut) {
            FNumerosLibres.Add(n - FDecalage);
        } else if (n == haut) {
            // Free slots just below the top are given up with it.
            const std::uint32_t borne =
                avant == 1 ? 0 : FIndexCreation->NumeroDeRang(avant - 1) - FDecalage;
            // Keeps free ranks below the highest article left. With offset 0, articles 1, 2 and 5
            // and free ranks 3 and 4, deleting 5 gives a bound of 2: ranks 4 and 3 are dropped,
            // and the next number is 3.
            while (FNumerosLibres.Count() > 0 &&
                   FNumerosLibres.GetVal(FNumerosLibres.Count() - 1) > borne)
                FNumerosLibres.Remove(FNumerosLibres.GetVal(FNumerosLibres.Count() - 1));
        }
        const auto position = static_cast<std::int32_t>(n - FDecalage - 1);
        TArticleXi_* article = FArticles.Lire(position);
        FArticles.Ecrire(position, nullptr);
        // The slot is cleared first; the article itself is released at once or kept by the open
        // level, which needs it for a rollback.
        LibererArticle(article);
    }
    // At this point the slots are already null but FNombreArticles still includes the deleted
    // articles; a hook reading the count here gets the former one.
    for (THookXi* hook : Hooks()) hook->ApresSuppression(numeros);
    FNombreArticles -= static_cast<std::int32_t>(numeros.size());
    return true;
}

// Asks no hook for its consent; they are only told beforehand. Numbering starts again just above
// the offset.
void TCustomXi::Vider() {
    OuvrirNiveauxEnAttente();
    for (THookXi* hook : Hooks()) hook->AvantVidage();
    if (FTransaction) {
        FTransaction->FNouveaux.clear();
        const auto etendue = static_cast<std::int32_t>(EtendueUtilisee());
        // Inside a level the articles go one by one, so that those older than the level are held
        // for a rollback. Emptying the allocator would destroy them.
        for (std::int32_t i = 0; i < etendue && i < FArticles.Count(); ++i)
            if (TArticleXi_* article = FArticles.Lire(i)) LibererArticle(article);
    } else {
        FAllocateurArticles->Vider();
    }
    FNumerosLibres.Clear();
    FArticles.Clear();
    FNombreArticles = 0;
}

bool TCustomXi::VerifierValeursChamps(const void* AContenu, std::span<TInfoChamp* const> AChamps,
                                      std::int32_t ANombre) {
    std::size_t nombre = AChamps.size();
    // A zero, negative or too large ANombre means all the fields; with no field to check the
    // answer is True.
    if (ANombre > 0 && static_cast<std::size_t>(ANombre) < nombre)
        nombre = static_cast<std::size_t>(ANombre);
    for (std::size_t i = 0; i < nombre; ++i)
        if (!AChamps[i]->CheckValue(AContenu)) return false;
    return true;
}

// --- Hooks -----------------------------------------------------------------------------

THookXi* TCustomXi::AjouterHook(Possede<THookXi> AHook) {
    // When the list cannot grow, the hook goes with the failure.
    return FHooks.emplace_back(std::move(AHook)).get();
}

// Does nothing when the hook is not in the list. Ownership passes to the caller, so the pointer is
// released before the entry is erased; otherwise the erasure would destroy the hook.
void TCustomXi::RetirerHook(THookXi* AHook) {
    auto it =
        std::find_if(FHooks.rbegin(), FHooks.rend(),
                     [AHook](const Possede<THookXi>& AEntree) { return AEntree.get() == AHook; });
    if (it == FHooks.rend()) return;
    (void)it->release();
    // A reverse iterator's base lies one element further on, so the iterator is advanced first to
    // erase the entry it designates.
    FHooks.erase(std::next(it).base());
}

void TCustomXi::LibererHooks() {
    while (!FHooks.empty()) {
        // Out of the list before it goes.
        Possede<THookXi> hook = std::move(FHooks.back());
        FHooks.pop_back();
        hook.reset();
    }
}

// A dry run: unlike an addition it asks every hook, skips PreparerAjout, and leaves the last error
// and GetHookRefus alone.
std::vector<THookXi*> TCustomXi::HooksRefusantAjout(const void* AContenu) {
    std::vector<THookXi*> refus;
    const std::uint32_t numero = GetNumeroSuivant();
    for (THookXi* hook : Hooks())
        if (!hook->AccepterAjout(numero, AContenu)) refus.push_back(hook);
    return refus;
}

// --- Transactions ----------------------------------------------------------------------

TCustomXi* TCustomXi::DebuterTransaction() {
    ++FNiveauxEnAttente;
    return this;
}

void TCustomXi::CopierEtat(TEtatXi& AEtat) const {
    AEtat.FNiveauxEnAttente = FNiveauxEnAttente;
    AEtat.FNombreArticles = FNombreArticles;
    AEtat.FDecalage = FDecalage;
}

void TCustomXi::RestaurerEtat(const TEtatXi& AEtat) {
    FNiveauxEnAttente = AEtat.FNiveauxEnAttente;
    FNombreArticles = AEtat.FNombreArticles;
    FDecalage = AEtat.FDecalage;
}

void TCustomXi::MaterialiserTransaction() {
    // The levels opened before this change are carried by one materialised
    // level; its state copy remembers how many of them are outer levels.
    std::unique_ptr<TEtatXi> etat = CreerEtat();
    // With three levels pending, the count drops to 2 and is saved as 2: the new level stands for
    // the innermost, and carries the two outer ones. Two commits then only lower the saved count,
    // and the third commits the changes. A rollback instead undoes them and puts 2 pending levels
    // back.
    --FNiveauxEnAttente;
    {
        // A hook that cannot save its state leaves the level pending.
        TGardeSortie attente([&] { ++FNiveauxEnAttente; });
        CopierEtat(*etat);
        // States are matched to hooks by position, so the hook list must keep its order until the
        // level ends.
        etat->FEtatsHooks.resize(FHooks.size());
        for (std::size_t i = 0; i < FHooks.size(); ++i)
            etat->FEtatsHooks[i] = FHooks[i]->SauvegarderEtat();
        attente.Desarmer();
    }
    // Opened after the hooks' states are saved, so that a hook's failure leaves neither collection
    // with a level too many.
    FNumerosLibres.InitTrans();
    FArticles.InitTrans();
    // Each level's saved state owns the level outside it; this is the chain that commit and
    // rollback walk back.
    etat->FTransaction = std::move(FTransaction);
    FTransaction = std::make_unique<TInfosTransaction>(std::move(etat));
    FNiveauxEnAttente = 0;
}

void TCustomXi::EcrireContenu(TArticleXi_* AArticle, const void* AContenu) {
    // Only the first write in a level makes a copy. Later writes to the same article find it
    // marked, so the copy stays the record as it was when the level began.
    if (FTransaction && !FTransaction->EstMarque(AArticle)) {
        TArticleXi_* sauvegarde = FAllocateurSauvegardes->AllouerArticle();
        CopierContenu(ContenuArticle(AArticle), ContenuArticle(sauvegarde));
        FTransaction->MarquerSauvegarde(AArticle, sauvegarde);
    }
    CopierContenu(AContenu, ContenuArticle(AArticle));
}

void TCustomXi::LibererArticle(TArticleXi_* AArticle) {
    LibererArticleDans(AArticle, FTransaction.get());
}

void TCustomXi::LibererArticleDans(TArticleXi_* AArticle, TInfosTransaction* ANiveau) {
    // An article older than the level must survive, as a rollback puts its slot back. One created
    // inside the level has no earlier state to return to and is released now.
    if (ANiveau && !ANiveau->EstNouveau(AArticle)) {
        ANiveau->FALiberer.push_back(AArticle);
        return;
    }
    if (ANiveau) ANiveau->RetirerNouveau(AArticle);
    FAllocateurArticles->LibererArticle(AArticle);
}

void TCustomXi::ValiderTransaction() {
    if (FNiveauxEnAttente > 0) {
        --FNiveauxEnAttente;
        return;
    }
    if (!FTransaction) throw Exception(XiObj_RS_AucuneTransaction);
    TEtatXi& etat = FTransaction->Etat();
    // Nothing changed hands: the changes stay in the materialised level, now one level shallower.
    if (etat.FNiveauxEnAttente > 0) {
        // The innermost level was one of those the materialised level carries.
        --etat.FNiveauxEnAttente;
        return;
    }
    ValiderNiveau(*FTransaction, etat.FTransaction.get());
    // The level goes at the end; the outer one is current again.
    const std::unique_ptr<TInfosTransaction> niveau = std::move(FTransaction);
    FTransaction = std::move(etat.FTransaction);
    FNumerosLibres.Commit();
    FArticles.Commit();
    // Still readable here: the state belongs to the level that niveau keeps alive until the
    // function returns.
    for (std::size_t i = 0; i < FHooks.size() && i < etat.FEtatsHooks.size(); ++i)
        FHooks[i]->ValiderEtat(etat.FEtatsHooks[i].get());
}

void TCustomXi::ValiderNiveau(TInfosTransaction& ANiveau, TInfosTransaction* AExterieur) {
    for (TArticleXi_* sauvegarde : ANiveau.FSauvegardes) {
        TArticleXi_* article = sauvegarde->FLien;
        // The mark from before this level comes back first, since the test on the next line asks
        // whether the outer level had already marked the article.
        article->FMarque = sauvegarde->FMarque;
        if (!AExterieur || AExterieur->EstMarque(article)) {
            // The outer level already has an older copy, or there is no outer level: this one is
            // no longer needed.
            FAllocateurSauvegardes->LibererArticle(sauvegarde);
        } else {
            // The copy holds the record as it was when the outer level began.
            AExterieur->FSauvegardes.push_back(sauvegarde);
            article->FMarque = AExterieur->Base() + 2;
        }
    }
    ANiveau.FSauvegardes.clear();
    // Only after the backups are dealt with: an article modified and then deleted in this level is
    // in both lists, and the loop above still writes its mark.
    for (TArticleXi_* article : ANiveau.FALiberer) LibererArticleDans(article, AExterieur);
    ANiveau.FALiberer.clear();
    // New articles become new in the outer level, so that its rollback releases them too.
    for (TArticleXi_* article : ANiveau.FNouveaux) {
        if (AExterieur)
            AExterieur->MarquerNouveau(article);
        else
            article->FMarque = -2;
    }
    ANiveau.FNouveaux.clear();
}

void TCustomXi::AnnulerTransaction() {
    if (FNiveauxEnAttente > 0) {
        --FNiveauxEnAttente;
        return;
    }
    if (!FTransaction) throw Exception(XiObj_RS_AucuneTransaction);
    // From here until FArticles.Rollback, slots may point to new articles already released, and
    // those of deleted articles are still null. What runs in between, the hooks' RestaurerEtat
    // included, must not read articles by number.
    AnnulerNiveau(*FTransaction);
    TEtatXi& etat = FTransaction->Etat();
    for (std::size_t i = 0; i < FHooks.size() && i < etat.FEtatsHooks.size(); ++i)
        FHooks[i]->RestaurerEtat(etat.FEtatsHooks[i].get());
    FNumerosLibres.Rollback();
    // Also brings back the outer levels that were pending when this one was materialised.
    RestaurerEtat(etat);
    // The level goes at the end; the outer one is current again.
    const std::unique_ptr<TInfosTransaction> niveau = std::move(FTransaction);
    FTransaction = std::move(etat.FTransaction);
    FArticles.Rollback();
}

// Deleted articles get their former record back here too, if they were modified before their
// deletion. They are not released: FALiberer is simply dropped with the level.
void TCustomXi::AnnulerNiveau(TInfosTransaction& ANiveau) {
    for (TArticleXi_* sauvegarde : ANiveau.FSauvegardes) {
        TArticleXi_* article = sauvegarde->FLien;
        CopierContenu(ContenuArticle(sauvegarde), ContenuArticle(article));
        article->FMarque = sauvegarde->FMarque;
        FAllocateurSauvegardes->LibererArticle(sauvegarde);
    }
    ANiveau.FSauvegardes.clear();
    // Deleted articles are still alive: their slots come back below.
    for (TArticleXi_* article : ANiveau.FNouveaux) FAllocateurArticles->LibererArticle(article);
    ANiveau.FNouveaux.clear();
}

}  // namespace vx
