/*
 * Resolves dotted paths one segment at a time: the path is split at its first separator, the head
 * is found by binary search among the names of the level, and the rest goes to the nested tree
 * found there. Changes by path go through SetValeur or Supprimer and lookups by path through
 * Trouver, so the rules on missing names and on plain values in mid-path sit in these three. The
 * typed readers and bindings are thin layers over them, while the enumerator works by position.
 */
#include "serialisation/proprietes/Proprietes.h"

#include <cstring>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/text/Collation.h"
#include "serialisation/proprietes/ExceptionsProprietes.h"

namespace vx {

namespace {

constexpr Char kSeparateur = u'.';

// Insertion and search must share this one comparison: a binary search made in another order than
// the stored one would miss names that are present.
int ComparerNoms(StringView A, StringView B) {
    return ComparerSelonLocale(A, B, {TOptionComparaison::ocIgnorerCasse});
}

[[noreturn]] void LeverPathInvalide(const ChaineRessource& ARes, TypeTypeProp ATrouve) {
    throw EExceptionProprietePathInvalide(
        ARes, {static_cast<int>(ATrouve), static_cast<int>(TypeTypeProp::tvProprietes)});
}

}  // namespace

TProprietes::~TProprietes() {
    Vider();
}

void TProprietes::Vider() {
    FProps.clear();
}

// Both results are views into APath, so its text must outlive them. "Page.Marges.Haut" gives
// "Page" and "Marges.Haut". Only a leading separator is refused here; in "A..B" the rest is ".B",
// which is refused when the next level splits it.
void TProprietes::DecouperPath(StringView APath, StringView& ATete, StringView& AReste) {
    if (!APath.empty() && APath.front() == kSeparateur)
        throw EExceptionProprietePathInvalide(SauvegardeurProprietes_RS_SeparateurMalPlace_SS,
                                              {String(1, kSeparateur), String(APath)});
    const std::size_t p = APath.find(kSeparateur);
    if (p == StringView::npos) {
        ATete = APath;
        AReste = StringView();
    } else {
        ATete = APath.substr(0, p);
        AReste = APath.substr(p + 1);
    }
}

// Halves the range bas..haut until a name matches or the range is empty; bas is then the place
// that keeps the order. Adding 1 before negating tells "insert at 0" (-1) from "found at 0" (0).
// With names A and C, a search for B ends with bas at 1 and returns -2, which callers turn back
// into 1 with -i - 1.
std::int32_t TProprietes::Chercher(StringView ANom) const {
    std::int32_t bas = 0;
    std::int32_t haut = NbProprietes() - 1;
    while (bas <= haut) {
        const std::int32_t milieu = bas + (haut - bas) / 2;
        const int c = ComparerNoms(FProps[milieu].Nom, ANom);
        if (c == 0) return milieu;
        if (c < 0)
            bas = milieu + 1;
        else
            haut = milieu - 1;
    }
    return -(bas + 1);
}

void TProprietes::SetValeur(StringView APathProp, std::unique_ptr<TValeurProp> AValeur,
                            bool AModifiable) {
    StringView tete, reste;
    DecouperPath(APathProp, tete, reste);
    const std::int32_t i = Chercher(tete);
    if (!reste.empty()) {
        TProprietes* fils;
        if (i >= 0) {
            const TypeValeurProp& v = FProps[i].Valeur->FValeur;
            if (v.TypeProp != TypeTypeProp::tvProprietes)
                LeverPathInvalide(SauvegardeurProprietes_RS_PathInvalideAjout_DD, v.TypeProp);
            fils = v.VProprietes.get();
        } else {
            // The new level is linked in before the descent. The holder shares ownership of this
            // same tree, so fils stays valid after nouveau goes out of scope.
            auto nouveau = std::make_shared<TProprietes>();
            fils = nouveau.get();
            FProps.insert(FProps.begin() + (-i - 1),
                          TEntree{String(tete),
                                  TValeurProp::Create(TypeValeurProp::DepuisProprietes(nouveau))});
        }
        fils->SetValeur(reste, std::move(AValeur), AModifiable);
        return;
    }
    if (i >= 0) {
        if (!AModifiable) LeverDoublonsNonAutorises();
        // Only the holder is exchanged: the name keeps its place, so the order needs no repair. A
        // pointer to the old holder obtained from Trouver is dead from here on.
        FProps[i].Valeur = std::move(AValeur);
    } else {
        FProps.insert(FProps.begin() + (-i - 1), TEntree{String(tete), std::move(AValeur)});
    }
}

void TProprietes::Ajouter(StringView APathProp, const TypeValeurProp& AVal) {
    SetValeur(APathProp, TValeurProp::Create(AVal), false);
}

void TProprietes::Affecter(StringView APathProp, const TypeValeurProp& AVal) {
    SetValeur(APathProp, TValeurProp::Create(AVal), true);
}

void TProprietes::AjouterSet(StringView APathProp, const void* ASet, std::int32_t ATaille) {
    SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), false);
}

// Returns a pointer owned by the tree, good only until that entry is replaced or removed. A
// missing segment gives null; a plain value in mid-path gives null or raises, according to ALever.
// A misplaced separator raises in both modes, because the split comes first.
const TValeurProp* TProprietes::Trouver(StringView APathProp, bool ALever) const {
    StringView tete, reste;
    DecouperPath(APathProp, tete, reste);
    const std::int32_t i = Chercher(tete);
    if (i < 0) return nullptr;
    const TValeurProp* h = FProps[i].Valeur.get();
    if (reste.empty()) return h;
    if (h->FValeur.TypeProp != TypeTypeProp::tvProprietes) {
        if (!ALever) return nullptr;
        LeverPathInvalide(SauvegardeurProprietes_RS_PathInvalideLecture_DD, h->FValeur.TypeProp);
    }
    return h->FValeur.VProprietes->Trouver(reste, ALever);
}

bool TProprietes::ChercherValeur(StringView APathProp, TypeValeurProp& AValeur) const {
    const TValeurProp* h = Trouver(APathProp, true);
    if (!h) return false;
    AValeur = h->FValeur;
    return true;
}

TypeValeurProp TProprietes::GetAvecException(StringView APathProp) const {
    TypeValeurProp v;
    if (!ChercherValeur(APathProp, v))
        throw EExceptionProprieteInexistante(SauvegardeurProprietes_RS_ProprieteNonTrouvee_S,
                                             {String(APathProp)});
    return v;
}

// ADefault stands in only for an absent property. A stored value of another kind, even a
// tvCardinal that would fit, raises the mismatch error.
std::int32_t TProprietes::Get(StringView APathProp, std::int32_t ADefault) const {
    const TValeurProp* h = Trouver(APathProp, true);
    return h ? h->FValeur.VersInteger() : ADefault;
}

bool TProprietes::Get(StringView APathProp, bool ADefault) const {
    const TValeurProp* h = Trouver(APathProp, true);
    return h ? h->FValeur.VersBoolean() : ADefault;
}

bool TProprietes::GetSet(StringView APathProp, void* ASet, std::int32_t ATaille) const {
    if (ATaille < 1 || ATaille > 32) LeverArgumentHorsLimites();
    const TValeurProp* h = Trouver(APathProp, true);
    if (!h) return false;
    std::memcpy(ASet, h->FValeur.VSet.data(), static_cast<std::size_t>(ATaille));
    return true;
}

// Trouver already answers null for a plain value in mid-path; the catch is for the separator error
// of DecouperPath, as with ".A".
bool TProprietes::ProprieteExiste(StringView APathProp) const {
    try {
        return Trouver(APathProp, false) != nullptr;
    } catch (const EExceptionProprietePathInvalide&) {
        return false;
    }
}

bool TProprietes::Supprimer(StringView APathProp, bool ASupprimerPropsVide) {
    StringView tete, reste;
    DecouperPath(APathProp, tete, reste);
    const std::int32_t i = Chercher(tete);
    if (i < 0) return false;
    if (reste.empty()) {
        FProps.erase(FProps.begin() + i);
        return true;
    }
    const TypeValeurProp& v = FProps[i].Valeur->FValeur;
    if (v.TypeProp != TypeTypeProp::tvProprietes) return false;
    TProprietes* fils = v.VProprietes.get();
    const bool supprime = fils->Supprimer(reste, ASupprimerPropsVide);
    // The child has already pruned itself when control returns, so emptied levels go from the
    // bottom up. If Page.Marges.Haut is the sole leaf, removing it drops Marges, then Page. The
    // erase destroys the entry behind v, so neither v nor fils may be used after it.
    if (supprime && ASupprimerPropsVide && fils->NbProprietes() == 0)
        FProps.erase(FProps.begin() + i);
    return supprime;
}

void TProprietes::GetPropNumero(std::int32_t ANumero, String& ANom, TypeValeurProp& AValeur) const {
    if (ANumero < 0 || ANumero >= NbProprietes())
        throw EExceptionProprieteInexistante(SauvegardeurProprietes_RS_IndexHorsLimites_D,
                                             {ANumero});
    ANom = FProps[ANumero].Nom;
    AValeur = FProps[ANumero].Valeur->FValeur;
}

// When reading, an absent path leaves AVal alone, so a caller can preset its default there. The
// kind must match exactly: a 5 written through this overload is a tvInteger, and the std::uint32_t
// overload raises when it reads it.
void TProprietes::Lier(StringView APathProp, std::int32_t& AVal, TypeSensLiaison AMode) {
    TypeValeurProp v;
    if (AMode == sEcrire)
        Ajouter(APathProp, TypeValeurProp::DepuisInteger(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = v.VersInteger();
}

void TProprietes::Lier(StringView APathProp, std::uint32_t& AVal, TypeSensLiaison AMode) {
    TypeValeurProp v;
    if (AMode == sEcrire)
        Ajouter(APathProp, TypeValeurProp::DepuisCardinal(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = v.VersCardinal();
}

void TProprietes::Lier(StringView APathProp, std::int64_t& AVal, TypeSensLiaison AMode) {
    TypeValeurProp v;
    if (AMode == sEcrire)
        Ajouter(APathProp, TypeValeurProp::DepuisInt64(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = v.VersInt64();
}

void TProprietes::Lier(StringView APathProp, double& AVal, TypeSensLiaison AMode) {
    TypeValeurProp v;
    if (AMode == sEcrire)
        Ajouter(APathProp, TypeValeurProp::DepuisDouble(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = v.VersDouble();
}

void TProprietes::LierTDateTime(StringView APathProp, TDateTime& AVal, TypeSensLiaison AMode) {
    TypeValeurProp v;
    if (AMode == sEcrire)
        Ajouter(APathProp, TypeValeurProp::DepuisTDateTime(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = v.VersTDateTime();
}

void TProprietes::Lier(StringView APathProp, String& AVal, TypeSensLiaison AMode) {
    TypeValeurProp v;
    if (AMode == sEcrire)
        Ajouter(APathProp, TypeValeurProp::DepuisString(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = v.VersString();
}

void TProprietes::Lier(StringView APathProp, bool& AVal, TypeSensLiaison AMode) {
    TypeValeurProp v;
    if (AMode == sEcrire)
        Ajouter(APathProp, TypeValeurProp::DepuisBoolean(AVal));
    else if (ChercherValeur(APathProp, v))
        AVal = v.VersBoolean();
}

void TProprietes::LierOctet(StringView APathProp, Octet& AVal, TypeSensLiaison AMode) {
    TypeValeurProp v;
    if (AMode == sEcrire) {
        Ajouter(APathProp, TypeValeurProp::DepuisInteger(AVal));
        return;
    }
    if (!ChercherValeur(APathProp, v)) return;
    // The lowest byte of the payload, whatever the kind (no kind check).
    switch (v.TypeProp) {
        case TypeTypeProp::tvInteger:
        case TypeTypeProp::tvCardinal:
            AVal = static_cast<Octet>(v.VCardinal);
            break;
        case TypeTypeProp::tvInt64:
        case TypeTypeProp::tvDouble:
        case TypeTypeProp::tvTDateTime:
            AVal = static_cast<Octet>(static_cast<std::uint64_t>(v.VInt64));
            break;
        case TypeTypeProp::tvBoolean:
            AVal = v.VBoolean ? 1 : 0;
            break;
        case TypeTypeProp::tvSet:
            AVal = v.VSet[0];
            break;
        // Texts, nested trees and blobs keep their payload outside the union. A stored value of
        // these kinds sets AVal to 0, whereas an absent one leaves it as it was.
        default:
            AVal = 0;
            break;
    }
}

void TProprietes::LierSet(StringView APathProp, void* AVal, std::int32_t ATaille,
                          TypeSensLiaison AMode) {
    if (AMode == sEcrire)
        AjouterSet(APathProp, AVal, ATaille);
    else
        GetSet(APathProp, AVal, ATaille);
}

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps,
                                                            String APrefixe)
    : Props(AProps), Prefixe(std::move(APrefixe)) {}

String TProprietes::TEnumerateurProprietes::Chemin(const String& ANom) const {
    return Prefixe.empty() ? ANom : Prefixe + kSeparateur + ANom;
}

// Resumes the child walk if one is open, then moves on through this level, opening a child for
// each nested tree and dropping it at once when it has no leaf. With A, B holding C, and an empty
// D, successive calls stop on "A" and "B.C", then answer false. Indice starts at -1, so this must
// be called before Current.
bool TProprietes::TEnumerateurProprietes::MoveNext() {
    if (Fils) {
        if (Fils->MoveNext()) return true;
        Fils.reset();
    }
    for (;;) {
        if (Indice >= Props->NbProprietes() - 1) return false;
        ++Indice;
        String nom;
        TypeValeurProp v;
        Props->GetPropNumero(Indice, nom, v);
        if (v.TypeProp != TypeTypeProp::tvProprietes) return true;
        // The child keeps a bare pointer. It outlives the local v because the tree's own holder
        // shares the nested tree, so the walked tree must not drop it meanwhile.
        Fils = std::make_unique<TEnumerateurProprietes>(v.VProprietes.get(), Chemin(nom));
        if (Fils->MoveNext()) return true;
        Fils.reset();
    }
}

TProprietes::TypeCoupleEnumere TProprietes::TEnumerateurProprietes::Current() const {
    // The deepest open child answers, its prefix already holding the full path down to its level.
    if (Fils) return Fils->Current();
    String nom;
    TypeCoupleEnumere couple;
    Props->GetPropNumero(Indice, nom, couple.ValeurProp);
    couple.PathProp = Chemin(nom);
    return couple;
}

}  // namespace vx
