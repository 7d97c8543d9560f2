/*
 * Keeps a list's column layout in one property tree, FProprietes, addressed by dotted paths made
 * of a column entry and a value name. Column getters mostly pass through ChercherValeurColonne,
 * which answers False for a refused name, and column setters through AffecterColonne, which raises
 * for one. Sort keys are the one value tied across columns: SetTri takes a key away from its other
 * holders, which ChercherTenantTri finds by walking the tree. LireTLV replaces the whole tree, and
 * only after the new one has been read and its value types checked.
 */
#include "ui/lists/ImplPersistanceColonnes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Collation.h"
#include "serialisation/tlv/SauvegardeurTLV.h"
#include "ui/lists/TypeInfoColonne.h"

namespace vx {

namespace {

// These spellings are the stored format: after a change to one of them, layouts already saved
// would no longer be found under it.
constexpr StringView kPrefixeColonne = u"Colonne_";
constexpr StringView kDPIMemorise = u"DPIMemorise";
constexpr StringView kCumul = u"Cumul";
constexpr StringView kNombreNiveaux = u"NombreNiveaux";
constexpr StringView kNiveauCourant = u"NiveauCourant";
constexpr StringView kVisible = u"Visible";
constexpr StringView kDisponible = u"Disponible";
constexpr StringView kEditable = u"Editable";
constexpr StringView kRang = u"Rang";
constexpr StringView kTailleEnMM = u"TailleEnMM";
constexpr StringView kTailleEnPX = u"TailleEnPX";
constexpr StringView kTri = u"Tri";
constexpr StringView kSensTri = u"SensTri";

String CleColonne(StringView ANom) {
    String cle(kPrefixeColonne);
    cle += ANom;
    return cle;
}

// Joins an entry and a value name: "Colonne_Prix" and "Rang" give "Colonne_Prix.Rang". The dot is
// the tree's level separator, hence the refusal of column names that contain one.
String Chemin(StringView AEntree, StringView AValeur) {
    String chemin(AEntree);
    chemin += u'.';
    chemin += AValeur;
    return chemin;
}

// Folding A to Z is enough because the prefix it is compared with is plain ASCII; other characters
// come back unchanged, whatever the locale.
Char MinusculeAscii(Char C) {
    return (C >= u'A' && C <= u'Z') ? static_cast<Char>(C - u'A' + u'a') : C;
}

// Whether an entry of the tree is a column's; the lookups that walk the
// tree for a sort key take the prefix in any case, the column order only
// as it is written.
bool EstEntreeColonne(StringView AEntree, bool AIgnorerCasse) {
    // The length test keeps the index below inside AEntree. An entry equal to the prefix alone is
    // accepted and stands for an empty name.
    if (AEntree.size() < kPrefixeColonne.size()) return false;
    for (std::size_t i = 0; i < kPrefixeColonne.size(); ++i) {
        const Char a = AIgnorerCasse ? MinusculeAscii(AEntree[i]) : AEntree[i];
        const Char b = AIgnorerCasse ? MinusculeAscii(kPrefixeColonne[i]) : kPrefixeColonne[i];
        if (a != b) return false;
    }
    return true;
}

// Expects an entry that EstEntreeColonne accepted, hence at least as long as the prefix. It cuts
// by length, so "colonne_Prix" also gives "Prix".
String NomDeLEntree(const String& AEntree) {
    return AEntree.substr(kPrefixeColonne.size());
}

// The direction code is a signed byte stored sign-extended: only its low
// eight bits are the code.
std::int8_t OctetBas(std::int32_t AValeur) {
    // Both 255 and -1 have 0xFF as low byte and give -1; 1 gives 1.
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(AValeur & 0xFF));
}

// Raises with the full path, so that the message tells which value of which column has the wrong
// kind.
void VerifierType(const TypeValeurProp& AVal, TypeTypeProp AAttendu, StringView AChemin) {
    if (AVal.TypeProp != AAttendu)
        throw EExceptionPersistanceColonnes(PersistanceColonnes_RS_ValeurMalTypee_S,
                                            {String(AChemin)});
}

// An absent value passes: a layout may hold any subset of the known values.
void VerifierSiPresent(const TProprietes& AProps, StringView ANom, TypeTypeProp AAttendu,
                       StringView AChemin) {
    TypeValeurProp v;
    if (AProps.ChercherValeur(ANom, v)) VerifierType(v, AAttendu, AChemin);
}

}  // namespace

// The tree exists from construction and LireTLV swaps in another non-null one, which is why the
// methods use FProprietes without testing it.
TImplPersistanceColonnes::TImplPersistanceColonnes()
    : FProprietes(std::make_unique<TProprietes>()) {}

bool TImplPersistanceColonnes::EstVide() {
    return FProprietes->NbProprietes() == 0;
}

// Changes the reference alone: widths already stored are not rescaled. A width of 100 kept at 96
// would be read as kept at 120 after a call with 120, so the pixel widths have to be written again
// along with it.
void TImplPersistanceColonnes::SetDPIMemorise(std::int32_t ADPI) {
    FProprietes->Affecter(kDPIMemorise, TypeValeurProp::DepuisInteger(ADPI));
}

// The name is checked first, since a dotted one would turn the key into a path inside another
// column's entry.
bool TImplPersistanceColonnes::ColonneExiste(StringView ANom) {
    return NomColonneValide(ANom) && FProprietes->ProprieteExiste(CleColonne(ANom));
}

bool TImplPersistanceColonnes::GetTailleEnPX(StringView ANom, std::int32_t& ATaille,
                                             std::int32_t ADPICourant) {
    // Cleared before the lookups so that each False return leaves 0.
    ATaille = 0;
    TypeValeurProp pixels, dpi;
    if (!ChercherValeurColonne(ANom, kTailleEnPX, pixels)) return false;
    if (!FProprietes->ChercherValeur(kDPIMemorise, dpi)) return false;
    const std::int32_t stockes = pixels.VersInteger();
    const std::int32_t memorise = dpi.VersInteger();
    if (memorise <= 0 || ADPICourant <= 0) return false;
    // A width of 150 kept at 96 and asked for at 144 gives 150 × 144 ÷ 96 = 225.
    ATaille = ConvertirTaille(stockes, ADPICourant, memorise);
    return true;
}

bool TImplPersistanceColonnes::GetTailleEnMM(StringView ANom, std::int32_t& ATaille) {
    ATaille = 0;
    TypeValeurProp v;
    if (!ChercherValeurColonne(ANom, kTailleEnMM, v)) return false;
    ATaille = v.VersInteger();
    return true;
}

bool TImplPersistanceColonnes::GetDisponible(StringView ANom, bool& ADisponible) {
    TypeValeurProp v;
    if (!ChercherValeurColonne(ANom, kDisponible, v)) return false;
    ADisponible = v.VersBoolean();
    return true;
}

bool TImplPersistanceColonnes::GetEditable(StringView ANom, bool& AEditable) {
    TypeValeurProp v;
    if (!ChercherValeurColonne(ANom, kEditable, v)) return false;
    AEditable = v.VersBoolean();
    return true;
}

bool TImplPersistanceColonnes::GetRang(StringView ANom, std::int32_t& ARang) {
    TypeValeurProp v;
    if (!ChercherValeurColonne(ANom, kRang, v)) return false;
    ARang = v.VersInteger();
    return true;
}

bool TImplPersistanceColonnes::GetVisible(StringView ANom, bool& AVisible) {
    TypeValeurProp v;
    if (!ChercherValeurColonne(ANom, kVisible, v)) return false;
    AVisible = v.VersBoolean();
    return true;
}

std::int32_t TImplPersistanceColonnes::ConvertirTaille(double ATaille, std::int32_t ANumerateur,
                                                       std::int32_t ADenominateur) {
    // A zero denominator or a width beyond the Integer range would make the
    // truncation undefined: such widths are no widths.
    if (ADenominateur == 0) return 0;
    // Computed in floating point, so the product cannot overflow an Integer before the division. A
    // width of 101 taken from 96 to 120 gives 126.25, hence 126.
    const double r = std::trunc(ATaille * ANumerateur / ADenominateur);
    // std::clamp lets a NaN through, and converting it to an integer would be undefined;
    // infinities are handled by the bounds below.
    if (std::isnan(r)) return 0;
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(r, kMin, kMax));
}

bool TImplPersistanceColonnes::GetTri(StringView ANom, std::int32_t& ANumeroTri, bool& AAvecSens,
                                      std::int8_t& ASens) {
    AAvecSens = false;
    if (!NomColonneValide(ANom)) return false;
    const String entree = CleColonne(ANom);
    // -1 stands for "no key" here, so it cannot serve as a sort key number. ANumeroTri and ASens
    // keep the caller's values when the key is absent.
    const std::int32_t tri = FProprietes->Get(Chemin(entree, kTri), std::int32_t{-1});
    if (tri == -1) return false;
    ANumeroTri = tri;
    const std::int32_t sens = FProprietes->Get(Chemin(entree, kSensTri), std::int32_t{0});
    // A stored direction of 0 counts as none, the same as an absent one; -1 gives AAvecSens True
    // and ASens -1.
    AAvecSens = sens != 0;
    if (AAvecSens) ASens = OctetBas(sens);
    return true;
}

bool TImplPersistanceColonnes::GetCumul(std::int32_t& ACumul) {
    TypeValeurProp v;
    if (!FProprietes->ChercherValeur(kCumul, v)) return false;
    ACumul = v.VersInteger();
    return true;
}

bool TImplPersistanceColonnes::GetNiveaux(std::int32_t& ANombreNiveaux,
                                          std::int32_t& ANiveauCourant) {
    TypeValeurProp nombre, courant;
    // Both values are looked up before the result is combined, so that finding the first does not
    // leave the second unset.
    const bool avecNombre = FProprietes->ChercherValeur(kNombreNiveaux, nombre);
    const bool avecCourant = FProprietes->ChercherValeur(kNiveauCourant, courant);
    ANombreNiveaux = avecNombre ? nombre.VersInteger() : 0;
    ANiveauCourant = avecCourant ? courant.VersInteger() : 0;
    return avecNombre || avecCourant;
}

void TImplPersistanceColonnes::SetRang(StringView ANom, std::int32_t ARang) {
    AffecterColonne(ANom, kRang, TypeValeurProp::DepuisInteger(ARang));
}

// Stores the width as given. It can be read back through GetTailleEnPX only once SetDPIMemorise
// has recorded a resolution above 0.
void TImplPersistanceColonnes::SetTailleEnPX(StringView ANom, std::int32_t ATaille) {
    AffecterColonne(ANom, kTailleEnPX, TypeValeurProp::DepuisInteger(ATaille));
}

void TImplPersistanceColonnes::SetTailleEnMM(StringView ANom, std::int32_t ATaille) {
    AffecterColonne(ANom, kTailleEnMM, TypeValeurProp::DepuisInteger(ATaille));
}

void TImplPersistanceColonnes::SetVisible(StringView ANom, bool AVisible) {
    AffecterColonne(ANom, kVisible, TypeValeurProp::DepuisBoolean(AVisible));
}

void TImplPersistanceColonnes::SetDisponible(StringView ANom, bool ADisponible) {
    AffecterColonne(ANom, kDisponible, TypeValeurProp::DepuisBoolean(ADisponible));
}

void TImplPersistanceColonnes::SetEditable(StringView ANom, bool AEditable) {
    AffecterColonne(ANom, kEditable, TypeValeurProp::DepuisBoolean(AEditable));
}

void TImplPersistanceColonnes::SetCumul(std::int32_t ACumul) {
    FProprietes->Affecter(kCumul, TypeValeurProp::DepuisInteger(ACumul));
}

void TImplPersistanceColonnes::SetNiveaux(std::int32_t ANombreNiveaux,
                                          std::int32_t ANiveauCourant) {
    FProprietes->Affecter(kNombreNiveaux, TypeValeurProp::DepuisInteger(ANombreNiveaux));
    FProprietes->Affecter(kNiveauCourant, TypeValeurProp::DepuisInteger(ANiveauCourant));
}

void TImplPersistanceColonnes::SetTri(StringView ANom, bool AAvecTri, std::int32_t ANumeroTri,
                                      bool AAvecSens, std::int8_t ASens) {
    // Checked before the branch because the removal path below does not go through
    // AffecterColonne, which would otherwise make this check.
    VerifierNomColonne(ANom);
    const String entree = CleColonne(ANom);
    if (!AAvecTri) {
        FProprietes->Supprimer(Chemin(entree, kTri), true);
        FProprietes->Supprimer(Chemin(entree, kSensTri), true);
        return;
    }
    AffecterColonne(ANom, kTri, TypeValeurProp::DepuisInteger(ANumeroTri));
    // ASens widens to an Integer with its sign, so -1 is stored as -1 and OctetBas gives -1 back.
    if (AAvecSens) AffecterColonne(ANom, kSensTri, TypeValeurProp::DepuisInteger(ASens));
    // A sort key is driven by one column: the others that held it give it
    // up. A layout written elsewhere may name several holders; leaving one
    // would make the list come back sorted on it rather than on this one.
    std::vector<String> tenants;
    // Gathers the names before removing anything, since removals could shift the entry numbers the
    // search resumes from. If A and C hold key 1 and B receives it, the search skips B and
    // collects "Colonne_A" and "Colonne_C".
    for (std::int32_t i = ChercherTenantTri(ANumeroTri, entree, 0); i >= 0;
         i = ChercherTenantTri(ANumeroTri, entree, i + 1)) {
        String autre;
        TypeValeurProp v;
        FProprietes->GetPropNumero(i, autre, v);
        tenants.push_back(std::move(autre));
    }
    // The direction goes with the key: left behind, it would come back into force the next time
    // that column received a key without a direction.
    for (const String& autre : tenants) {
        FProprietes->Supprimer(Chemin(autre, kTri), true);
        FProprietes->Supprimer(Chemin(autre, kSensTri), true);
    }
}

std::vector<String> TImplPersistanceColonnes::ListeColonnesParRang() {
    std::vector<std::pair<std::int32_t, String>> rangs;
    for (std::int32_t i = 0; i < FProprietes->NbProprietes(); ++i) {
        String entree;
        TypeValeurProp v;
        FProprietes->GetPropNumero(i, entree, v);
        if (!EstEntreeColonne(entree, false)) continue;
        // With A at rank 3, B without a rank and C at -2, B and C both count as 1, and the result
        // is B, C, A.
        const std::int32_t rang = std::max(FProprietes->Get(Chemin(entree, kRang), 1), 1);
        rangs.emplace_back(rang, NomDeLEntree(entree));
    }
    // Equal ranks by name, code unit by code unit (String is UTF-16).
    std::sort(rangs.begin(), rangs.end());
    std::vector<String> noms;
    noms.reserve(rangs.size());
    for (auto& [rang, nom] : rangs) noms.push_back(std::move(nom));
    return noms;
}

String TImplPersistanceColonnes::GetNomColonneDeTri(std::int32_t ANumeroTri) {
    // The empty view excludes no column. If several entries hold the key, the first in the tree's
    // order is taken, as in GetSensDeTri, so the name and the direction come from the same column.
    const std::int32_t tenant = ChercherTenantTri(ANumeroTri, StringView(), 0);
    if (tenant < 0) return String();
    String entree;
    TypeValeurProp v;
    FProprietes->GetPropNumero(tenant, entree, v);
    return NomDeLEntree(entree);
}

bool TImplPersistanceColonnes::GetSensDeTri(std::int32_t ANumeroTri, std::int8_t& ASens) {
    ASens = 1;
    const std::int32_t tenant = ChercherTenantTri(ANumeroTri, StringView(), 0);
    if (tenant < 0) return false;
    String entree;
    TypeValeurProp v;
    FProprietes->GetPropNumero(tenant, entree, v);
    // Unlike GetTri, which reports a missing direction through AAvecSens, this supplies 1 for it
    // and still returns True.
    ASens = OctetBas(FProprietes->Get(Chemin(entree, kSensTri), std::int32_t{1}));
    return true;
}

// Same lookup as GetVisible, but the out value is cleared first, so a caller ignoring the result
// reads an absent value as hidden.
bool TImplPersistanceColonnes::EstVisible(StringView ANom, bool& AVisible) {
    AVisible = false;
    TypeValeurProp v;
    if (!ChercherValeurColonne(ANom, kVisible, v)) return false;
    AVisible = v.VersBoolean();
    return true;
}

void TImplPersistanceColonnes::SupprimerColonnes(const std::vector<String>& ANoms) {
    // A dotted name is no column's: removing its path would cut into
    // another column's entry.
    for (const String& nom : ANoms)
        if (NomColonneValide(nom)) FProprietes->Supprimer(CleColonne(nom), true);
}

void TImplPersistanceColonnes::SupprimerTailles(StringView ANom) {
    // A refused name is ignored here rather than raised as in the setters: it cannot have widths
    // to remove.
    if (!NomColonneValide(ANom)) return;
    const String entree = CleColonne(ANom);
    FProprietes->Supprimer(Chemin(entree, kTailleEnPX), true);
    FProprietes->Supprimer(Chemin(entree, kTailleEnMM), true);
}

std::vector<String> TImplPersistanceColonnes::ListeColonnesVisibles() {
    std::vector<String> noms;
    for (std::int32_t i = 0; i < FProprietes->NbProprietes(); ++i) {
        String entree;
        TypeValeurProp v;
        FProprietes->GetPropNumero(i, entree, v);
        // Only column entries: the top-level numbers hold no "Visible".
        if (!EstEntreeColonne(entree, true)) continue;
        // A column with no stored Visible counts as not visible and is left out, even though it
        // may exist in the layout.
        if (FProprietes->Get(Chemin(entree, kVisible), false)) noms.push_back(NomDeLEntree(entree));
    }
    return noms;
}

void TImplPersistanceColonnes::Vider() {
    FProprietes->Vider();
}

void TImplPersistanceColonnes::EcrireTLV(TStream* AFlux) const {
    TSauvegardeurTLV::EcrireTLV(FProprietes.get(), AFlux);
}

// Reads into a separate tree, so a failed read or a value of the wrong kind leaves the current
// layout untouched. The exception still reaches the caller, with the stream put back where it was
// on entry so that it can be read from there again.
void TImplPersistanceColonnes::LireTLV(TStream* AFlux) {
    const std::int64_t depart = AFlux->GetPosition();
    TGardeSortie retour([&] { AFlux->SetPosition(depart); });
    auto lu = std::make_unique<TProprietes>();
    TSauvegardeurTLV::LireTLV(*lu, AFlux);
    VerifierTypes(*lu);
    // Disarmed only after both the read and the check: any earlier, a badly typed layout would
    // leave the stream past its data.
    retour.Desarmer();
    FProprietes = std::move(lu);
}

// Checks kinds once at load, so that a mismatch is reported then and not later by whichever getter
// meets it. Names other than the known ones are not looked at, and the prefix is taken in any case
// so that the entries the sort lookups walk are covered too.
void TImplPersistanceColonnes::VerifierTypes(const TProprietes& AProprietes) {
    for (StringView nom : {kDPIMemorise, kCumul, kNombreNiveaux, kNiveauCourant})
        VerifierSiPresent(AProprietes, nom, TypeTypeProp::tvInteger, nom);
    for (std::int32_t i = 0; i < AProprietes.NbProprietes(); ++i) {
        String entree;
        TypeValeurProp v;
        AProprietes.GetPropNumero(i, entree, v);
        if (!EstEntreeColonne(entree, true)) continue;
        // Must come before the next line, which dereferences the entry as a subtree; a plain
        // number stored under a column's name is stopped here.
        VerifierType(v, TypeTypeProp::tvProprietes, entree);
        const TProprietes& colonne = *v.VersProprietes();
        for (StringView nom : {kVisible, kDisponible, kEditable})
            VerifierSiPresent(colonne, nom, TypeTypeProp::tvBoolean, Chemin(entree, nom));
        for (StringView nom : {kRang, kTailleEnMM, kTailleEnPX, kTri, kSensTri})
            VerifierSiPresent(colonne, nom, TypeTypeProp::tvInteger, Chemin(entree, nom));
    }
}

// AVal is meaningful only when this returns True. A refused name reads as absent, which lets the
// getters share one False path.
bool TImplPersistanceColonnes::ChercherValeurColonne(StringView ANom, StringView AValeur,
                                                     TypeValeurProp& AVal) const {
    if (!NomColonneValide(ANom)) return false;
    return FProprietes->ChercherValeur(Chemin(CleColonne(ANom), AValeur), AVal);
}

void TImplPersistanceColonnes::AffecterColonne(StringView ANom, StringView AValeur,
                                               const TypeValeurProp& AVal) {
    // Raises before the path is built, so a refused name leaves the tree unchanged.
    VerifierNomColonne(ANom);
    FProprietes->Affecter(Chemin(CleColonne(ANom), AValeur), AVal);
}

// Returns the number of the first entry from ADepuis on that holds the key, or -1. AExclue is a
// full entry key such as "Colonne_Prix", not a bare column name. The number is a position in the
// tree, to be used before the tree is modified.
std::int32_t TImplPersistanceColonnes::ChercherTenantTri(std::int32_t ANumeroTri,
                                                         StringView AExclue,
                                                         std::int32_t ADepuis) const {
    for (std::int32_t i = ADepuis; i < FProprietes->NbProprietes(); ++i) {
        String entree;
        TypeValeurProp v;
        FProprietes->GetPropNumero(i, entree, v);
        if (!EstEntreeColonne(entree, true)) continue;
        // The tree's own comparison of names: the entry it would find.
        if (!AExclue.empty() &&
            ComparerSelonLocale(entree, AExclue, {TOptionComparaison::ocIgnorerCasse}) == 0)
            continue;
        // An absent Tri reads as 0 here, so a key number must differ from 0 if columns without a
        // key are not to match it.
        if (FProprietes->Get(Chemin(entree, kTri), std::int32_t{0}) == ANumeroTri) return i;
    }
    return -1;
}

}  // namespace vx
