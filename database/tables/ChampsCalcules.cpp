#include "database/tables/ChampsCalcules.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "database/tables/CustomXi.h"
#include "foundation/objects/GardeSortie.h"

namespace vx {

EExceptionCycleParente::EExceptionCycleParente(std::uint32_t ANumero)
    : Exception(XiObj_RS_CycleParente_D, {static_cast<std::int64_t>(ANumero)}), FNumero(ANumero) {}

// --- Rank fields -----------------------------------------------------------------------

TChampTri::TChampTri(TCustomXi* AXi, const TInfoChamp* AChampRang,
                     TComparaisonContenus AComparateur)
    : FXi(AXi), FChampRang(AChampRang), FComparateurTri(std::move(AComparateur)) {}

std::int32_t TChampTri::Rang(std::uint32_t ANumero) const {
    std::int32_t rang;
    std::memcpy(&rang,
                static_cast<const std::byte*>(FXi->GetContenuDirect(ANumero)) + FChampRang->FOffset,
                sizeof rang);
    return rang;
}

bool TChampTri::NumerosAJour() const {
    if (static_cast<std::int32_t>(FNumeros.size()) != FXi->GetNombreArticles()) return false;
    return std::all_of(FNumeros.begin(), FNumeros.end(),
                       [this](std::uint32_t n) { return FXi->ArticleExiste(n); });
}

void TChampTri::MettreAJour() {
    if (FXi->GetNombreArticles() < 2) return;
    if (!NumerosAJour()) FNumeros = FXi->GetNumerosArticles();
    bool enOrdre = true;
    for (std::size_t i = 0; enOrdre && i + 1 < FNumeros.size(); ++i) {
        const std::uint32_t a = FNumeros[i], b = FNumeros[i + 1];
        if (Rang(a) >= Rang(b)) {
            enOrdre = false;
            break;
        }
        const int c = FComparateurTri(FXi->GetContenuDirect(a), FXi->GetContenuDirect(b));
        enOrdre = c < 0 || (c == 0 && a < b);
    }
    if (enOrdre) return;
    FNumeros = TrierNumerosArticles(*FXi, FNumeros, FComparateurTri, nullptr, false);
    EcrireRangs();
}

void TChampTri::EcrireRangs() {
    void* tampon = FXi->AllouerContenuTemporaire(true);
    TGardeSortie liberation([&] { FXi->LibererContenuTemporaire(tampon, true); });
    for (std::size_t i = 0; i < FNumeros.size(); ++i) {
        FXi->LireArticle(FNumeros[i], tampon);
        const auto rang = static_cast<std::int32_t>(i + 1);
        std::memcpy(static_cast<std::byte*>(tampon) + FChampRang->FOffset, &rang, sizeof rang);
        FXi->Modifier(FNumeros[i], tampon);
    }
}

TChampTriAvecParente::TChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChampRang,
                                           const TInfoChamp* AChampParent,
                                           TComparaisonContenus AComparateurFreres)
    : TChampTri(AXi, AChampRang, nullptr),
      FComparateurFreres(std::move(AComparateurFreres)),
      FOffsetParent(AChampParent ? AChampParent->FOffset : 0) {
    FComparateurTri = [this](const void* A, const void* B) { return ComparerArbre(A, B); };
}

std::uint32_t TChampTriAvecParente::Parent(const void* AContenu) const {
    return XiObj::LireCardinal(AContenu, FOffsetParent);
}

bool TChampTriAvecParente::Chaine(std::uint32_t ANumero, const void* AContenu, std::uint32_t AArret,
                                  TNumerosXi& AChaine) const {
    AChaine.clear();
    AChaine.push_back(ANumero);
    std::uint32_t p = Parent(AContenu);
    while (p != 0 && p != AChaine.back()) {
        if (p == AArret) return true;
        if (std::find(AChaine.begin(), AChaine.end(), p) != AChaine.end())
            throw EExceptionCycleParente(p);
        // A parent that is gone ends the chain.
        if (!FXi->ArticleExiste(p)) break;
        AChaine.push_back(p);
        p = Parent(FXi->GetContenuDirect(p));
    }
    return false;
}

int TChampTriAvecParente::ComparerArbre(const void* A, const void* B) {
    if (Parent(A) == Parent(B)) return FComparateurFreres(A, B);
    const std::uint32_t na = FXi->NumeroDeContenu(A), nb = FXi->NumeroDeContenu(B);
    // An ancestor comes first.
    if (Chaine(na, A, nb, FChaineA)) return 1;
    if (Chaine(nb, B, na, FChaineB)) return -1;
    auto ia = FChaineA.rbegin(), ib = FChaineB.rbegin();
    while (ia != FChaineA.rend() && ib != FChaineB.rend() && *ia == *ib) ++ia, ++ib;
    if (ia == FChaineA.rend() || ib == FChaineB.rend()) return 0;
    const int c = FComparateurFreres(FXi->GetContenuDirect(*ia), FXi->GetContenuDirect(*ib));
    if (c != 0) return c;
    return *ia < *ib ? -1 : 1;
}

// --- Computed Boolean fields -----------------------------------------------------------

TCalculChampBool::TCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChampBool,
                                   TCalculBool ACalcul)
    : FXi(AXi), FChampBool(AChampBool), FCalcul(std::move(ACalcul)) {}

TCalculChampBool::~TCalculChampBool() {
    LibererTampon();
}

void TCalculChampBool::LibererTampon() {
    FXi->LibererContenuTemporaire(FTampon, true);
    FTampon = nullptr;
}

void TCalculChampBool::MettreAJourArticle(std::uint32_t ANumero, const void* AContenu) {
    const std::uint8_t valeur = FCalcul(ANumero, AContenu) ? 1 : 0;
    if (static_cast<const std::uint8_t*>(AContenu)[FChampBool->FOffset] == valeur) return;
    if (!FTampon) FTampon = FXi->AllouerContenuTemporaire(true);
    FXi->CopierContenu(AContenu, FTampon);
    static_cast<std::uint8_t*>(FTampon)[FChampBool->FOffset] = valeur;
    FXi->Modifier(ANumero, FTampon);
}

void TCalculChampBool::MettreAJour() {
    TGardeSortie liberation([this] { LibererTampon(); });
    for (std::uint32_t n : FXi->GetNumerosArticles())
        MettreAJourArticle(n, FXi->GetContenuDirect(n));
}

TCalculChampBoolAvecParente::TCalculChampBoolAvecParente(TCustomXi* AXi,
                                                         const TInfoChamp* AChampBool,
                                                         const TInfoChamp* AChampParent,
                                                         TCalculBool ACalcul)
    : TCalculChampBool(AXi, AChampBool, std::move(ACalcul)), FChampParent(AChampParent) {}

void TCalculChampBoolAvecParente::MettreAJour() {
    const TNumerosXi numeros = FXi->GetNumerosArticles();
    if (numeros.empty()) return;
    const std::uint32_t decalage = FXi->GetDecalage();
    // 0 to do, 1 on the chain being climbed, 2 done.
    std::vector<std::uint8_t> etats(numeros.back() - decalage, 0);
    auto etat = [&](std::uint32_t n) -> std::uint8_t& { return etats[n - decalage - 1]; };
    TNumerosXi chaine;
    TGardeSortie liberation([this] { LibererTampon(); });
    for (std::uint32_t n : numeros) {
        // Climbs to the first ancestor done (or a root), then computes
        // down: parents before children, without recursion.
        chaine.clear();
        for (std::uint32_t p = n; p != 0 && etat(p) != 2;) {
            if (etat(p) == 1) throw EExceptionCycleParente(p);
            etat(p) = 1;
            chaine.push_back(p);
            const std::uint32_t parent =
                XiObj::LireCardinal(FXi->GetContenuDirect(p), FChampParent->FOffset);
            if (parent == p || !FXi->ArticleExiste(parent)) break;
            p = parent;
        }
        for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
            MettreAJourArticle(*it, FXi->GetContenuDirect(*it));
            etat(*it) = 2;
        }
    }
}

RefPtr<IChampTri> CreerChampTri(TCustomXi* AXi, const TInfoChamp* AChampRang,
                                TComparaisonContenus AComparateur) {
    return RefPtr<IChampTri>(Creer<TChampTri>(AXi, AChampRang, std::move(AComparateur)));
}

RefPtr<IChampTri> CreerChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChampRang,
                                           const TInfoChamp* AChampParent,
                                           TComparaisonContenus AComparateurFreres) {
    return RefPtr<IChampTri>(
        Creer<TChampTriAvecParente>(AXi, AChampRang, AChampParent, std::move(AComparateurFreres)));
}

RefPtr<IMajChampBool> CreerCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChampBool,
                                           TCalculBool ACalcul) {
    return RefPtr<IMajChampBool>(Creer<TCalculChampBool>(AXi, AChampBool, std::move(ACalcul)));
}

RefPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChampBool,
                                                      const TInfoChamp* AChampParent,
                                                      TCalculBool ACalcul) {
    return RefPtr<IMajChampBool>(
        Creer<TCalculChampBoolAvecParente>(AXi, AChampBool, AChampParent, std::move(ACalcul)));
}

}  // namespace vx
