/*
 * Turns the base's users into display rows: one per user when ungrouped, or one per user and
 * heading under heading rows when grouped by a family. Hooks on five tables of the base note the
 * users touched, so that Configurer can redo only their rows; a full pass takes over when the
 * notes are incomplete or the grouping or current family changes. Rows carry deciphered copies of
 * the record, while some texts are computed by Completer, family texts going to the FRubriques
 * cache. Sorting reads those stored values, so the sort columns must be completed before a row is
 * written.
 */
#include "console/listeutilisateurs/TableAffOV_Utilisateurs.h"

#include "database/tables/CustomXi.h"
#include "database/tables/HookXi.h"
#include "foundation/text/Collation.h"
#include "foundation/text/ConversionsTexte.h"
#include "users/base/BaseXiUTI.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"
#include "users/tables/TableUTI_IdSourceIdentifiant.h"
#include "users/tables/TableUTI_RelationFamilleBU.h"

namespace vx {

// State shared by the table and its hooks through a shared_ptr, so that a hook left behind in a
// transaction still has something valid to write to after the table lets go.
struct TSuiviChangementsUtilisateurs {
    std::set<std::uint32_t> Utilisateurs;
    // A change no user's rows can place: every row is checked again.
    bool Reconstruire = false;
    // The hooks their tables have not freed.
    std::set<const THookXi*> Vivants;
};

namespace {

// Civility, name and first name.
constexpr TypeModeNomEtPrenom kModeNomAffiche = 4;

int Signe(int A) {
    return A < 0 ? -1 : A > 0 ? 1 : 0;
}

// Case is ignored, so "dupont" and "Dupont" tie here and the caller's next criterion separates
// them.
int ComparerTextes(const String& A, const String& B) {
    return Signe(
        ComparerSelonLocale(A, B, TOptionsComparaison{TOptionComparaison::ocIgnorerCasse}));
}

// Needs nothing but operator<, which also orders flags: false comes before true.
template <class N>
int ComparerValeurs(N A, N B) {
    return A < B ? -1 : B < A ? 1 : 0;
}

// An empty string stands for each kind of absence: no identifiers table, no entry for this user
// and source (number 0), or an entry without contents.
String IdentifiantDeSource(TBaseXiUTI& ABase, std::uint32_t AUtilisateur,
                           TypeSrcIdentifiant ASource) {
    if (!ABase.IdSourceIdentifiant) return {};
    const std::uint32_t numero =
        ABase.IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(AUtilisateur, ASource);
    if (numero == 0) return {};
    const TypeIdSourceIdentifiant* source = ABase.IdSourceIdentifiant->Contenu(numero);
    return source ? source->Identifiant.EnClair() : String();
}

}  // namespace

// The quoted names are fields of TypeAffUtilisateur and must follow them if they are renamed. The
// last pair is the key the rows are looked up by: the user alone gives all of that user's rows,
// user and heading give one row.
TTableAffUtilisateur::TTableAffUtilisateur(RefPtr<IGestionBaseUtilisateurs> ABaseUtilisateurs,
                                           RefPtr<IGestionParamsAffListeUtilisateurs> AParametres,
                                           TypeColonneUtilisateurs ATrierPar)
    : TTableAff(u"FValeurTri", u"FVisible", u"FChampParente", u"", u"FDeployee",
                {u"NumeroUtilisateur", u"NumeroRubrique"}),
      FGestionBaseUtilisateurs(std::move(ABaseUtilisateurs)),
      FGestionParametresAffichage(std::move(AParametres)) {
    const std::int32_t colonnes[] = {ColonneEnEntier(ATrierPar)};
    SetColonnesTri(colonnes, true);
    // User rows carry a heading number too, so the level comes first in this index to tell the
    // heading row from the rows under it.
    FIndexParRubrique = TIndexComparaison<TypeAffUtilisateur>(
        XiAff()->CreerIndex(false, {u"FNiveauAff", u"NumeroRubrique"}));
}

TBaseXiUTI* TTableAffUtilisateur::Base() const {
    return FGestionBaseUtilisateurs ? FGestionBaseUtilisateurs->GetBaseUTI() : nullptr;
}

std::vector<std::uint32_t> TTableAffUtilisateur::FamillesUtilisateurs() const {
    TBaseXiUTI* base = Base();
    if (!base || !base->FamilleBU) return {};
    return base->FamilleBU->GetNumerosDuGenre(GFBU_Utilisateur);
}

// Number 0 means "no family" throughout the table and is refused before the base is consulted.
bool TTableAffUtilisateur::FamilleExiste(std::uint32_t ANumero) const {
    TBaseXiUTI* base = Base();
    return ANumero != 0 && base && base->FamilleBU && base->FamilleBU->ArticleExiste(ANumero);
}

// The single families column follows the current family, and the other standard columns give 0.
// From kNombreColonnesUtilisateurs up, the column number is the key of the map: column 25 gives
// the family stored under 25, or 0 if there is none.
std::uint32_t TTableAffUtilisateur::FamilleDeColonne(std::int32_t ACol) const {
    if (ACol == ColUtilisateurFamille) return FNumFamilleCourante;
    if (ACol < kNombreColonnesUtilisateurs) return 0;
    const auto it = FNumeroFamilleColonne.find(static_cast<std::uint32_t>(ACol));
    return it == FNumeroFamilleColonne.end() ? 0 : it->second;
}

// Reads the cache alone and computes nothing: a family that Completer has not yet filled for this
// user reads as empty.
String TTableAffUtilisateur::RubriquesDe(std::uint32_t ANumeroUtilisateur,
                                         std::uint32_t ANumeroFamille) const {
    const auto it = FRubriques.find({ANumeroUtilisateur, ANumeroFamille});
    return it == FRubriques.end() ? String() : it->second;
}

// --- Settings ------------------------------------------------------------------------

void TTableAffUtilisateur::AppliquerParametresAffichage() {
    // Stored settings take precedence over the values the caller has just put in the members, but
    // a stored family replaces the member only if it still exists in the base.
    if (FGestionParametresAffichage) {
        const std::uint32_t courante = FGestionParametresAffichage->GetNumeroFamilleCourante();
        if (FamilleExiste(courante)) FNumFamilleCourante = courante;
        const std::uint32_t cumul = FGestionParametresAffichage->GetNumeroFamilleCumul();
        if (FamilleExiste(cumul)) FNumFamilleCumul = cumul;
        FAffichageParCumul = FGestionParametresAffichage->GetAffichageParCumul();
    }
    const std::vector<std::uint32_t> familles = FamillesUtilisateurs();
    // A current family that is unset or gone is replaced by the first users family, and the choice
    // is written back to the settings.
    if ((FNumFamilleCourante == 0 || !FamilleExiste(FNumFamilleCourante)) && !familles.empty()) {
        FNumFamilleCourante = familles.front();
        if (FGestionParametresAffichage)
            FGestionParametresAffichage->SetNumeroFamilleCourante(FNumFamilleCourante);
    }
    // The grouping family gets its default only from 0, and this default stays in the table
    // without reaching the settings.
    if (FNumFamilleCumul == 0 && !familles.empty()) FNumFamilleCumul = familles.front();
    // Grouping makes no sense without a family: it is switched off here and in the settings, so
    // the next reading does not switch it on again.
    if (FAffichageParCumul && familles.empty()) {
        FAffichageParCumul = false;
        FNumFamilleCumul = 0;
        if (FGestionParametresAffichage) {
            FGestionParametresAffichage->SetAffichageParCumul(false);
            FGestionParametresAffichage->SetNumeroFamilleCumul(0);
        }
    }
}

// --- Rows ----------------------------------------------------------------------------

void TTableAffUtilisateur::SupprimerLigne(std::uint32_t ANumero) {
    // The parent is read before the deletion because the pointer leads into the record being
    // deleted. A heading goes with its last row: with rows 41 and 42 under heading 40, deleting 41
    // keeps 40, and deleting 42 then removes 40 as well.
    const TypeAffUtilisateur* ligne = XiAff()->Contenu(ANumero);
    if (!ligne) return;
    const std::uint32_t parent = ligne->FChampParente;
    XiAff()->SupprimerArticle(ANumero);
    if (parent != 0 && GetListeFils(parent, true).empty()) XiAff()->SupprimerArticle(parent);
}

// Chooses between redoing the noted users and redoing everything. The short path needs complete
// notes and rows already built with the same grouping and the same current family.
void TTableAffUtilisateur::Configurer(bool AAffichageParCumul, std::uint32_t ANumeroFamilleCumul,
                                      std::uint32_t ANumeroFamilleCourante) {
    TBaseXiUTI* base = Base();
    // The family counts only when grouping is on: two ungrouped displays match even if one names
    // family 3 and the other family 7.
    const auto memeGroupement = [this](bool ACumul, std::uint32_t AFamille) {
        return ACumul == FConstruitParCumul && (!ACumul || AFamille == FConstruitFamilleCumul);
    };
    if (!FReconstruire && SuiviComplet(base) &&
        memeGroupement(AAffichageParCumul, ANumeroFamilleCumul)) {
        // The members take the request first, because the settings applied next may override them;
        // the second test then looks at the values really in force.
        FAffichageParCumul = AAffichageParCumul;
        FNumFamilleCumul = ANumeroFamilleCumul;
        FNumFamilleCourante = ANumeroFamilleCourante;
        AppliquerParametresAffichage();
        // The settings may still change the grouping: then every row moves.
        // Another current family changes the families column of every row.
        if (memeGroupement(FAffichageParCumul, FNumFamilleCumul) &&
            FNumFamilleCourante == FConstruitFamilleCourante) {
            // The users table is read through this reference; SuiviComplet has already established
            // that the base is not nil.
            ConfigurerUtilisateursChanges(*base);
            return;
        }
    }
    // The request is passed on unchanged, and the full pass applies the settings again by itself.
    ConfigurerEntierement(AAffichageParCumul, ANumeroFamilleCumul, ANumeroFamilleCourante);
}

// Gives the headings under which the user must have a row. The result is never empty: with
// sub-families 12 and 15 the user gets two rows, and ungrouped or without a sub-family the user
// gets {0}, a single row. The set also drops duplicates.
std::set<std::uint32_t> TTableAffUtilisateur::RubriquesVoulues(TBaseXiUTI& ABase,
                                                               std::uint32_t AUtilisateur) const {
    std::vector<std::uint32_t> rubriques;
    if (FAffichageParCumul && ABase.RelationFamilleBU)
        rubriques = ABase.RelationFamilleBU->GetSousFamillesDElement(FNumFamilleCumul, AUtilisateur,
                                                                     GFBU_Utilisateur);
    if (rubriques.empty()) rubriques.push_back(0);
    return {rubriques.begin(), rubriques.end()};
}

// Requires a tracking state, which Configurer checks through SuiviComplet. For each noted user the
// rows no longer wanted go first, then the wanted ones are refreshed or created.
void TTableAffUtilisateur::ConfigurerUtilisateursChanges(TBaseXiUTI& ABase) {
    // Headings whose rows changed: their counts are redone.
    std::set<std::uint32_t> rubriques;
    // Taken first: the rows' own reads change nothing the hooks follow.
    const std::set<std::uint32_t> utilisateurs = std::move(FSuivi->Utilisateurs);
    // A moved-from set is valid but its contents are unspecified, so it is emptied explicitly
    // before new changes are noted.
    FSuivi->Utilisateurs.clear();
    for (std::uint32_t utilisateur : utilisateurs) {
        const bool existe = ABase.Utilisateur->ArticleExiste(utilisateur);
        // A deleted user wants no heading, so the loop below removes all of that user's rows.
        const std::set<std::uint32_t> voulues =
            existe ? RubriquesVoulues(ABase, utilisateur) : std::set<std::uint32_t>();
        for (std::uint32_t numero : NumerosArticlesDUtilisateurNumero(utilisateur)) {
            const TypeAffUtilisateur* ligne = XiAff()->Contenu(numero);
            if (!ligne) continue;
            // Noted before the deletion, while the record can still be read, so that the heading
            // the user leaves is recounted as well as the one joined.
            rubriques.insert(ligne->NumeroRubrique);
            if (!voulues.contains(ligne->NumeroRubrique)) SupprimerLigne(numero);
        }
        if (!existe) {
            // The keys are ordered by user, then family, so the range from 0 to UINT32_MAX covers
            // this user's texts for all families and nobody else's.
            FRubriques.erase(FRubriques.lower_bound({utilisateur, 0}),
                             FRubriques.upper_bound({utilisateur, UINT32_MAX}));
            continue;
        }
        // The families column's texts of that user are computed again.
        FRubriques.erase(FRubriques.lower_bound({utilisateur, 0}),
                         FRubriques.upper_bound({utilisateur, UINT32_MAX}));
        // Must follow the clearing of the cache: adding completes the sort columns, which puts
        // back the family texts that the sort is about to compare.
        for (std::uint32_t rubrique : voulues) {
            AjouterArticleUtilisateurNumero(utilisateur, rubrique);
            rubriques.insert(rubrique);
        }
    }
    if (FAffichageParCumul)
        for (std::uint32_t rubrique : rubriques) {
            // A heading deleted with its last row is no longer found (0) and is skipped. Completer
            // ignores the column for a heading, hence the -1, and the row is written only if its
            // text changed.
            const std::uint32_t numero = NumeroArticleDeRubriqueNumero(rubrique);
            TypeAffUtilisateur ligne{};
            if (numero != 0 && XiAff()->LireArticle(numero, ligne) && Completer(ligne, -1))
                XiAff()->Modifier(numero, ligne);
        }
    // Comes last, once the rows and the heading texts have their final values.
    MajVisibilitesEtTri();
}

// --- Following the base's changes ----------------------------------------------------

namespace {

// The user a record of the followed table is about (0: none); nil for the
// users table itself, whose numbers are the users'.
using TUtilisateurDeContenu = std::uint32_t (*)(const void* AContenu);

// Relations of other kinds of elements give 0, so they mark nobody.
std::uint32_t UtilisateurDeRelation(const void* AContenu) {
    const auto* r = static_cast<const TypeRelationFamilleBU*>(AContenu);
    return r && r->GenreElement == GFBU_Utilisateur ? r->NumeroElement : 0;
}

// Identifiers live in their own table; this leads from one of them back to the user whose row
// shows it.
std::uint32_t UtilisateurDIdentifiant(const void* AContenu) {
    const auto* i = static_cast<const TypeIdSourceIdentifiant*>(AContenu);
    return i ? i->NumeroUtilisateur : 0;
}

// Told of every change of its table, whether it came from this console, the
// server's streams, a load or a rollback; refuses none.
class THookSuiviUtilisateurs : public THookXi {
public:
    // ATout: any change of the table asks for a rebuild.
    THookSuiviUtilisateurs(TCustomXi* AXi, std::shared_ptr<TSuiviChangementsUtilisateurs> ASuivi,
                           TUtilisateurDeContenu AUtilisateur, bool ATout)
        : THookXi(AXi), FSuivi(std::move(ASuivi)), FUtilisateur(AUtilisateur), FTout(ATout) {
        // Signing in here and out in the destructor lets the table know which hooks still exist
        // without following a pointer to one that may be gone.
        FSuivi->Vivants.insert(this);
    }
    ~THookSuiviUtilisateurs() override { FSuivi->Vivants.erase(this); }

    bool AccepterAjout(std::uint32_t ANumero, const void* AContenu) override {
        Noter(ANumero, AContenu);
        return true;
    }
    bool AccepterModification(std::uint32_t ANumero, const void* AAncien,
                              const void* ANouveau) override {
        // Both states count: a relation moved from user 5 to user 9 changes the rows of both.
        Noter(ANumero, AAncien);
        Noter(ANumero, ANouveau);
        return true;
    }
    void AvantSuppression(std::span<const std::uint32_t> ANumeros) override {
        // The contents are read before the deletion because a relation or an identifier names its
        // user only there.
        for (std::uint32_t numero : ANumeros) Noter(numero, TCustomXi::GetContenu(FXi, numero));
    }
    // Emptying or loading the table comes without a list of records, so a full rebuild is asked
    // for.
    void AvantVidage() override { FSuivi->Reconstruire = true; }
    void DebuterChargement(std::int32_t) override { FSuivi->Reconstruire = true; }
    // Nothing is saved for a transaction, since going back asks for a rebuild instead of restoring
    // the notes.
    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    // The table goes back to an earlier state: which users it touched is
    // not kept.
    void RestaurerEtat(TObject*) override { FSuivi->Reconstruire = true; }
    void ValiderEtat(TObject*) override {}

private:
    // Without a conversion function the record's number is itself the user's number, which is the
    // case of the users table.
    void Noter(std::uint32_t ANumero, const void* AContenu) {
        if (FTout) {
            FSuivi->Reconstruire = true;
            return;
        }
        const std::uint32_t utilisateur = FUtilisateur ? FUtilisateur(AContenu) : ANumero;
        if (utilisateur != 0) FSuivi->Utilisateurs.insert(utilisateur);
        // The set counts distinct users, so repeated changes to one user weigh once. Exactly
        // kUtilisateursChangesAuPlus users still take the short path; one more asks for a rebuild.
        if (FSuivi->Utilisateurs.size() > TTableAffUtilisateur::kUtilisateursChangesAuPlus)
            FSuivi->Reconstruire = true;
    }

    std::shared_ptr<TSuiviChangementsUtilisateurs> FSuivi;
    TUtilisateurDeContenu FUtilisateur;
    bool FTout;
};

}  // namespace

// The hooks belong to the base's tables, which may outlive this one, so they are taken back here.
TTableAffUtilisateur::~TTableAffUtilisateur() {
    NePlusSuivre();
}

// Called at the end of a full pass, when the rows match the base. If the hooks are intact and no
// rebuild was asked for, clearing the notes is enough; otherwise the old hooks are removed and new
// ones start with a fresh state.
void TTableAffUtilisateur::Suivre(TBaseXiUTI* ABase) {
    if (ABase == FBaseSuivie && SuiviComplet(ABase)) {
        FSuivi->Utilisateurs.clear();
        FSuivi->Reconstruire = false;
        return;
    }
    NePlusSuivre();
    if (!ABase) return;
    // One entry per followed table. A nil function with Tout false means that record numbers are
    // user numbers; Tout true makes each change ask for a rebuild, whichever record it concerns.
    const struct {
        TCustomXi* Table;
        TUtilisateurDeContenu Utilisateur;
        bool Tout;
    } suivies[] = {
        {ABase->Utilisateur, nullptr, false},
        {ABase->RelationFamilleBU, &UtilisateurDeRelation, false},
        {ABase->IdSourceIdentifiant, &UtilisateurDIdentifiant, false},
        // Families and headings: names, counts and groupings may all move.
        {ABase->FamilleBU, nullptr, true},
        {ABase->SousFamilleBU, nullptr, true},
    };
    // A hook is added only outside transactions: without one of them the
    // rows are rebuilt each time.
    for (const auto& s : suivies)
        if (!s.Table || s.Table->TransactionCourante()) return;
    // Reached only if all five tables exist and none is in a transaction, so the hooks are placed
    // on all of them or on none. A partial set would let changes go by unnoticed.
    FSuivi = std::make_shared<TSuiviChangementsUtilisateurs>();
    for (const auto& s : suivies) {
        // The table takes ownership of the hook; the raw pointer kept beside it serves to find and
        // remove the hook later.
        THookXi* hook = s.Table->AjouterHook(Possede<THookXi>(
            Creer<THookSuiviUtilisateurs>(s.Table, FSuivi, s.Utilisateur, s.Tout)));
        FHooks.emplace_back(s.Table, hook);
    }
    // Set last: after an early return it stays nil, and SuiviComplet then answers false for every
    // base.
    FBaseSuivie = ABase;
}

void TTableAffUtilisateur::NePlusSuivre() {
    // With no hooks placed the loop does not run, so FSuivi may be nil here. The order of the
    // tests below matters: a hook absent from Vivants may mean that its table is gone too, so the
    // table is not touched before that is known.
    for (const auto& [table, hook] : FHooks) {
        // A hook its table has freed went with the table.
        if (!FSuivi->Vivants.contains(hook) || table->TransactionCourante()) continue;
        // Removal gives the hook back to the caller, and the owning wrapper on the next line
        // destroys it. A hook skipped because of a transaction stays with its table and holds its
        // own share of the state.
        table->RetirerHook(hook);
        Possede<THookXi>(hook).reset();
    }
    FHooks.clear();
    FSuivi.reset();
    FBaseSuivie = nullptr;
}

// True when the notes can replace a full pass: same base, no rebuild asked for, every placed hook
// still alive. If one of five hooks went with its table, 4 differs from 5 and the answer is false.
// An empty list of users is still complete: nothing changed.
bool TTableAffUtilisateur::SuiviComplet(TBaseXiUTI* ABase) const {
    return ABase && ABase == FBaseSuivie && FSuivi && !FSuivi->Reconstruire &&
           FSuivi->Vivants.size() == FHooks.size();
}

void TTableAffUtilisateur::ConfigurerEntierement(bool AAffichageParCumul,
                                                 std::uint32_t ANumeroFamilleCumul,
                                                 std::uint32_t ANumeroFamilleCourante) {
    // A row's parent and heading depend on the grouping, so a change of grouping discards the
    // rows. When grouping is off before and after, a different grouping family changes nothing and
    // the rows are kept.
    if (AAffichageParCumul != FAffichageParCumul ||
        (AAffichageParCumul && ANumeroFamilleCumul != FNumFamilleCumul))
        XiAff()->Vider();
    FAffichageParCumul = AAffichageParCumul;
    FNumFamilleCumul = ANumeroFamilleCumul;
    FNumFamilleCourante = ANumeroFamilleCourante;

    TBaseXiUTI* base = Base();
    // First removes the rows of users who left the base, or all user rows when there is no base. A
    // heading deleted along with its last row may still be among the numbers walked, hence the
    // test for nil.
    for (std::uint32_t numero : XiAff()->GetNumerosArticles()) {
        const TypeAffUtilisateur* ligne = XiAff()->Contenu(numero);
        if (!ligne || ligne->FNiveauAff != NA_Utilisateur) continue;
        if (!base || !base->Utilisateur->ArticleExiste(ligne->NumeroUtilisateur)) {
            // The cached texts go before the row because the user's number is read from the record
            // that SupprimerLigne deletes.
            FRubriques.erase(FRubriques.lower_bound({ligne->NumeroUtilisateur, 0}),
                             FRubriques.upper_bound({ligne->NumeroUtilisateur, UINT32_MAX}));
            SupprimerLigne(numero);
        }
    }

    AppliquerParametresAffichage();
    // The settings may have changed the grouping asked for: rows built
    // otherwise would keep a parent they no longer have, or none.
    if (FAffichageParCumul != FConstruitParCumul ||
        (FAffichageParCumul && FNumFamilleCumul != FConstruitFamilleCumul))
        XiAff()->Vider();
    // Keeps the grouping and current family really used, after the settings had their say.
    // Configurer compares later requests with these, as the other members may already hold a new
    // request.
    FConstruitParCumul = FAffichageParCumul;
    FConstruitFamilleCumul = FNumFamilleCumul;
    FConstruitFamilleCourante = FNumFamilleCourante;

    if (base) {
        for (std::uint32_t utilisateur : base->Utilisateur->GetNumerosArticles()) {
            const std::set<std::uint32_t> voulues = RubriquesVoulues(*base, utilisateur);
            // A user who left a heading loses that row, while the rows under headings still wanted
            // keep their numbers and are refreshed in place below.
            for (std::uint32_t numero : NumerosArticlesDUtilisateurNumero(utilisateur)) {
                const TypeAffUtilisateur* ligne = XiAff()->Contenu(numero);
                if (ligne && !voulues.contains(ligne->NumeroRubrique)) SupprimerLigne(numero);
            }
            for (std::uint32_t rubrique : voulues)
                AjouterArticleUtilisateurNumero(utilisateur, rubrique);
        }
        // The headings' counts follow their rows.
        for (std::uint32_t numero : XiAff()->GetNumerosArticles()) {
            // Works on a copy: the heading's text is recomputed with its number of rows, and the
            // record is written only when the text differs.
            TypeAffUtilisateur ligne{};
            if (XiAff()->LireArticle(numero, ligne) && ligne.FNiveauAff == NA_Rubrique &&
                Completer(ligne, -1))
                XiAff()->Modifier(numero, ligne);
        }
    }
    MajVisibilitesEtTri();
    // Follows the reading of all users: clearing the notes earlier would drop changes the rows do
    // not yet show.
    Suivre(base);
    // From here on the next Configurer may take the short path, provided the hooks could be
    // placed.
    FReconstruire = false;
    ++FNombreReconstructions;
}

// Gives 0 when the heading has no row. The level in the key keeps out the user rows that carry the
// same heading number.
std::uint32_t TTableAffUtilisateur::NumeroArticleDeRubriqueNumero(
    std::uint32_t ANumeroRubrique) const {
    TypeAffUtilisateur cle{};
    cle.FNiveauAff = NA_Rubrique;
    cle.NumeroRubrique = ANumeroRubrique;
    return FIndexParRubrique.RechercherPremier(cle);
}

// The search uses only the first field of the key, the user, and so finds the rows under all
// headings. The numbers are copied into a vector, which lets callers delete rows while walking
// them.
std::vector<std::uint32_t> TTableAffUtilisateur::NumerosArticlesDUtilisateurNumero(
    std::uint32_t ANumeroUtilisateur) const {
    TypeAffUtilisateur cle{};
    cle.NumeroUtilisateur = ANumeroUtilisateur;
    const TNumerosXi trouves = IndexRef().RechercherTous(cle, 1);
    return std::vector<std::uint32_t>(trouves.begin(), trouves.end());
}

// Builds a heading without storing it. The expanded state comes from the remembered heading
// numbers, so a heading recreated after the rows were emptied opens as before. The text is the
// bare name; Completer adds the count.
TypeAffUtilisateur TTableAffUtilisateur::InitLigneCumul(std::uint32_t ANumeroRubrique) const {
    TypeAffUtilisateur ligne{};
    ligne.FNiveauAff = NA_Rubrique;
    ligne.NumeroRubrique = ANumeroRubrique;
    ligne.FDeployee = FRubriquesDeployees.contains(ANumeroRubrique);
    ligne.FVisible = true;
    TBaseXiUTI* base = Base();
    ligne.StrCumul = ANumeroRubrique == 0 || !base || !base->RequetesVisuFamilleBU
                         ? ChargerChaineRessource(TableAffOV_Utilisateurs_RS_Sans_rubrique)
                         : base->RequetesVisuFamilleBU->GetNomSousFamille(ANumeroRubrique);
    return ligne;
}

// Requires a base and an existing user, which both configuring paths check beforehand. Copies the
// record's fields into the row but leaves alone the texts that Completer computes.
void TTableAffUtilisateur::MAJUtilisateur(TypeAffUtilisateur& AContenu) {
    TBaseXiUTI& base = *Base();
    TypeUtilisateur u;
    base.Utilisateur->LireExistant(AContenu.NumeroUtilisateur, u);
    AContenu.Civilite = u.Civilite;
    AContenu.Nom = u.Nom;
    AContenu.Prenom = u.Prenom;
    AContenu.EstSuperAdministrateur = u.FonctionsUtilisateur.Contient(FU_SuperAdministrateur);
    AContenu.EstAdminBasePotentiel = u.FonctionsUtilisateur.Contient(FU_AdminBasePotentiel);
    AContenu.EstDesactive = TXiUtilisateur::ConnexionInterdite(u);
    AContenu.LoginUtilisateur = u.SecretAuthentification.Login.EnClair();
    // The supervisor is recognised by being the user who holds the reserved login, not by a right
    // in the record.
    AContenu.EstSuperviseur =
        AContenu.NumeroUtilisateur == base.Utilisateur->GetNumeroDeLoginEnClair(kLoginSuperviseur);
    const RefPtr<IFournisseurChiffreurs> chiffreurs = base.Utilisateur->GetFournisseurChiffreurs();
    // Each group of fields has its own way of being deciphered: the e-mail as a sensitive string,
    // the telephones through the cipher supplier, and the address lines and postal code as
    // ordinary enciphered strings.
    AContenu.Email = base.Utilisateur->DechiffrerChaineSensible(u.Email);
    AContenu.IndicatifTelFixe = u.TelephoneFixe.GetIndicatif(chiffreurs.get());
    AContenu.TelFixe = u.TelephoneFixe.GetNumero(chiffreurs.get());
    AContenu.IndicatifTelPortable = u.TelephonePortable.GetIndicatif(chiffreurs.get());
    AContenu.TelPortable = u.TelephonePortable.GetNumero(chiffreurs.get());
    AContenu.Adresse1 = base.Utilisateur->DechiffrerChaine(u.Adresse1);
    AContenu.Adresse2 = base.Utilisateur->DechiffrerChaine(u.Adresse2);
    AContenu.Adresse3 = base.Utilisateur->DechiffrerChaine(u.Adresse3);
    AContenu.Adresse4 = base.Utilisateur->DechiffrerChaine(u.Adresse4);
    AContenu.CodePostal = base.Utilisateur->DechiffrerChaine(u.CodePostal);
    // These come from the identifiers table, not the user's record, which is why that table is
    // followed by a hook too.
    AContenu.IdentifiantCas = IdentifiantDeSource(base, AContenu.NumeroUtilisateur, SI_Cas);
    AContenu.IdentifiantLdap = IdentifiantDeSource(base, AContenu.NumeroUtilisateur, SI_LDap);
    AContenu.IdentifiantWsFed = IdentifiantDeSource(base, AContenu.NumeroUtilisateur, SI_WsFed);
    AContenu.IdentifiantSaml = IdentifiantDeSource(base, AContenu.NumeroUtilisateur, SI_Saml);
}

// Can be called again for the same pair: an existing row is refreshed and its number returned, so
// no second row appears.
std::uint32_t TTableAffUtilisateur::AjouterArticleUtilisateurNumero(
    std::uint32_t ANumeroUtilisateur, std::uint32_t ANumeroRubrique) {
    TypeAffUtilisateur cle{};
    cle.NumeroUtilisateur = ANumeroUtilisateur;
    cle.NumeroRubrique = ANumeroRubrique;
    // Headings leave NumeroUtilisateur at 0, so a search on a real user's number does not meet
    // them.
    if (const std::uint32_t numero = IndexRef().RechercherPremier(cle)) {
        TypeAffUtilisateur ligne = XiAff()->LireExistant(numero);
        MAJUtilisateur(ligne);
        // The texts computed on demand follow the record read again.
        ligne.StrNomPrenom.clear();
        // 0 means "not computed yet" for this order; left as it was, Completer would keep the rank
        // of the former rights.
        ligne.OrdreFctUtilisateur = 0;
        ligne.StrMotDePasseVisu.clear();
        // The sort compares stored values, so the columns being sorted on are completed before the
        // row is written.
        for (std::int32_t c : GetColonnesTri()) Completer(ligne, c);
        XiAff()->Modifier(numero, ligne);
        return numero;
    }
    std::uint32_t parent = 0;
    if (FAffichageParCumul) {
        // The heading must exist before the row, which stores its number as parent. A heading
        // created here has no count yet; the configuring methods redo it once the rows are in
        // place.
        parent = NumeroArticleDeRubriqueNumero(ANumeroRubrique);
        if (parent == 0) parent = XiAff()->Ajouter(InitLigneCumul(ANumeroRubrique));
    }
    TypeAffUtilisateur ligne{};
    ligne.FNiveauAff = NA_Utilisateur;
    ligne.FVisible = true;
    ligne.FChampParente = parent;
    ligne.NumeroUtilisateur = ANumeroUtilisateur;
    ligne.NumeroRubrique = ANumeroRubrique;
    MAJUtilisateur(ligne);
    for (std::int32_t c : GetColonnesTri()) Completer(ligne, c);
    return XiAff()->Ajouter(ligne);
}

// --- The adapter's questions ---------------------------------------------------------

void TTableAffUtilisateur::RemplirContenuRef(TypeAffUtilisateur& AContenu,
                                             std::uint32_t ANumeroArticleRef) {
    // Turns a user's number into the key of one row. Ungrouped, the key is the user and heading 0;
    // grouped, the user may have several rows and one must be chosen.
    AContenu.NumeroUtilisateur = ANumeroArticleRef;
    AContenu.NumeroRubrique = 0;
    if (!FAffichageParCumul) return;
    // The user's first row in the list's order, among the rows shown when
    // one is.
    std::uint32_t premiere = 0;
    // A negative rank means the row is not shown. Among ranks 7, -1 and 3, the row at 3 is kept.
    std::int32_t rangPremiere = -1;
    for (std::uint32_t numero : NumerosArticlesDUtilisateurNumero(ANumeroArticleRef)) {
        const std::int32_t rang = NumeroEnLigne(numero);
        if (rang >= 0 && (rangPremiere < 0 || rang < rangPremiere)) {
            premiere = numero;
            rangPremiere = rang;
        }
    }
    // No row of the user is shown, for instance under collapsed headings: the first one in the
    // sort order that ignores visibility is taken. Without such an index all ranks are 0 and the
    // first row found stays.
    if (premiere == 0) {
        const TIndexComparaison<TypeAffUtilisateur> tous = IndexTriSansVisibilite();
        std::int32_t rangTous = -1;
        for (std::uint32_t numero : NumerosArticlesDUtilisateurNumero(ANumeroArticleRef)) {
            const std::int32_t rang = tous ? tous->RangDeNumero(numero) : 0;
            if (premiere == 0 || rang < rangTous) {
                premiere = numero;
                rangTous = rang;
            }
        }
    }
    if (const TypeAffUtilisateur* ligne = XiAff()->Contenu(premiere))
        AContenu.NumeroRubrique = ligne->NumeroRubrique;
}

// The reference is the user, not the row, so the same user's rows under several headings share one
// reference.
std::uint32_t TTableAffUtilisateur::GetNumeroArticleRef(const TypeAffUtilisateur& AContenu) {
    return AContenu.NumeroUtilisateur;
}

int TTableAffUtilisateur::ComparerArticles(const TypeAffUtilisateur& A, const TypeAffUtilisateur& B,
                                           std::int32_t ACol) {
    if (A.FNiveauAff == NA_Rubrique || B.FNiveauAff == NA_Rubrique) {
        // Headings are ordered only by the pseudo-column -1. For a real column, or between a
        // heading and a user, the answer is a tie, so sorting on a column does not reorder the
        // headings.
        if (ACol != -1 || A.FNiveauAff != B.FNiveauAff) return 0;
        if (A.NumeroRubrique == B.NumeroRubrique) return 0;
        // Heading 0, for users without one, goes after the others whatever its text.
        if (A.NumeroRubrique == 0) return 1;
        if (B.NumeroRubrique == 0) return -1;
        return ComparerTextes(A.StrCumul, B.StrCumul);
    }
    int r = 0;
    switch (ACol) {
        case ColUtilisateurDesactive:
            r = ComparerValeurs(A.EstDesactive, B.EstDesactive);
            break;
        case ColUtilisateurNom:
            r = ComparerTextes(A.Nom, B.Nom);
            break;
        case ColUtilisateurPrenom:
            r = ComparerTextes(A.Prenom, B.Prenom);
            break;
        case ColUtilisateurCivilite:
            r = ComparerTextes(A.Civilite, B.Civilite);
            break;
        case ColUtilisateurStatut:
            // Compares ranks, not names: 1, 2, 3 from the highest right down. Completer must have
            // filled them, otherwise both are 0 and the login decides.
            r = ComparerValeurs(A.OrdreFctUtilisateur, B.OrdreFctUtilisateur);
            break;
        case ColUtilisateurEmail:
            r = ComparerTextes(A.Email, B.Email);
            break;
        case ColUtilisateurIndicatifTelFixe:
            r = ComparerTextes(A.IndicatifTelFixe, B.IndicatifTelFixe);
            break;
        case ColUtilisateurTelFixe:
            r = ComparerTextes(A.TelFixe, B.TelFixe);
            break;
        case ColUtilisateurIndicatifTelPortable:
            r = ComparerTextes(A.IndicatifTelPortable, B.IndicatifTelPortable);
            break;
        case ColUtilisateurTelPortable:
            r = ComparerTextes(A.TelPortable, B.TelPortable);
            break;
        case ColUtilisateurIdentLDAP:
            r = ComparerTextes(A.IdentifiantLdap, B.IdentifiantLdap);
            break;
        case ColUtilisateurIdentCAS:
            r = ComparerTextes(A.IdentifiantCas, B.IdentifiantCas);
            break;
        case ColUtilisateurIdentWsFed:
            r = ComparerTextes(A.IdentifiantWsFed, B.IdentifiantWsFed);
            break;
        case ColUtilisateurIdentSaml:
            r = ComparerTextes(A.IdentifiantSaml, B.IdentifiantSaml);
            break;
        case ColUtilisateurAdresse1:
            r = ComparerTextes(A.Adresse1, B.Adresse1);
            break;
        case ColUtilisateurAdresse2:
            r = ComparerTextes(A.Adresse2, B.Adresse2);
            break;
        case ColUtilisateurAdresse3:
            r = ComparerTextes(A.Adresse3, B.Adresse3);
            break;
        case ColUtilisateurAdresse4:
            r = ComparerTextes(A.Adresse4, B.Adresse4);
            break;
        case ColUtilisateurCodePostal:
            r = ComparerTextes(A.CodePostal, B.CodePostal);
            break;
        case ColUtilisateurVille:
            r = ComparerTextes(A.StrVille, B.StrVille);
            break;
        case ColUtilisateurRegion:
            r = ComparerTextes(A.StrRegion, B.StrRegion);
            break;
        case ColUtilisateurPays:
            r = ComparerTextes(A.StrPays, B.StrPays);
            break;
        default:
            // 1 and 6 (the password column sorts by login) fall to the
            // login below, as every tie does.
            if (const std::uint32_t famille = FamilleDeColonne(ACol)) {
                // Both texts come from the cache. A user without a heading in the family comes
                // first: an empty text against "Ventes" gives -1.
                const String a = RubriquesDe(A.NumeroUtilisateur, famille);
                const String b = RubriquesDe(B.NumeroUtilisateur, famille);
                r = a.empty() != b.empty() ? (a.empty() ? -1 : 1) : ComparerTextes(a, b);
            }
            break;
    }
    // The login breaks every tie between user rows, so two users named "Martin" come in the order
    // of their logins.
    return r != 0 ? r : ComparerTextes(A.LoginUtilisateur, B.LoginUtilisateur);
}

String TTableAffUtilisateur::GetTexteChampStd(std::uint32_t, const TypeAffUtilisateur& AContenu,
                                              std::int32_t ACol) {
    // A heading answers with the same text for every column.
    if (AContenu.FNiveauAff == NA_Rubrique) return AContenu.StrCumul;
    switch (ACol) {
        case ColUtilisateurDesactive:
        case ColUtilisateurStatut:
            return {};  // drawn as glyphs by the list
        case ColUtilisateurIdentifiantConnexion:
            return AContenu.LoginUtilisateur;
        case ColUtilisateurNom:
            return AContenu.Nom;
        case ColUtilisateurPrenom:
            return AContenu.Prenom;
        case ColUtilisateurCivilite:
            return AContenu.Civilite;
        // The text shown is the display form prepared by Completer, empty until then.
        case ColUtilisateurMotDePasse:
            return AContenu.StrMotDePasseVisu;
        case ColUtilisateurEmail:
            return AContenu.Email;
        case ColUtilisateurIndicatifTelFixe:
            return AContenu.IndicatifTelFixe;
        case ColUtilisateurTelFixe:
            return AContenu.TelFixe;
        case ColUtilisateurIndicatifTelPortable:
            return AContenu.IndicatifTelPortable;
        case ColUtilisateurTelPortable:
            return AContenu.TelPortable;
        case ColUtilisateurIdentLDAP:
            return AContenu.IdentifiantLdap;
        case ColUtilisateurIdentCAS:
            return AContenu.IdentifiantCas;
        case ColUtilisateurIdentWsFed:
            return AContenu.IdentifiantWsFed;
        case ColUtilisateurIdentSaml:
            return AContenu.IdentifiantSaml;
        case ColUtilisateurAdresse1:
            return AContenu.Adresse1;
        case ColUtilisateurAdresse2:
            return AContenu.Adresse2;
        case ColUtilisateurAdresse3:
            return AContenu.Adresse3;
        case ColUtilisateurAdresse4:
            return AContenu.Adresse4;
        case ColUtilisateurCodePostal:
            return AContenu.CodePostal;
        case ColUtilisateurVille:
            return AContenu.StrVille;
        case ColUtilisateurRegion:
            return AContenu.StrRegion;
        case ColUtilisateurPays:
            return AContenu.StrPays;
        default:
            // Beyond the standard columns, and for the families column, the text comes from the
            // cache; a column without a family gives an empty text.
            if (const std::uint32_t famille = FamilleDeColonne(ACol))
                return RubriquesDe(AContenu.NumeroUtilisateur, famille);
            return {};
    }
}

// Name and number of rows: "Paris" with three rows under it gives "Paris (3)". A heading whose row
// is not found counts 0.
String TTableAffUtilisateur::TexteRubrique(std::uint32_t ANumeroRubrique,
                                           std::uint32_t ANumeroLigne) {
    const String nom = InitLigneCumul(ANumeroRubrique).StrCumul;
    const std::size_t fils = ANumeroLigne ? GetListeFils(ANumeroLigne, true).size() : 0;
    return nom + u" (" + UIntToStr(fils) + u")";
}

// Fills what a column needs and returns true when it computed something, which tells the caller to
// store the row. False means the value was already there or could not be had.
bool TTableAffUtilisateur::Completer(TypeAffUtilisateur& AContenu, std::int32_t ACol) {
    TBaseXiUTI* base = Base();
    if (!base) return false;
    if (AContenu.FNiveauAff == NA_Rubrique) {
        const String texte = TexteRubrique(AContenu.NumeroRubrique,
                                           NumeroArticleDeRubriqueNumero(AContenu.NumeroRubrique));
        // The count is part of the text, so an unchanged text means an unchanged count and spares
        // a write.
        if (texte == AContenu.StrCumul) return false;
        AContenu.StrCumul = texte;
        return true;
    }
    const std::uint32_t u = AContenu.NumeroUtilisateur;
    switch (ACol) {
        case ColUtilisateurNom:
        case ColUtilisateurPrenom:
        case ColUtilisateurCivilite:
            // Computed once for the three name columns; the refresh in
            // AjouterArticleUtilisateurNumero empties it to have it computed again.
            if (!AContenu.StrNomPrenom.empty()) return false;
            AContenu.StrNomPrenom = base->Utilisateur->GetNomAffiche(u, kModeNomAffiche);
            return true;
        case ColUtilisateurStatut:
            if (AContenu.OrdreFctUtilisateur != 0) return false;
            // The first right that applies decides: a user with both rights gets 1, a user with
            // neither gets 3.
            AContenu.OrdreFctUtilisateur = AContenu.EstSuperAdministrateur  ? 1
                                           : AContenu.EstAdminBasePotentiel ? 2
                                                                            : 3;
            return true;
        case ColUtilisateurMotDePasse: {
            if (!AContenu.StrMotDePasseVisu.empty()) return false;
            const TypeUtilisateur* lu = base->Utilisateur->Contenu(u);
            if (!lu) return false;
            AContenu.StrMotDePasseVisu = lu->SecretAuthentification.StrMotDePasseVisu(false);
            return true;
        }
        case ColUtilisateurVille:
        case ColUtilisateurRegion:
        case ColUtilisateurPays:
            // No test for a value already present, unlike the cases above: the three texts are
            // read again at each call, which also covers the refresh, where they are not emptied.
            if (!base->RequetesVisuUtilisateur) return false;
            AContenu.StrVille = base->RequetesVisuUtilisateur->GetVille(u);
            AContenu.StrRegion = base->RequetesVisuUtilisateur->GetRegion(u);
            AContenu.StrPays = base->RequetesVisuUtilisateur->GetPays(u);
            return true;
        default: {
            const std::uint32_t famille = FamilleDeColonne(ACol);
            if (famille == 0 || !base->RelationFamilleBU || !base->RequetesVisuFamilleBU)
                return false;
            const std::vector<std::uint32_t> rubriques =
                base->RelationFamilleBU->GetSousFamillesDElement(famille, u, GFBU_Utilisateur);
            // Written to the cache and not to the row: keyed by user and family, the text serves
            // all of the user's rows. True is returned even though AContenu is unchanged.
            FRubriques[{u, famille}] = base->RequetesVisuFamilleBU->GetNomsSousFamilles(rubriques);
            return true;
        }
    }
}

bool TTableAffUtilisateur::EstDeployable(std::uint32_t, const TypeAffUtilisateur& AContenu) {
    return AContenu.FNiveauAff == NA_Rubrique;
}

void TTableAffUtilisateur::SurDeploiementArticle(std::uint32_t, const TypeAffUtilisateur& AContenu,
                                                 bool ADeployer) {
    if (AContenu.FNiveauAff != NA_Rubrique) return;
    // The heading's number is remembered, not its row's, because row numbers do not survive a
    // rebuild; InitLigneCumul reads this set back.
    if (ADeployer)
        FRubriquesDeployees.insert(AContenu.NumeroRubrique);
    else
        FRubriquesDeployees.erase(AContenu.NumeroRubrique);
}

}  // namespace vx
