/*
 * Connects an in-memory article table to the grid that lists it: the grid asks its questions
 * through a companion interface object, and the table answers with rows, keys, tree links and
 * deployment changes. The companion holds a set of optional callbacks, which the table fills with
 * its own methods, or which a source of flat rows fills from two functions. Changes travel the
 * other way: a hook on the table first updates the table's change counter, then tells the grid.
 * Visible rows come from a computed visibility flag and a rank field, both bound in
 * DefinirChampsArborescence, and the indexes by parent and by key are built at their first use.
 * The hook has to stay behind the indexes, so code that creates an index moves it to the end
 * again. BeforeDestruction undoes these links in a fixed order.
 */
#include "ui/lists/XiTableAffListe.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_set>
#include <utility>

#include "database/tables/MarquesNumerosXi.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/Possede.h"
#include "foundation/types/TypeInfo.h"

namespace vx {

// --- TInterfaceurListe -------------------------------------------------------------------

TInterfaceurListe::TInterfaceurListe(TCustomXi* ATable) : Implements(true), FTable(ATable) {}

// Makes the interface answer for a list without groups from just two functions, key of a row and
// row of a key. Both are captured by value, because the callbacks outlive this call. LigneDeCles,
// LignesDeTuples and the tree callbacks are not set here, so unless bound elsewhere they give
// their neutral answers.
void TInterfaceurListe::ServirLignesPlates(std::function<std::uint32_t(std::int32_t)> ACleDeLigne,
                                           std::function<std::int32_t(std::uint32_t)> ALigneDeCle) {
    auto& r = Rappels;
    r.EstToutDeploye = [] { return true; };
    r.AvecCles = [] { return true; };
    r.GetCleDeLigne = ACleDeLigne;
    r.LigneDeCle = ALigneDeCle;
    r.LignesDeCles = [ALigneDeCle](std::span<const std::uint32_t> ACles) {
        TLignesListe lignes;
        // Row 0 means that the key has no row, and such a key is left out. The result can thus be
        // shorter than ACles: keys 7 and 9, with 9 absent and 7 in row 3, give the single row 3.
        for (const std::uint32_t c : ACles)
            if (const std::int32_t l = ALigneDeCle(c)) lignes.push_back(l);
        return lignes;
    };
    r.GetClesDeLigne = [ACleDeLigne](std::int32_t ALigne) {
        return TClesArticle{ACleDeLigne(ALigne)};
    };
    // One entry per row asked for, in the same order, so the caller can match the two by position.
    // GetPremieresClesDeLignes below keeps the same rule.
    r.GetClesDeLignes = [ACleDeLigne](std::span<const std::int32_t> ALignes) {
        std::vector<TClesArticle> cles;
        for (const std::int32_t l : ALignes) cles.push_back({ACleDeLigne(l)});
        return cles;
    };
    r.GetPremieresClesDeLignes = [ACleDeLigne](std::span<const std::int32_t> ALignes) {
        TClesArticle cles;
        for (const std::int32_t l : ALignes) cles.push_back(ACleDeLigne(l));
        return cles;
    };
}

// Cuts the object off from its table while others may still hold references to it. With the
// callbacks emptied, the queries fall back to false, 0 or an empty list instead of calling into a
// destroyed table.
void TInterfaceurListe::Detacher() {
    FTable = nullptr;
    Rappels = {};
    FIndex = nullptr;
    FSurChangementColonnes = nullptr;
}

// AInfos is reset before the callback is asked, so a reused structure carries nothing over from
// the previous row, even when the answer is False.
bool TInterfaceurListe::GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) {
    AInfos = TypeInfoCumul{};
    return Rappels.GetInfosCumul && Rappels.GetInfosCumul(ANumero, AInfos);
}

// Without a callback the answer is False and both output parameters keep what the caller put in
// them; they are not to be read in that case. The two variants below behave alike.
bool TInterfaceurListe::ModifierDeploiement(std::uint32_t ANumero, bool ADeployer,
                                            bool& AEtatSelection, TNumerosXi& ANumeros) {
    return Rappels.ModifierDeploiement &&
           Rappels.ModifierDeploiement(ANumero, ADeployer, AEtatSelection, ANumeros);
}

bool TInterfaceurListe::ModifierDeploiementArticles(std::span<const std::uint32_t> ANumeros,
                                                    bool ADeployer, bool& AEtatSelection,
                                                    TNumerosXi& ANumerosASelectionner) {
    return Rappels.ModifierDeploiementArticles &&
           Rappels.ModifierDeploiementArticles(ANumeros, ADeployer, AEtatSelection,
                                               ANumerosASelectionner);
}

bool TInterfaceurListe::ModifierDeploiementTous(bool ADeployer, bool& AEtatSelection,
                                                TNumerosXi& ANumeros) {
    return Rappels.ModifierDeploiementTous &&
           Rappels.ModifierDeploiementTous(ADeployer, AEtatSelection, ANumeros);
}

bool TInterfaceurListe::EstToutDeploye() {
    return Rappels.EstToutDeploye && Rappels.EstToutDeploye();
}

TNumerosXi TInterfaceurListe::GetNumerosFils(std::uint32_t ANumeroPere, bool AFilsDirects,
                                             bool ATrier) {
    return Rappels.GetNumerosFils ? Rappels.GetNumerosFils(ANumeroPere, AFilsDirects, ATrier)
                                  : TNumerosXi{};
}

std::uint32_t TInterfaceurListe::GetNumeroPere(std::uint32_t ANumero) {
    return Rappels.GetNumeroPere ? Rappels.GetNumeroPere(ANumero) : 0;
}

bool TInterfaceurListe::APourFils(std::uint32_t ANumero) {
    return Rappels.APourFils && Rappels.APourFils(ANumero);
}

// Asked of the table itself rather than of a callback, hence False once detached or when the
// object was made without a table.
bool TInterfaceurListe::ArticleExiste(std::uint32_t ANumero) {
    return FTable && FTable->ArticleExiste(ANumero);
}

bool TInterfaceurListe::AvecCles() {
    return Rappels.AvecCles && Rappels.AvecCles();
}

// Rows are counted from 1, which leaves 0 free to say that there is none.
std::int32_t TInterfaceurListe::LigneDeCle(std::uint32_t AValeur) {
    return Rappels.LigneDeCle ? Rappels.LigneDeCle(AValeur) : 0;
}

TLignesListe TInterfaceurListe::LignesDeCles(std::span<const std::uint32_t> AValeurs) {
    return Rappels.LignesDeCles ? Rappels.LignesDeCles(AValeurs) : TLignesListe{};
}

std::int32_t TInterfaceurListe::LigneDeCles(std::span<const std::uint32_t> AValeurs) {
    return Rappels.LigneDeCles ? Rappels.LigneDeCles(AValeurs) : 0;
}

TLignesListe TInterfaceurListe::LignesDeTuples(std::span<const TClesArticle> ATuples) {
    return Rappels.LignesDeTuples ? Rappels.LignesDeTuples(ATuples) : TLignesListe{};
}

std::uint32_t TInterfaceurListe::GetCleDeLigne(std::int32_t ALigne) {
    return Rappels.GetCleDeLigne ? Rappels.GetCleDeLigne(ALigne) : 0;
}

TClesArticle TInterfaceurListe::GetPremieresClesDeLignes(std::span<const std::int32_t> ALignes) {
    return Rappels.GetPremieresClesDeLignes ? Rappels.GetPremieresClesDeLignes(ALignes)
                                            : TClesArticle{};
}

TClesArticle TInterfaceurListe::GetClesDeLigne(std::int32_t ALigne) {
    return Rappels.GetClesDeLigne ? Rappels.GetClesDeLigne(ALigne) : TClesArticle{};
}

std::vector<TClesArticle> TInterfaceurListe::GetClesDeLignes(
    std::span<const std::int32_t> ALignes) {
    return Rappels.GetClesDeLignes ? Rappels.GetClesDeLignes(ALignes) : std::vector<TClesArticle>{};
}

// --- THookXiModification -----------------------------------------------------------------

void THookXiModification::Signaler(std::span<const std::uint32_t> ANumeros, std::int32_t AGenre) {
    // The table's own listener comes before the grid: it drops cached parent states and counts the
    // change, so whatever the grid reads in answer to the notice is computed afresh. The null
    // argument says that the change is not a lot.
    if (FSurChangement) FSurChangement(nullptr);
    if (!FInterfaceur) return;
    // Read at each notice: the grid may bind or unbind itself at any time.
    TSurModificationInterfaceur evenement = FInterfaceur->GetSurModification();
    if (evenement) evenement(ANumeros, AGenre);
}

// The span points at the parameter, so it is valid during the notice only; a receiver that needs
// the number later must copy it.
void THookXiModification::ApresAjout(std::uint32_t ANumero) {
    Signaler({&ANumero, 1}, cGenreArticlesAjoutes);
}

void THookXiModification::ApresModification(std::uint32_t ANumero) {
    Signaler({&ANumero, 1}, cGenreArticlesModifies);
}

void THookXiModification::ApresSuppression(std::span<const std::uint32_t> ANumeros) {
    Signaler(ANumeros, cGenreArticlesSupprimes);
}

// Sent with no numbers, since it concerns the whole table, and while the articles are still there.
void THookXiModification::AvantVidage() {
    Signaler({}, cGenreAvantVidage);
}

void THookXiModification::ApresLot(const TLotModificationsXi& ALot) {
    // The listener receives the lot's address even when no article ended up modified;
    // ChangerDeploiementEnLot compares that address to recognise its own lot. The grid is told
    // only when there is something to redraw.
    if (FSurChangement) FSurChangement(&ALot);
    if (!FInterfaceur || ALot.Modifies().empty()) return;
    TSurModificationInterfaceur evenement = FInterfaceur->GetSurModification();
    if (evenement) evenement(ALot.Modifies(), cGenreArticlesModifies);
}

// --- TXiTableAffListe_ -------------------------------------------------------------------

namespace {

// A Boolean role's byte: the roles are bound to Boolean fields only, so the
// type need not be asked again at every read (the rows read it per article).
bool Drapeau(const TInfoChamp* AChamp, const void* AContenu) {
    return static_cast<const std::uint8_t*>(AContenu)[AChamp->FOffset] != 0;
}

// Resolves a field by name for a given role. An empty name, an unknown field and a field of
// another type all give null, which leaves the role unbound without raising; a null AType accepts
// any type. Code using a role must therefore test its pointer.
const TInfoChamp* ChampDeType(const TInfosChamps& AChamps, const String& ANom, PTypeInfo AType) {
    if (ANom.empty()) return nullptr;
    const TInfoChamp* champ = AChamps.GetInfoChamp(ANom);
    if (!champ) return nullptr;
    if (AType && champ->FTypeInfo != AType) return nullptr;
    return champ;
}

}  // namespace

TXiTableAffListe_::TXiTableAffListe_(TProcDecrireArticle ADecrireArticle)
    : TCustomXi(ADecrireArticle), FInterfaceur(Creer<TInterfaceurListe>(this)) {
    // The callbacks capture the bare this pointer and do not keep the table alive. That is why
    // BeforeDestruction has to empty them through Detacher.
    TInterfaceurListe::TRappels& r = FInterfaceur->Rappels;
    r.GetInfosCumul = [this](std::uint32_t n, TypeInfoCumul& i) { return GetInfosCumul(n, i); };
    r.ModifierDeploiement = [this](std::uint32_t n, bool d, bool& e, TNumerosXi& ns) {
        return ModifierDeploiement(n, d, e, ns);
    };
    r.ModifierDeploiementArticles = [this](std::span<const std::uint32_t> ns, bool d, bool& e,
                                           TNumerosXi& s) {
        return ModifierDeploiementArticles(ns, d, e, s);
    };
    r.ModifierDeploiementTous = [this](bool d, bool& e, TNumerosXi& ns) {
        return ModifierDeploiementTous(d, e, ns);
    };
    r.EstToutDeploye = [this] { return EstToutDeploye(); };
    r.GetNumerosFils = [this](std::uint32_t p, bool d, bool t) { return GetNumerosFils(p, d, t); };
    r.GetNumeroPere = [this](std::uint32_t n) { return GetNumeroPere(n); };
    r.APourFils = [this](std::uint32_t n) { return APourFils(n); };
    r.AvecCles = [this] { return AvecCles(); };
    r.LigneDeCle = [this](std::uint32_t v) { return LigneDeCle(v); };
    r.LignesDeCles = [this](std::span<const std::uint32_t> v) { return LignesDeCles(v); };
    r.LigneDeCles = [this](std::span<const std::uint32_t> v) { return LigneDeCles(v); };
    r.LignesDeTuples = [this](std::span<const TClesArticle> t) { return LignesDeTuples(t); };
    r.GetCleDeLigne = [this](std::int32_t l) { return GetCleDeLigne(l); };
    r.GetPremieresClesDeLignes = [this](std::span<const std::int32_t> l) {
        return GetPremieresClesDeLignes(l);
    };
    r.GetClesDeLigne = [this](std::int32_t l) { return GetClesDeLigne(l); };
    r.GetClesDeLignes = [this](std::span<const std::int32_t> l) { return GetClesDeLignes(l); };
    FInterfaceur->SetSurChangementColonnes(
        [this](const std::vector<String>& c) { SurChangementColonnesAffichees(c); });
    // The table owns the hook; FHook is a plain pointer to it, kept so that the hook can be moved
    // to the end and removed.
    FHook = static_cast<THookXiModification*>(
        AjouterHook(Possede<THookXi>(Creer<THookXiModification>(this, FInterfaceur.get()))));
    // Runs at each notice, single or lot. FChangements lets a loop find out that something changed
    // under it, and FDernierLot tells which lot came last. That pointer may outlive the lot, so it
    // may be compared but not dereferenced.
    FHook->SetSurChangement([this](const TLotModificationsXi* ALot) {
        FMontreFils.clear();
        ++FChangements;
        FDernierLot = ALot;
    });
}

TXiTableAffListe_::~TXiTableAffListe_() = default;

// The order matters. The grid is told of the release first, while the interface and the table can
// still answer it; then the hook goes, then the derived fields, and the interface is cut last.
void TXiTableAffListe_::BeforeDestruction() {
    TCustomXi::BeforeDestruction();
    if (FInterfaceur) {
        TSurLiberationInterfaceur liberation = FInterfaceur->GetSurLiberation();
        if (liberation) liberation(this);
    }
    if (FHook) {
        FHook->Detacher();
        RetirerHook(FHook);
        // Once removed from the table the hook has no owner, so it is wrapped in an owning pointer
        // here just to be destroyed.
        Possede<THookXi>(FHook).reset();
        FHook = nullptr;
    }
    // The derived fields write through the table: they go before it.
    FFiltre = nullptr;
    FChampTriPlat = nullptr;
    FChampTriArbre = nullptr;
    if (FInterfaceur) {
        // A grid that kept the interface past the release event must not
        // reach a table that is gone.
        FInterfaceur->Detacher();
        FInterfaceur = nullptr;
    }
}

// The list interfaces are served by the companion object, not by the table. Once BeforeDestruction
// has released it, requests for them go to the inherited lookup like any other.
bool TXiTableAffListe_::ObtenirInterface(const TGUID& AIid, void*& AObjet) {
    if (FInterfaceur && (AIid == IInterfaceurListe::IID || AIid == IGetCustomXi::IID))
        return FInterfaceur->QueryInterface(AIid, &AObjet) == S_OK;
    return TCustomXi::ObtenirInterface(AIid, AObjet);
}

// Binds the fields that play the tree, visibility and sort roles, then rebuilds what depends on
// them: the row index first, then the rank fields, and finally the ranks themselves.
void TXiTableAffListe_::DefinirChampsArborescence(const String& AChampParente,
                                                  const String& AChampDeployable,
                                                  const String& AChampDeploiement,
                                                  const String& AChampValeurTri,
                                                  const String& AChampVisibilite) {
    const TInfosChamps& champs = GetInfosChamps();
    FChampParent = ChampDeType(champs, AChampParente, TypeInfoCardinal());
    FChampDeployable = ChampDeType(champs, AChampDeployable, TypeInfoBoolean());
    FChampDeploiement = ChampDeType(champs, AChampDeploiement, TypeInfoBoolean());
    FChampVisibilite = ChampDeType(champs, AChampVisibilite, TypeInfoBoolean());
    FChampValeurTri = ChampDeType(champs, AChampValeurTri, nullptr);
    // Tree mode follows from a name being given, not from the field being found. The tree code
    // therefore also tests FChampParent, and without it treats every article as a root.
    FInterfaceur->SetModeArborescent(!AChampParente.empty());

    std::vector<TInfoChamp*> champsTri;
    if (FChampValeurTri) champsTri.push_back(const_cast<TInfoChamp*>(FChampValeurTri));
    // The row index takes its membership from the visibility flag when that field is bound, so a
    // row appears or disappears as the flag is rewritten.
    TModeIndexDeclare mode = GetProcModeIndexParChampBool(
        *this, FChampVisibilite ? FChampVisibilite->FNomChamp : String{}, false);
    SetIndexComparaison(TIndexComparaison_::CreateParComparateurChamps(
        this, TComparateurChamps::CreerDepuisInfosChamps(champsTri), std::move(mode)));
    MettreHookEnDernier();

    // The former rank fields are dropped even if no new one is created below. With a text sort
    // field, for example, both stay null and GetIndexCourant returns null.
    FChampTriPlat = nullptr;
    FChampTriArbre = nullptr;
    // A rank is written as a 32-bit integer: any other field keeps its own
    // values (and orders the rows by them) instead of being overwritten.
    if (FChampValeurTri && FChampValeurTri->FTypeKind == tkInteger && FChampValeurTri->FSize == 4) {
        auto comparer = [this](const void* A, const void* B) { return ComparerPourTri(A, B); };
        FChampTriPlat = CreerChampTri(this, FChampValeurTri, comparer);
        if (!AChampParente.empty() && FChampParent)
            FChampTriArbre =
                CreerChampTriAvecParente(this, FChampValeurTri, FChampParent, comparer);
    }
    // Writes the first ranks, for the current mode only.
    if (RefPtr<IChampTri> tri = GetIndexCourant()) tri->MettreAJour();
}

// The tree ranks serve only in tree mode and only if a parent field was bound; otherwise the flat
// ranks do. Both write the same sort field, so the values stored there belong to the mode brought
// up to date last. The result may be null.
RefPtr<IChampTri> TXiTableAffListe_::GetIndexCourant() const {
    if (FInterfaceur->EstModeArborescent() && FChampTriArbre) return FChampTriArbre;
    return FChampTriPlat;
}

// Builds the computed visibility flag at the first call and keeps it. Null when no visibility
// field is bound, which callers must test.
RefPtr<IMajChampBool> TXiTableAffListe_::GetFiltreLignesVisibles() {
    if (!FFiltre && FChampVisibilite) {
        TCalculBool calcul = [this](std::uint32_t n, const void* AContenu) {
            const bool visible = EstLigneAffichable(n);
            // The pass hands each article its own record.
            const std::size_t place = n - GetDecalage() - 1;
            // Remembers for the children what this article shows: 2 when it is visible and
            // deployed, 1 when its children stay hidden, while 0 means not computed yet. The place
            // counts from the table's offset: with an offset of 100, article 103 is at place 2.
            // Outside a tree pass the table is empty and nothing is stored.
            if (place < FMontreFils.size())
                FMontreFils[place] = visible && EstDeploye(AContenu) ? 2 : 1;
            return visible;
        };
        FFiltre = FChampParent ? CreerCalculChampBoolAvecParente(this, FChampVisibilite,
                                                                 FChampParent, calcul)
                               : CreerCalculChampBool(this, FChampVisibilite, calcul);
    }
    return FFiltre;
}

// Finds children by parent number. Built on first use, after which the hook is moved back behind
// the new index; null without a parent field.
TIndexComparaison_* TXiTableAffListe_::GetIndexComparaisonParent() {
    if (!FIndexParent && FChampParent) {
        FIndexParent = CreerIndexComparaison(*this, false, {FChampParent->FNomChamp});
        MettreHookEnDernier();
    }
    return FIndexParent;
}

// Key 2 reads the second direction, any other key the first, and the result is reduced to -1 or 1.
// With directions {1, -1}, key 1 gives 1 and key 2 gives -1; a direction of 0 counts as ascending.
std::int8_t TXiTableAffListe_::GetSigneTri(std::int32_t ACle) const {
    const TSensTri sens = FInterfaceur->GetSensTri();
    return sens[ACle == 2 ? 1 : 0] < 0 ? -1 : 1;
}

void TXiTableAffListe_::MettreHookEnDernier() {
    // The grid reads the rows when it is told of a change: the indexes must
    // have placed the article by then, so the notices come after them. A
    // materialised transaction level forbids moving hooks: the notices then
    // keep their place.
    if (!FHook || TransactionCourante()) return;
    RetirerHook(FHook);
    AjouterHook(Possede<THookXi>(FHook));
}

void TXiTableAffListe_::RecalculerFiltre() {
    RefPtr<IMajChampBool> filtre = GetFiltreLignesVisibles();
    if (!filtre) return;
    // The rows' order, which the row index takes the rows coming back in
    // without a sort; parents come first in it in tree mode, should the
    // storage order not have them first.
    const RefPtr<IChampTri> tri = GetIndexCourant();
    // The parents are computed before their children: what each shows is
    // kept for them, in a table as small as the slots, rather than read
    // again from a record anywhere in memory.
    if (FChampParent && FInterfaceur->EstModeArborescent())
        FMontreFils.assign(EtendueUtilisee(), 0);
    // The cache holds for this pass only, so it is emptied on every way out, exceptions included.
    // A value left behind would hide or show children from a parent's former state.
    TGardeSortie fin([this] { FMontreFils.clear(); });
    filtre->MettreAJourSelon(tri ? tri->NumerosParRang() : std::span<const std::uint32_t>{});
}

// Recomputes the visibility flags, then the ranks. The deployment methods run only the first half,
// through RecalculerFiltre.
void TXiTableAffListe_::RecalculerLignes() {
    RecalculerFiltre();
    if (RefPtr<IChampTri> tri = GetIndexCourant()) tri->MettreAJour();
}

// An article is shown if it exists, is accepted and, in tree mode, has a parent that is both
// deployed and visible. Looking one level up is enough, because the parent's visible flag already
// reflects its own ancestors: under a folded grandparent the parent is not visible, so the child
// is hidden even if the parent is deployed. Without a visibility field everything is shown and
// AccepterArticle is not asked.
bool TXiTableAffListe_::EstLigneAffichable(std::uint32_t ANumero) {
    if (!FChampVisibilite) return true;
    const void* contenu = ContenuSiExiste(ANumero);
    if (!contenu || !AccepterArticle(ANumero, contenu)) return false;
    // The parent is bound to Cardinal fields only: read without asking the
    // type again (the rows compute this for every article).
    const std::uint32_t pere =
        FChampParent ? XiObj::LireCardinal(contenu, FChampParent->FOffset) : 0;
    if (pere == 0 || !FInterfaceur->EstModeArborescent()) return true;
    const std::size_t place = pere - GetDecalage() - 1;
    // Uses the state cached earlier in the pass. A 0, or a place outside the table, means unknown,
    // and the parent's record is read instead.
    if (place < FMontreFils.size() && FMontreFils[place] != 0) return FMontreFils[place] == 2;
    const void* contenuPere = ContenuSiExiste(pere);
    // A parent number that leads to no article hides the child.
    return contenuPere && EstDeploye(contenuPere) && EstVisible(contenuPere);
}

// The bound flag decides when there is one, and a table linked to an adapter without that field
// has nothing to deploy. Otherwise the grouping description decides: level 1 of 3 can be deployed,
// level 3 of 3 cannot.
bool TXiTableAffListe_::EstDeployable(std::uint32_t ANumero, const void* AContenu) {
    if (FChampDeployable || FLieAdaptateur)
        return FChampDeployable && Drapeau(FChampDeployable, AContenu);
    TypeInfoCumul infos;
    return GetInfosCumul(ANumero, infos) && infos.FLevel != infos.FLevelMax;
}

bool TXiTableAffListe_::EstDeploye(const void* AContenu) const {
    return FChampDeploiement && Drapeau(FChampDeploiement, AContenu);
}

// Changes the record buffer it is given and nothing else. Storing the change and giving the
// notices are up to the caller, through Modifier or ModifierEnLot.
void TXiTableAffListe_::SetDeploye(void* AContenu, bool AValeur) const {
    if (FChampDeploiement)
        static_cast<std::uint8_t*>(AContenu)[FChampDeploiement->FOffset] = AValeur;
}

// Reads the flag as last computed, whereas EstLigneAffichable works it out again.
bool TXiTableAffListe_::EstVisible(const void* AContenu) const {
    return FChampVisibilite && Drapeau(FChampVisibilite, AContenu);
}

// AContenu is the caller's working copy of the article, already read. True means that the table
// really changed; an article that cannot be deployed, or is already in the wanted state, gives
// False without any write.
bool TXiTableAffListe_::ChangerDeploiement(std::uint32_t ANumero, void* AContenu, bool ADeployer) {
    if (!FChampDeploiement || !ArticleExiste(ANumero)) return false;
    if (!EstDeployable(ANumero, AContenu) || EstDeploye(AContenu) == ADeployer) return false;
    SetDeploye(AContenu, ADeployer);
    // A hook may refuse the change: then nothing changed, and the caller
    // must neither recompute the rows nor report it.
    if (Modifier(ANumero, AContenu)) return true;
    // Puts the caller's copy back in line with the stored article after a refusal.
    SetDeploye(AContenu, !ADeployer);
    return false;
}

bool TXiTableAffListe_::ModifierDeploiement(std::uint32_t ANumero, bool ADeployer,
                                            bool& AEtatSelection, TNumerosXi& ANumeros) {
    if (!FChampDeploiement || !ArticleExiste(ANumero)) return false;
    TContenuTemporaire contenu(*this);
    LireArticle(ANumero, contenu.get());
    const bool change = ChangerDeploiement(ANumero, contenu.get(), ADeployer);
    // The selection outputs are filled only after a real change, once the visible rows are up to
    // date.
    if (change) {
        RecalculerFiltre();
        GetNumerosASelectionner(AEtatSelection, ANumeros);
    }
    // Called whether or not the flag changed, and after the rows were recomputed. The methods for
    // several articles differ on both points: they report changed articles only, and before the
    // recomputation.
    SurDeploiementArticle(ANumero, contenu.get(), ADeployer);
    return change;
}

// Tries one lot for all the articles and falls back to separate changes if the lot is refused.
// Either way the rows are recomputed once, at the end, instead of once per article.
bool TXiTableAffListe_::ModifierDeploiementArticles(std::span<const std::uint32_t> ANumeros,
                                                    bool ADeployer, bool& AEtatSelection,
                                                    TNumerosXi& ANumerosASelectionner) {
    if (!FChampDeploiement) return false;
    bool change = false;
    if (!ChangerDeploiementEnLot(ANumeros, ADeployer, change)) {
        // A hook that may refuse one of them: article by article.
        TContenuTemporaire contenu(*this);
        for (std::uint32_t n : ANumeros) {
            if (!LireArticle(n, contenu.get())) continue;
            if (ChangerDeploiement(n, contenu.get(), ADeployer)) {
                change = true;
                SurDeploiementArticle(n, contenu.get(), ADeployer);
            }
        }
    }
    if (change) {
        RecalculerFiltre();
        GetNumerosASelectionner(AEtatSelection, ANumerosASelectionner);
    }
    return change;
}

// False means that the lot was refused and the caller must proceed article by article. True with
// AChange False means that there was nothing to change.
bool TXiTableAffListe_::ChangerDeploiementEnLot(std::span<const std::uint32_t> ANumeros,
                                                bool ADeployer, bool& AChange) {
    AChange = false;
    // The articles ChangerDeploiement would change, one after the other: a
    // number given again has changed already.
    TNumerosXi candidats;
    // Numbers in ascending order (every article) repeat none: no marks.
    const bool croissants = std::adjacent_find(ANumeros.begin(), ANumeros.end(),
                                               std::greater_equal<>()) == ANumeros.end();
    // The test above looks for a neighbour that is not greater: 2, 5, 9 needs no marks, while 2,
    // 5, 5 does. An unordered list gets them too, even if it repeats nothing.
    std::optional<TMarquesNumerosXi> vus;
    if (!croissants) vus.emplace(*this);
    for (std::uint32_t n : ANumeros) {
        if (!ArticleExiste(n) || (vus && !vus->Marquer(n))) continue;
        const void* contenu = GetContenuDirect(n);
        if (!EstDeployable(n, contenu) || EstDeploye(contenu) == ADeployer) continue;
        candidats.push_back(n);
    }
    if (candidats.empty()) return true;
    // Declares that one byte per record will change, the deployment flag. The candidates are moved
    // into the lot, so from here on they must be read from it.
    TLotModificationsXi lot({{FChampDeploiement->FOffset, 1}}, std::move(candidats));
    // Taken before the lot runs, because its notice raises the counter during ModifierEnLot.
    const std::uint64_t avant = FChangements;
    if (!ModifierEnLot(lot, [this, ADeployer](std::uint32_t, void* AContenu) {
            SetDeploye(AContenu, ADeployer);
        }))
        return false;
    AChange = true;
    // Told of this lot alone since it began, every candidate changed: while
    // nothing else is told of, each still holds the flag the lot wrote, and
    // its record need not be read again to know it.
    const bool intacts = FDernierLot == &lot && FChangements == avant + 1 &&
                         lot.Modifies().size() == lot.Candidats().size();
    // Reference for the loop below. If the lot took the counter from 10 to 11 and a handler then
    // modifies an article, it reaches 12, and the remaining candidates are read again before being
    // reported.
    const std::uint64_t apres = FChangements;
    // Told in order; one told before may have deleted a later one, or
    // changed it back, and its number may since be a new article's.
    for (std::uint32_t n : lot.Candidats()) {
        if (intacts && FChangements == apres) {
            SurDeploiementArticle(n, GetContenuDirect(n), ADeployer);
            continue;
        }
        // A deleted article gives null and is passed over, as is one whose flag no longer has the
        // requested value.
        const void* contenu = ContenuSiExiste(n);
        if (contenu && EstDeploye(contenu) == ADeployer)
            SurDeploiementArticle(n, contenu, ADeployer);
    }
    return true;
}

bool TXiTableAffListe_::ModifierDeploiementTous(bool ADeployer, bool& AEtatSelection,
                                                TNumerosXi& ANumeros) {
    // The numbers are held in a local list, so the handlers called along the way can change the
    // table without disturbing the walk.
    const TNumerosXi tous = GetNumerosArticles();
    return ModifierDeploiementArticles(tous, ADeployer, AEtatSelection, ANumeros);
}

// Only deployable articles count, so a table holding nothing but leaves is fully deployed. An
// empty table is not, nor is one without a deployment field.
bool TXiTableAffListe_::EstToutDeploye() {
    if (!FChampDeploiement) return false;
    for (std::uint32_t n : GetNumeros()) {
        const void* contenu = GetContenuDirect(n);
        if (EstDeployable(n, contenu) && !EstDeploye(contenu)) return false;
    }
    return GetNombreArticles() > 0;
}

// Lists the children of an article, or all its descendants. Empty when no parent field is bound.
TNumerosXi TXiTableAffListe_::GetNumerosFils(std::uint32_t ANumeroPere, bool AFilsDirects,
                                             bool ATrier) {
    TIndexComparaison_* index = GetIndexComparaisonParent();
    if (!index) return {};
    auto enfants = [index](std::uint32_t APere) {
        const void* valeurs[] = {&APere};
        TNumerosXi fils = index->RechercherTousValeurs(valeurs);
        // An article that names itself as its parent is a root, not its child.
        std::erase(fils, APere);
        return fils;
    };
    TNumerosXi resultat;
    if (AFilsDirects) {
        resultat = enfants(ANumeroPere);
    } else {
        // Depth first without recursion; a parent cycle is walked once.
        std::unordered_set<std::uint32_t> vus{ANumeroPere};
        std::vector<TNumerosXi> pile{enfants(ANumeroPere)};
        std::vector<std::size_t> positions{0};
        while (!pile.empty()) {
            // The two stacks move together: a list of children and the position reached in it. If
            // 1 has children 2 and 5, and 2 has child 3, the result is 2, 3, 5.
            if (positions.back() == pile.back().size()) {
                pile.pop_back();
                positions.pop_back();
                continue;
            }
            // The position is advanced before the child's own list is pushed, since pushing may
            // reallocate both stacks.
            const std::uint32_t n = pile.back()[positions.back()++];
            if (!vus.insert(n).second) continue;
            resultat.push_back(n);
            pile.push_back(enfants(n));
            positions.push_back(0);
        }
    }
    // Sorting replaces the parent-then-children order of the walk with that of the row index.
    if (ATrier)
        if (TIndexComparaison_* tri = GetIndexComparaison())
            resultat = tri->TrierNumeros(resultat, true);
    return resultat;
}

bool TXiTableAffListe_::APourFils(std::uint32_t ANumeroPere) {
    TIndexComparaison_* index = GetIndexComparaisonParent();
    if (!index) return false;
    const void* valeurs[] = {&ANumeroPere};
    // An article naming itself as parent is not its own child, the same rule as in GetNumerosFils.
    for (std::uint32_t n : index->RechercherTousValeurs(valeurs))
        if (n != ANumeroPere) return true;
    return false;
}

// Gives the stored parent number, in flat mode too. A root, a missing article and an unbound
// parent field all give 0.
std::uint32_t TXiTableAffListe_::GetNumeroPere(std::uint32_t ANumero) {
    if (!FChampParent) return 0;
    const void* contenu = GetContenu(this, ANumero);
    return contenu ? FChampParent->GetCardinal(contenu) : 0;
}

bool TXiTableAffListe_::EstModeArborescent() {
    return FInterfaceur->EstModeArborescent();
}

// The mode is switched first, since both the visibility rule and the choice of ranks depend on it.
// In flat mode parents are ignored, so children of folded articles come back. A visibility filter
// not yet created is left so.
void TXiTableAffListe_::SetModeArborescent(bool AValeur) {
    FInterfaceur->SetModeArborescent(AValeur);
    if (FFiltre) RecalculerFiltre();
    if (RefPtr<IChampTri> tri = GetIndexCourant()) tri->MettreAJour();
}

// Translates a row, counted from 1, into an article number by its rank in the row index. 0 when
// there is no index or the row is not positive; LigneDeNumero is the inverse.
std::uint32_t TXiTableAffListe_::NumeroDeLigne(std::int32_t ALigne) const {
    TIndexComparaison_* index = GetIndexComparaison();
    return index && ALigne > 0 ? index->NumeroDeRang(ALigne) : 0;
}

std::int32_t TXiTableAffListe_::LigneDeNumero(std::uint32_t ANumero) const {
    TIndexComparaison_* index = GetIndexComparaison();
    return index && ANumero != 0 ? index->RangDeNumero(ANumero) : 0;
}

// --- Keys --------------------------------------------------------------------------------

void TXiTableAffListe_::DefinirChampsCles(const std::vector<String>& AChamps) {
    FChampsCles.clear();
    for (const String& nom : AChamps)
        if (const TInfoChamp* champ = ChampDeType(GetInfosChamps(), nom, TypeInfoCardinal()))
            FChampsCles.push_back(champ);
}

// Needs at least one key field and the sort field; without them it is null and key lookups find
// nothing. The sort field comes last in the index so that articles with equal keys follow each
// other in sort order.
TIndexComparaison_* TXiTableAffListe_::GetIndexCles() {
    if (!FIndexCles && !FChampsCles.empty() && FChampValeurTri) {
        std::vector<String> noms;
        for (const TInfoChamp* champ : FChampsCles) noms.push_back(champ->FNomChamp);
        noms.push_back(FChampValeurTri->FNomChamp);
        FIndexCles = CreerIndexComparaison(*this, false, noms);
        MettreHookEnDernier();
    }
    return FIndexCles;
}

// Appends to ALignes without clearing it, so callers can accumulate several lookups. AValeurs must
// not hold more values than there are key fields, as the copy below does not check it; the callers
// do.
void TXiTableAffListe_::AjouterLignesDeCles(std::span<const std::uint32_t> AValeurs,
                                            TLignesListe& ALignes) {
    TIndexComparaison_* index = GetIndexCles();
    if (!index) return;
    // One value per key field: the key fields not given are 0.
    TClesArticle cles(FChampsCles.size(), 0);
    // With two key fields, the single value 7 searches for the pair 7 and 0, not for every article
    // whose first key is 7.
    std::copy(AValeurs.begin(), AValeurs.end(), cles.begin());
    std::vector<const void*> valeurs;
    // Taken by reference because the search needs the addresses of the elements; cles must not be
    // resized afterwards. The sort field gets no value, so the search covers the key fields alone.
    for (const std::uint32_t& cle : cles) valeurs.push_back(&cle);
    for (std::uint32_t n : index->RechercherTousValeurs(valeurs)) {
        const std::int32_t ligne = LigneDeNumero(n);
        // Articles without a row, such as hidden ones, are left out.
        if (ligne > 0) ALignes.push_back(ligne);
    }
}

std::int32_t TXiTableAffListe_::LigneDeCle(std::uint32_t AValeur) {
    return LigneDeCles({&AValeur, 1});
}

// When several articles share the key, the first displayed one in sort order wins. More values
// than key fields can match nothing and give 0.
std::int32_t TXiTableAffListe_::LigneDeCles(std::span<const std::uint32_t> AValeurs) {
    if (FChampsCles.empty() || AValeurs.size() > FChampsCles.size()) return 0;
    TLignesListe lignes;
    AjouterLignesDeCles(AValeurs, lignes);
    return lignes.empty() ? 0 : lignes.front();
}

TLignesListe TXiTableAffListe_::LignesDeCles(std::span<const std::uint32_t> AValeurs) {
    TLignesListe lignes;
    if (FChampsCles.empty()) return lignes;
    // Each value is a lookup of its own on the first key field. Rows come in the order of the
    // values, and a value given twice brings its rows twice.
    for (const std::uint32_t& v : AValeurs) AjouterLignesDeCles({&v, 1}, lignes);
    return lignes;
}

TLignesListe TXiTableAffListe_::LignesDeTuples(std::span<const TClesArticle> ATuples) {
    TLignesListe lignes;
    if (FChampsCles.empty()) return lignes;
    // All lengths are checked before the first lookup, so one tuple that is too long empties the
    // whole result instead of leaving a partial one.
    for (const TClesArticle& tuple : ATuples)
        if (tuple.size() > FChampsCles.size()) return {};
    // Each tuple on its own: the key fields a short tuple does not reach are
    // 0, never the values the tuple before it gave.
    for (const TClesArticle& tuple : ATuples) AjouterLignesDeCles(tuple, lignes);
    return lignes;
}

// Returns the first key field only. 0 also stands for a row without an article, so it cannot be
// told apart from a key that is really 0.
std::uint32_t TXiTableAffListe_::GetCleDeLigne(std::int32_t ALigne) {
    if (FChampsCles.empty()) return 0;
    const void* contenu = GetContenu(this, NumeroDeLigne(ALigne));
    return contenu ? FChampsCles.front()->GetCardinal(contenu) : 0;
}

// One value per key field, in their bound order. A row without an article gives an empty list,
// which does tell it apart from keys equal to 0.
TClesArticle TXiTableAffListe_::GetClesDeLigne(std::int32_t ALigne) {
    TClesArticle cles;
    if (FChampsCles.empty()) return cles;
    const void* contenu = GetContenu(this, NumeroDeLigne(ALigne));
    if (!contenu) return cles;
    for (const TInfoChamp* champ : FChampsCles) cles.push_back(champ->GetCardinal(contenu));
    return cles;
}

TClesArticle TXiTableAffListe_::GetPremieresClesDeLignes(std::span<const std::int32_t> ALignes) {
    TClesArticle cles;
    if (FChampsCles.empty()) return cles;
    // Rows without an article still add a 0, so positions keep matching those of ALignes.
    // GetClesDeLignes does the same with an empty entry.
    for (std::int32_t ligne : ALignes) cles.push_back(GetCleDeLigne(ligne));
    return cles;
}

std::vector<TClesArticle> TXiTableAffListe_::GetClesDeLignes(
    std::span<const std::int32_t> ALignes) {
    std::vector<TClesArticle> cles;
    if (FChampsCles.empty()) return cles;
    for (std::int32_t ligne : ALignes) cles.push_back(GetClesDeLigne(ligne));
    return cles;
}

}  // namespace vx
