/*
 * Keeps a tree as flat records in a table: each node stores its parent's number and the ordered
 * numbers of its children, and the top level hangs from FRacine, which is not a record and answers
 * to number 0. Changes of structure or expansion are written first, then Rafraichir has
 * Renumeroter recompute ChampTri, Level and Visible, on which the two indexes rest. TDifferer and
 * DebutMiseAJour hold refreshes back so that several changes share one. Contenu points into the
 * table and a write may move the record, so pointers are read again, or copies used, around
 * writes.
 */
#include "ui/selection/arbre/VXTreeTabAffList.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <utility>

#include "database/tables/LotModificationsXi.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

// Radio buttons are left out: they follow their own rule in CocherNoeud and do not make a linked
// parent checked.
bool EstCaseACocher(const TypeTreeNode& ANoeud) {
    return ANoeud.CheckType == ncCheck || ANoeud.CheckType == ncToggle;
}

// The children pushed so that the first comes off the stack first.
void Empiler(std::vector<std::uint32_t>& APile, const TypeListe<std::uint32_t>& AFils) {
    for (std::int32_t i = AFils.Count() - 1; i >= 0; --i) APile.push_back(AFils[i]);
}

}  // namespace

// Scopes nest through the counter: when one method that defers calls another, only the outermost
// scope refreshes.
TTableAffTreeList::TDifferer::TDifferer(TTableAffTreeList& ATable) : FTable(ATable) {
    ++FTable.FDifferes;
}

TTableAffTreeList::TDifferer::~TDifferer() {
    // With a batch still open, the parts stay stored and FinMiseAJour takes over.
    if (--FTable.FDifferes > 0 || FTable.FEnMiseAJour) return;
    // The stored parts are emptied before the refresh runs, so that any part put off during it is
    // not wiped afterwards.
    const std::uint8_t parties = std::exchange(FTable.FPartiesDifferees, 0);
    if (parties) FTable.Rafraichir(parties);
}

TTableAffTreeList::TTableAffTreeList() {
    FIndexTous = CreerIndex(false, {u"ChampTri"});
    // Both indexes follow ChampTri, but this one keeps only the nodes whose Visible is true, so
    // its count is the number of rows and a node hidden by a collapsed ancestor has none.
    FIndexVisibles = CreerIndex(false, {u"ChampTri"}, u"Visible");
    SetIndexComparaison(FIndexVisibles.Index());
    // The grid reads the rows when it hears of a change: its notices come
    // after the indexes have placed the nodes.
    for (THookXi* hook : Hooks()) {
        if (auto* notices = dynamic_cast<THookXiModification*>(hook)) {
            RetirerHook(notices);
            AjouterHook(Possede<THookXi>(notices));
            // The hooks have just been rearranged, so the walk over them stops here.
            break;
        }
    }
    Interfaceur()->SetModeArborescent(true);
    // The root starts at Level 0, enabled and without a check mark, so AjouterFils gives a
    // top-level node Level 1 and does not disable it.
    FRacine = TypeTreeNode::DefaultTreeNode(String(), nullptr);
    FRacine.Visible = true;
    FRacine.EstDeploye = true;
}

void TTableAffTreeList::BeforeDestruction() {
    // The documents go while the records that point to them can still be read; the base class's
    // step comes last.
    for (std::uint32_t n : GetNumeros()) LibererDocument(Contenu(n)->HtmlDocument);
    FRacine.NumerosFils.Clear();
    TXiTableAffListe<TypeTreeNode>::BeforeDestruction();
}

void TTableAffTreeList::LibererDocument(THtmlDocument* ADocument) {
    // A document that fails to go must not stop the others going.
    try {
        // Deleting null does nothing, so nodes without HTML need no test. The type has to be
        // complete here for its destructor to run, hence the include of DrawHTML.h.
        delete ADocument;
    } catch (...) {
        AbandonnerErreur(u"TTableAffTreeList.LibererDocument");
    }
}

// --- Records ---------------------------------------------------------------------------

bool TTableAffTreeList::Lire(std::uint32_t ANumero, TypeTreeNode& ANoeud) const {
    // 0 is refused because the root is not a record. On failure ANoeud keeps what it held, whereas
    // LireNoeud clears it first.
    const TypeTreeNode* n = ANumero ? Contenu(ANumero) : nullptr;
    if (!n) return false;
    ANoeud = *n;
    return true;
}

// Null means that the number is not a node, an empty list that it has no children. The pointer
// leads into the record itself, so callers copy the list before they write to the table.
const TypeListe<std::uint32_t>* TTableAffTreeList::Fils(std::uint32_t ANumero) const {
    if (ANumero == 0) return &FRacine.NumerosFils;
    const TypeTreeNode* n = Contenu(ANumero);
    return n ? &n->NumerosFils : nullptr;
}

// Writes the parent's side of the link only. The child's NumeroPere and the call to Rafraichir are
// left to the caller. The root's list is changed in place, without going through Modifier.
void TTableAffTreeList::EcrireFils(std::uint32_t ANumero, TypeListe<std::uint32_t> AFils) {
    if (ANumero == 0) {
        FRacine.NumerosFils = std::move(AFils);
        return;
    }
    TypeTreeNode n;
    if (!Lire(ANumero, n)) return;
    n.NumerosFils = std::move(AFils);
    Modifier(ANumero, n);
}

bool TTableAffTreeList::LireNoeud(std::uint32_t ANumero, TypeTreeNode& ANoeud) {
    ANoeud = TypeTreeNode{};
    return Lire(ANumero, ANoeud);
}

// Stores the record without a refresh: a changed EstDeploye or NumerosFils reaches ranks and
// visibility only at the next Rafraichir.
void TTableAffTreeList::ModifierNoeud(std::uint32_t ANumero, const TypeTreeNode& ANoeud) {
    Modifier(ANumero, ANoeud);
}

// --- Refresh ---------------------------------------------------------------------------

void TTableAffTreeList::Rafraichir(std::uint8_t AParties) {
    // Parts add up as bits: a request for ranks and then one for check marks, both put off, end in
    // a single refresh that does both.
    if (FEnMiseAJour || FDifferes > 0) {
        FPartiesDifferees |= AParties;
        return;
    }
    // Ranks, depths and visibility come from one walk: whichever is asked,
    // the three are written together.
    if (AParties & (cRafraichirNumeros | cRafraichirVisibilite)) Renumeroter();
    if (AParties & cRafraichirCoches) RafraichirCoches();
    // Told after each refresh that is not put off, even when no node changed.
    if (FEcouteur) FEcouteur();
}

void TTableAffTreeList::Renumeroter() {
    // Follows the last child from the root down, whether or not the nodes are expanded. With
    // top-level nodes 5 and 9, where 9 has children 10 and 12 and 12 has none, the list is 9, 12.
    FDerniereBranche.clear();
    for (const TypeListe<std::uint32_t>* f = &FRacine.NumerosFils; f && !f->IsEmpty();) {
        const std::uint32_t dernier = (*f)[f->Count() - 1];
        FDerniereBranche.push_back(dernier);
        f = Fils(dernier);
    }

    // The walk in display order: each node gets its rank, its depth and
    // whether its parent shows its children. Only the nodes whose values
    // change are written, so that a move rewrites the stretch of the order
    // it shifted and the indexes hear of nothing else.
    struct TEcriture {
        std::uint32_t Numero;
        std::int32_t Rang;
        std::int32_t Niveau;
        bool Visible;
    };
    std::vector<TEcriture> ecritures;
    struct TCadre {
        const TypeListe<std::uint32_t>* Fils;
        std::int32_t Position;
        std::int32_t Niveau;
        bool Montre;
    };
    std::vector<TCadre> pile{{&FRacine.NumerosFils, 0, 1, true}};
    // Visits by slot: a child listed twice, or an ancestor listed below
    // itself, is walked once.
    const std::uint32_t decalage = GetDecalage();
    std::vector<std::uint8_t> vus(EtendueUtilisee() + 1, 0);
    auto marquer = [&](std::uint32_t ANumero) {
        // The subtraction is unsigned: a number below decalage wraps to a huge slot and fails the
        // range test instead of reading outside vus.
        const std::uint32_t slot = ANumero - decalage;
        if (slot >= vus.size() || vus[slot]) return false;
        vus[slot] = 1;
        return true;
    };
    std::int32_t rang = 0;
    // The two maximums are rebuilt on each walk and take in hidden nodes as well as shown ones.
    FNiveauMax = 0;
    FImagesGaucheMax = 0;
    // Hidden nodes take ranks too. With A expanded over B and C, C collapsed over D, then E at the
    // top level, the ranks are A1 B2 C3 D4 E5, the depths 1 2 2 3 1, and only D is not visible.
    // Expanding C then changes D's Visible and no rank.
    while (!pile.empty()) {
        TCadre& cadre = pile.back();
        if (cadre.Position >= cadre.Fils->Count()) {
            pile.pop_back();
            continue;
        }
        // The position moves on before anything is pushed, so the frame resumes at the next
        // sibling once this child's branch is done.
        const std::uint32_t n = (*cadre.Fils)[cadre.Position++];
        const TypeTreeNode* noeud = Contenu(n);
        // A number without a record, or one already walked, takes no rank, so ranks run from 1
        // without gaps.
        if (!noeud || !marquer(n)) continue;
        // Copied out of the frame because the push_back below may move the stack's contents and
        // leave cadre dangling.
        const std::int32_t niveau = cadre.Niveau;
        const bool visible = cadre.Montre;
        ++rang;
        if (noeud->ChampTri != rang || noeud->Level != niveau || noeud->Visible != visible)
            ecritures.push_back({n, rang, niveau, visible});
        FNiveauMax = std::max(FNiveauMax, niveau);
        FImagesGaucheMax = std::max(FImagesGaucheMax, noeud->LeftImageIndex.Count());
        if (!noeud->NumerosFils.IsEmpty())
            pile.push_back({&noeud->NumerosFils, 0, niveau + 1, visible && noeud->EstDeploye});
    }
    // Nodes out of every children list (left out when added) have no
    // place in the display: they are not shown.
    if (rang < GetNombreArticles())
        for (std::uint32_t n : GetNumeros()) {
            const TypeTreeNode* noeud = Contenu(n);
            // marquer returns false for the nodes already walked, so only those outside the tree
            // are left. They keep their rank and depth and lose only Visible.
            if (marquer(n) && noeud->Visible)
                ecritures.push_back({n, noeud->ChampTri, noeud->Level, false});
        }
    if (ecritures.empty()) return;

    // Shared by the batch and the node-by-node path, so both write the same three fields.
    auto ecrire = [](const TEcriture& AEcriture, TypeTreeNode& ANoeud) {
        ANoeud.ChampTri = AEcriture.Rang;
        ANoeud.Level = AEcriture.Niveau;
        ANoeud.Visible = AEcriture.Visible;
    };
    TNumerosXi candidats;
    candidats.reserve(ecritures.size());
    for (const TEcriture& e : ecritures) candidats.push_back(e.Numero);
    // The lot declares by offset and size the fields that ecrire writes. The two have to be
    // changed together.
    TLotModificationsXi lot({{static_cast<std::int32_t>(offsetof(TypeTreeNode, ChampTri)),
                              static_cast<std::int32_t>(sizeof(std::int32_t))},
                             {static_cast<std::int32_t>(offsetof(TypeTreeNode, Visible)),
                              static_cast<std::int32_t>(sizeof(bool))},
                             {static_cast<std::int32_t>(offsetof(TypeTreeNode, Level)),
                              static_cast<std::int32_t>(sizeof(std::int32_t))}},
                            std::move(candidats));
    // k pairs each call with its entry by position alone: this needs ModifierEnLot to visit the
    // candidates once each, in the order given.
    std::size_t k = 0;
    const bool enLot = ModifierEnLot(lot, [&](std::uint32_t, void* AContenu) {
        ecrire(ecritures[k++], *static_cast<TypeTreeNode*>(AContenu));
    });
    if (enLot) return;
    // A hook that takes no lot: node by node.
    for (const TEcriture& e : ecritures) {
        TypeTreeNode noeud;
        // A node that went away in the meantime is skipped.
        if (!Lire(e.Numero, noeud)) continue;
        ecrire(e, noeud);
        Modifier(e.Numero, noeud);
    }
}

void TTableAffTreeList::RafraichirCoches() {
    std::vector<std::uint32_t> pile;
    Empiler(pile, FRacine.NumerosFils);
    const std::uint32_t decalage = GetDecalage();
    std::vector<std::uint8_t> vus(EtendueUtilisee() + 1, 0);
    while (!pile.empty()) {
        const std::uint32_t n = pile.back();
        pile.pop_back();
        const TypeTreeNode* noeud = Contenu(n);
        const std::uint32_t slot = n - decalage;
        if (!noeud || slot >= vus.size() || vus[slot]) continue;
        vus[slot] = 1;
        if (noeud->CheckType != ncNone) {
            // Each mark is applied again with its own value, parents before children. Passing true
            // for propagation keeps a linked parent from pushing its mark down over its
            // children's.
            CocherNoeud(n, noeud->Checked, true);
            // CocherNoeud writes to the table, so the pointer is fetched again before the children
            // are read.
            noeud = Contenu(n);
        }
        if (noeud) Empiler(pile, noeud->NumerosFils);
    }
}

bool TTableAffTreeList::DebutMiseAJour() {
    // Batches do not nest: a second call returns false, and the caller that got true is the one to
    // call FinMiseAJour.
    if (FEnMiseAJour) return false;
    FEnMiseAJour = true;
    return true;
}

bool TTableAffTreeList::FinMiseAJour() {
    if (!FEnMiseAJour) return false;
    // Cleared before Rafraichir, which would otherwise put the work off again.
    FEnMiseAJour = false;
    // Everything is refreshed whatever was asked for during the batch. If a TDifferer is still
    // alive, the full refresh is left to its destructor.
    FPartiesDifferees = 0;
    if (FDifferes == 0)
        Rafraichir(cRafraichirTout);
    else
        FPartiesDifferees = cRafraichirTout;
    return true;
}

// --- Building --------------------------------------------------------------------------

std::uint32_t TTableAffTreeList::AjouterFils(std::uint32_t ANumeroPere, std::int32_t APosition,
                                             const TypeTreeNode& ANoeud) {
    const TypeTreeNode* p = ANumeroPere ? Contenu(ANumeroPere) : &FRacine;
    if (!p) return 0;
    TypeTreeNode noeud = ANoeud;
    noeud.NumeroPere = ANumeroPere;
    noeud.Level = p->Level + 1;
    // Under a parent that cascades, ANoeud's own Enabled is replaced: a cleared mark disables the
    // new node, otherwise it takes the parent's state. Under other parents it stays as given.
    if (p->CheckCtrls & ccDisableCascade)
        noeud.Enabled = (p->CheckType == ncNone || p->Checked) ? p->Enabled : false;
    const std::uint32_t n = AjouterEnDeplacant(&noeud);
    if (n == 0) return 0;
    if (APosition == 2 || APosition == 3) {
        // The parent's record is read again: adding may have moved it.
        TypeTreeNode pere = ANumeroPere ? *Contenu(ANumeroPere) : TypeTreeNode{};
        TypeListe<std::uint32_t>& fils = ANumeroPere ? pere.NumerosFils : FRacine.NumerosFils;
        if (APosition == 2)
            fils.Insert(0, n);
        else
            fils.Append(n);
        if (ANumeroPere) Modifier(ANumeroPere, pere);
    }
    // Unless a batch is open, each addition walks the whole tree and its check marks, so a caller
    // adding many nodes should do it between DebutMiseAJour and FinMiseAJour.
    Rafraichir(cRafraichirTout);
    return n;
}

std::uint32_t TTableAffTreeList::InsererNoeud(std::uint32_t ANumeroRef, std::int32_t APosition,
                                              const TypeTreeNode& ANoeud) {
    TypeTreeNode ref;
    if (!Lire(ANumeroRef, ref)) return 0;
    const std::uint32_t numeroPere = ref.NumeroPere;
    TypeTreeNode pere;
    // False for a top-level reference, since Lire refuses 0. The siblings then come from FRacine.
    const bool perReel = Lire(numeroPere, pere);
    TypeTreeNode noeud = ANoeud;
    noeud.NumeroPere = numeroPere;
    noeud.Level = ref.Level;
    if (perReel && pere.CheckType != ncNone && !pere.Checked) noeud.Enabled = false;
    const std::uint32_t n = Ajouter(noeud);
    if (n == 0) return 0;
    TypeListe<std::uint32_t> fils = perReel ? pere.NumerosFils : FRacine.NumerosFils;
    const std::int32_t i = fils.IndexOf(ANumeroRef);
    // With siblings 4, 7, 9 and reference 7, position 0 gives 4, n, 7, 9 and position 1 gives 4,
    // 7, n, 9. If the reference is not in the list, "before" becomes first and "after" becomes
    // last.
    switch (APosition) {
        case 0:
            fils.Insert(std::max(i, 0), n);
            break;
        case 1:
            fils.Insert(i < 0 ? fils.Count() : i + 1, n);
            break;
        case 2:
            fils.Insert(0, n);
            break;
        case 3:
            fils.Append(n);
            break;
        default:
            break;
    }
    EcrireFils(perReel ? numeroPere : 0, std::move(fils));
    Rafraichir(cRafraichirTout);
    return n;
}

void TTableAffTreeList::CustomSortNode(std::uint32_t ANumero, bool ARafraichir) {
    const TypeListe<std::uint32_t>* f = Fils(ANumero);
    if (!f || (ANumero != 0 && f->IsEmpty())) return;
    std::vector<std::uint32_t> fils = f->Items();
    // The sort is stable, so children with equal keys keep their order, and those left at the
    // default -1 come before keys of 0 and up: children 3, 4, 5, 6 with keys 2, -1, 0, -1 become
    // 4, 6, 5, 3. Only direct children are sorted.
    std::stable_sort(fils.begin(), fils.end(), [this](std::uint32_t A, std::uint32_t B) {
        const TypeTreeNode* a = Contenu(A);
        const TypeTreeNode* b = Contenu(B);
        return (a ? a->CustomSortIndex : -1) < (b ? b->CustomSortIndex : -1);
    });
    EcrireFils(ANumero, TypeListe<std::uint32_t>(std::move(fils)));
    // Without ARafraichir the rows keep the old order until some later refresh.
    if (ARafraichir) Rafraichir(cRafraichirNumeros);
}

// --- Walking ---------------------------------------------------------------------------

std::uint32_t TTableAffTreeList::NumeroDeLigne(std::int32_t ALigne) {
    return TXiTableAffListe_::NumeroDeLigne(ALigne);
}

std::int32_t TTableAffTreeList::LigneDeNumero(std::uint32_t ANumero) {
    return TXiTableAffListe_::LigneDeNumero(ANumero);
}

std::int32_t TTableAffTreeList::GetNombreLignes() {
    return FIndexVisibles.Nombre();
}

std::uint32_t TTableAffTreeList::GetPremierNoeud() {
    // Ranks in the index start at 1. FIndexTous also holds hidden nodes, so the first and last
    // node need not be on a shown row. During a batch the order is that of the last refresh.
    return FIndexTous.Nombre() > 0 ? FIndexTous->NumeroDeRang(1) : 0;
}

std::uint32_t TTableAffTreeList::GetDernierNoeud() {
    const std::int32_t nombre = FIndexTous.Nombre();
    return nombre > 0 ? FIndexTous->NumeroDeRang(nombre) : 0;
}

std::uint32_t TTableAffTreeList::GetNumeroPere(std::uint32_t ANumero) {
    const TypeTreeNode* n = ANumero ? Contenu(ANumero) : nullptr;
    return n ? n->NumeroPere : 0;
}

std::int32_t TTableAffTreeList::GetIndexDansParent(std::uint32_t ANumero) {
    const std::uint32_t pere = GetNumeroPere(ANumero);
    const TypeTreeNode* p = pere ? Contenu(pere) : nullptr;
    // -1 also for a top-level node, whose parent is the root and not a record.
    return p ? p->NumerosFils.IndexOf(ANumero) : -1;
}

std::int32_t TTableAffTreeList::GetNombreFils(std::uint32_t ANumero) {
    const TypeTreeNode* n = ANumero ? Contenu(ANumero) : nullptr;
    return n ? n->NumerosFils.Count() : 0;
}

std::int32_t TTableAffTreeList::GetNiveau(std::uint32_t ANumero) {
    // The root counts: a top-level node is at 2. A parent cycle stops
    // after as many steps as there are nodes.
    std::int32_t niveau = 1;
    for (const TypeTreeNode* n = ANumero ? Contenu(ANumero) : nullptr;
         n && niveau <= GetNombreArticles(); n = n->NumeroPere ? Contenu(n->NumeroPere) : nullptr)
        ++niveau;
    return niveau;
}

std::uint32_t TTableAffTreeList::GetPremierFils(std::uint32_t ANumero) {
    const TypeListe<std::uint32_t>* f = Fils(ANumero);
    return f && !f->IsEmpty() ? (*f)[0] : 0;
}

std::uint32_t TTableAffTreeList::GetDernierFils(std::uint32_t ANumero) {
    const TypeListe<std::uint32_t>* f = Fils(ANumero);
    return f && !f->IsEmpty() ? (*f)[f->Count() - 1] : 0;
}

std::uint32_t TTableAffTreeList::GetFrereSuivant(std::uint32_t ANumero) {
    if (!ANumero || !ArticleExiste(ANumero)) return 0;
    // For a top-level node the parent is 0 and Fils(0) is the root's list, so top-level nodes are
    // each other's siblings.
    const TypeListe<std::uint32_t>* f = Fils(GetNumeroPere(ANumero));
    const std::int32_t i = f ? f->IndexOf(ANumero) : -1;
    return i >= 0 && i + 1 < f->Count() ? (*f)[i + 1] : 0;
}

std::uint32_t TTableAffTreeList::GetFrerePrecedent(std::uint32_t ANumero) {
    if (!ANumero || !ArticleExiste(ANumero)) return 0;
    const TypeListe<std::uint32_t>* f = Fils(GetNumeroPere(ANumero));
    const std::int32_t i = f ? f->IndexOf(ANumero) : -1;
    return i > 0 ? (*f)[i - 1] : 0;
}

void TTableAffTreeList::GetDeplacementsPossibles(std::uint32_t ANumero, bool& AVersLeBas,
                                                 bool& AVersLeHaut) {
    // Cleared first, so that an unknown node leaves both directions refused.
    AVersLeBas = false;
    AVersLeHaut = false;
    if (!ANumero || !ArticleExiste(ANumero)) return;
    const TypeListe<std::uint32_t>* f = Fils(GetNumeroPere(ANumero));
    const std::int32_t i = f ? f->IndexOf(ANumero) : -1;
    if (i < 0) return;
    // The same limits as in MonterDescendre: the first of three siblings can only go down, the
    // last only up, and an only child neither.
    AVersLeHaut = i > 0;
    AVersLeBas = i < f->Count() - 1;
}

TNumerosXi TTableAffTreeList::GetNumerosFils(std::uint32_t ANumeroPere, bool, bool) {
    const TypeListe<std::uint32_t>* f = Fils(ANumeroPere);
    if (!f) return {};
    if (f->IsEmpty()) {
        const TypeTreeNode* n = ANumeroPere ? Contenu(ANumeroPere) : nullptr;
        // The lone 0 stands for children announced but not loaded. It makes APourFils answer true
        // for such a node and must not be looked up as a node number.
        return n && n->HasChildren ? TNumerosXi{0} : TNumerosXi{};
    }
    return f->Items();
}

bool TTableAffTreeList::APourFils(std::uint32_t ANumeroPere) {
    return !GetNumerosFils(ANumeroPere, true, false).empty();
}

bool TTableAffTreeList::GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) {
    const TypeTreeNode* n = ANumero ? Contenu(ANumero) : nullptr;
    if (!n) return false;
    // The two depths count differently: for a top-level node Level is 1 and GetNiveau, which
    // counts the root, is 2.
    AInfos = TypeInfoCumul::CreateLevel(n->EstDeploye, n->Level, GetNiveau(ANumero), dcLigneCustom);
    AInfos.AvecCouleurs = false;
    return true;
}

void TTableAffTreeList::SetActif(std::uint32_t ANumero, bool AActif) {
    TypeTreeNode n;
    if (!Lire(ANumero, n)) return;
    n.Enabled = AActif;
    // Enabling also lifts the lock, so later cascades act on the node again. Disabling leaves the
    // lock as it is, and the children are not touched in either case.
    if (AActif) n.LockEnableCheck = false;
    Modifier(ANumero, n);
}

// --- Moving ----------------------------------------------------------------------------

void TTableAffTreeList::RegleSansFils(std::uint32_t ANumero) {
    TypeTreeNode n;
    if (!Lire(ANumero, n) || !n.EstDeploye || !n.NumerosFils.IsEmpty()) return;
    bool replier = true;
    if (SurNoeudSansFils) SurNoeudSansFils(this, ANumero, n, replier);
    if (!replier) return;
    n.EstDeploye = false;
    Modifier(ANumero, n);
}

// With ANumero 0 the answer is false, so a move to the top level is never blocked. The step count
// ends the climb on a looping parent chain.
bool TTableAffTreeList::EstDescendantOuLuiMeme(std::uint32_t ANumero,
                                               std::uint32_t AAncetre) const {
    std::int32_t pas = 0;
    for (std::uint32_t n = ANumero; n != 0 && pas <= GetNombreArticles(); ++pas) {
        if (n == AAncetre) return true;
        const TypeTreeNode* noeud = Contenu(n);
        n = noeud ? noeud->NumeroPere : 0;
    }
    return false;
}

bool TTableAffTreeList::MonterDescendre(std::uint32_t ANumero, std::int32_t ASens) {
    if (!ANumero || !ArticleExiste(ANumero)) return false;
    const std::uint32_t pere = GetNumeroPere(ANumero);
    const TypeListe<std::uint32_t>* f = Fils(pere);
    if (!f) return false;
    TypeListe<std::uint32_t> fils = *f;
    const std::int32_t i = fils.IndexOf(ANumero);
    // Stays -1 at either end of the list or for any other ASens, and nothing is written. Otherwise
    // the two neighbours swap: 7 going down in 4, 7, 9 gives 4, 9, 7.
    std::int32_t j = -1;
    if (ASens == 1 && i >= 0 && i < fils.Count() - 1) j = i + 1;
    if (ASens == -1 && i > 0) j = i - 1;
    if (j < 0) return false;
    const std::uint32_t autre = fils[j];
    fils.SetValue(j, ANumero);
    fils.SetValue(i, autre);
    EcrireFils(pere, std::move(fils));
    Rafraichir(cRafraichirNumeros);
    return true;
}

bool TTableAffTreeList::DeplacerNoeud(std::uint32_t ANumero, std::uint32_t ANumeroCible,
                                      std::int32_t AMode) {
    TypeTreeNode noeud, cible;
    if (!Lire(ANumero, noeud) || !Lire(ANumeroCible, cible)) return false;
    // A node cannot go under itself: its branch would leave the tree.
    const std::uint32_t nouveauPere = AMode == 2 ? ANumeroCible : cible.NumeroPere;
    if (EstDescendantOuLuiMeme(nouveauPere, ANumero)) return false;
    if (AMode != 2 && ANumero == ANumeroCible) return false;

    // The links are inconsistent between the writes below. Holding refreshes back keeps
    // Renumeroter from walking them until the move is complete.
    TDifferer differer(*this);
    const std::uint32_t ancienPere = noeud.NumeroPere;
    // Reads the old parent's list at the moment of the call, and falls back to the root's list
    // when that parent has no record.
    auto retirer = [&] {
        const TypeListe<std::uint32_t>* f = Fils(ArticleExiste(ancienPere) ? ancienPere : 0);
        TypeListe<std::uint32_t> fils = f ? *f : TypeListe<std::uint32_t>();
        fils.RemoveOnce(ANumero);
        EcrireFils(ArticleExiste(ancienPere) ? ancienPere : 0, std::move(fils));
        if (ancienPere) RegleSansFils(ancienPere);
    };

    if (AMode == 2) {
        retirer();
        // Read again because the target may be the old parent. Moving 4 into its own parent, with
        // children 4, 7, 9, must start from 7, 9; the earlier copy would list 4 twice.
        Lire(ANumeroCible, cible);
        TypeListe<std::uint32_t> fils = cible.NumerosFils;
        if (cible.IndexDropIn == idiInsertFirst)
            fils.Insert(0, ANumero);
        else
            fils.Append(ANumero);
        EcrireFils(ANumeroCible, std::move(fils));
        // Read again too, as retirer may have run a handler that changed the node.
        Lire(ANumero, noeud);
        noeud.NumeroPere = ANumeroCible;
        noeud.Level = cible.Level + 1;
        Modifier(ANumero, noeud);
        Deplier(ANumeroCible, false);
    } else {
        const std::uint32_t pere = cible.NumeroPere;
        if (pere == ancienPere) {
            TypeListe<std::uint32_t> fils = *Fils(ArticleExiste(pere) ? pere : 0);
            const std::int32_t i = fils.IndexOf(ANumero);
            const std::int32_t j = fils.IndexOf(ANumeroCible);
            if (i >= 0 && j >= 0) fils.MovePos(i, j);
            EcrireFils(ArticleExiste(pere) ? pere : 0, std::move(fils));
        } else {
            {
                // The node is in both parents' lists until retirer runs. For target 7 in 4, 7, 9,
                // AMode 0 inserts at index 1, before it, and any other mode here at index 2, after
                // it.
                TypeListe<std::uint32_t> fils = *Fils(ArticleExiste(pere) ? pere : 0);
                const std::int32_t j = fils.IndexOf(ANumeroCible);
                fils.Insert(AMode == 0 ? j : j + 1, ANumero);
                EcrireFils(ArticleExiste(pere) ? pere : 0, std::move(fils));
            }
            retirer();
            Lire(ANumero, noeud);
            noeud.NumeroPere = pere;
            // Only the moved node's depth is set here; its descendants get theirs in the refresh.
            noeud.Level = cible.Level;
            Modifier(ANumero, noeud);
        }
    }
    // Check marks are not asked for, so a move leaves them as they are.
    Rafraichir(cRafraichirNumeros | cRafraichirVisibilite);
    return true;
}

// --- Deleting --------------------------------------------------------------------------

void TTableAffTreeList::SupprimerNoeuds(std::span<const std::uint32_t> ANumeros) {
    // Each given node brings its whole branch, parents before children. The set drops repeats, so
    // giving a node together with its own descendant lists the descendant once.
    std::vector<std::uint32_t> partants;
    std::unordered_set<std::uint32_t> ensemble;
    for (std::uint32_t n : ANumeros) {
        std::vector<std::uint32_t> pile{n};
        while (!pile.empty()) {
            const std::uint32_t m = pile.back();
            pile.pop_back();
            const TypeTreeNode* noeud = m ? Contenu(m) : nullptr;
            if (!noeud || !ensemble.insert(m).second) continue;
            partants.push_back(m);
            Empiler(pile, noeud->NumerosFils);
        }
    }
    if (partants.empty()) return;
    bool accepter = true;
    // The handler sees the complete list, descendants included, while the tree is still untouched.
    if (SurAvantSuppression) SurAvantSuppression(this, partants, accepter);
    if (!accepter) return;

    // Where each given node stands, read before the records go.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places;
    for (std::uint32_t n : ANumeros) {
        const TypeTreeNode* noeud = n ? Contenu(n) : nullptr;
        // Only a parent that stays needs its list corrected. When 5 and its child 8 are both
        // given, just the place of 5 is kept, since 8 goes with its parent's record.
        if (noeud && (noeud->NumeroPere == 0 || !ensemble.count(noeud->NumeroPere)))
            places.emplace_back(n, ArticleExiste(noeud->NumeroPere) ? noeud->NumeroPere : 0);
    }
    // The pointers are collected while the records can be read, but freed only after Supprimer has
    // succeeded, because a refused deletion leaves nodes that still use them.
    std::vector<THtmlDocument*> documents;
    for (std::uint32_t n : partants)
        if (THtmlDocument* d = Contenu(n)->HtmlDocument) documents.push_back(d);
    // A hook of the table may still refuse: the tree then stays whole.
    if (!Supprimer(partants)) return;
    for (THtmlDocument* d : documents) LibererDocument(d);

    TDifferer differer(*this);
    for (const auto& [n, pere] : places) {
        const TypeListe<std::uint32_t>* f = Fils(pere);
        if (!f) continue;
        TypeListe<std::uint32_t> fils = *f;
        // Removing a number that is already gone changes nothing, so a node given twice does no
        // harm.
        fils.RemoveOnce(n);
        EcrireFils(pere, std::move(fils));
        if (pere) RegleSansFils(pere);
    }
    Rafraichir(cRafraichirVisibilite);
}

void TTableAffTreeList::Vider() {
    // Same order as in SupprimerNoeuds: collect, empty the table, then free.
    std::vector<THtmlDocument*> documents;
    for (std::uint32_t n : GetNumeros())
        if (THtmlDocument* d = Contenu(n)->HtmlDocument) documents.push_back(d);
    TXiTableAffListe<TypeTreeNode>::Vider();
    // A table that kept its articles keeps their documents.
    if (GetNombreArticles() != 0) return;
    for (THtmlDocument* d : documents) LibererDocument(d);
    FRacine.NumerosFils.Clear();
}

// --- Expansion -------------------------------------------------------------------------

bool TTableAffTreeList::PeutChangerDeploiement(std::uint32_t ANumero, const TypeTreeNode& ANoeud) {
    if (ANoeud.NumerosFils.IsEmpty() && !ANoeud.HasChildren) return false;
    // The event follows the node's present state: an expanded node asks SurAvantReplier, a
    // collapsed one SurAvantDeplier. Without a handler the change is accepted.
    const TEvenementNoeudTree& evenement = ANoeud.EstDeploye ? SurAvantReplier : SurAvantDeplier;
    if (!evenement) return true;
    bool accepter = true;
    // The handler works on a copy that is then dropped. To change the node or load its children it
    // has to go through the table.
    TypeTreeNode noeud = ANoeud;
    evenement(this, ANumero, noeud, accepter);
    return accepter;
}

bool TTableAffTreeList::ModifierDeploiement(std::uint32_t ANumero, bool ADeployer, bool&,
                                            TNumerosXi& ANumeros) {
    ANumeros.clear();
    const TypeTreeNode* actuel = ANumero ? Contenu(ANumero) : nullptr;
    if (!actuel || !PeutChangerDeploiement(ANumero, *actuel)) return false;
    // The handler may have loaded the children (or changed the node).
    actuel = Contenu(ANumero);
    if (!actuel) return false;
    // The handler had its chance to load the children and there are still none, so the node stays
    // as it was. Without a handler the state changes even though nothing is loaded.
    if (actuel->HasChildren && actuel->NumerosFils.IsEmpty() && SurAvantDeplier) return false;
    TypeTreeNode noeud = *actuel;
    noeud.EstDeploye = ADeployer;
    Modifier(ANumero, noeud);
    Rafraichir(cRafraichirVisibilite);
    return true;
}

bool TTableAffTreeList::ModifierDeploiementTous(bool ADeployer, bool& AEtatSelection,
                                                TNumerosXi& ANumeros) {
    // One refresh for the whole loop instead of one for each node. Nodes that refuse are passed
    // over.
    TDifferer differer(*this);
    for (std::uint32_t n : GetNumerosArticles())
        ModifierDeploiement(n, ADeployer, AEtatSelection, ANumeros);
    ANumeros.clear();
    return true;
}

void TTableAffTreeList::Deployer(std::uint32_t ANumero, bool ADeployer, bool ARecursif) {
    bool etat = false;
    TNumerosXi numeros;
    // A refusal also stops the recursion, so the branch below a refused node keeps its state.
    if (!ModifierDeploiement(ANumero, ADeployer, etat, numeros) || !ARecursif) return;
    const TypeListe<std::uint32_t>* f = Fils(ANumero);
    if (!f) return;
    // Copied because the calls below write to the table and may move the list. It is read after
    // the node's own change, so children loaded by the handler are included.
    const std::vector<std::uint32_t> fils = f->Items();
    for (std::uint32_t n : fils) Deployer(n, ADeployer, true);
}

void TTableAffTreeList::Deplier(std::uint32_t ANumero, bool ARecursif) {
    TDifferer differer(*this);
    Deployer(ANumero, true, ARecursif);
}

void TTableAffTreeList::Replier(std::uint32_t ANumero, bool ARecursif) {
    TDifferer differer(*this);
    Deployer(ANumero, false, ARecursif);
}

void TTableAffTreeList::DeplierAscendants(std::uint32_t ANumero) {
    TypeTreeNode noeud;
    // Visible means that every ancestor is already expanded, so there is nothing to do.
    if (!Lire(ANumero, noeud) || noeud.Visible) return;
    TDifferer differer(*this);
    bool etat = false;
    TNumerosXi numeros;
    std::int32_t pas = 0;
    for (std::uint32_t p = noeud.NumeroPere; p != 0 && pas <= GetNombreArticles(); ++pas) {
        // Climbs from the nearest ancestor and stops at the first refusal, leaving those above as
        // they are.
        if (!ModifierDeploiement(p, true, etat, numeros)) break;
        p = GetNumeroPere(p);
    }
}

bool TTableAffTreeList::EstToutDeploye() {
    bool avecFils = false;
    for (std::uint32_t n : GetNumeros()) {
        const TypeTreeNode* noeud = Contenu(n);
        if (noeud->NumerosFils.IsEmpty()) continue;
        if (!noeud->EstDeploye) return false;
        avecFils = true;
    }
    // False when no node has loaded children: an empty or flat tree does not count as expanded.
    return avecFils;
}

// --- Check marks -----------------------------------------------------------------------

bool TTableAffTreeList::PoserCoche(std::uint32_t ANumero, bool AValeur, bool AParPropagation) {
    TypeTreeNode n;
    if (!Lire(ANumero, n)) return false;
    n.Checked = AValeur;
    // Stored before the event, so a handler that reads the tree finds the new mark already there.
    Modifier(ANumero, n);
    if (SurChangementCoche) {
        SurChangementCoche(this, ANumero, n, AParPropagation);
        // Stores what the handler made of n; it changes this node through the record it is given.
        Modifier(ANumero, n);
    }
    // False when the handler put the old mark back, which is what stops the climb in CocherNoeud.
    return n.Checked == AValeur;
}

void TTableAffTreeList::CascaderActivation(std::uint32_t ANumero, bool AMarque) {
    std::vector<std::uint32_t> pile{ANumero};
    std::unordered_set<std::uint32_t> vus;
    while (!pile.empty()) {
        const std::uint32_t p = pile.back();
        pile.pop_back();
        TypeTreeNode pere;
        // Each parent is read from the table after its own Enabled was written, so the new state
        // travels down level by level. The set of visited nodes ends the walk on links that loop.
        if (!Lire(p, pere) || !vus.insert(p).second) continue;
        for (std::uint32_t f : pere.NumerosFils) {
            TypeTreeNode fils;
            if (!Lire(f, fils)) continue;
            // A locked node keeps its state; its own children still follow it.
            if (!fils.LockEnableCheck) {
                // A parent with a mark passes enabled on only if it is both checked and enabled;
                // one without passes on its own state. Under a checked P, a cleared box A is
                // enabled, but A's child B is disabled.
                fils.Enabled = pere.CheckType != ncNone ? pere.Checked && pere.Enabled && AMarque
                                                        : AMarque && pere.Enabled;
                Modifier(f, fils);
            }
            pile.push_back(f);
        }
    }
}

void TTableAffTreeList::CocherNoeud(std::uint32_t ANumero, bool ACoche, bool AParPropagation) {
    TypeTreeNode noeud;
    if (!Lire(ANumero, noeud) || noeud.CheckType == ncNone || noeud.LockEnableCheck) return;
    // noeud keeps the state from before the change. From here on it serves for settings such as
    // CheckType and CheckCtrls, not for the current mark.
    const bool avant = noeud.Checked;
    PoserCoche(ANumero, ACoche, AParPropagation);
    if (noeud.CheckCtrls & ccDisableCascade) CascaderActivation(ANumero, ACoche);

    const std::uint32_t numeroPere = ArticleExiste(noeud.NumeroPere) ? noeud.NumeroPere : 0;
    // Copied because the writes below may move the parent's record.
    const std::vector<std::uint32_t> freres = Fils(numeroPere)->Items();

    if (noeud.CheckType == ncRadio) {
        std::vector<std::uint32_t> radios, coches;
        for (std::uint32_t f : freres) {
            const TypeTreeNode* frere = Contenu(f);
            if (!frere || frere->CheckType != ncRadio) continue;
            radios.push_back(f);
            if (frere->Checked) coches.push_back(f);
        }
        auto decocher = [&](std::uint32_t f) {
            PoserCoche(f, false, true);
            if (Contenu(f)->CheckCtrls & ccDisableCascade) CascaderActivation(f, false);
        };
        if (coches.empty()) {
            // A radio button cannot be cleared alone.
            const std::uint32_t remis = avant ? ANumero : radios.empty() ? 0 : radios.front();
            if (remis) {
                PoserCoche(remis, true, true);
                if (Contenu(remis)->CheckCtrls & ccDisableCascade) CascaderActivation(remis, true);
            }
        } else if (coches.size() > 1) {
            for (std::size_t i = 0; i < coches.size(); ++i) {
                // When checking, the node wins over its siblings; when clearing, the first one
                // still checked is kept.
                if (ACoche ? coches[i] != ANumero : i > 0) decocher(coches[i]);
            }
        }
        // Groups and linked parents concern check boxes and toggles only.
        return;
    }
    if (!EstCaseACocher(noeud)) return;

    // A group keeps one member checked: clearing 7, the last one checked in a group of 4 and 7,
    // checks 4. If the cleared node is itself the first member, it is checked again. The nested
    // call checks, so it cannot come back into this branch.
    if (!ACoche && noeud.GroupIndex >= 0) {
        bool resteCoche = false;
        std::uint32_t premier = 0;
        for (std::uint32_t f : freres) {
            const TypeTreeNode* frere = Contenu(f);
            if (!frere || frere->GroupIndex != noeud.GroupIndex) continue;
            if (!premier) premier = f;
            if (frere->Checked) resteCoche = true;
        }
        if (!resteCoche && premier) CocherNoeud(premier, true, true);
    }
    // Only a direct call goes down. The children are also called directly, so the mark continues
    // below each child that has ccCheckedLink itself.
    if (!AParPropagation && (noeud.CheckCtrls & ccCheckedLink)) {
        for (std::uint32_t f : noeud.NumerosFils) {
            const TypeTreeNode* fils = Contenu(f);
            if (fils && !fils->LockEnableCheck) CocherNoeud(f, ACoche, false);
        }
    }
    // Going up: a linked parent is checked while one of its check boxes is.
    const TypeTreeNode* pere = numeroPere ? Contenu(numeroPere) : nullptr;
    if (!pere || !(pere->CheckCtrls & ccCheckedLink)) return;
    std::int32_t pas = 0;
    for (std::uint32_t a = numeroPere; a != 0 && pas <= GetNombreArticles(); ++pas) {
        const TypeTreeNode* ancetre = Contenu(a);
        if (!ancetre) break;
        // Read before PoserCoche, whose write may move the record ancetre points to.
        const std::uint32_t suivant = ancetre->NumeroPere;
        // An ancestor without a mark, or a locked one, is passed over and the climb goes on above
        // it.
        if (ancetre->CheckType != ncNone && !ancetre->LockEnableCheck) {
            bool unCoche = false;
            for (std::uint32_t f : ancetre->NumerosFils) {
                const TypeTreeNode* fils = Contenu(f);
                if (fils && EstCaseACocher(*fils) && fils->Checked) {
                    unCoche = true;
                    break;
                }
            }
            // With boxes A and B under P, clearing A clears P only if B is clear too. An unchanged
            // mark is not written and raises no event.
            if (unCoche != ancetre->Checked) {
                const bool tenu = PoserCoche(a, unCoche, true);
                // The handler kept the old mark, so the ancestors above have nothing new to
                // follow.
                if (!tenu) break;
                if (Contenu(a)->CheckCtrls & ccDisableCascade) CascaderActivation(a, unCoche);
            }
        }
        a = suivant;
    }
}

}  // namespace vx
