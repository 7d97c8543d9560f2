/*
 * Keeps strings in FElements and supplies the element operations that TCustomArray works with,
 * FTaille being a capacity figure kept beside the vector. The methods taking an ICustomParametre
 * unwrap it to a string and forward to the typed ones. Ajouter and SupprimerValeur find their
 * place through Chercher, which runs a binary search only when the array is sorted by the very
 * criterion asked for. Edits that can disturb the order therefore call MarquerNonTrie, and
 * positional edits do nothing on an always-sorted array.
 */
#include "serialisation/tableaux/ArrayOfString.h"

#include <algorithm>
#include <utility>

namespace vx {

bool TIterateurArrayOfString::MoveNext() {
    ++FIndiceCourant;
    return FIndiceCourant < FTableau->GetNombreElements();
}

String TIterateurArrayOfString::Current() const {
    return FTableau->GetElement(FIndiceCourant);
}

TArrayOfString::TArrayOfString(bool ALibererSurDernierRelease)
    : TCustomArray(ALibererSurDernierRelease) {}

TArrayOfString::TArrayOfString(std::int32_t ATaille, std::int32_t AIncrementTaille)
    : TCustomArray(false) {
    Initialiser(ATaille, AIncrementTaille);
}

// FElements is already destroyed when the base destructor runs, so emptying that touches the
// elements has to happen here.
TArrayOfString::~TArrayOfString() {
    Vider();
}

// A negative count is taken as 0, and growth adds empty strings. FTaille follows upward only: at
// 10, a count of 12 raises it to 12, while a count of 2 leaves it at 10.
void TArrayOfString::SetNombreElements(std::int32_t ANombre) {
    ANombre = std::max(ANombre, 0);
    FElements.resize(static_cast<std::size_t>(ANombre));
    FTaille = std::max(FTaille, ANombre);
}

void TArrayOfString::SetTaille(std::int32_t ATaille) {
    if (ATaille > GetNombreElements()) FTaille = ATaille;
}

// The index is not checked in this and the next three element operations; the caller must pass one
// from 0 to the count less 1.
void TArrayOfString::ViderElement(std::int32_t AIndice) {
    TMethodesString::Vider(FElements[static_cast<std::size_t>(AIndice)], LibererElements);
}

int TArrayOfString::ComparerElements(std::int32_t AIndice1, std::int32_t AIndice2, int AMode,
                                     IInterface* AParam) {
    return TMethodesString::Comparer(FElements[static_cast<std::size_t>(AIndice1)],
                                     FElements[static_cast<std::size_t>(AIndice2)], AMode, AParam);
}

void TArrayOfString::SerialiserElement(std::int32_t AIndice, IFormatter* AFormateur,
                                       TypeClasseFormatSerialisation AFormat) {
    TMethodesString::Serialiser(FElements[static_cast<std::size_t>(AIndice)], *AFormateur, AFormat);
}

void TArrayOfString::DeserialiserElement(std::int32_t AIndice, IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) {
    FElements[static_cast<std::size_t>(AIndice)] =
        TMethodesString::Deserialiser(*AFormateur, AFormat);
}

void TArrayOfString::Supprimer(std::int32_t AIndice) {
    if (AIndice < 0 || AIndice >= GetNombreElements()) return;
    // The element is cleared while it still has its index, before the erase shifts the later ones
    // down.
    ViderElement(AIndice);
    FElements.erase(FElements.begin() + AIndice);
}

bool TArrayOfString::EstElementNul(std::int32_t AIndice) {
    return AIndice < 0 || AIndice >= GetNombreElements() ||
           TMethodesString::EstValeurNulle(FElements[static_cast<std::size_t>(AIndice)]);
}

TArrayOfString& TArrayOfString::Source(TCustomArray* ASource) {
    // The cast gives null for a null source as well as for another class, so both raise here.
    auto* source = dynamic_cast<TArrayOfString*>(ASource);
    if (!source) throw EInvalidCast(CustomArray_RS_TranstypageIncorrect);
    return *source;
}

void TArrayOfString::Assigner(TCustomArray* ASource) {
    // Assigning to itself must stop here: the base call empties this array, which would then also
    // be the source.
    if (ASource == this) return;
    // The policy is copied, and the array emptied, before the source's class
    // is checked.
    TCustomArray::Assigner(ASource);
    TArrayOfString& source = Source(ASource);
    FElements = source.FElements;
    FTaille = GetNombreElements();
}

void TArrayOfString::AjouterElements(TCustomArray* ASource) {
    // A copy: the source may be this very array.
    const std::vector<String> elements = Source(ASource).FElements;
    // Each string goes through Ajouter, so the sorting and duplicate rules of this array apply,
    // not those of the source.
    for (const String& e : elements) Ajouter(e);
}

void TArrayOfString::SupprimerElements(TCustomArray* ASource) {
    const std::vector<String> elements = Source(ASource).FElements;
    // With -1 the removal goes on until the search fails, so one occurrence in the source removes
    // its repeats here too.
    for (const String& e : elements) SupprimerValeur(e, -1);
}

void TArrayOfString::Echanger(std::int32_t AIndice1, std::int32_t AIndice2) {
    // A swap would break the order an always-sorted array promises.
    if (ToujoursTrie || AIndice1 == AIndice2) return;
    const std::int32_t n = GetNombreElements();
    if (AIndice1 < 0 || AIndice1 >= n || AIndice2 < 0 || AIndice2 >= n) return;
    std::swap(FElements[static_cast<std::size_t>(AIndice1)],
              FElements[static_cast<std::size_t>(AIndice2)]);
    MarquerNonTrie();
}

void TArrayOfString::Deplacer(std::int32_t ADe, std::int32_t AVers) {
    // Checked before anything moves, so that the element is never lost.
    if (ToujoursTrie || ADe == AVers) return;
    const std::int32_t n = GetNombreElements();
    if (ADe < 0 || ADe >= n || AVers < 0 || AVers >= n) return;
    // AVers is the final index, counted after the removal. Moving 0 to 2 in a, b, c, d leaves b,
    // c, d, and inserting at 2 gives b, c, a, d. The last index is valid too: it is then the end
    // of the shortened vector.
    String element = std::move(FElements[static_cast<std::size_t>(ADe)]);
    FElements.erase(FElements.begin() + ADe);
    FElements.insert(FElements.begin() + AVers, std::move(element));
    MarquerNonTrie();
}

RefPtr<IParametreString> TArrayOfString::EnParametreString(ICustomParametre* AParametre) {
    RefPtr<IParametreString> p = Supports<IParametreString>(AParametre);
    // Raised before the calling method has read or changed an element, so a wrong parameter leaves
    // the array as it was.
    if (!p) throw EIntfCastError(Parametres_RS_InterfaceNonSupportee);
    return p;
}

void TArrayOfString::LireElement(std::int32_t AIndice, ICustomParametre* AParametre) {
    EnParametreString(AParametre)->SetValeur(GetElement(AIndice));
}

void TArrayOfString::EcrireElement(std::int32_t AIndice, ICustomParametre* AParametre) {
    SetElement(AIndice, EnParametreString(AParametre)->GetValeur());
}

void TArrayOfString::InsererParametre(ICustomParametre* AParametre, std::int32_t AIndice) {
    Inserer(EnParametreString(AParametre)->GetValeur(), AIndice);
}

std::int32_t TArrayOfString::AjouterParametre(ICustomParametre* AParametre) {
    return Ajouter(EnParametreString(AParametre)->GetValeur());
}

std::int32_t TArrayOfString::SupprimerParametre(ICustomParametre* AParametre,
                                                std::int32_t ANombre) {
    return SupprimerValeur(EnParametreString(AParametre)->GetValeur(), ANombre);
}

bool TArrayOfString::ChercherParametre(ICustomParametre* AParametre, int AMode, IInterface* AParam,
                                       std::int32_t& AIndice, std::int32_t ADebut,
                                       bool AVersLaFin) {
    return Chercher(EnParametreString(AParametre)->GetValeur(), AMode, AParam, AIndice, ADebut,
                    AVersLaFin);
}

String TArrayOfString::GetElement(std::int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= GetNombreElements()) return String();
    return FElements[static_cast<std::size_t>(AIndice)];
}

void TArrayOfString::SetElement(std::int32_t AIndice, const String& AValeur) {
    if (ToujoursTrie || AIndice < 0 || AIndice >= GetNombreElements()) return;
    String& element = FElements[static_cast<std::size_t>(AIndice)];
    if (LibererElements) TMethodesString::Vider(element, true);
    element = AValeur;
    // The new text may be out of order, and a binary search over unsorted elements would miss some
    // of them.
    MarquerNonTrie();
}

// Checks neither the index nor the order: callers pass 0 to the count and deal with the sorted
// state themselves. FTaille grows only once the count has reached it.
void TArrayOfString::InsererA(const String& AValeur, std::int32_t AIndice) {
    if (FTaille == GetNombreElements()) FTaille = TailleApresCroissance(FTaille);
    FElements.insert(FElements.begin() + AIndice, AValeur);
}

void TArrayOfString::Inserer(const String& AValeur, std::int32_t AIndice) {
    if (ToujoursTrie || AIndice < 0 || AIndice > GetNombreElements()) return;
    InsererA(AValeur, AIndice);
    MarquerNonTrie();
}

// Returns where the value is. DoublonsAutorises counts only for an always-sorted array: there a
// refused duplicate returns the position of the equal element found. With a and c sorted, adding b
// finds insertion place 1 and returns 1.
std::int32_t TArrayOfString::Ajouter(const String& AValeur) {
    if (!ToujoursTrie) {
        const std::int32_t position = GetNombreElements();
        InsererA(AValeur, position);
        MarquerNonTrie();
        return position;
    }
    std::int32_t position = 0;
    const bool trouve = ChercherDefaut(AValeur, position, 0, true);
    // A backward or failed linear search leaves no insertion place: the end.
    if (position < 0 || position > GetNombreElements()) position = GetNombreElements();
    if (!trouve || DoublonsAutorises) InsererA(AValeur, position);
    return position;
}

std::int32_t TArrayOfString::SupprimerValeur(const String& AValeur, std::int32_t ANombre) {
    std::int32_t supprimes = 0;
    std::int32_t i = 0;
    // A negative ANombre never reaches 0, so it means no limit, and 0 removes nothing. The search
    // restarts from 0 after each removal because the erase has shifted the positions; removing "a"
    // once from a, b, a takes the first.
    while (ANombre != 0 && ChercherDefaut(AValeur, i, 0, true)) {
        Supprimer(i);
        ++supprimes;
        if (ANombre > 0) --ANombre;
    }
    return supprimes;
}

bool TArrayOfString::SupprimerTous(const String& AValeur) {
    return SupprimerValeur(AValeur, -1) > 0;
}

bool TArrayOfString::ChercherDefaut(const String& AValeur, std::int32_t& AIndice,
                                    std::int32_t ADebut, bool AVersLaFin) {
    return Chercher(AValeur, ModeComparaison, ParamComparaison.get(), AIndice, ADebut, AVersLaFin);
}

// Linear search: AIndice is the first equal element met, else count
// (forward) or -1 (backward). Binary search, when the array is sorted by
// AMode and AParam: forward, AIndice is the first position from ADebut
// whose element is not before AValeur (the leftmost equal element, else the
// insertion place); backward, the rightmost position up to ADebut whose
// element is not after AValeur.
bool TArrayOfString::Chercher(const String& AValeur, int AMode, IInterface* AParam,
                              std::int32_t& AIndice, std::int32_t ADebut, bool AVersLaFin) {
    const std::int32_t n = GetNombreElements();
    AIndice = ADebut;
    // An empty array searched from 0 ends here with AIndice at 0, which Ajouter can use directly
    // as the insertion place.
    if (ADebut < 0 || ADebut >= n) return false;
    const auto comparer = [&](std::int32_t i) {
        return TMethodesString::Comparer(AValeur, FElements[static_cast<std::size_t>(i)], AMode,
                                         AParam);
    };
    // An order made by another mode or parameter says nothing about this one, so halving could
    // skip a match; such searches go element by element.
    if (!Trie || AMode != ModeComparaison || AParam != ParamComparaison.get()) {
        AIndice = AVersLaFin ? n : -1;
        const std::int32_t pas = AVersLaFin ? 1 : -1;
        for (std::int32_t i = ADebut; AVersLaFin ? i < n : i >= 0; i += pas) {
            const int r = comparer(i);
            if (r == 0) {
                AIndice = i;
                return true;
            }
            // A result other than -1, 0 or 1 ends the search as not found, with AIndice still at n
            // or -1.
            if (r != -1 && r != 1) return false;
        }
        return false;
    }
    bool trouve = false;
    if (AVersLaFin) {
        // Elements from ADebut up to lo are before AValeur and those from hi on are not; the
        // starting bounds lie outside the range and are never compared. An equal element moves hi,
        // so the search goes on to the leftmost one. In a, b, b, d, looking for b from 0 tries 1,
        // then 0, and ends at 1; looking for c tries 1, 2 and 3 and ends at 3, the place to
        // insert.
        std::int32_t lo = ADebut - 1, hi = n;
        while (hi > lo + 1) {
            const std::int32_t mid = lo + (hi - lo) / 2;
            const int r = comparer(mid);
            if (r == -1)
                hi = mid;
            else if (r == 0) {
                hi = mid;
                trouve = true;
            } else if (r == 1)
                lo = mid;
            else
                break;
        }
        AIndice = hi;
        return trouve;
    }
    // The mirror case: an equal element moves lo, so the rightmost one wins. In a, b, b, d,
    // looking for b back from 3 tries 1, 2 and 3 and ends at 2. If the elements up to ADebut are
    // all after AValeur, lo stays at -1.
    std::int32_t lo = -1, hi = ADebut + 1;
    while (hi > lo + 1) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        const int r = comparer(mid);
        if (r == -1)
            hi = mid;
        else if (r == 0) {
            lo = mid;
            trouve = true;
        } else if (r == 1)
            lo = mid;
        else {
            AIndice = ADebut;
            return trouve;
        }
    }
    AIndice = lo;
    return trouve;
}

}  // namespace vx
