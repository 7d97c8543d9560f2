#include "database/tables/IndexComparaison.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <cstring>
#include <string_view>
#include <utility>

#include "database/tables/CustomXi.h"
#include "foundation/containers/TriFusion.h"
#include "platform/memoire/Effacement.h"
#include "platform/memoire/GrandesPages.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

namespace {

// "A before B" for the passes over many entries (merges, order checks): two
// cells of the values by slot (nil when stale) when they differ, which
// decides nearly every pair of a rank order without a call; the full
// comparison otherwise.
template <class TAvant>
auto AvantParValeurs(const std::uint32_t* AValeurs, std::uint32_t ADecalage, TAvant AAvant) {
    return [AValeurs, ADecalage, AAvant](std::uint32_t A, std::uint32_t B) {
        if (AValeurs) {
            const std::uint32_t va = AValeurs[A - ADecalage - 1], vb = AValeurs[B - ADecalage - 1];
            if (va != vb) return va < vb;
        }
        return AAvant(A, B);
    };
}

}  // namespace

namespace {

// The entry just before a position, if any.
bool Precedent(const LeafNodeRef& APosition, std::uint32_t& AValeur) {
    LeafNodeRef p = APosition;
    if (p.index > 0) {
        --p.index;
    } else {
        if (!p.node || !p.node->pLeft) return false;
        p.node = p.node->pLeft;
        p.index = p.node->keysCount - 1;
    }
    if (!p.IsValid()) return false;
    AValeur = p.Value();
    return true;
}

// A position past the end of a leaf designates the next leaf's first entry.
LeafNodeRef Reelle(LeafNodeRef APosition) {
    if (APosition.node && APosition.AfterLastElemFromInnerNode()) APosition.NextRealRef();
    return APosition;
}

// The order of two keys' first fields (each ended by its zero), as the
// field comparer's keys order them; 0 when they are equal.
int ComparerPremiersSegments(const std::uint8_t* A, const std::uint8_t* B) {
    for (;; ++A, ++B) {
        if (*A != *B) return *A < *B ? -1 : 1;
        if (*A == 0) return 0;
    }
}

// The same for a kept key known by its prefix (TClesTriArticles::Prefixe)
// against a key or another prefix: the prefixes decide most of the time,
// and the keys themselves are read only past kTaillePrefixe equal bytes.
template <class FCle>
int ComparerPremiersSegmentsParPrefixe(const std::uint8_t* APrefixe, const std::uint8_t* B,
                                       FCle&& ACles) {
    for (std::size_t i = 0; i < TClesTriArticles::kTaillePrefixe; ++i) {
        if (APrefixe[i] != B[i]) return APrefixe[i] < B[i] ? -1 : 1;
        if (APrefixe[i] == 0) return 0;
    }
    const auto [a, b] = ACles();
    return ComparerPremiersSegments(a + TClesTriArticles::kTaillePrefixe,
                                    b + TClesTriArticles::kTaillePrefixe);
}

std::size_t HacherCle(const std::uint8_t* ACle, std::size_t ATaille) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(ACle), ATaille));
}

// Past this many waiting entries with the same key bytes (logins that do
// not decipher all have the empty key), the B-tree's search is cheaper.
constexpr int kEgauxMaxTableCles = 16;

// The first 24 bytes of a key's first field, its zero included, zeros
// after, as three numbers ordered as the bytes are: two keys whose prefixes
// differ compare as them, before any comparer runs or a key is read. The
// whole slot's prefix: a common surname's key takes eight bytes alone, and
// neighbours in a large index share sixteen.
struct TPrefixeCle {
    std::uint64_t Mots[3] = {0, 0, 0};
    auto operator<=>(const TPrefixeCle&) const = default;
};

TPrefixeCle PrefixeCle(const std::uint8_t* APrefixe) {
    static_assert(TClesTriArticles::kTaillePrefixe == sizeof(TPrefixeCle::Mots));
    TPrefixeCle p;
    for (std::size_t i = 0; i < TClesTriArticles::kTaillePrefixe; ++i) {
        p.Mots[i / 8] |= std::uint64_t{APrefixe[i]} << (8 * (7 - i % 8));
        if (APrefixe[i] == 0) break;
    }
    return p;
}

}  // namespace

TModeIndexDeclare GetProcModeIndexParChampBool(const TCustomXi& AXi, const String& ANomChamp,
                                               bool AUnique) {
    TModeIndexDeclare mode;
    if (ANomChamp.empty()) {
        mode.Proc = TAuxDeclIndex::GetProcModeIndex(AUnique);
        mode.Constant = true;
        mode.SansUnique = !AUnique;
        return mode;
    }
    const TypeModeIndexation m = AUnique ? modeUnique : modeNonUnique;
    const bool inverse = ANomChamp.front() == u'!';
    const String nom = inverse ? ANomChamp.substr(1) : ANomChamp;
    const TInfoChamp* champ = AXi.GetInfosChamps().GetInfoChamp(nom);
    if (!champ) throw EExceptionErreurCreationIndex(InfosChamps_RS_ChampInexistant_S, {nom});
    auto filtre = inverse ? std::make_unique<TFiltreChampBool>(champ->FOffset, m, modeNonIndexe)
                          : std::make_unique<TFiltreChampBool>(champ->FOffset, modeNonIndexe, m);
    const TFiltreChampBool* f = filtre.get();
    mode.Proc = [f](const void* AContenu) { return f->Mode(AContenu); };
    mode.Objet = std::move(filtre);
    mode.OffsetChamp = champ->FOffset;
    mode.ModesChamp = f->FVals;
    mode.SansUnique = !AUnique;
    return mode;
}

TIndexComparaison_::TIndexComparaison_(TCustomXi* AXi, std::vector<TInfoChamp*> AChamps,
                                       TComparateurContenu_ AComparateur, TModeIndexDeclare AMode)
    : TIndexXi(AXi), FChamps(std::move(AChamps)), FMode(std::move(AMode)) {
    FComparateur = std::move(AComparateur);
    if (FMode.Constant) FModeConstant = FMode.Proc(nullptr);
}

TIndexComparaison_* TIndexComparaison_::CreateParComparateurChamps(
    TCustomXi* AXi, std::unique_ptr<TComparateurChamps> AComparateur, TModeIndexDeclare AMode) {
    auto index = CreerPossede<TIndexComparaison_>(AXi, std::vector<TInfoChamp*>{},
                                                  TComparateurContenu_{}, std::move(AMode));
    index->AdopterComparateurChamps(std::move(AComparateur));
    return Installer(std::move(index));
}

void TIndexComparaison_::AdopterComparateurChamps(
    std::unique_ptr<TComparateurChamps> AComparateur) {
    const TComparateurChamps* c = AComparateur.get();
    FChamps = c->GetChamps();
    FComparateur = [c](const void* A, const void* B, int ANiveau) {
        return c->ComparerArticles(A, B, ANiveau);
    };
    FTexteComparateur = c->ToString();
    FComparateurChamps = std::move(AComparateur);
    if (FComparateurChamps->DonneCles())
        FCles = std::make_unique<TClesTriArticles>(FXi->GetDecalage());
}

TIndexComparaison_* TIndexComparaison_::CreateParChamps(TCustomXi* AXi,
                                                        std::vector<TInfoChamp*> AChamps,
                                                        TComparateurContenu_ AComparateur,
                                                        TModeIndexDeclare AMode) {
    return Installer(CreerPossede<TIndexComparaison_>(AXi, std::move(AChamps),
                                                      std::move(AComparateur), std::move(AMode)));
}

template <class T>
T* TIndexComparaison_::Installer(Possede<T> AIndex) {
    T* const index = AIndex.get();
    index->FListe = std::make_unique<TListeTrieeParNumeros>(
        32, [index](std::uint32_t A, std::uint32_t B) { return index->ComparerEntrees(A, B); });
    index->FEnAttente = std::make_unique<BTreeSet>(32);
    index->FXi->AjouterHook(std::move(AIndex));
    index->ReconstruireValeursEntieres();
    for (std::uint32_t n : index->FXi->GetNumeros()) {
        if (index->ModeNumero(n) != modeNonIndexe) index->DefinirCle(n);
        index->FEnAttente->Add(n);
    }
    index->PlacerEnAttente();
    return index;
}

TIndexComparaison_::~TIndexComparaison_() {
    // A fill never read leaves its table: its slots hold bits of the keys.
    ViderTableCles();
}

const void* TIndexComparaison_::Contenu(std::uint32_t ANumero) const {
    return FXi->GetContenuDirect(ANumero);
}

void TIndexComparaison_::CleDe(const void* AContenu, plateforme::OctetsSecrets& ACle) const {
    ACle.Vider();
    FComparateurChamps->AjouterCle(AContenu, ACle);
}

void TIndexComparaison_::DefinirCle(std::uint32_t ANumero) {
    if (!FCles) return;
    if (FNumeroCle == ANumero && !FCleCourante.empty()) {
        FCles->Definir(ANumero, FCleCourante);
    } else {
        CleDe(Contenu(ANumero), FCleCourante);
        FCles->Definir(ANumero, FCleCourante);
    }
    FCleCourante.Vider();
    FNumeroCle = 0;
}

std::size_t TIndexComparaison_::Place(std::uint32_t ANumero) const {
    return ANumero - FXi->GetDecalage() - 1;
}

void TIndexComparaison_::ReconstruireValeursEntieres() {
    if (FValeursEntieresAJour || !FComparateurChamps || !FComparateurChamps->OrdreEntier()) return;
    FValeursEntieres.assign(FXi->EtendueUtilisee(), 0);
    for (std::uint32_t n : FXi->GetNumeros())
        FValeursEntieres[Place(n)] = FComparateurChamps->ValeurOrdonnee(Contenu(n));
    FValeursEntieresAJour = true;
}

void TIndexComparaison_::NoterValeurEntiere(std::uint32_t ANumero) {
    if (!FValeursEntieresAJour) return;
    const std::size_t place = Place(ANumero);
    if (place >= FValeursEntieres.size())
        FValeursEntieres.resize(std::max<std::size_t>(place + 1, FXi->EtendueUtilisee()));
    FValeursEntieres[place] = FComparateurChamps->ValeurOrdonnee(Contenu(ANumero));
}

int TIndexComparaison_::ComparerAuContenu(std::uint32_t AEntree, const void* AContenu,
                                          const std::uint8_t* ACle, int ANiveau) const {
    if (FValeursEntieresAJour) {
        // One field: every level compares it.
        const std::uint32_t a = FValeursEntieres[Place(AEntree)];
        const std::uint32_t b = FComparateurChamps->ValeurOrdonnee(AContenu);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    // A number searched for itself may have no key (an article the index
    // leaves out): its record then decides.
    if (const std::uint8_t* prefixe = ACle ? FCles->Prefixe(AEntree) : nullptr) {
        // Most comparisons of a search end on the first field's keys, and
        // most of those on their prefixes: the entry's key and its article
        // (each a cache miss in a large table) are read only past them.
        if (const int c = ComparerPremiersSegmentsParPrefixe(prefixe, ACle, [&] {
                return std::pair{FCles->Cle(AEntree), ACle};
            }))
            return c;
        return FComparateurChamps->ComparerAvecCles(Contenu(AEntree), FCles->Cle(AEntree), AContenu,
                                                    ACle, ANiveau);
    }
    return FComparateur(Contenu(AEntree), AContenu, ANiveau);
}

int TIndexComparaison_::ComparerEntrees(std::uint32_t A, std::uint32_t B) const {
    if (A == B) return 0;
    if (FValeursEntieresAJour) {
        const std::uint32_t va = FValeursEntieres[Place(A)], vb = FValeursEntieres[Place(B)];
        if (va != vb) return va < vb ? -1 : 1;
        if (!FMode.Constant) {
            const TypeModeIndexation ma = ModeEntree(A, Contenu(A)), mb = ModeEntree(B, Contenu(B));
            if (ma != mb) return ma < mb ? -1 : 1;
        }
        return A < B ? -1 : 1;
    }
    const std::uint8_t* prefixeA = FCles ? FCles->Prefixe(A) : nullptr;
    const std::uint8_t* prefixeB = prefixeA ? FCles->Prefixe(B) : nullptr;
    if (prefixeB)
        if (const int c = ComparerPremiersSegmentsParPrefixe(prefixeA, prefixeB, [&] {
                return std::pair{FCles->Cle(A), FCles->Cle(B)};
            }))
            return c;
    const std::uint8_t* cleA = prefixeB ? FCles->Cle(A) : nullptr;
    const std::uint8_t* cleB = prefixeB ? FCles->Cle(B) : nullptr;
    const void* a = Contenu(A);
    const void* b = Contenu(B);
    if (const int c = cleB ? FComparateurChamps->ComparerAvecCles(a, cleA, b, cleB, 0)
                           : FComparateur(a, b, 0))
        return c;
    if (!FMode.Constant) {
        const TypeModeIndexation ma = ModeEntree(A, a), mb = ModeEntree(B, b);
        if (ma != mb) return ma < mb ? -1 : 1;
    }
    return A < B ? -1 : 1;
}

TypeModeIndexation TIndexComparaison_::ModeEntree(std::uint32_t ANumero,
                                                  const void* AContenu) const {
    if (EstSortant(ANumero))
        return static_cast<TypeModeIndexation>(FModesSortants[ANumero - FXi->GetDecalage() - 1] -
                                               1);
    return FMode.Proc(AContenu);
}

bool TIndexComparaison_::EstSortant(std::uint32_t ANumero) const {
    if (FSortants.empty()) return false;
    const std::size_t place = ANumero - FXi->GetDecalage() - 1;
    return place < FModesSortants.size() && FModesSortants[place] != 0;
}

void TIndexComparaison_::Reconstruire(const TNumerosXi& ANumeros) {
    // Already in order: the tree is built from them bottom up, without a
    // search.
    FListe->ConstruireEnOrdre(ANumeros);
}

void TIndexComparaison_::ReconstruireFusion(const TNumerosXi& AGardes,
                                            const TNumerosXi& AEntrants) {
    TNumerosXi tous(AGardes.size() + AEntrants.size());
    std::merge(AGardes.begin(), AGardes.end(), AEntrants.begin(), AEntrants.end(), tous.begin(),
               AvantParValeurs(
                   FValeursEntieresAJour ? FValeursEntieres.data() : nullptr, FXi->GetDecalage(),
                   [this](std::uint32_t A, std::uint32_t B) { return ComparerEntrees(A, B) < 0; }));
    Reconstruire(tous);
    VerifierSiDemande();
}

void TIndexComparaison_::AjouterALaFin(std::uint32_t ANumero) {
    FListe->AjouterA(FListe->FindNThElementNodeRef(FListe->Count() + 1), ANumero);
}

void TIndexComparaison_::RetirerSortants() {
    if (FSortants.empty()) return;
    if (8 * FSortants.size() >= static_cast<std::size_t>(FListe->Count())) {
        TNumerosXi restants = FListe->GetItems();
        std::erase_if(restants, [this](std::uint32_t n) { return EstSortant(n); });
        Reconstruire(restants);
    } else {
        // Found by their placed order: the marks stay until all are out.
        for (std::uint32_t n : FSortants) FListe->Remove(n);
    }
    FSortants.clear();
    FModesSortants.clear();
}

int TIndexComparaison_::ComparerALaPlace(std::uint32_t AEntree, const void* AContenu,
                                         const std::uint8_t* ACle, TypeModeIndexation AMode,
                                         std::uint32_t ANumero) const {
    if (const int c = ComparerAuContenu(AEntree, AContenu, ACle, 0)) return c;
    if (!FMode.Constant) {
        const TypeModeIndexation m = ModeEntree(AEntree, Contenu(AEntree));
        if (m != AMode) return m < AMode ? -1 : 1;
    }
    return AEntree < ANumero ? -1 : AEntree > ANumero ? 1 : 0;
}

LeafNodeRef TIndexComparaison_::ChercherPlace(const void* AContenu, const std::uint8_t* ACle,
                                              TypeModeIndexation AMode,
                                              std::uint32_t ANumero) const {
    // Articles often come in the index's order (identifiers, a file written
    // in that order): one comparison with the last entry then does.
    if (const std::int32_t nombre = FListe->Count();
        nombre > 0 &&
        ComparerALaPlace(FListe->FindNThElement(nombre), AContenu, ACle, AMode, ANumero) < 0)
        return FListe->FindNThElementNodeRef(nombre + 1);
    return FListe->ChercherRef([&](std::uint32_t AEntree) {
        return ComparerALaPlace(AEntree, AContenu, ACle, AMode, ANumero);
    });
}

bool TIndexComparaison_::DoublonPres(const LeafNodeRef& APlace, const void* AContenu,
                                     const std::uint8_t* ACle, std::uint32_t ANumero) const {
    // Unique entries with one key are neighbours, and the place of a unique
    // entry with that key is among them.
    auto doublon = [&](std::uint32_t AEntree) {
        if (AEntree == ANumero) return false;
        return ComparerAuContenu(AEntree, AContenu, ACle, 0) == 0 &&
               ModeNumero(AEntree) == modeUnique;
    };
    const LeafNodeRef suivant = Reelle(APlace);
    if (suivant.IsValid() && doublon(suivant.Value())) return true;
    std::uint32_t precedent;
    return Precedent(APlace, precedent) && doublon(precedent);
}

// --- Changes ---------------------------------------------------------------------------

bool TIndexComparaison_::AjoutEnMassePossible() const {
    return FChargement && FCles && FListe->IsEmpty() && !FXi->EnTransaction();
}

void TIndexComparaison_::PreparerAjout(std::uint32_t ANumero, const void* AContenu) {
    FContenuPrepare = nullptr;
    if (!AContenu || FTableCles.empty() || !AjoutEnMassePossible() ||
        FMode.Proc(AContenu) != modeUnique)
        return;
    CleDe(AContenu, FCleCourante);
    FNumeroCle = ANumero;
    FContenuPrepare = AContenu;
    // The slot is a miss most of the time (the table is as large as the
    // load): fetched while the other indexes make their keys.
    const std::size_t h = HacherCle(FCleCourante.data(), FCleCourante.size());
    __builtin_prefetch(&FTableCles[h & (FTableCles.size() - 1)]);
}

void TIndexComparaison_::OublierPreparation() {
    if (!FContenuPrepare) return;
    FContenuPrepare = nullptr;
    FCleCourante.Vider();
    FNumeroCle = 0;
}

bool TIndexComparaison_::AccepterAjout(std::uint32_t ANumero, const void* AContenu) {
    // The key made for this very record and number, when it was prepared.
    const bool prepare = FContenuPrepare && FContenuPrepare == AContenu && FNumeroCle == ANumero;
    FContenuPrepare = nullptr;
    FModeCourant = FMode.Proc(AContenu);
    if (!prepare) FNumeroCle = 0;
    FAjoutEnMasse = false;
    if (FModeCourant != modeUnique) return true;
    // Inserted one by one, each entry searches a tree that reads records far
    // apart: past the caches, each level is a miss. An empty index keeps
    // its unique entries aside as a load does, duplicates told by hash.
    if (!FChargement && FCles && FListe->IsEmpty() && FUniquesEnAttente.empty() &&
        FEnAttente->IsEmpty() && !FXi->EnTransaction()) {
        FChargement = true;
        FRemplissage = true;
        AgrandirTableCles(16);
    }
    if (AjoutEnMassePossible()) {
        if (!prepare) CleDe(AContenu, FCleCourante);
        FNumeroCle = ANumero;
        bool tropDEgaux = false;
        if (DoublonEnAttente(AContenu, FCleCourante.data(), FCleCourante.size(), tropDEgaux))
            return false;
        if (!tropDEgaux) {
            FAjoutEnMasse = true;
            return true;
        }
        // Placed now, this addition and the following ones search the tree.
        FChargement = false;
        FRemplissage = false;
        LibererTableCles();
    }
    PlacerEnAttente();
    const std::uint8_t* cle = nullptr;
    if (FCles) {
        // Made once: the search uses it, then ApresAjout keeps it.
        if (FNumeroCle != ANumero) CleDe(AContenu, FCleCourante);
        FNumeroCle = ANumero;
        cle = FCleCourante.data();
    }
    const LeafNodeRef place = ChercherPlace(AContenu, cle, modeUnique, ANumero);
    if (DoublonPres(place, AContenu, cle, ANumero)) return false;
    FPositionInsertion = place;
    FNumeroInsertion = ANumero;
    FVersionInsertion = FListe->FVersion;
    return true;
}

void TIndexComparaison_::ApresAjout(std::uint32_t ANumero) {
    // Before any placement: the new entry is compared by it.
    NoterValeurEntiere(ANumero);
    if (FModeCourant != modeNonIndexe) DefinirCle(ANumero);
    switch (FModeCourant) {
        case modeUnique:
            // A transaction level may have opened since AccepterAjout (the
            // waiting entries were placed then): the entry is then placed.
            if (FAjoutEnMasse && AjoutEnMassePossible()) {
                FAjoutEnMasse = false;
                FUniquesEnAttente.push_back(ANumero);
                InsererDansTableCles(ANumero);
                break;
            }
            FAjoutEnMasse = false;
            if (FNumeroInsertion == ANumero && FVersionInsertion == FListe->FVersion)
                FListe->AjouterA(FPositionInsertion, ANumero);
            else
                FListe->Add(ANumero);
            FNumeroInsertion = 0;
            VerifierSiDemande();
            break;
        case modeNonUnique:
            FEnAttente->Add(ANumero);
            break;
        case modeNonIndexe:
            break;
    }
}

bool TIndexComparaison_::AccepterModification(std::uint32_t ANumero, const void* AAncien,
                                              const void* ANouveau) {
    FEtatAncien = 0;
    // The old entry is looked for among the placed ones.
    if (!FUniquesEnAttente.empty()) PlacerEnAttente();
    // An article that already left and changes again: out for good first.
    if (EstSortant(ANumero)) RetirerSortants();
    FModeCourant = FMode.Proc(ANouveau);
    const TypeModeIndexation ancien = FMode.Proc(AAncien);
    if (ancien == FModeCourant &&
        (ancien == modeNonIndexe || FComparateur(AAncien, ANouveau, 0) == 0))
        return true;
    // A unique place is searched among placed entries only.
    if (FModeCourant == modeUnique) PlacerEnAttente();
    if (ancien == modeNonIndexe) {
        FEtatAncien = 2;
    } else if (FEnAttente->Contains(ANumero)) {
        FEtatAncien = 1;
    } else if (FModeCourant == modeNonIndexe && !FCles && !FXi->EnTransaction() &&
               FComparateur(AAncien, ANouveau, 0) == 0) {
        FEtatAncien = 4;
        FModeSortant = ancien;
    } else {
        // The old record is still the article's: the search finds the entry.
        // Opening a transaction level takes the leavers out, which would lose
        // the position: they go out before it is taken.
        if (FXi->EnTransaction()) RetirerSortants();
        FPositionAncien = FListe->FindNodeRef(ANumero);
        FVersionAncien = FListe->FVersion;
        FEtatAncien = FPositionAncien.found ? 3 : 2;
    }
    if (FModeCourant == modeUnique) {
        const std::uint8_t* cle = nullptr;
        plateforme::OctetsSecrets nouvelle;
        if (FCles) {
            CleDe(ANouveau, nouvelle);
            cle = nouvelle.data();
        }
        if (DoublonPres(ChercherPlace(ANouveau, cle, modeUnique, ANumero), ANouveau, cle,
                        ANumero)) {
            FEtatAncien = 0;
            return false;
        }
    }
    return true;
}

void TIndexComparaison_::ApresModification(std::uint32_t ANumero) {
    // The old entry is found by position or by a walk, never by its key:
    // the kept key follows the record at once, whatever else changed.
    NoterValeurEntiere(ANumero);
    if (FEtatAncien == 0) return;
    if (FEtatAncien == 4) {
        FEtatAncien = 0;
        const std::size_t place = ANumero - FXi->GetDecalage() - 1;
        if (FModesSortants.size() <= place) FModesSortants.resize(place + 1, 0);
        FModesSortants[place] = static_cast<std::uint8_t>(FModeSortant + 1);
        FSortants.push_back(ANumero);
        return;
    }
    // The article holds its new record, and its entry is found by position
    // (or waits): the key follows the record before any search.
    if (FCles) {
        if (FModeCourant == modeNonIndexe)
            FCles->Retirer(ANumero);
        else
            DefinirCle(ANumero);
    }
    switch (FEtatAncien) {
        case 1:
            if (FModeCourant == modeNonUnique) return;
            FEnAttente->Remove(ANumero);
            break;
        case 3:
            if (FVersionAncien == FListe->FVersion)
                FListe->RetirerA(FPositionAncien);
            else
                RetirerParParcours(ANumero);
            break;
        default:
            break;
    }
    FEtatAncien = 0;
    // The article holds its new record: an ordinary sorted insertion finds
    // its new place.
    if (FModeCourant == modeUnique) {
        FListe->Add(ANumero);
        VerifierSiDemande();
    } else if (FModeCourant == modeNonUnique) {
        FEnAttente->Add(ANumero);
    }
}

void TIndexComparaison_::RetirerParParcours(std::uint32_t ANumero) {
    LeafNodeRef p = FListe->FindNThElementNodeRef(1);
    for (bool encore = p.IsValid(); encore; encore = p.Next())
        if (p.Value() == ANumero) {
            FListe->RetirerA(p);
            return;
        }
}

void TIndexComparaison_::AvantSuppression(std::span<const std::uint32_t> ANumeros) {
    if (!FUniquesEnAttente.empty()) PlacerEnAttente();
    RetirerSortants();
    for (std::uint32_t n : ANumeros)
        if (!FEnAttente->Remove(n)) FListe->Remove(n);
    // Removing from the list compares by key: the keys go after.
    if (FCles)
        for (std::uint32_t n : ANumeros) FCles->Retirer(n);
}

void TIndexComparaison_::AvantVidage() {
    FValeursEntieres.clear();
    FSortants.clear();
    FModesSortants.clear();
    FListe->Clear();
    FEnAttente->Clear();
    FUniquesEnAttente.clear();
    ViderTableCles();
    if (FRemplissage) {
        FRemplissage = false;
        FChargement = false;
        LibererTableCles();
    }
    if (FCles) FCles->Vider();
}

std::unique_ptr<TObject> TIndexComparaison_::SauvegarderEtat() {
    // A rollback restores the placed entries only.
    if (!FUniquesEnAttente.empty()) PlacerEnAttente();
    RetirerSortants();
    FListe->InitTrans();
    FEnAttente->InitTrans();
    if (FCles) FCles->DebuterNiveau();
    return nullptr;
}

void TIndexComparaison_::RestaurerEtat(TObject* /*AEtat*/) {
    FValeursEntieresAJour = false;
    FEnAttente->Rollback();
    FListe->Rollback();
    if (FCles) FCles->AnnulerNiveau();
}

void TIndexComparaison_::ValiderEtat(TObject* /*AEtat*/) {
    FListe->Commit();
    FEnAttente->Commit();
    if (FCles) FCles->ValiderNiveau();
}

bool TIndexComparaison_::RendreCleUnique(void* AContenu) {
    const auto champ = std::find_if(FChamps.begin(), FChamps.end(), [](const TInfoChamp* c) {
        return c && c->FTypeKind == tkUString;
    });
    if (champ == FChamps.end()) return false;
    String& texte =
        *reinterpret_cast<String*>(static_cast<std::byte*>(AContenu) + (*champ)->FOffset);
    for (int essai = 0; essai < 5; ++essai) {
        const std::size_t point = texte.rfind(u'.');
        if (point == String::npos)
            texte += u"_dupl";
        else
            texte.insert(point, u"_dupl");
        if (RechercherPremier(AContenu, 0) == 0) return true;
    }
    return false;
}

// --- Lots ------------------------------------------------------------------------------

TIndexComparaison_::TEffetLot TIndexComparaison_::EffetLot(const TLotModificationsXi& ALot) const {
    // Keys compared by a function of its own: any write may move an entry.
    bool cle = !FComparateurChamps;
    for (const TInfoChamp* c : FChamps)
        if (!c || c->FSize <= 0 || ALot.Ecrit(c->FOffset, c->FSize)) cle = true;
    if (cle) return TEffetLot::Cle;
    if (!FMode.Constant && (FMode.OffsetChamp < 0 || ALot.Ecrit(FMode.OffsetChamp, 1)))
        return TEffetLot::Mode;
    return TEffetLot::Aucun;
}

bool TIndexComparaison_::AccepterLot(const TLotModificationsXi& ALot) {
    if (EffetLot(ALot) == TEffetLot::Aucun) return true;
    // A unique entry may meet its duplicate, and a kept key must be made
    // again: those go article by article.
    const bool sansUnique = FMode.Constant ? FModeConstant != modeUnique : FMode.SansUnique;
    return sansUnique && !FCles;
}

void TIndexComparaison_::AvantLot(const TLotModificationsXi& ALot) {
    FEffetLot = EffetLot(ALot);
    if (FEffetLot == TEffetLot::Aucun) return;
    // Every entry placed: what stays is then the tree, in order.
    PlacerEnAttente();
    const TNumerosXi& candidats = ALot.Candidats();
    FLotEnMasse = 8 * candidats.size() >= static_cast<std::size_t>(FListe->Count());
    if (FEffetLot == TEffetLot::Mode) {
        // A mode read from one byte the lot writes: the lot keeps that byte.
        if (FMode.OffsetChamp >= 0) return;
        FModesAvantLot.resize(candidats.size());
        for (std::size_t i = 0; i < candidats.size(); ++i)
            FModesAvantLot[i] = ModeNumero(candidats[i]);
        return;
    }
    // The keys are about to change: the entries are found while the records
    // still hold the old ones.
    if (FLotEnMasse) {
        FRetiresLot.assign(FXi->EtendueUtilisee(), 0);
        for (std::uint32_t n : candidats) FRetiresLot[n - FXi->GetDecalage() - 1] = 1;
    } else {
        for (std::uint32_t n : candidats)
            if (ModeNumero(n) != modeNonIndexe) FListe->Remove(n);
    }
}

void TIndexComparaison_::ApresLot(const TLotModificationsXi& ALot) {
    const TEffetLot effet = FEffetLot;
    FEffetLot = TEffetLot::Aucun;
    if (effet == TEffetLot::Aucun) return;
    ViderCache();
    const TNumerosXi& candidats = ALot.Candidats();
    const std::uint32_t decalage = FXi->GetDecalage();
    TNumerosXi entrants;
    if (effet == TEffetLot::Cle) {
        for (std::uint32_t n : candidats) NoterValeurEntiere(n);
        // Every candidate came out: those indexed now come back.
        for (std::uint32_t n : candidats)
            if (ModeNumero(n) != modeNonIndexe) entrants.push_back(n);
        if (FLotEnMasse) {
            OrdonnerSelonSuggestion(ALot, entrants);
            FusionnerLot(FRetiresLot, entrants);
            FRetiresLot.clear();
        } else {
            for (std::uint32_t n : entrants) FEnAttente->Add(n);
        }
        return;
    }
    // Modes only: the keys are those the entries were placed with.
    TNumerosXi sortants;
    std::vector<TypeModeIndexation> modesSortants;
    const std::int32_t octet = FMode.OffsetChamp >= 0 ? ALot.PositionOctet(FMode.OffsetChamp) : -1;
    const std::vector<std::uint32_t>& indices = ALot.IndicesModifies();
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const std::uint32_t n = candidats[indices[k]];
        const TypeModeIndexation avant =
            octet >= 0 ? FMode.ModesChamp[ALot.Avant(k)[octet] != 0 ? 1 : 0]
                       : static_cast<TypeModeIndexation>(FModesAvantLot[indices[k]]);
        const TypeModeIndexation apres =
            octet >= 0 ? FMode.ModesChamp[ALot.Apres(k)[octet] != 0 ? 1 : 0] : ModeNumero(n);
        if (avant == apres) continue;
        if (avant != modeNonIndexe) {
            sortants.push_back(n);
            modesSortants.push_back(avant);
        }
        if (apres != modeNonIndexe) entrants.push_back(n);
    }
    FModesAvantLot.clear();
    if (sortants.empty() && entrants.empty()) return;
    if (8 * (sortants.size() + entrants.size()) >= static_cast<std::size_t>(FListe->Count())) {
        std::vector<std::uint8_t> marques(FXi->EtendueUtilisee(), 0);
        for (std::uint32_t n : sortants) marques[n - decalage - 1] = 1;
        OrdonnerSelonSuggestion(ALot, entrants);
        FusionnerLot(marques, entrants);
        return;
    }
    // Few: the leavers stand in the tree under the mode they were placed
    // with until the next read takes them out; the others wait.
    for (std::size_t k = 0; k < sortants.size(); ++k) {
        const std::size_t place = sortants[k] - decalage - 1;
        if (FModesSortants.size() <= place) FModesSortants.resize(place + 1, 0);
        FModesSortants[place] = static_cast<std::uint8_t>(modesSortants[k] + 1);
        FSortants.push_back(sortants[k]);
    }
    for (std::uint32_t n : entrants) FEnAttente->Add(n);
}

void TIndexComparaison_::OrdonnerSelonSuggestion(const TLotModificationsXi& ALot,
                                                 TNumerosXi& AEntrants) const {
    if (ALot.OrdreSuggere().empty()) return;
    // The newcomers in the order the writer expects, when that order names
    // them all.
    const std::uint32_t decalage = FXi->GetDecalage();
    std::vector<std::uint8_t> entrant(FXi->EtendueUtilisee(), 0);
    for (std::uint32_t n : AEntrants) entrant[n - decalage - 1] = 1;
    TNumerosXi ordonnes;
    ordonnes.reserve(AEntrants.size());
    for (std::uint32_t n : ALot.OrdreSuggere()) {
        const std::size_t place = n - decalage - 1;
        if (place < entrant.size() && entrant[place] != 0) {
            ordonnes.push_back(n);
            entrant[place] = 0;
        }
    }
    if (ordonnes.size() == AEntrants.size()) AEntrants = std::move(ordonnes);
}

void TIndexComparaison_::FusionnerLot(const std::vector<std::uint8_t>& ASortants,
                                      TNumerosXi& AEntrants) {
    const std::uint32_t decalage = FXi->GetDecalage();
    TNumerosXi restants = FListe->GetItems();
    std::erase_if(restants, [&](std::uint32_t n) {
        const std::size_t place = n - decalage - 1;
        return place < ASortants.size() && ASortants[place] != 0;
    });
    const auto avant = AvantParValeurs(
        FValeursEntieresAJour ? FValeursEntieres.data() : nullptr, decalage,
        [this](std::uint32_t A, std::uint32_t B) { return ComparerEntrees(A, B) < 0; });
    // The writer mostly gives the articles in the index's order (rows in
    // rank order): one pass tells, and the sort is for the other cases.
    if (!std::is_sorted(AEntrants.begin(), AEntrants.end(), avant))
        TMergeSort<std::uint32_t>::Sort(
            std::span<std::uint32_t>(AEntrants),
            [this](std::uint32_t A, std::uint32_t B) { return ComparerEntrees(A, B); });
    ReconstruireFusion(restants, AEntrants);
}

// --- Loads -----------------------------------------------------------------------------

namespace {

// Two million slots (16 MB): a million announced articles.
constexpr std::size_t kCapaciteAnnonceeMaxTableCles = std::size_t{1} << 21;

}  // namespace

void TIndexComparaison_::DebuterChargement(std::int32_t ANombre) {
    if (!FCles || (FMode.Constant && FModeConstant != modeUnique)) return;
    // The load owns the table from now on, and frees it at its end.
    FRemplissage = false;
    FChargement = true;
    // Half full at most once the announced articles are in. The count comes
    // from the file: what is reserved on its word alone stays bounded, and
    // the table grows as articles really come.
    const auto nombre = static_cast<std::size_t>(std::max(0, ANombre));
    AgrandirTableCles(
        std::bit_ceil(std::clamp<std::size_t>(2 * nombre, 16, kCapaciteAnnonceeMaxTableCles)));
    // The keys' slots too, on the same bounded word, rather than growing
    // by half from the first.
    FCles->ReserverEmplacements(std::min(nombre, kCapaciteAnnonceeMaxTableCles / 2));
    FCles->AnnoncerCles(std::min(nombre, kCapaciteAnnonceeMaxTableCles / 2));
}

void TIndexComparaison_::TerminerChargement() {
    if (FCles) FCles->AnnoncerCles(0);
    FChargement = false;
    FRemplissage = false;
    LibererTableCles();
    // Sorted now, so that the load pays for its index; were this to fail,
    // the next read would place them.
    if (!FUniquesEnAttente.empty()) PlacerEnAttente();
}

void TIndexComparaison_::ViderTableCles() {
    // The slots hold bits of the keys' hashes.
    if (!FTableCles.empty())
        plateforme::EffacerMemoire(FTableCles.data(), FTableCles.size() * sizeof(FTableCles[0]));
    FOccupationTableCles = 0;
}

void TIndexComparaison_::LibererTableCles() {
    ViderTableCles();
    FTableCles.clear();
    FTableCles.shrink_to_fit();
}

void TIndexComparaison_::AgrandirTableCles(std::size_t ACapacite) {
    if (ACapacite <= FTableCles.size()) return;
    LibererTableCles();
    // Probed at random, one slot per addition.
    FTableCles.reserve(ACapacite);
    plateforme::ConseillerGrandesPages(FTableCles.data(), ACapacite * sizeof(FTableCles[0]));
    FTableCles.assign(ACapacite, 0u);
    for (std::uint32_t n : FUniquesEnAttente) InsererDansTableCles(n);
}

void TIndexComparaison_::InsererDansTableCles(std::uint32_t ANumero) {
    if (2 * (FOccupationTableCles + 1) > FTableCles.size())
        AgrandirTableCles(std::max<std::size_t>(16, 2 * FTableCles.size()));
    const std::size_t masque = FTableCles.size() - 1;
    const std::size_t h = HacherCle(FCles->Cle(ANumero), FCles->Taille(ANumero));
    std::size_t i = h & masque;
    while (FTableCles[i] != 0) i = (i + 1) & masque;
    FTableCles[i] = (static_cast<std::uint64_t>(h >> 32) << 32) | ANumero;
    ++FOccupationTableCles;
}

bool TIndexComparaison_::DoublonEnAttente(const void* AContenu, const std::uint8_t* ACle,
                                          std::size_t ATaille, bool& ATropDEgaux) const {
    ATropDEgaux = false;
    if (FTableCles.empty() || FOccupationTableCles == 0) return false;
    const std::size_t masque = FTableCles.size() - 1;
    const std::size_t h = HacherCle(ACle, ATaille);
    const auto haut = static_cast<std::uint32_t>(h >> 32);
    int egaux = 0;
    for (std::size_t i = h & masque; FTableCles[i] != 0; i = (i + 1) & masque) {
        // The high bits of the hash first: most slots are told apart
        // without reading a key.
        if (static_cast<std::uint32_t>(FTableCles[i] >> 32) != haut) continue;
        const auto n = static_cast<std::uint32_t>(FTableCles[i]);
        if (FCles->Taille(n) != ATaille || std::memcmp(FCles->Cle(n), ACle, ATaille) != 0) continue;
        // Equal keys: the comparers decide, as in the tree.
        if (ComparerAuContenu(n, AContenu, ACle, 0) == 0) return true;
        if (++egaux > kEgauxMaxTableCles) {
            ATropDEgaux = true;
            return false;
        }
    }
    return false;
}

void TIndexComparaison_::PlacerUniquesEnAttente() {
    // Sorted as they are (32 bytes each), not through positions into them:
    // each merge then reads and writes its runs in order, where positions
    // sent every comparison to an entry anywhere in an array as large as
    // the load. An entry's key and record are fetched only when the
    // prefixes are equal.
    struct TEntree {
        TPrefixeCle Prefixe;
        std::uint32_t Numero = 0;
        TEntree() = default;
        TEntree(const TPrefixeCle& APrefixe, std::uint32_t ANumero)
            : Prefixe(APrefixe), Numero(ANumero) {}
        TEntree(const TEntree&) = default;
        TEntree& operator=(const TEntree&) = default;
        // The prefixes are bytes of the keys: every entry is wiped as it
        // goes, those of the array as those the sort makes (its buffer, its
        // pivots), however the sort ends.
        ~TEntree() { plateforme::EffacerMemoire(this, sizeof(*this)); }
    };
    std::vector<TEntree> entrees;
    entrees.reserve(FUniquesEnAttente.size());
    for (std::uint32_t n : FUniquesEnAttente)
        entrees.emplace_back(PrefixeCle(FCles->Prefixe(n)), n);
    // As ComparerEntrees orders them: all are unique entries. A merge sort,
    // as elsewhere, whatever the comparers answer.
    TMergeSort<TEntree>::Sort(std::span<TEntree>(entrees), [&](const TEntree& A, const TEntree& B) {
        if (A.Prefixe != B.Prefixe) return A.Prefixe < B.Prefixe ? -1 : 1;
        if (const int c =
                FComparateurChamps->ComparerAvecCles(Contenu(A.Numero), FCles->Cle(A.Numero),
                                                     Contenu(B.Numero), FCles->Cle(B.Numero), 0))
            return c;
        return A.Numero < B.Numero ? -1 : A.Numero > B.Numero ? 1 : 0;
    });
    std::vector<std::uint32_t> ordre(entrees.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = entrees[i].Numero;
    if (FListe->IsEmpty()) {
        FListe->ConstruireEnOrdre(ordre);
    } else {
        for (std::uint32_t n : ordre) FListe->Add(n);
    }
    FUniquesEnAttente.clear();
    ViderTableCles();
    // A fill outside a load ends at its first read: the table goes.
    if (FRemplissage) {
        FRemplissage = false;
        FChargement = false;
        LibererTableCles();
    }
}

// --- Placing ---------------------------------------------------------------------------

void TIndexComparaison_::VerifierSiDemande() const {
    if (OptionsLibrairies().xi.verifindexes) Verifier();
}

void TIndexComparaison_::PlacerEnAttente() {
    ReconstruireValeursEntieres();
    RetirerSortants();
    if (!FUniquesEnAttente.empty()) PlacerUniquesEnAttente();
    VerifierSiDemande();
    const std::int32_t nombre = FEnAttente->Count();
    if (nombre == 0) return;
    if (nombre == 1) {
        const std::uint32_t n = FEnAttente->FindNThElement(1);
        if (ModeNumero(n) != modeNonIndexe) FListe->Add(n);
        FEnAttente->Clear();
        VerifierSiDemande();
        return;
    }
    TNumerosXi numeros = FEnAttente->GetItems();
    if (!FMode.Constant)
        std::erase_if(numeros, [this](std::uint32_t n) { return ModeNumero(n) == modeNonIndexe; });
    TMergeSort<std::uint32_t>::Sort(
        std::span<std::uint32_t>(numeros),
        [this](std::uint32_t A, std::uint32_t B) { return ComparerEntrees(A, B); });
    FEnAttente->Clear();
    // Each insertion searches the tree (a comparison per level, each reading
    // a record far from the last): once the waiting entries are an eighth of
    // the placed ones, one merge of both sequences compares far less. Inside
    // a transaction the placed entries are kept for a rollback: insertions.
    // Waiting entries that all sort after the placed ones (identifiers,
    // dates added in the index's order) are appended: one comparison.
    const auto places = static_cast<std::size_t>(FListe->Count());
    bool aLaFin = places == 0 || numeros.empty() ||
                  ComparerEntrees(FListe->FindNThElement(FListe->Count()), numeros.front()) < 0;
    if (!aLaFin && 8 * numeros.size() >= places && !FXi->EnTransaction()) {
        ReconstruireFusion(FListe->GetItems(), numeros);
        return;
    }
    // Once an entry lands at the very end, the following ones are appended.
    for (std::uint32_t n : numeros) {
        if (aLaFin) {
            AjouterALaFin(n);
            continue;
        }
        const LeafNodeRef place = FListe->FindNodeRef(n);
        aLaFin = place.IsMaxElem();
        FListe->AjouterA(place, n);
    }
    VerifierSiDemande();
}

void TIndexComparaison_::Verifier() const {
    // Leavers still stand in the tree until the next read: they are no
    // longer indexed, and the check passes over them without taking them out.
    LeafNodeRef p = FListe->FindNThElementNodeRef(1);
    bool encore = p.IsValid();
    while (encore && EstSortant(p.Value())) encore = p.Next();
    if (!encore) return;
    std::uint32_t a = p.Value();
    while (p.Next()) {
        const std::uint32_t b = p.Value();
        if (EstSortant(b)) continue;
        const int c = FComparateur(Contenu(a), Contenu(b), 0);
        if (c > 0) throw Exception(XiObj_RS_ErreurTri);
        if (c == 0) {
            const TypeModeIndexation ma = ModeEntree(a, Contenu(a)), mb = ModeEntree(b, Contenu(b));
            if (ma > mb) throw Exception(XiObj_RS_ErreurTriMode);
            if (ma == mb && ma == modeUnique) throw Exception(XiObj_RS_ErreurTriDoublon);
            if (ma == mb && ma == modeNonUnique && !(a < b))
                throw Exception(XiObj_RS_ErreurTriNumeros);
        }
        a = b;
    }
}

// --- Searches --------------------------------------------------------------------------

namespace {

// The first entry for which AComparer (entry against the searched key) is
// not negative; True when it is 0.
template <class F>
bool PositionNonInferieure(BTreeSet& AListe, LeafNodeRef& APosition, F&& AComparer) {
    // Equality counts as "after the key": the search lands on the first
    // entry not below it.
    APosition = Reelle(
        AListe.ChercherRef([&](std::uint32_t AEntree) { return AComparer(AEntree) < 0 ? -1 : 1; }));
    while (APosition.IsValid() && AComparer(APosition.Value()) < 0) APosition.Next();
    return APosition.IsValid() && AComparer(APosition.Value()) == 0;
}

}  // namespace

bool TIndexComparaison_::ChercherPosition(const void* ACle, int ANiveau, LeafNodeRef& APosition) {
    PlacerEnAttente();
    plateforme::OctetsSecrets cle;
    if (FCles) CleDe(ACle, cle);
    const std::uint8_t* c = FCles ? cle.data() : nullptr;
    return PositionNonInferieure(*FListe, APosition, [&](std::uint32_t AEntree) {
        return ComparerAuContenu(AEntree, ACle, c, ANiveau);
    });
}

std::int32_t TIndexComparaison_::CompterEgaux(const void* ACle, int ANiveau,
                                              LeafNodeRef& APosition) {
    if (!ChercherPosition(ACle, ANiveau, APosition)) return 0;
    std::int32_t nombre = 1;
    LeafNodeRef p = APosition;
    while (p.Next() && FComparateur(Contenu(p.Value()), ACle, ANiveau) == 0) ++nombre;
    return nombre;
}

void TIndexComparaison_::VerifierTypesValeurs(std::initializer_list<PTypeInfo> ATypes) const {
    std::size_t i = 0;
    for (PTypeInfo t : ATypes) {
        const TInfoChamp* champ = i < FChamps.size() ? FChamps[i] : nullptr;
        const PTypeInfo attendu = champ ? champ->FTypeInfo : nullptr;
        if (!attendu || !t || (attendu != t && attendu->Nom != t->Nom))
            throw EExceptionErreurCreationIndex(InfosChamps_RS_PasDeComparateur_S,
                                                {champ ? champ->FNomChamp : String(u"(nil)")});
        ++i;
    }
}

int TIndexComparaison_::ComparerAuxValeurs(std::uint32_t AEntree,
                                           const TValeursCherchees& AValeurs) const {
    if (const std::uint8_t* cle = AValeurs.Cle ? FCles->Cle(AEntree) : nullptr)
        return FComparateurChamps->ComparerAvecClesValeurs(Contenu(AEntree), cle, AValeurs.Valeurs,
                                                           AValeurs.Cle);
    return FComparateurChamps->ComparerAvecValeurs(Contenu(AEntree), AValeurs.Valeurs);
}

bool TIndexComparaison_::ChercherPositionValeurs(std::span<const void* const> AValeurs,
                                                 LeafNodeRef& APosition) {
    if (!FComparateurChamps || AValeurs.size() > FChamps.size())
        throw EExceptionErreurCreationIndex(InfosChamps_RS_PasDeComparateur_S, {ToString()});
    PlacerEnAttente();
    plateforme::OctetsSecrets cle;
    TValeursCherchees cherchees{AValeurs};
    if (FCles) {
        FComparateurChamps->AjouterCleValeurs(AValeurs, cle);
        cherchees.Cle = cle.data();
    }
    return PositionNonInferieure(*FListe, APosition, [&](std::uint32_t AEntree) {
        return ComparerAuxValeurs(AEntree, cherchees);
    });
}

std::uint32_t TIndexComparaison_::RechercherPremierValeurs(std::span<const void* const> AValeurs) {
    LeafNodeRef p;
    return ChercherPositionValeurs(AValeurs, p) ? p.Value() : 0;
}

TNumerosXi TIndexComparaison_::RechercherTousValeurs(std::span<const void* const> AValeurs) {
    TNumerosXi numeros;
    LeafNodeRef p;
    if (!ChercherPositionValeurs(AValeurs, p)) return numeros;
    do {
        numeros.push_back(p.Value());
    } while (p.Next() &&
             FComparateurChamps->ComparerAvecValeurs(Contenu(p.Value()), AValeurs) == 0);
    return numeros;
}

std::uint32_t TIndexComparaison_::RechercherPremier(const void* ACle, int ANiveau) {
    LeafNodeRef p;
    return ChercherPosition(ACle, ANiveau, p) ? p.Value() : 0;
}

TNumerosXi TIndexComparaison_::RechercherTous(const void* ACle, int ANiveau) {
    TNumerosXi numeros;
    LeafNodeRef p;
    if (!ChercherPosition(ACle, ANiveau, p)) return numeros;
    do {
        numeros.push_back(p.Value());
    } while (p.Next() && FComparateur(Contenu(p.Value()), ACle, ANiveau) == 0);
    return numeros;
}

std::vector<TArticleXi_*> TIndexComparaison_::RechercherArticles(const void* ACle, int ANiveau) {
    std::vector<TArticleXi_*> articles;
    for (std::uint32_t n : RechercherTous(ACle, ANiveau))
        articles.push_back(FXi->GetArticle(n, cAbsentNil));
    return articles;
}

TNumerosXi TIndexComparaison_::TrierNumeros(std::span<const std::uint32_t> ANumeros,
                                            bool ASansRepetition) {
    TNumerosXi numeros;
    for (std::uint32_t n : ANumeros)
        if (FXi->ArticleExiste(n) && ModeNumero(n) != modeNonIndexe) numeros.push_back(n);
    TMergeSort<std::uint32_t>::Sort(
        std::span<std::uint32_t>(numeros),
        [this](std::uint32_t A, std::uint32_t B) { return ComparerEntrees(A, B); });
    if (ASansRepetition) numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

// --- Order -----------------------------------------------------------------------------

void TIndexComparaison_::Premier(std::int32_t& ARang, LeafNodeRef& APosition,
                                 std::int32_t& AVersion, std::uint32_t& ANumero) {
    ARang = 1;
    APosition = {};
    AVersion = -1;
    ANumero = 0;
    PlacerEnAttente();
    if (FListe->IsEmpty()) return;
    APosition = FListe->FindNThElementNodeRef(1);
    AVersion = FListe->FVersion;
    ANumero = APosition.Value();
}

void TIndexComparaison_::Suivant(std::int32_t& ARang, LeafNodeRef& APosition,
                                 std::int32_t& AVersion, std::uint32_t& ANumero) {
    PlacerEnAttente();
    ++ARang;
    if (ARang > FListe->Count()) {
        ANumero = 0;
        return;
    }
    if (AVersion != FListe->FVersion) {
        APosition = FListe->FindNThElementNodeRef(ARang - 1);
        AVersion = FListe->FVersion;
        if (APosition.Value() != ANumero) {
            const std::int32_t rang = RangDeNumero(ANumero);
            if (rang == 0 || rang <= ARang - 1) {
                ANumero = 0;
                return;
            }
            // Resumes right after the number, skipping nothing.
            ARang = rang + 1;
            APosition = FListe->FindNThElementNodeRef(rang);
        }
    }
    if (!APosition.Next()) {
        ANumero = 0;
        return;
    }
    ANumero = APosition.Value();
}

std::uint32_t TIndexComparaison_::NumeroDeRang(std::int32_t ARang) {
    PlacerEnAttente();
    if (ARang <= 0 || ARang > FListe->Count()) return 0;
    return FListe->FindNThElement(ARang);
}

std::int32_t TIndexComparaison_::RangDeNumero(std::uint32_t ANumero) {
    PlacerEnAttente();
    if (FNumeroCache != 0 && FVersionCache == FListe->FVersion) {
        if (ANumero == FNumeroCache) return FRangCache;
        LeafNodeRef suivant = FPositionCache;
        if (suivant.Next() && suivant.Value() == ANumero) {
            FPositionCache = suivant;
            FNumeroCache = ANumero;
            return ++FRangCache;
        }
    }
    if (ANumero != 0 && FXi->ArticleExiste(ANumero)) {
        const LeafNodeRef p = FListe->FindNodeRef(ANumero);
        if (p.found) {
            FPositionCache = p;
            FNumeroCache = ANumero;
            FVersionCache = FListe->FVersion;
            FRangCache = p.GetOrder(FListe->Count());
            return FRangCache;
        }
    }
    ViderCache();
    return 0;
}

TNumerosXi TIndexComparaison_::GetNumeros() {
    PlacerEnAttente();
    return FListe->GetItems();
}

std::int32_t TIndexComparaison_::GetNombre() {
    PlacerEnAttente();
    return FListe->Count();
}

TIndexComparaisonInterne_* TIndexComparaisonInterne_::CreateParChamps(
    TCustomXi* AXi, std::vector<TInfoChamp*> AChamps, TComparateurContenu_ AComparateur,
    TModeIndexDeclare AMode) {
    return Installer(CreerPossede<TIndexComparaisonInterne_>(
        AXi, std::move(AChamps), std::move(AComparateur), std::move(AMode)));
}

TIndexComparaisonInterne_* TIndexComparaisonInterne_::CreateParInfosChamps(
    TCustomXi* AXi, const std::vector<TInfoChamp*>& AChamps) {
    TModeIndexDeclare mode;
    mode.Proc = TAuxDeclIndex::GetProcModeIndex(false);
    mode.Constant = true;
    auto index = CreerPossede<TIndexComparaisonInterne_>(AXi, std::vector<TInfoChamp*>{},
                                                         TComparateurContenu_{}, std::move(mode));
    index->AdopterComparateurChamps(TComparateurChamps::CreerDepuisInfosChamps(AChamps));
    return Installer(std::move(index));
}

String TIndexComparaisonInterne_::ToString() const {
    return u"IndexReferencement : " + TIndexComparaison_::ToString();
}

TIndexComparaison_* CreerIndexComparaison(TCustomXi& AXi, bool AUnique,
                                          const std::vector<String>& AChamps,
                                          const String& AChampBool) {
    TModeIndexDeclare mode = GetProcModeIndexParChampBool(AXi, AChampBool, AUnique);
    return TIndexComparaison_::CreateParComparateurChamps(
        &AXi, TComparateurChamps::CreerDepuisChamps(AChamps, AXi.GetInfosChamps()),
        std::move(mode));
}

}  // namespace vx
