/*
 * Keeps the rows in two layers: FArticles holds the records in the order they were added, FLignes
 * the numbers of those now shown, filtered and sorted. The grid reaches both through callbacks
 * that capture this, which is why the destructor cuts them. Ajouter leaves FLignes as it was, so
 * RecalculerLignes has to follow a batch of additions, whereas folding calls it by itself. Record
 * number 0 stands for no record.
 */
#include "ui/listviews/statistiques/LignesAffichageStats.h"

#include <algorithm>

namespace vx {

TXiLignesAffichage::TXiLignesAffichage() : FInterfaceur(Creer<TInterfaceurListe>(nullptr)) {
    ServirGrille();
}

TXiLignesAffichage::~TXiLignesAffichage() {
    // A grid still holding the interface finds an empty content.
    FInterfaceur->Rappels = {};
    FInterfaceur->Detacher();
}

RefPtr<IInterfaceurListe> TXiLignesAffichage::GetInterfaceur() const {
    return RefPtr<IInterfaceurListe>(FInterfaceur.get());
}

void TXiLignesAffichage::ServirGrille() {
    FInterfaceur->ServirLignesPlates([this](std::int32_t ALigne) { return CleDeLigne(ALigne); },
                                     [this](std::uint32_t ACle) { return LigneDeCle(ACle); });
    TInterfaceurListe::TRappels& r = FInterfaceur->Rappels;
    r.GetInfosCumul = [this](std::uint32_t ANumero, TypeInfoCumul& AInfos) {
        return GetInfosCumul(ANumero, AInfos);
    };
    r.ModifierDeploiement = [this](std::uint32_t ANumero, bool ADeployer, bool& AEtat,
                                   TNumerosXi&) {
        AEtat = false;
        return ModifierDeploiement(ANumero, ADeployer);
    };
    r.ModifierDeploiementTous = [this](bool ADeployer, bool& AEtat, TNumerosXi&) {
        AEtat = false;
        return ModifierDeploiementTous(ADeployer);
    };
    r.EstToutDeploye = [this] { return EstToutDeploye(); };
    r.GetNumerosFils = [this](std::uint32_t APere, bool, bool) { return Fils(APere); };
    r.GetNumeroPere = [this](std::uint32_t ANumero) {
        const TLigneAffichage* ligne = Article(ANumero);
        return ligne ? ligne->FNumeroPere : 0u;
    };
    r.APourFils = [this](std::uint32_t ANumero) {
        const TLigneAffichage* ligne = Article(ANumero);
        return ligne && ligne->FCumul;
    };
}

std::uint32_t TXiLignesAffichage::Ajouter(const TLigneAffichage& ALigne) {
    // The size after the push is the new number: the first record gets 1 and sits at index 0.
    FArticles.push_back(ALigne);
    return static_cast<std::uint32_t>(FArticles.size());
}

void TXiLignesAffichage::Vider() {
    FLignes.clear();
    FArticles.clear();
}

// The pointer leads into the vector, so a later Ajouter or Vider can invalidate it: use it at once
// and do not keep it.
const TLigneAffichage* TXiLignesAffichage::Article(std::uint32_t ANumero) const {
    if (ANumero == 0 || ANumero > FArticles.size()) return nullptr;
    return &FArticles[ANumero - 1];
}

// Rebuilds the whole list from the flags. With records 1 to 6 for the first level and 7 to 12 for
// the second, folding record 1 leaves 1, 7, 8 and so on to 12: record 7 moves from row 7 to row 2.
void TXiLignesAffichage::RecalculerLignes() {
    FLignes.clear();
    for (std::uint32_t n = 1; n <= FArticles.size(); ++n) {
        const TLigneAffichage& ligne = FArticles[n - 1];
        if (!ligne.FVisible) continue;
        if (ligne.FNumeroPere != 0) {
            const TLigneAffichage* pere = Article(ligne.FNumeroPere);
            if (!pere || !pere->FVisible || !pere->FEstDeploye) continue;
        }
        FLignes.push_back(n);
    }
    // Record numbers break the ties: a level row, added before its
    // minimum row, comes before it.
    std::stable_sort(FLignes.begin(), FLignes.end(), [this](std::uint32_t A, std::uint32_t B) {
        const TLigneAffichage& a = FArticles[A - 1];
        const TLigneAffichage& b = FArticles[B - 1];
        if (a.FRangAffiche != b.FRangAffiche) return a.FRangAffiche < b.FRangAffiche;
        return a.FFuncType < b.FFuncType;
    });
}

std::uint32_t TXiLignesAffichage::CleDeLigne(std::int32_t ALigne) const {
    if (ALigne < 1 || ALigne > NombreLignes()) return 0;
    return FLignes[static_cast<std::size_t>(ALigne - 1)];
}

// Searches the shown rows one by one. FLignes holds numbers from 1 up, so key 0 finds nothing and
// gives row 0.
std::int32_t TXiLignesAffichage::LigneDeCle(std::uint32_t ACle) const {
    const auto it = std::find(FLignes.begin(), FLignes.end(), ACle);
    return it == FLignes.end() ? 0 : static_cast<std::int32_t>(it - FLignes.begin()) + 1;
}

// AInfos is left untouched when the answer is False.
bool TXiLignesAffichage::GetInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfos) const {
    const TLigneAffichage* ligne = Article(ANumero);
    if (!ligne || !ligne->FCumul) return false;
    AInfos = TypeInfoCumul::CreateLigneSeule(ligne->FEstDeploye, dcLigne);
    AInfos.Texte = ligne->FLevelString;
    AInfos.NumeroArticle = ANumero;
    return true;
}

// Row numbers read before this call may no longer fit after it, as the shown rows are rebuilt. The
// answer is True even if the row already had the wanted state.
bool TXiLignesAffichage::ModifierDeploiement(std::uint32_t ANumero, bool ADeployer) {
    if (ANumero == 0 || ANumero > FArticles.size()) return false;
    TLigneAffichage& ligne = FArticles[ANumero - 1];
    if (!ligne.FCumul) return false;
    ligne.FEstDeploye = ADeployer;
    RecalculerLignes();
    return true;
}

// Sets every flag first and rebuilds once, rather than once per level.
bool TXiLignesAffichage::ModifierDeploiementTous(bool ADeployer) {
    bool niveau = false;
    for (TLigneAffichage& ligne : FArticles)
        if (ligne.FCumul) {
            ligne.FEstDeploye = ADeployer;
            niveau = true;
        }
    if (niveau) RecalculerLignes();
    return niveau;
}

// True for an empty table too, since there is then no folded level.
bool TXiLignesAffichage::EstToutDeploye() const {
    return std::all_of(FArticles.begin(), FArticles.end(),
                       [](const TLigneAffichage& L) { return !L.FCumul || L.FEstDeploye; });
}

// Reads all the records, not the shown ones, so the function rows of a folded level are listed as
// well.
TNumerosXi TXiLignesAffichage::Fils(std::uint32_t ANumeroPere) const {
    TNumerosXi fils;
    for (std::uint32_t n = 1; n <= FArticles.size(); ++n) {
        const TLigneAffichage& ligne = FArticles[n - 1];
        // The roots are the level rows.
        if (ANumeroPere == 0 ? ligne.FCumul : ligne.FNumeroPere == ANumeroPere) fils.push_back(n);
    }
    return fils;
}

}  // namespace vx
