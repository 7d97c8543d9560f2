/*
 * Feeds a skinned selection list from rows that carry behaviour flags, and keeps the user's
 * choices when those rows are rebuilt. The view stores the rows as a tree, sorts them and decides
 * which are visible; the content answers the list's questions about ticks, selection and folding
 * by reading the flags of the stored rows. Rebuilding empties the view, so choices and folding are
 * remembered by reference and matched again after RemplirLignes has run. FReconstruire decides
 * whether the next filling rebuilds. Folding is held twice, in the cDeployee flag and in
 * FEstDeploye, and the two have to agree.
 */
#include "ui/selection/balaise/ContenuSelecBalaise.h"

#include <algorithm>
#include <set>
#include <utility>

#include "foundation/text/SeparateurMilliers.h"
#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "ui/window/Touches.h"

namespace vx {

// Compares the same four fields as the reference index declared in the view's constructor.
// NumerosDeInfos relies on that: its scan without an index must find the rows that the index would
// have found.
bool MemeRefQue(const TypeContenuLigne& A, const TypeContenuLigne& B) {
    return A.GenreLigne == B.GenreLigne && A.NumeroRef == B.NumeroRef &&
           A.ComplementRef == B.ComplementRef && A.ChaineComplementRef == B.ChaineComplementRef;
}

namespace {

// Reduces a row to its reference fields, which keep their meaning after ViderLignes, whereas
// article numbers belong to one filling.
TypeInfoSelectionBalaise InfoDe(const TypeContenuLigne& AContenu) {
    return {AContenu.NumeroRef, AContenu.GenreLigne, AContenu.ComplementRef,
            AContenu.ChaineComplementRef};
}

bool A(const TypeContenuLigne& AContenu, TypeOptionCliquabiliteLigne AOption) {
    return AContenu.Cliquabilite.Contient(AOption);
}

}  // namespace

// --- The view ------------------------------------------------------------------------

TTableAffBalaise::TTableAffBalaise(TypeMethodeGetTexteChamp AFuncGetTexteChamp,
                                   TypeMethodeSurDeploiementArticle AFuncSurDeploiementArticle)
    : TTableAff(u"FValeurTri", u"FEstVisible", u"FChampParente", u"FEstDeployable", u"FEstDeploye",
                {u"NumeroRef", u"GenreLigne", u"ComplementRef", u"ChaineComplementRef"}),
      FMethodeGetTexteChamp(std::move(AFuncGetTexteChamp)),
      FMethodeSurDeploiementArticle(std::move(AFuncSurDeploiementArticle)) {
    FIndexParIndentation = XiAff()->CreerIndex(false, {u"Indentation"});
}

// The parent is the last row added one level up, so rows must be added in reading order, each
// group before its children. After rows at indentations 0, 1, 1, a row at 2 goes under the second
// row of level 1. A row with nothing recorded above it gets parent 0, the top.
std::uint32_t TTableAffBalaise::AjouterLigne(TypeGenreLigne AGenreLigne, std::uint32_t ANumeroRef,
                                             std::uint32_t AComplementRef,
                                             TypeIndentation AIndentation,
                                             TypeCliquabiliteLigne ACliquabilite,
                                             TypeEtatCoche ACheckInitiale,
                                             TypeSelectionLigne ASelection) {
    std::uint32_t pere = 0;
    FDernierNumeroDIndentation.TryGetValue(AIndentation - 1, pere);
    return AjouterLigneAvecParente(AGenreLigne, ANumeroRef, AComplementRef, pere, AIndentation,
                                   ACliquabilite, ACheckInitiale, ASelection);
}

// The parent must already be stored: the climb to the ancestors below starts from it. The new row
// is also recorded as the latest of its indentation, so a later AjouterLigne one level deeper
// attaches to it.
std::uint32_t TTableAffBalaise::AjouterLigneAvecParente(
    TypeGenreLigne AGenreLigne, std::uint32_t ANumeroRef, std::uint32_t AComplementRef,
    std::uint32_t ANumeroArticlePere, TypeIndentation AIndentation,
    TypeCliquabiliteLigne ACliquabilite, TypeEtatCoche ACheckInitiale,
    TypeSelectionLigne ASelection) {
    TypeContenuLigne ligne{};
    ligne.GenreLigne = AGenreLigne;
    ligne.NumeroRef = ANumeroRef;
    ligne.ComplementRef = AComplementRef;
    ligne.Indentation = AIndentation;
    ligne.Cliquabilite = ACliquabilite;
    ligne.Selection = ASelection;
    ligne.CheckInitiale = ACheckInitiale;
    ligne.FChampParente = ANumeroArticlePere;
    ligne.FEstDeployable = ACliquabilite.Contient(cCategorie);
    // A row that is not a group counts as unfolded; a group starts folded unless it carries
    // cDeployee.
    ligne.FEstDeploye = !ACliquabilite.Contient(cCategorie) || ACliquabilite.Contient(cDeployee);
    // Starts True for each row, and is cleared on the ancestors as soon as a choosable row is
    // added below them.
    ligne.FCumulSansEsclave = true;
    // Counts from 1 since the last ViderLignes. ComparerArticles uses it to settle equal sort
    // texts.
    ligne.FOrdreCreation = static_cast<std::int32_t>(++FDernierOrdreCreation);
    const std::uint32_t n = XiAff()->Ajouter(ligne);
    FDernierNumeroDIndentation.AddOrSetValue(AIndentation, n);
    // A group whose tick stands for its descendants has a usable tick only
    // once something choosable lies below it.
    if (!ACliquabilite.Contient(cNonSelectionnable)) {
        // Climbs to the top rather than stopping at the first ancestor already cleared; parent 0
        // or a parent that is not stored ends the climb.
        std::uint32_t p = ANumeroArticlePere;
        while (p != 0) {
            const TypeContenuLigne* stocke = XiAff()->Contenu(p);
            if (!stocke) break;
            if (stocke->FCumulSansEsclave) {
                TypeContenuLigne copie = *stocke;
                copie.FCumulSansEsclave = false;
                XiAff()->Modifier(p, copie);
            }
            p = stocke->FChampParente;
            stocke = nullptr;
        }
    }
    return n;
}

std::uint32_t TTableAffBalaise::AjouterLigneAvecTri(
    TypeGenreLigne AGenreLigne, std::uint32_t ANumeroRef, std::uint32_t AComplementRef,
    TypeIndentation AIndentation, TypeCliquabiliteLigne ACliquabilite, const String& AStringTri,
    TypeEtatCoche ACheckInitiale, TypeSelectionLigne ASelection) {
    // The row is stored first, then rewritten with its sort text. A later AppliquerTriParChaine
    // with a method set replaces that text.
    const std::uint32_t n = AjouterLigne(AGenreLigne, ANumeroRef, AComplementRef, AIndentation,
                                         ACliquabilite, ACheckInitiale, ASelection);
    TypeContenuLigne ligne = XiAff()->LireExistant(n);
    ligne.FStringTri = AStringTri;
    XiAff()->Modifier(n, ligne);
    return n;
}

// One reference may give several numbers, since the same item can appear on several rows, or none
// when it has gone. The result follows the order of AInfos, and a reference given twice gives its
// rows twice.
std::vector<std::uint32_t> TTableAffBalaise::NumerosDeInfos(
    const std::vector<TypeInfoSelectionBalaise>& AInfos) {
    std::vector<std::uint32_t> numeros;
    for (const TypeInfoSelectionBalaise& info : AInfos) {
        TypeContenuLigne cle{};
        cle.NumeroRef = info.NumeroRef;
        cle.GenreLigne = info.GenreLigne;
        cle.ComplementRef = info.ComplementRef;
        cle.ChaineComplementRef = info.ChaineComplementRef;
        if (IndexRef()) {
            for (std::uint32_t n : IndexRef().RechercherTous(cle)) numeros.push_back(n);
        } else {
            for (std::uint32_t n : XiAff()->GetNumerosArticles()) {
                const TypeContenuLigne* c = XiAff()->Contenu(n);
                if (c && MemeRefQue(*c, cle)) numeros.push_back(n);
            }
        }
    }
    return numeros;
}

// The parent table and the creation counter must go with the rows; otherwise the first rows of the
// next filling could attach to numbers of the previous one.
void TTableAffBalaise::ViderLignes() {
    XiAff()->Vider();
    FDernierNumeroDIndentation.Clear();
    FDernierOrdreCreation = 0;
}

// An empty view answers False. Groups marked cSansEffetSurToutDeployer are passed over, as
// ToutDeployer leaves them alone, so one of them being folded does not make the answer False.
bool TTableAffBalaise::EstToutDeploye() {
    if (XiAff()->GetNombreArticles() == 0) return false;
    // There is no row count to stop at: the loop ends on the first row index that gives article
    // number 0.
    for (std::int32_t r = 0;; ++r) {
        const std::uint32_t n = LigneEnNumero(r);
        if (n == 0) break;
        const TypeContenuLigne* c = XiAff()->Contenu(n);
        if (c && A(*c, cCategorie) && !A(*c, cSansEffetSurToutDeployer) && !A(*c, cDeployee))
            return false;
    }
    return true;
}

// Writes both the flag and the field of each group concerned, then recomputes visibility and order
// once for the whole change.
bool TTableAffBalaise::ToutDeployer(bool ADeployer) {
    for (std::uint32_t n : XiAff()->GetNumerosArticles()) {
        const TypeContenuLigne* c = XiAff()->Contenu(n);
        if (!c || !A(*c, cCategorie) || A(*c, cSansEffetSurToutDeployer)) continue;
        // Stored contents are read through a const pointer, so a change is made on a copy and put
        // back with Modifier.
        TypeContenuLigne copie = *c;
        if (ADeployer)
            copie.Cliquabilite.Inclure(cDeployee);
        else
            copie.Cliquabilite.Exclure(cDeployee);
        copie.FEstDeploye = ADeployer;
        XiAff()->Modifier(n, copie);
    }
    MajVisibilitesEtTri();
    return true;
}

// cElementMasque hides a row whatever the folding of its parents; the base rule alone would show
// it.
bool TTableAffBalaise::CalculerVisibiliteArticle(const TypeContenuLigne& AContenu) {
    return TTableAff::CalculerVisibiliteArticle(AContenu) && !A(AContenu, cElementMasque);
}

// Builds a reference from a bare number, with no complement. Its kind is FGenreLignePrincipale,
// which Reconstruire takes from the choosable children it counts, so the rows must have been
// filled first.
void TTableAffBalaise::RemplirContenuRef(TypeContenuLigne& AContenu,
                                         std::uint32_t ASelectionVraie) {
    AContenu.NumeroRef = ASelectionVraie;
    AContenu.GenreLigne = FGenreLignePrincipale;
    AContenu.ComplementRef = 0;
    AContenu.ChaineComplementRef.clear();
}

std::uint32_t TTableAffBalaise::GetNumeroArticleRef(const TypeContenuLigne& AContenu) {
    return AContenu.NumeroRef;
}

// Special rows compare before the others, whatever the texts or the comparison method say. Between
// two rows of the same sort, FMethodeTriParComparaison, when set, replaces the comparison of
// FStringTri.
int TTableAffBalaise::ComparerArticles(const TypeContenuLigne& A1, const TypeContenuLigne& A2,
                                       std::int32_t ACol) {
    const bool special1 = A1.GenreLigne == cGenreLigneSpeciale;
    const bool special2 = A2.GenreLigne == cGenreLigneSpeciale;
    if (special1 != special2) return special1 ? -1 : 1;
    int r = 0;
    if (FMethodeTriParComparaison)
        r = FMethodeTriParComparaison(A1, A2, ACol);
    else
        Comparaisons_TypesCommuns::ComparerTextes(A1.FStringTri, A2.FStringTri, r);
    // Only column -1 falls back on creation order. For another column a tie stays 0, which leaves
    // the caller free to go on to another criterion.
    if (ACol == -1 && r == 0)
        r = A1.FOrdreCreation < A2.FOrdreCreation   ? -1
            : A1.FOrdreCreation > A2.FOrdreCreation ? 1
                                                    : 0;
    return r;
}

String TTableAffBalaise::GetTexteChampStd(std::uint32_t ANumeroArticle,
                                          const TypeContenuLigne& AContenu, std::int32_t ACol) {
    return FMethodeGetTexteChamp ? FMethodeGetTexteChamp(ANumeroArticle, AContenu, ACol) : String{};
}

void TTableAffBalaise::FormatCumulStd(std::uint32_t, const TypeContenuLigne& L,
                                      TypeOptionsAffichageCumul& AOptions) {
    // Levels are counted from 1 for the display while Indentation starts lower: a group at
    // indentation 0 is passed as level 1.
    if (A(L, cCategorie))
        AOptions.InitCumulLigne(A(L, cDeployee), false, L.Indentation + 1, NombreIndentations());
    // A group passes its tick on when it sums up its children or echoes to them. With
    // cEchoSelectionVersFils and cColonneCocheRecuperable but not cCumulableSiCheck, nothing is
    // passed on.
    AOptions.FPropagerCoche = A(L, cCumulableSiCheck) ||
                              (A(L, cEchoSelectionVersFils) && !A(L, cColonneCocheRecuperable));
    // Stricter than the line above: a group with both cCumulableSiCheck and cEchoSelectionVersFils
    // passes its tick on, yet its own tick is not treated as a sum.
    AOptions.FEstCheckCumul =
        A(L, cCumulableSiCheck) && !A(L, cEchoSelectionVersFils) && !A(L, cColonneCocheRecuperable);
    AOptions.FEstSelectionnable = !A(L, cNonSelectionnable);
}

// The base does its part first, so the callback runs after the tree's own handling.
void TTableAffBalaise::SurDeploiementArticle(std::uint32_t ANumeroArticle,
                                             const TypeContenuLigne& AContenu, bool ADeployer) {
    TTableAff::SurDeploiementArticle(ANumeroArticle, AContenu, ADeployer);
    if (FMethodeSurDeploiementArticle)
        FMethodeSurDeploiementArticle(ANumeroArticle, AContenu, ADeployer);
}

// --- The content ---------------------------------------------------------------------

TContenuSelecBalaise::TContenuSelecBalaise()
    : TContenuSelecAff(
          new TTableAffBalaise([this](std::uint32_t N, const TypeContenuLigne& L,
                                      std::int32_t C) { return GetTexteChamp(N, L, C); },
                               [this](std::uint32_t N, const TypeContenuLigne& L, bool D) {
                                   SurDeploiementLigne(N, L, D);
                               })) {
    // Both captions are computed when asked for, so they follow the rows and choices of that
    // moment.
    FLibelleExtraction = [this] { return FormaterAvecSeparateurMilliers(NombreRefsExtraites()); };
    FLibelleSelection = [this] {
        return FormaterAvecSeparateurMilliers(NombreRefsSelectionnees());
    };
}

// The cast holds because the constructor hands the base a TTableAffBalaise; replacing FTableAff
// with another kind of view would break it.
TTableAffBalaise* TContenuSelecBalaise::GetTableAffBalaise() const {
    return static_cast<TTableAffBalaise*>(FTableAff.get());
}

// The rows already present get their new sort texts at once, before the list is refreshed. An
// empty method leaves the texts as they were.
void TContenuSelecBalaise::SetMethodeTriParChaine(TListeSelec* AListe,
                                                  TypeMethodeGetString AMethode) {
    GetTableAffBalaise()->FMethodeTriParChaine = std::move(AMethode);
    AppliquerTriParChaine();
    if (AListe) AListe->Actualiser(true);
}

// Puts a band character in front of each sort text, so that the band weighs before the text. An
// ordinary row starts in band 2: the text "Lyon" is stored as "5Lyon". A special row starts in
// band 0 and gets "0". A band of 7 is brought down to 4 and gives "9".
void TContenuSelecBalaise::AppliquerTriParChaine() {
    TTableAffBalaise* vue = GetTableAffBalaise();
    if (!vue->FMethodeTriParChaine) return;
    static constexpr char16_t kBandes[] = {u'0', u'1', u'5', u'8', u'9'};
    for (std::uint32_t n : vue->XiAff()->GetNumerosArticles()) {
        TypeContenuLigne ligne = vue->XiAff()->LireExistant(n);
        std::uint8_t bande = ligne.GenreLigne == cGenreLigneSpeciale ? 0 : 2;
        const String texte = vue->FMethodeTriParChaine(ligne, bande);
        // A band out of range is the nearest one rather than an overrun.
        bande = std::min<std::uint8_t>(bande, 4);
        ligne.FStringTri = String(1, kBandes[bande]) + texte;
        vue->XiAff()->Modifier(n, ligne);
    }
}

// A negative row stands for the creation line, whose content is held apart from the stored rows.
TypeContenuLigne TContenuSelecBalaise::GetContenuLigne(std::int32_t ARow) {
    if (ARow < 0) return FTableAff->ContenuLigneEnCreation();
    return FTableAff->GetContenuDeLigne(ARow, std::vector<std::int32_t>{});
}

bool TContenuSelecBalaise::TryGetContenuLigne(std::int32_t ARow, TypeContenuLigne& AContenu) {
    return FTableAff->TryGetContenuDeLigne(ARow, std::vector<std::int32_t>{}, AContenu);
}

// An explicit Selection wins over the initial tick. Without one, anything but cEtatDecoche counts
// as chosen, a mixed initial tick included. Rows marked cNonSelectionnable are never chosen.
bool TContenuSelecBalaise::EstSelectionnee(const TypeContenuLigne& AContenu) {
    if (A(AContenu, cNonSelectionnable)) return false;
    switch (AContenu.Selection) {
        case cSelectionPlus:
            return true;
        case cSelectionMoins:
            return false;
        default:
            return AContenu.CheckInitiale != cEtatDecoche;
    }
}

// Masked and unselectable rows are left out for both values of AEtat, so the False list is the
// choosable rows not chosen, not all the remaining rows. Numbers come back in ascending order.
std::vector<std::uint32_t> TContenuSelecBalaise::GetNumerosSelonSelection(bool AEtat) {
    std::vector<std::uint32_t> numeros;
    for (std::uint32_t n : FTableAff->XiAff()->GetNumerosArticles()) {
        const TypeContenuLigne* c = Contenu(n);
        if (!c || A(*c, cElementMasque) || A(*c, cNonSelectionnable)) continue;
        if (EstSelectionnee(*c) == AEtat) numeros.push_back(n);
    }
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

// Keeps the references of one kind only, because the same NumeroRef may stand for different things
// in two kinds.
TypeEnsemble<std::uint32_t> TContenuSelecBalaise::GetRefsSelonSelection(TypeGenreLigne AGenreLigne,
                                                                        bool AEtat) {
    std::vector<std::uint32_t> refs;
    for (std::uint32_t n : GetNumerosSelonSelection(AEtat)) {
        const TypeContenuLigne* c = Contenu(n);
        if (c && c->GenreLigne == AGenreLigne) refs.push_back(c->NumeroRef);
    }
    return TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(refs));
}

// Counts distinct pairs of kind and number, not rows. Two rows with the same kind and NumeroRef 12
// but different ComplementRef count once.
std::int32_t TContenuSelecBalaise::CompterRefs(bool ASeulementChoisies) {
    std::set<std::pair<TypeGenreLigne, std::uint32_t>> refs;
    for (std::uint32_t n : FTableAff->XiAff()->GetNumerosArticles()) {
        const TypeContenuLigne* c = Contenu(n);
        if (!c || A(*c, cElementMasque) || A(*c, cNonSelectionnable)) continue;
        // A group whose tick sums up its children is not an item of its own; counting it would add
        // to the items below it.
        if (A(*c, cCategorie) && A(*c, cCumulableSiCheck)) continue;
        if (ASeulementChoisies && !EstSelectionnee(*c)) continue;
        refs.emplace(c->GenreLigne, c->NumeroRef);
    }
    return static_cast<std::int32_t>(refs.size());
}

std::int32_t TContenuSelecBalaise::NombreRefsExtraites() {
    return CompterRefs(false);
}
std::int32_t TContenuSelecBalaise::NombreRefsSelectionnees() {
    return CompterRefs(true);
}

// The order has changed, so the next filling rebuilds the rows. The flag must be set before
// Actualiser.
void TContenuSelecBalaise::ApresChangementTri(TListeSelec* AListe) {
    TContenuSelecAff::ApresChangementTri(AListe);
    FReconstruire = true;
    if (AListe) AListe->Actualiser(true);
}

// After the base has settled the choice, writes each row's tick back into its Selection as a
// difference from the initial tick. EstSelectionnee and the reference lists read that field, so
// they are out of date until this has run.
bool TContenuSelecBalaise::AjusterChoix(TListeSelec* AListe, bool ACocher, bool AGarderCaches,
                                        TLignesSelec& ALignesChoisies,
                                        TLignesSelec& ALignesDecochees) {
    const bool resultat = TContenuSelecAff::AjusterChoix(AListe, ACocher, AGarderCaches,
                                                         ALignesChoisies, ALignesDecochees);
    TXiTableAffListeSelec<TypeContenuLigne>* xi = FTableAff->XiAff();
    for (std::uint32_t n : xi->GetNumerosArticles()) {
        const TypeContenuLigne* stocke = Contenu(n);
        if (!stocke) continue;
        TypeContenuLigne ligne = *stocke;
        const TypeEtatCoche e = GetEtatCocheInitialArticle(AListe, n, ligne);
        const TypeEtatCoche c = GetEtatCocheArticle(AListe, n);
        TypeSelectionLigne selection = cSelectionInitiale;
        // Equal states give cSelectionInitiale, which erases an earlier mark: a row ticked and
        // then unticked again is no longer a change. An unselectable row that differs keeps the
        // Selection it had.
        if (c != e) {
            if (A(ligne, cNonSelectionnable)) continue;
            switch (c) {
                case cEtatDecoche:
                case cEtatPseudoMixte:
                    selection = cSelectionMoins;
                    break;
                case cEtatCoche:
                case cEtatPseudoCoche:
                    selection = cSelectionPlus;
                    break;
                case cEtatMixte:
                    // A mixed state has to go one way: a row first ticked becomes cSelectionMoins,
                    // a row first unticked becomes cSelectionPlus.
                    selection = e != cEtatDecoche ? cSelectionMoins : cSelectionPlus;
                    break;
            }
        }
        // Rows whose mark is already right are not rewritten.
        if (ligne.Selection != selection) {
            ligne.Selection = selection;
            xi->Modifier(n, ligne);
        }
    }
    ApresChangementCoche(AListe);
    return resultat;
}

void TContenuSelecBalaise::ApresInitialisationListe(TListeSelec* AListe) {
    TContenuSelecAff::ApresInitialisationListe(AListe);
    FReconstruire = true;
}

// The box is missing only on an unselectable row whose tick is blocked and not imposed, for
// example a summing group with nothing choosable below it. A line without content answers True.
bool TContenuSelecBalaise::AvecCoche(std::int32_t ALigne) {
    const TypeContenuLigne* c = Contenu(NumeroDeLigne(ALigne));
    return !(c && A(*c, cNonSelectionnable) && EstCocheBloquee(ALigne) &&
             !A(*c, cSelectionImposee));
}

// The base works on FEstDeploye; here the flag is brought in line with it, the opposite direction
// from Reconstruire, which sets both from one value. Rows that are not groups have FEstDeploye
// True and so receive cDeployee as well, which is why the flag is read together with cCategorie.
void TContenuSelecBalaise::SurDeploiement(TListeSelec* AListe, bool ADeployer) {
    TContenuSelecAff::SurDeploiement(AListe, ADeployer);
    TXiTableAffListeSelec<TypeContenuLigne>* xi = FTableAff->XiAff();
    for (std::uint32_t n : xi->GetNumerosArticles()) {
        const TypeContenuLigne* c = Contenu(n);
        if (!c || c->FEstDeploye == A(*c, cDeployee)) continue;
        TypeContenuLigne ligne = *c;
        if (ligne.FEstDeploye)
            ligne.Cliquabilite.Inclure(cDeployee);
        else
            ligne.Cliquabilite.Exclure(cDeployee);
        xi->Modifier(n, ligne);
    }
}

// The False lasts for one filling: AvantRemplissage puts it back to True.
void TContenuSelecBalaise::SurClicBoutonDeploiement(TListeSelec* AListe, bool) {
    // Unfolding everything keeps the rows as they are.
    FReconstruire = false;
    if (AListe) AListe->Actualiser(true);
}

// Acts only once the creation is validated, and only in a list with neither ticks nor multiple
// selection. There, rows marked as chosen go back to their initial state, so earlier marks do not
// remain beside the new choice.
void TContenuSelecBalaise::SurCreation(TListeSelec* AListe, TypeEtatValidation APhase) {
    TContenuSelecAff::SurCreation(AListe, APhase);
    if (APhase != cValidationOk || !AListe || AListe->AOption(cSelecAvecCheck) ||
        AListe->AOption(cSelecAvecMultiSelection))
        return;
    TXiTableAffListeSelec<TypeContenuLigne>* xi = FTableAff->XiAff();
    for (std::uint32_t n : xi->GetNumerosArticles()) {
        const TypeContenuLigne* c = Contenu(n);
        if (!c || c->Selection != cSelectionPlus) continue;
        TypeContenuLigne ligne = *c;
        ligne.Selection = cSelectionInitiale;
        xi->Modifier(n, ligne);
    }
}

// Sorting a list already on display only reorders its rows, so the next filling keeps them. Before
// initialisation the flag is left alone and the first filling still builds the rows.
void TContenuSelecBalaise::SetColonnesTri(TListeSelec* AListe, std::int32_t AColonne1,
                                          std::int32_t AColonne2) {
    if (AListe && AListe->EstInitialisee()) FReconstruire = false;
    TContenuSelecAff::SetColonnesTri(AListe, AColonne1, AColonne2);
}

// Line -1, the creation line, stays editable; it has no stored row to consult.
bool TContenuSelecBalaise::EstEnLectureSeule(TListeSelec*, std::int32_t, std::int32_t ALigne) {
    if (ALigne == -1) return false;
    const TypeContenuLigne* c = Contenu(NumeroDeLigne(ALigne));
    return c && A(*c, cNonSelectionnable);
}

// For a selectable row, an imposed choice or a ban on multiple selection blocks the tick. For an
// unselectable one the tick is blocked unless it sums up its children and AjouterLigneAvecParente
// has cleared FCumulSansEsclave, which means something choosable lies below.
bool TContenuSelecBalaise::EstCocheBloquee(std::int32_t ALigne) {
    const TypeContenuLigne* c = Contenu(NumeroDeLigne(ALigne));
    if (!c) return false;
    if (!A(*c, cNonSelectionnable))
        return A(*c, cSelectionImposee) || A(*c, cNonMultiSelectionnable);
    return !(A(*c, cCumulableSiCheck) && !c->FCumulSansEsclave);
}

// Search skips an unfolded group, whose children are there to be found themselves, and still stops
// on a folded one.
bool TContenuSelecBalaise::EstLigneRecherchable(TListeSelec*, std::int32_t ALigne) {
    const TypeContenuLigne* c = Contenu(NumeroDeLigne(ALigne));
    return !(c && A(*c, cCategorie) && A(*c, cDeployee));
}

// The row found may lie in a folded group, so the groups are unfolded, apart from those marked
// cSansEffetSurToutDeployer.
void TContenuSelecBalaise::SurLigneTrouvee(TListeSelec* AListe, std::int32_t ALigne) {
    TContenuSelecAff::SurLigneTrouvee(AListe, ALigne);
    GetTableAffBalaise()->ToutDeployer(true);
}

// A summing group has no initial tick of its own: it is worked out from its descendants, which
// lets AjusterChoix compare it with the current one on the same basis.
TypeEtatCoche TContenuSelecBalaise::GetEtatCocheInitialArticle(TListeSelec* AListe,
                                                               std::uint32_t ANumero,
                                                               const TypeContenuLigne& AContenu) {
    if (A(AContenu, cNonSelectionnable) && A(AContenu, cCumulableSiCheck))
        return GetEtatCocheCumul(AListe, ANumero, true);
    return AContenu.CheckInitiale;
}

// Looks at the flags alone. Unlike EstCocheBloquee, it does not ask whether a summing group has
// anything choosable below it.
bool TContenuSelecBalaise::EstCocheModifiableArticle(const TypeContenuLigne& C) {
    return !(A(C, cNonSelectionnable) && !A(C, cCumulableSiCheck)) && !A(C, cSelectionImposee) &&
           !A(C, cNonMultiSelectionnable);
}

bool TContenuSelecBalaise::EstSelectionnableArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                                    const TypeContenuLigne& AContenu,
                                                    std::int32_t AColonne) {
    const bool avecCheck = AListe && AListe->AOption(cSelecAvecCheck);
    TypeCliquabiliteLigne f = AContenu.Cliquabilite;
    // An imposed choice is a matter of ticks; in a list without them the row can be picked like
    // another.
    if (!avecCheck) f.Exclure(cSelectionImposee);
    if (f.Contient(cSelectionImposee)) return false;
    if (f.Contient(cNonSelectionnable) && (!f.Contient(cCumulableSiCheck) || !avecCheck))
        return false;
    // With ticks, such a row is refused outright. Otherwise it can be picked alone and is refused
    // only while Shift or Ctrl is held in a multiple selection list, where it would join other
    // rows.
    if (f.Contient(cNonMultiSelectionnable)) {
        if (avecCheck) return false;
        const TShiftState touches = ModificateursEnfonces();
        if (AListe && AListe->AOption(cSelecAvecMultiSelection) &&
            (touches & (ssShift | ssCtrl)) != 0)
            return false;
    }
    return TContenuSelecAff::EstSelectionnableArticle(AListe, ANumero, AContenu, AColonne);
}

// The general tick leaves special rows out unless they carry cSpecialeNonExclusive, and leaves
// unselectable rows out in every case.
bool TContenuSelecBalaise::EstConcerneParCocheGenerale(const TypeContenuLigne& C) {
    return !(C.GenreLigne == cGenreLigneSpeciale && !A(C, cSpecialeNonExclusive)) &&
           !A(C, cNonSelectionnable);
}

void TContenuSelecBalaise::AjouterArticle(const TypeContenuLigne&, std::uint32_t& ANumero) {
    // Rows come from RemplirLignes only; the creation line stores nothing.
    ANumero = 1;
}

// FReconstruire set to False spares one filling only. It goes back to True here, so a caller that
// wants the rows kept must ask each time.
void TContenuSelecBalaise::AvantRemplissage(TListeSelec* AListe, bool AGarderSelection) {
    if (FReconstruire) Reconstruire(AListe, AGarderSelection);
    FReconstruire = true;
}

// Works in a strict order: note choices and folding by reference, empty and refill, restore the
// folding, count the children, then sort. Choices are put back by RestaurerChoix, which needs the
// new rows and the notes taken here.
void TContenuSelecBalaise::Reconstruire(TListeSelec* AListe, bool AGarderSelection) {
    TTableAffBalaise* vue = GetTableAffBalaise();
    TXiTableAffListeSelec<TypeContenuLigne>* xi = vue->XiAff();
    // With no previous rows there is nothing to carry over, so even a request to keep the
    // selection is handled as a first filling.
    FGarderParRefs = AGarderSelection && xi->GetNombreArticles() > 0;
    FInfosCochees.clear();
    FInfosDecochees.clear();
    if (!FGarderParRefs) {
        FNumerosCoches.Clear();
        FNumerosDecoches.Clear();
    }
    // Whole rows are copied, not pointed to, because ViderLignes is about to remove them.
    std::vector<TypeContenuLigne> deployes, replies;
    for (std::uint32_t n : xi->GetNumerosArticles()) {
        const TypeContenuLigne* c = Contenu(n);
        if (!c) continue;
        if (A(*c, cCategorie)) (A(*c, cDeployee) ? deployes : replies).push_back(*c);
        if (FNumerosCoches.Contains(n))
            FInfosCochees.push_back(InfoDe(*c));
        else if (FNumerosDecoches.Contains(n))
            FInfosDecochees.push_back(InfoDe(*c));
    }

    // From here the old article numbers mean nothing; what must survive has been copied above.
    vue->ViderLignes();
    RemplirLignes();
    ApresChangementCoche(AListe);
    if (vue->FMethodeTriParChaine) AppliquerTriParChaine();

    const bool avecCheck = AListe && AListe->AOption(cSelecAvecCheck);
    TypeEnsemble<std::uint32_t> ancetres;
    // Without ticks, the groups above the chosen references are gathered, so that a group seen for
    // the first time opens when it holds a chosen row.
    if (!avecCheck) {
        std::vector<std::uint32_t> liste;
        for (std::uint32_t n : NumerosDeRefs(FRefsCochees))
            for (std::uint32_t p = vue->GetNumeroParent(n); p != 0; p = vue->GetNumeroParent(p))
                liste.push_back(p);
        ancetres = TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(liste));
    }

    std::vector<std::uint32_t> plus;
    for (std::uint32_t n : xi->GetNumerosArticles()) {
        const TypeContenuLigne* c = Contenu(n);
        if (!c) continue;
        if (c->Selection == cSelectionPlus) plus.push_back(n);
        if (!A(*c, cCategorie)) continue;
        TypeContenuLigne ligne = *c;
        // A group known before the refill gets back the folding it had, the unfolded list being
        // asked first. A new one follows its own flag or opens for a chosen descendant. On a first
        // filling the flags from RemplirLignes stand.
        if (FGarderParRefs) {
            const auto memeRef = [&](const TypeContenuLigne& L) { return MemeRefQue(L, ligne); };
            bool deploye;
            if (std::any_of(deployes.begin(), deployes.end(), memeRef))
                deploye = true;
            else if (std::any_of(replies.begin(), replies.end(), memeRef))
                deploye = false;
            else
                deploye = A(ligne, cDeployee) || ancetres.Contains(n);
            if (deploye)
                ligne.Cliquabilite.Inclure(cDeployee);
            else
                ligne.Cliquabilite.Exclure(cDeployee);
            // The tree folds on the deployed field: it must agree with the
            // flag, or the arrow and the children's visibility disagree.
            ligne.FEstDeploye = deploye;
        }
        // Counts the children that can be chosen: of three children, one masked and one
        // unselectable, the result is 1. Children that echo their tick to their own children are
        // not counted either.
        std::int32_t nombre = 0;
        for (std::uint32_t d : vue->GetListeFils(n, false)) {
            const TypeContenuLigne* f = Contenu(d);
            if (!f || A(*f, cElementMasque) || A(*f, cNonSelectionnable) ||
                A(*f, cEchoSelectionVersFils))
                continue;
            ++nombre;
            // Each counted child overwrites the kind, so the last one counted decides what
            // RemplirContenuRef will use.
            vue->FGenreLignePrincipale = f->GenreLigne;
        }
        ligne.NbSousNoeudsSelectionnables = nombre;
        xi->Modifier(n, ligne);
    }

    // The list's current sort columns are applied to the new rows before visibility and order are
    // computed.
    if (AListe)
        TContenuSelecAff::SetColonnesTri(AListe, AListe->GetColonneTri1(),
                                         AListe->GetColonneTri2());
    vue->MajVisibilitesEtTri();
    // On a first filling without ticks, the rows that RemplirLignes marked cSelectionPlus become
    // the selection.
    if (!FGarderParRefs && !avecCheck)
        FNumerosCoches = TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(plus));
}

// Turns the noted references into the new article numbers. It must run after Reconstruire; a
// reference that is no longer among the rows simply drops out of the choice. After a first filling
// it leaves the choice alone.
void TContenuSelecBalaise::RestaurerChoix() {
    if (!FGarderParRefs) return;
    TTableAffBalaise* vue = GetTableAffBalaise();
    FNumerosCoches = Ensemble(vue->NumerosDeInfos(FInfosCochees));
    FNumerosDecoches = Ensemble(vue->NumerosDeInfos(FInfosDecochees));
}

void TContenuSelecBalaise::ReinitialiserChoix() {}

// Reached through the lambda given to the view; this version answers an empty text for each
// column.
String TContenuSelecBalaise::GetTexteChamp(std::uint32_t, const TypeContenuLigne&, std::int32_t) {
    return {};
}

void TContenuSelecBalaise::SurDeploiementLigne(std::uint32_t, const TypeContenuLigne&, bool) {}

}  // namespace vx
