#include "database/tables/ChampsCalcules.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "database/tables/CustomXi.h"
#include "database/tables/MarquesNumerosXi.h"
#include "foundation/containers/TriFusion.h"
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
    EcrireRangs(nullptr);
}

void TChampTri::EcrireRangs(const std::vector<std::int32_t>* ARangsActuels) {
    if (FNumeros.empty()) return;
    const std::uint32_t decalage = FXi->GetDecalage();
    std::vector<std::int32_t> rangs(*std::max_element(FNumeros.begin(), FNumeros.end()) - decalage,
                                    0);
    for (std::size_t i = 0; i < FNumeros.size(); ++i)
        rangs[FNumeros[i] - decalage - 1] = static_cast<std::int32_t>(i + 1);
    // The ranks that change, by ascending number: the records are read and
    // written one after the other rather than all over the table. A move
    // among a few siblings changes a few ranks: the others are neither
    // copied nor written, nor seen by the table's hooks.
    TNumerosXi changes;
    for (std::size_t place = 0; place < rangs.size(); ++place) {
        const std::uint32_t n = decalage + 1 + static_cast<std::uint32_t>(place);
        if (rangs[place] == 0) continue;
        const std::int32_t actuel = ARangsActuels ? (*ARangsActuels)[place] : Rang(n);
        if (actuel != rangs[place]) changes.push_back(n);
    }
    if (changes.empty()) return;
    const std::int32_t offset = FChampRang->FOffset;
    auto rang = [&](std::uint32_t n) -> const std::int32_t& { return rangs[n - decalage - 1]; };
    {
        // One lot; an index over the rank takes the entries in the rank
        // order suggested, without sorting them again.
        TLotModificationsXi lot({{offset, sizeof(std::int32_t)}}, changes);
        lot.SuggererOrdre(FNumeros);
        if (FXi->ModifierEnLot(lot, [&](std::uint32_t n, void* AContenu) {
                std::memcpy(static_cast<std::byte*>(AContenu) + offset, &rang(n),
                            sizeof(std::int32_t));
            }))
            return;
    }
    // Article by article, in the same order.
    void* tampon = FXi->AllouerContenuTemporaire(true);
    TGardeSortie liberation([&] { FXi->LibererContenuTemporaire(tampon, true); });
    for (std::uint32_t n : changes) {
        // A hook told of an earlier one may have changed this one since.
        if (!FXi->ArticleExiste(n) || Rang(n) == rang(n)) continue;
        FXi->LireArticle(n, tampon);
        std::memcpy(static_cast<std::byte*>(tampon) + offset, &rang(n), sizeof(std::int32_t));
        FXi->Modifier(n, tampon);
    }
}

TChampTriAvecParente::TChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChampRang,
                                           const TInfoChamp* AChampParent,
                                           TComparaisonContenus AComparateurFreres)
    : TChampTri(AXi, AChampRang, nullptr),
      FComparateurFreres(std::move(AComparateurFreres)),
      FOffsetParent(AChampParent ? AChampParent->FOffset : 0) {}

std::uint32_t TChampTriAvecParente::Parent(const void* AContenu) const {
    return XiObj::LireCardinal(AContenu, FOffsetParent);
}

TNumerosXi TChampTriAvecParente::OrdreArbre() const {
    return OrdreArbre(nullptr);
}

TNumerosXi TChampTriAvecParente::OrdreArbre(std::vector<std::int32_t>* ARangsActuels) const {
    const TNumerosXi numeros = FXi->GetNumerosArticles();
    TNumerosXi ordre;
    if (numeros.empty()) return ordre;
    const std::uint32_t decalage = FXi->GetDecalage();
    const std::size_t nombre = numeros.size();
    // Slot n - offset - 1 of every article up to the last live one.
    const std::size_t slots = numeros.back() - decalage;
    auto slot = [decalage](std::uint32_t n) -> std::size_t { return n - decalage - 1; };

    // Each live article gets a place 1 .. N: the order last made first,
    // then the newcomers by number. Group 0 holds the roots, group p the
    // children of the article at place p. Laid out so, an order that
    // barely changed is walked below through memory one group after the
    // other, and each group comes to its sort almost sorted.
    std::vector<std::uint32_t> places(slots, 0);
    TNumerosXi disposition;
    disposition.reserve(nombre);
    for (std::uint32_t n : FNumeros) {
        if (!FXi->ArticleExiste(n) || places[slot(n)] != 0) continue;
        disposition.push_back(n);
        places[slot(n)] = static_cast<std::uint32_t>(disposition.size());
    }
    if (disposition.size() < nombre)
        for (std::uint32_t n : numeros)
            if (places[slot(n)] == 0) {
                disposition.push_back(n);
                places[slot(n)] = static_cast<std::uint32_t>(disposition.size());
            }

    // The parents' groups, in one pass over the records in storage order.
    std::vector<std::uint32_t> groupes(slots, 0);
    std::vector<std::uint32_t> debuts(nombre + 2, 0);
    if (ARangsActuels) ARangsActuels->assign(slots, 0);
    for (std::uint32_t n : numeros) {
        const void* contenu = FXi->GetContenuDirect(n);
        // The ranks as they stand, read in the same pass: the check and
        // the writes then read no record again.
        if (ARangsActuels)
            std::memcpy(&(*ARangsActuels)[slot(n)],
                        static_cast<const std::byte*>(contenu) + FChampRang->FOffset,
                        sizeof(std::int32_t));
        const std::uint32_t p = Parent(contenu);
        const std::uint32_t g = p == n || !FXi->ArticleExiste(p) ? 0 : places[slot(p)];
        groupes[slot(n)] = g;
        ++debuts[g + 1];
    }
    for (std::size_t g = 1; g < debuts.size(); ++g) debuts[g] += debuts[g - 1];
    // Each child with its record and its own children's bounds, so that the
    // sort and the walk read neither the places nor the bounds at random.
    struct TEnfant {
        const void* Contenu;
        std::uint32_t Numero, Debut, Fin;
    };
    // Every place is written below exactly once: not cleared first.
    const std::unique_ptr<TEnfant[]> enfants(new TEnfant[nombre]);
    {
        std::vector<std::uint32_t> curseurs(debuts.begin(), debuts.end() - 1);
        for (std::size_t place = 1; place <= nombre; ++place) {
            const std::uint32_t n = disposition[place - 1];
            enfants[curseurs[groupes[slot(n)]]++] = {FXi->GetContenuDirect(n), n, debuts[place],
                                                     debuts[place + 1]};
        }
    }
    // Siblings by the caller's comparison, then by number: a total order,
    // so the result does not depend on the order the groups were filled in.
    auto comparer = [this](const TEnfant& A, const TEnfant& B) {
        if (A.Numero == B.Numero) return 0;
        if (const int c = FComparateurFreres(A.Contenu, B.Contenu)) return c;
        return A.Numero < B.Numero ? -1 : 1;
    };
    for (std::size_t g = 0; g + 1 < debuts.size(); ++g)
        if (debuts[g + 1] - debuts[g] > 1)
            TMergeSort<TEnfant>::Sort(
                std::span<TEnfant>(enfants.get() + debuts[g], debuts[g + 1] - debuts[g]), comparer);

    // Depth first from the roots, without recursion. An article is reached
    // only through its one parent, so each is placed once; those never
    // reached hang below a cycle.
    ordre.reserve(nombre);
    struct TFreres {
        std::uint32_t Position, Fin;
    };
    std::vector<TFreres> pile{{debuts[0], debuts[1]}};
    while (!pile.empty()) {
        TFreres& freres = pile.back();
        if (freres.Position == freres.Fin) {
            pile.pop_back();
            continue;
        }
        const TEnfant& enfant = enfants[freres.Position++];
        ordre.push_back(enfant.Numero);
        if (enfant.Fin != enfant.Debut) pile.push_back({enfant.Debut, enfant.Fin});
    }
    if (ordre.size() == nombre) return ordre;

    // From an article left out, the parents stay among those left out (a
    // placed parent would have placed it): the first one met twice is on
    // the cycle.
    std::vector<std::uint8_t> etats(slots, 0);
    for (std::uint32_t n : ordre) etats[slot(n)] = 1;
    for (std::uint32_t depart : numeros) {
        if (etats[slot(depart)]) continue;
        std::uint32_t n = depart;
        while (etats[slot(n)] != 2) {
            etats[slot(n)] = 2;
            // Left out, so not a root: its group is its parent's place.
            n = disposition[groupes[slot(n)] - 1];
        }
        throw EExceptionCycleParente(n);
    }
    return ordre;
}

void TChampTriAvecParente::MettreAJour() {
    if (FXi->GetNombreArticles() < 2) return;
    std::vector<std::int32_t> rangs;
    TNumerosXi ordre = OrdreArbre(&rangs);
    const std::uint32_t decalage = FXi->GetDecalage();
    bool enOrdre = true;
    for (std::size_t i = 0; enOrdre && i + 1 < ordre.size(); ++i)
        enOrdre = rangs[ordre[i] - decalage - 1] < rangs[ordre[i + 1] - decalage - 1];
    FNumeros = std::move(ordre);
    if (!enOrdre) EcrireRangs(&rangs);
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
    EcrireValeur(ANumero, AContenu, FCalcul(ANumero, AContenu));
}

void TCalculChampBool::EcrireValeur(std::uint32_t ANumero, const void* AContenu, bool AValeur) {
    const std::uint8_t valeur = AValeur ? 1 : 0;
    if (static_cast<const std::uint8_t*>(AContenu)[FChampBool->FOffset] == valeur) return;
    if (!FTampon) FTampon = FXi->AllouerContenuTemporaire(true);
    FXi->CopierContenu(AContenu, FTampon);
    static_cast<std::uint8_t*>(FTampon)[FChampBool->FOffset] = valeur;
    FXi->Modifier(ANumero, FTampon);
}

namespace {

// AOrdre lists every live article of the table once.
bool CouvreLesArticles(const TCustomXi& AXi, std::span<const std::uint32_t> AOrdre) {
    return AOrdre.size() == static_cast<std::size_t>(AXi.GetNombreArticles()) &&
           NumerosExistantsDistincts(AXi, AOrdre);
}

}  // namespace

void TCalculChampBool::Ecrire(TNumerosXi AOrdre, std::span<const std::uint32_t> AOrdreIndex) {
    const std::int32_t offset = FChampBool->FOffset;
    // Until the first value that changes, each article is computed on the
    // table exactly as the writes would show it (nothing written before
    // it): those are computed here, and the writes start at that change.
    // After a few changed articles (the rows rebuilt), nothing is written.
    std::size_t premier = 0;
    bool valeurPremier = false;
    for (; premier < AOrdre.size(); ++premier) {
        const void* contenu = FXi->GetContenuDirect(AOrdre[premier]);
        valeurPremier = FCalcul(AOrdre[premier], contenu);
        if (static_cast<const std::uint8_t*>(contenu)[offset] != (valeurPremier ? 1 : 0)) break;
    }
    AOrdre.erase(AOrdre.begin(), AOrdre.begin() + static_cast<std::ptrdiff_t>(premier));
    if (AOrdre.empty()) return;
    // Every article computed once: the first candidate's value is the one
    // just computed.
    bool premierCalcule = true;
    auto valeur = [&](std::uint32_t ANumero, const void* AContenu) {
        const bool v = premierCalcule ? valeurPremier : FCalcul(ANumero, AContenu);
        premierCalcule = false;
        return v;
    };
    {
        TLotModificationsXi lot({{offset, 1}}, std::move(AOrdre));
        lot.SuggererOrdre(AOrdreIndex);
        if (FXi->ModifierEnLot(lot, [&](std::uint32_t n, void* AContenu) {
                static_cast<std::uint8_t*>(AContenu)[offset] = valeur(n, AContenu) ? 1 : 0;
            }))
            return;
        AOrdre = lot.Candidats();
    }
    // The table takes no lot: article by article, in the same order.
    TGardeSortie liberation([this] { LibererTampon(); });
    for (std::uint32_t n : AOrdre) {
        const void* contenu = FXi->GetContenuDirect(n);
        EcrireValeur(n, contenu, valeur(n, contenu));
    }
}

void TCalculChampBool::MettreAJour() {
    MettreAJourSelon({});
}

void TCalculChampBool::MettreAJourSelon(std::span<const std::uint32_t> AOrdre) {
    // Computed in storage order (the records read one after the other); an
    // index over the field takes the newcomers in AOrdre.
    Ecrire(FXi->GetNumerosArticles(), AOrdre);
}

TCalculChampBoolAvecParente::TCalculChampBoolAvecParente(TCustomXi* AXi,
                                                         const TInfoChamp* AChampBool,
                                                         const TInfoChamp* AChampParent,
                                                         TCalculBool ACalcul)
    : TCalculChampBool(AXi, AChampBool, std::move(ACalcul)), FChampParent(AChampParent) {}

TNumerosXi TCalculChampBoolAvecParente::OrdreParentsDAbord() const {
    const TNumerosXi numeros = FXi->GetNumerosArticles();
    TNumerosXi ordre;
    if (numeros.empty()) return ordre;
    ordre.reserve(numeros.size());
    const std::uint32_t decalage = FXi->GetDecalage();
    // 0 to do, 1 on the chain being climbed, 2 done.
    std::vector<std::uint8_t> etats(numeros.back() - decalage, 0);
    auto etat = [&](std::uint32_t n) -> std::uint8_t& { return etats[n - decalage - 1]; };
    TNumerosXi chaine;
    for (std::uint32_t n : numeros) {
        // Climbs to the first ancestor done (or a root), then goes down:
        // parents before children, without recursion.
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
            ordre.push_back(*it);
            etat(*it) = 2;
        }
    }
    return ordre;
}

bool TCalculChampBoolAvecParente::ParentsDAbord(std::span<const std::uint32_t> AOrdre,
                                                bool AArticlesDeLaTable) const {
    if (AArticlesDeLaTable) {
        // Ascending numbers: a live parent is done exactly when it is a
        // smaller number.
        for (std::uint32_t n : AOrdre) {
            const std::uint32_t p =
                XiObj::LireCardinal(FXi->GetContenuDirect(n), FChampParent->FOffset);
            if (p > n && FXi->ArticleExiste(p)) return false;
        }
        return true;
    }
    if (!CouvreLesArticles(*FXi, AOrdre)) return false;
    const std::uint32_t decalage = FXi->GetDecalage();
    std::vector<bool> faits(FXi->EtendueUtilisee());
    for (std::uint32_t n : AOrdre) {
        const std::uint32_t p =
            XiObj::LireCardinal(FXi->GetContenuDirect(n), FChampParent->FOffset);
        if (p != 0 && p != n && FXi->ArticleExiste(p) && !faits[p - decalage - 1]) return false;
        faits[n - decalage - 1] = true;
    }
    return true;
}

void TCalculChampBoolAvecParente::MettreAJour() {
    MettreAJourSelon({});
}

void TCalculChampBoolAvecParente::MettreAJourSelon(std::span<const std::uint32_t> AOrdre) {
    // Storage order when parents come before their children there (the
    // records read one after the other), else AOrdre when they do there,
    // else the order climbing the chains gives; a cycle raises here, before
    // anything is written.
    TNumerosXi ordre = FXi->GetNumerosArticles();
    if (!ParentsDAbord(ordre, true))
        ordre =
            ParentsDAbord(AOrdre) ? TNumerosXi(AOrdre.begin(), AOrdre.end()) : OrdreParentsDAbord();
    Ecrire(std::move(ordre), AOrdre);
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
