/*
 * Keeps the option rows in FLignes, where a row's number is its index plus one, and derives from
 * them FAffichees, the numbers of the rows on display. Construire fills the table from the
 * registries; expansion and mode changes then alter flags and parents and end in Recalculer, which
 * redoes visibility, order and each row's FChampTri. RafraichirTextes and RemettreDefaut update a
 * row's cells without reordering, so a caller must run Recalculer afterwards if the sort column
 * may be affected. Lookups between lines and numbers reflect the last Recalculer.
 */
#include "support/options/TableAffOptions.h"

#include <algorithm>

#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "serialisation/options/OptionsWrapper.h"

namespace vx {

namespace {

// Reduces the result to -1, 0 or 1, so that ComparerOptions can reverse it by multiplying by
// FSigne whatever magnitude ComparerTextes gives.
int ComparerSansCasse(const String& A, const String& B) {
    int r = 0;
    Comparaisons_TypesCommuns::ComparerTextes(A, B, r);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace

// Building from no registry still adds the top row, so FNumeroRacine is 1 before the first real
// Construire.
TTableAffOptions::TTableAffOptions() {
    Construire({});
}

std::uint32_t TTableAffOptions::Ajouter(TypeOption AOption) {
    FLignes.push_back(std::move(AOption));
    // The size after insertion is the new row's number: the first row gets 1, which leaves 0 free
    // to mean no row. The insertion may move the rows, so no reference into FLignes may be held
    // across this call.
    return static_cast<std::uint32_t>(FLignes.size());
}

// Two registries with 2 and 1 options give top row 1, group 2, options 3 and 4, group 5 and option
// 6. The registries are kept as bare pointers and must stay alive while the table uses them. The
// sort column and direction survive a rebuild.
void TTableAffOptions::Construire(std::span<TOptionsWrapper* const> AWrappers) {
    FLignes.clear();
    FModeArbre = true;
    TypeOption racine;
    racine.FRootCumul = true;
    racine.FEstDeploye = true;
    FNumeroRacine = Ajouter(std::move(racine));
    for (TOptionsWrapper* wrapper : AWrappers) {
        wrapper->Initialiser();
        TypeOption groupe;
        groupe.FVisible = true;
        groupe.FEstDeploye = true;
        groupe.FWrapper = wrapper;
        groupe.FInfos[colDesc] = wrapper->NomOptions();
        const std::uint32_t numeroGroupe = Ajouter(std::move(groupe));
        for (std::int32_t i = 0; i < wrapper->NbOptions(); ++i) {
            TypeOption option;
            // Both parents start as the group. SetModeArbre later switches FNumeroPere alone, and
            // FPereBackup keeps the way back.
            option.FPereBackup = option.FNumeroPere = numeroGroupe;
            option.FIdxWrapper = i;
            option.FWrapper = wrapper;
            RafraichirTextes(Ajouter(std::move(option)));
        }
    }
    Recalculer();
}

void TTableAffOptions::RafraichirTextes(std::uint32_t ANumero) {
    if (!EstOption(ANumero)) return;
    TypeOption& o = FLignes[ANumero - 1];
    o.FInfos[colDesc] = o.FWrapper->GetStrDescription(o.FIdxWrapper);
    o.FInfos[colProp] = o.FWrapper->GetStrIdentifiant(o.FIdxWrapper);
    o.FInfos[colType] = o.FWrapper->GetStrType(o.FIdxWrapper);
    o.FInfos[colVal] = o.FWrapper->GetStrValeur(o.FIdxWrapper);
    o.FDefault = o.FWrapper->GetEstValeurParDefaut(o.FIdxWrapper);
}

void TTableAffOptions::RafraichirTous() {
    for (std::uint32_t n = 1; n <= FLignes.size(); ++n) RafraichirTextes(n);
}

const TypeOption* TTableAffOptions::Article(std::uint32_t ANumero) const {
    return (ANumero < 1 || ANumero > FLignes.size()) ? nullptr : &FLignes[ANumero - 1];
}

bool TTableAffOptions::EstGroupe(std::uint32_t ANumero) const {
    const TypeOption* o = Article(ANumero);
    return o && !o->FRootCumul && o->FPereBackup == 0;
}

bool TTableAffOptions::EstOption(std::uint32_t ANumero) const {
    const TypeOption* o = Article(ANumero);
    // FPereBackup identifies an option in both modes, whereas FNumeroPere names the top row in
    // flat mode.
    return o && o->FPereBackup != 0;
}

std::uint32_t TTableAffOptions::GroupeDe(std::uint32_t ANumero) const {
    if (EstGroupe(ANumero)) return ANumero;
    return EstOption(ANumero) ? FLignes[ANumero - 1].FPereBackup : 0;
}

void TTableAffOptions::SetModeArbre(bool AArbre, bool ADeployes) {
    FModeArbre = AArbre;
    for (std::uint32_t n = 1; n <= FLignes.size(); ++n) {
        TypeOption& o = FLignes[n - 1];
        if (o.FRootCumul) {
            o.FEstDeploye = true;
        } else if (o.FPereBackup == 0) {
            o.FVisible = AArbre;
            // Going flat leaves the expanded flags as they were, so EstToutDeploye still answers
            // for the tree just left.
            if (AArbre) o.FEstDeploye = ADeployes;
        } else {
            o.FNumeroPere = AArbre ? o.FPereBackup : FNumeroRacine;
        }
    }
    Recalculer();
}

void TTableAffOptions::Deployer(std::uint32_t AGroupe, bool ADeployer) {
    if (!EstGroupe(AGroupe)) return;
    FLignes[AGroupe - 1].FEstDeploye = ADeployer;
    Recalculer();
}

void TTableAffOptions::DeployerTous(bool ADeployer) {
    for (std::uint32_t n = 1; n <= FLignes.size(); ++n)
        if (EstGroupe(n)) FLignes[n - 1].FEstDeploye = ADeployer;
    Recalculer();
}

bool TTableAffOptions::EstToutDeploye() const {
    for (std::uint32_t n = 1; n <= FLignes.size(); ++n)
        if (EstGroupe(n) && !FLignes[n - 1].FEstDeploye) return false;
    return true;
}

// FSigne plays no part here: groups stay in ascending order when their options are sorted in
// descending order.
int TTableAffOptions::ComparerGroupes(const TypeOption& A, const TypeOption& B) const {
    return ComparerSansCasse(A.FInfos[colDesc], B.FInfos[colDesc]);
}

int TTableAffOptions::ComparerOptions(const TypeOption& A, const TypeOption& B) const {
    int r = 0;
    switch (FColonneTri) {
        case colId:
            r = A.FIdxWrapper < B.FIdxWrapper ? -1 : (A.FIdxWrapper > B.FIdxWrapper ? 1 : 0);
            break;
        case colDefault:
            // With FSigne at 1, options holding their default come before the others.
            r = A.FDefault == B.FDefault ? 0 : (A.FDefault ? 1 : -1);
            break;
        default:
            r = ComparerSansCasse(A.FInfos[FColonneTri], B.FInfos[FColonneTri]);
            break;
    }
    // Ties stay 0 under either sign, so the stable sort keeps them in order of number even when
    // descending.
    return r * FSigne;
}

// With group 2 collapsed and group 5 expanded over option 6, the groups' names sorting in that
// order, FAffichees becomes 2, 5, 6. Row 6 then has FChampTri 3, while options 3 and 4 have 0.
void TTableAffOptions::Recalculer() {
    // Visibility: the top row never; a group row as the editor set it; an
    // option row while its parent is expanded.
    for (TypeOption& o : FLignes) {
        if (o.FRootCumul)
            o.FVisible = false;
        else if (o.FPereBackup != 0)
            o.FVisible = FLignes[o.FNumeroPere - 1].FEstDeploye;
        // The last loop writes ranks to displayed rows only; without this reset a row just hidden
        // would keep its old one.
        o.FChampTri = 0;
    }
    // Siblings in order: the groups, then the options of each parent.
    std::vector<std::uint32_t> groupes, options;
    for (std::uint32_t n = 1; n <= FLignes.size(); ++n) {
        if (EstGroupe(n)) groupes.push_back(n);
        if (EstOption(n)) options.push_back(n);
    }
    std::stable_sort(groupes.begin(), groupes.end(), [this](std::uint32_t A, std::uint32_t B) {
        return ComparerGroupes(FLignes[A - 1], FLignes[B - 1]) < 0;
    });
    std::stable_sort(options.begin(), options.end(), [this](std::uint32_t A, std::uint32_t B) {
        return ComparerOptions(FLignes[A - 1], FLignes[B - 1]) < 0;
    });
    FAffichees.clear();
    // The sort mixes the options of all groups; picking them by parent here separates them while
    // keeping the sorted order.
    auto ajouterFils = [&](std::uint32_t APere) {
        for (std::uint32_t n : options)
            if (FLignes[n - 1].FNumeroPere == APere && FLignes[n - 1].FVisible)
                FAffichees.push_back(n);
    };
    if (FModeArbre) {
        for (std::uint32_t g : groupes) {
            if (FLignes[g - 1].FVisible) FAffichees.push_back(g);
            ajouterFils(g);
        }
    } else {
        ajouterFils(FNumeroRacine);
    }
    for (std::size_t l = 0; l < FAffichees.size(); ++l)
        FLignes[FAffichees[l] - 1].FChampTri = static_cast<std::int32_t>(l + 1);
}

std::uint32_t TTableAffOptions::NumeroDeLigne(std::int32_t ALigne) const {
    if (ALigne < 1 || ALigne > NombreLignes()) return 0;
    return FAffichees[static_cast<std::size_t>(ALigne - 1)];
}

std::int32_t TTableAffOptions::LigneDeNumero(std::uint32_t ANumero) const {
    const TypeOption* o = Article(ANumero);
    return o ? o->FChampTri : 0;
}

std::int32_t TTableAffOptions::NombreOptions() const {
    std::int32_t n = 0;
    if (FModeArbre) {
        for (const TypeOption& o : FLignes)
            if (o.FPereBackup != 0) ++n;
        return n;
    }
    return NombreLignes();
}

std::int32_t TTableAffOptions::DistanceAuGroupe(std::uint32_t ANumero) const {
    const std::int32_t ligne = LigneDeNumero(ANumero);
    if (ligne == 0) return 0;
    if (!FModeArbre) return ligne;
    const std::int32_t ligneGroupe = LigneDeNumero(GroupeDe(ANumero));
    return ligne - ligneGroupe;
}

bool TTableAffOptions::RemettreDefaut(std::uint32_t ANumero) {
    if (!EstOption(ANumero)) return false;
    TypeOption& o = FLignes[ANumero - 1];
    // Asks the registry, not the cached FDefault, which is only as recent as the last
    // RafraichirTextes.
    if (o.FWrapper->GetEstValeurParDefaut(o.FIdxWrapper)) return false;
    o.FWrapper->AffecterValeurParDefautAOptionNumero(o.FIdxWrapper);
    RafraichirTextes(ANumero);
    return true;
}

std::int32_t TTableAffOptions::RemettreDefautsVisibles() {
    std::int32_t n = 0;
    // RemettreDefaut leaves FVisible alone, so the set of rows treated is fixed from the start.
    // Options under a collapsed group are skipped.
    for (std::uint32_t numero = 1; numero <= FLignes.size(); ++numero)
        if (EstOption(numero) && FLignes[numero - 1].FVisible && RemettreDefaut(numero)) ++n;
    return n;
}

}  // namespace vx
