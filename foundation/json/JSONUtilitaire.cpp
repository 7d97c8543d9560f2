/*
 * Reads and writes members of a JSON tree through dotted paths such as "a.b". Reads go through
 * Membre, which changes nothing and gives null when the path breaks, and answer with a bool and an
 * output value. Writes go through AddPair, which makes the objects missing along the path. Line
 * ends are stored as LF and handed out by GetString as CR LF. Typed variables are objects whose
 * "_T" member holds the type and whose "V" member holds the value.
 */
#include "foundation/json/JSONUtilitaire.h"

#include <vector>

#include "foundation/json/EcrivainJSON.h"
#include "foundation/json/LecteurJSON.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/RetourChariot.h"

namespace vx {

namespace {

using RetourChariot::AjusterFinsDeLigne;
using RetourChariot::TStyleFinDeLigne;

// The parts are views into ANom, whose characters must outlive them. There is always at least one
// part, so back() may be called on the result: "" gives one empty part and "a." gives "a" and "".
std::vector<StringView> PartiesChemin(StringView ANom) {
    std::vector<StringView> parties;
    for (;;) {
        const std::size_t point = ANom.find(u'.');
        parties.push_back(ANom.substr(0, point));
        if (point == StringView::npos) return parties;
        ANom.remove_prefix(point + 1);
    }
}

// The member at the end of the path; nullptr when a part is missing or a
// part before the last is not an object.
const TJSONValue* Membre(const TJSONObject* AJSON, StringView ANom) {
    if (!AJSON) return nullptr;
    const std::vector<StringView> parties = PartiesChemin(ANom);
    const TJSONObject* objet = AJSON;
    // Stops before the last part, which may name a value of any genre. With a single part the loop
    // does not run and the lookup is made in AJSON itself.
    for (std::size_t i = 0; i + 1 < parties.size(); ++i) {
        objet = CommeObjet(objet->GetValue(parties[i]));
        if (!objet) return nullptr;
    }
    return objet->GetValue(parties.back());
}

// The object named by APartie in AObjet, made (or put in place of a value
// that is not an object) when needed.
TJSONObject* ObjetDuChemin(TJSONObject& AObjet, StringView APartie) {
    const std::ptrdiff_t index = AObjet.IndexDe(APartie);
    if (index < 0) {
        AObjet.AddPair(APartie, std::make_unique<TJSONObject>());
        return static_cast<TJSONObject*>(AObjet.Pair(AObjet.Count() - 1).Valeur.get());
    }
    const auto i = static_cast<std::size_t>(index);
    if (TJSONObject* existant = CommeObjet(AObjet.Pair(i).Valeur.get())) return existant;
    // The value in the way is lost: adding "a.b" to {"a":5} gives {"a":{"b":...}}. The member
    // keeps its position.
    AObjet.RemplacerValeur(i, std::make_unique<TJSONObject>());
    return static_cast<TJSONObject*>(AObjet.Pair(i).Valeur.get());
}

// The text without its last unit when that unit is the first half of a
// surrogate pair whose second half the cut removed.
void CouperSansScinder(String& ATexte, std::size_t ATaille) {
    if (ATexte.size() <= ATaille) return;
    // The early return guarantees that index ATaille exists. For units a, b, D83D, DE00 and a
    // limit of 3, the cut would fall inside the pair, so 2 units are kept; a limit of 4 keeps them
    // all.
    const bool scinde = ATaille > 0 && ATexte[ATaille - 1] >= 0xD800 &&
                        ATexte[ATaille - 1] <= 0xDBFF && ATexte[ATaille] >= 0xDC00 &&
                        ATexte[ATaille] <= 0xDFFF;
    ATexte.resize(scinde ? ATaille - 1 : ATaille);
}

}  // namespace

std::unique_ptr<TJSONObject> TJSONUtilitaire::Parse(StringView ATexte) {
    std::unique_ptr<TJSONValue> valeur = ParseJSONValue(ATexte);
    // Covers both a text that gave no value and one whose root is not an object, such as "[1]";
    // the value is then freed on return. Ownership is released only after this test.
    if (!CommeObjet(valeur.get())) return nullptr;
    return std::unique_ptr<TJSONObject>(static_cast<TJSONObject*>(valeur.release()));
}

std::unique_ptr<TJSONObject> TJSONUtilitaire::Parse(std::span<const Octet> AUtf8) {
    std::unique_ptr<TJSONValue> valeur = ParseJSONValue(AUtf8);
    if (!CommeObjet(valeur.get())) return nullptr;
    return std::unique_ptr<TJSONObject>(static_cast<TJSONObject*>(valeur.release()));
}

String TJSONUtilitaire::ToStr(const TJSONObject* AJSON) {
    return AJSON ? EcrireJSONTexte(*AJSON) : String();
}

// Returns the object that received the member, not AJSON: for "a.b" it is the object under "a". On
// a refusal null is returned, the tree is unchanged and AValeur, held by value, is freed.
TJSONObject* TJSONUtilitaire::AddPair(TJSONObject* AJSON, StringView ANom,
                                      std::unique_ptr<TJSONValue> AValeur) {
    const String nom = Trim(ANom);
    if (!AJSON || !AValeur || nom.empty()) return nullptr;
    // The parts point into nom, the trimmed copy, which therefore has to stay alive and unchanged
    // until the end of the method.
    const std::vector<StringView> parties = PartiesChemin(nom);
    TJSONObject* objet = AJSON;
    for (std::size_t i = 0; i + 1 < parties.size(); ++i) objet = ObjetDuChemin(*objet, parties[i]);
    // Every member of that name goes, so that the one added is the one a
    // lookup finds even in a document parsed with duplicate names.
    while (objet->RemovePair(parties.back())) {
    }
    objet->AddPair(parties.back(), std::move(AValeur));
    return objet;
}

TJSONObject* TJSONUtilitaire::SetString(TJSONObject* AJSON, StringView ANom, StringView ATexte) {
    return AddPair(
        AJSON, ANom,
        std::make_unique<TJSONString>(AjusterFinsDeLigne(ATexte, TStyleFinDeLigne::sflLF)));
}

TJSONObject* TJSONUtilitaire::SetCardinal(TJSONObject* AJSON, StringView ANom,
                                          std::uint64_t ANombre) {
    return AddPair(AJSON, ANom, std::make_unique<TJSONNumber>(ANombre));
}

TJSONObject* TJSONUtilitaire::AjouterTableau(TJSONObject* AJSON, StringView ANom,
                                             std::unique_ptr<TJSONArray> ATableau) {
    // Tested before the array is passed on, so a null one leaves no empty objects along the path.
    if (!ATableau) return nullptr;
    return AddPair(AJSON, ANom, std::move(ATableau));
}

std::unique_ptr<TJSONObject> TJSONUtilitaire::CreerObjet(int AGenre, StringView ALibelle,
                                                         int APosition) {
    auto objet = std::make_unique<TJSONObject>();
    // A negative number or an empty label leaves its member out, while 0 is written: CreerObjet(2,
    // u"", -1) gives {"G":2}.
    if (AGenre >= 0) objet->AddPair(u"G", std::make_unique<TJSONNumber>(AGenre));
    if (!ALibelle.empty()) objet->AddPair(u"L", std::make_unique<TJSONString>(String(ALibelle)));
    if (APosition >= 0) objet->AddPair(u"P", std::make_unique<TJSONNumber>(APosition));
    return objet;
}

bool TJSONUtilitaire::GetObjet(const TJSONObject* AJSON, StringView ANom,
                               const TJSONObject*& AObjet) {
    // The object found still belongs to the tree: the pointer must not be freed and lasts no
    // longer than that member.
    AObjet = CommeObjet(Membre(AJSON, ANom));
    return AObjet != nullptr;
}

bool TJSONUtilitaire::GetStringNative(const TJSONObject* AJSON, StringView ANom, String& AValeur) {
    // Cleared first, so that after a failure the caller finds an empty text and not its earlier
    // contents.
    AValeur.clear();
    const TJSONString* chaine = CommeChaine(Membre(AJSON, ANom));
    if (!chaine) return false;
    AValeur = chaine->Valeur();
    return true;
}

bool TJSONUtilitaire::GetString(const TJSONObject* AJSON, StringView ANom, String& AValeur,
                                int ATailleMax) {
    if (!GetStringNative(AJSON, ANom, AValeur)) return false;
    // 0 means no limit and a negative size the default one. The limit counts line ends as one
    // unit, because the cut is made on the LF form; the result can be longer. With a limit of 3,
    // "a\nb" is kept whole and comes back as 4 units, "a\r\nb".
    if (ATailleMax != 0) {
        AValeur = AjusterFinsDeLigne(AValeur, TStyleFinDeLigne::sflLF);
        CouperSansScinder(
            AValeur, static_cast<std::size_t>(ATailleMax < 0 ? kTailleMaxParDefaut : ATailleMax));
    }
    AValeur = AjusterFinsDeLigne(AValeur, TStyleFinDeLigne::sflCRLF);
    return true;
}

bool TJSONUtilitaire::GetInteger(const TJSONObject* AJSON, StringView ANom, std::int32_t& AValeur) {
    AValeur = 0;
    const TJSONNumber* nombre = CommeNombre(Membre(AJSON, ANom));
    // The bool tells a member that holds 0 from one that is missing or not a number.
    return nombre && nombre->TryGetInt32(AValeur);
}

bool TJSONUtilitaire::GetCardinal(const TJSONObject* AJSON, StringView ANom,
                                  std::uint64_t& AValeur) {
    AValeur = 0;
    const TJSONNumber* nombre = CommeNombre(Membre(AJSON, ANom));
    return nombre && nombre->TryGetUInt64(AValeur);
}

bool TJSONUtilitaire::GetTypeVariable(const TJSONValue* AVariable, TypeHttpVariable& AType) {
    // Set before any test, so AType has a value even on failure; only the returned bool tells it
    // from a real TypeHttpCategorie.
    AType = TypeHttpCategorie;
    const TJSONObject* variable = CommeObjet(AVariable);
    if (!variable) return false;
    const TJSONNumber* genre = CommeNombre(variable->GetValue(u"_T"));
    std::int32_t valeur = 0;
    // The range is checked before the cast below, so only numbers from 0 to kNombreTypesVariables
    // - 1 become a TypeHttpVariable.
    if (!genre || !genre->TryGetInt32(valeur) || valeur < 0 || valeur >= kNombreTypesVariables)
        return false;
    AType = static_cast<TypeHttpVariable>(valeur);
    return true;
}

const TJSONValue* TJSONUtilitaire::GetValueVariable(const TJSONValue* AVariable) {
    const TJSONObject* variable = CommeObjet(AVariable);
    return variable ? variable->GetValue(u"V") : nullptr;
}

bool TJSONUtilitaire::GetVariable(const TJSONObject* AJSON, StringView ANom, TypeHttpVariable AType,
                                  String& AValeur) {
    AValeur.clear();
    // An empty name means that AJSON is itself the variable, not that a member named "" is wanted;
    // GetStringBrute relies on this.
    const TJSONValue* variable = ANom.empty() ? AJSON : Membre(AJSON, ANom);
    TypeHttpVariable genre;
    // GetTypeVariable has to run first, as it gives genre its value. A variable of another type is
    // refused even when its value is a string.
    if (!GetTypeVariable(variable, genre) || genre != AType) return false;
    const TJSONString* valeur = CommeChaine(GetValueVariable(variable));
    if (!valeur) return false;
    AValeur = valeur->Valeur();
    return true;
}

bool TJSONUtilitaire::GetStringBrute(const TJSONObject* AJSON, StringView ANom, String& AValeur) {
    AValeur.clear();
    const TJSONObject* variable = CommeObjet(Membre(AJSON, ANom));
    if (!variable) return false;
    // The answer of GetVariable is not passed on: true here means that the member is an object,
    // and AValeur stays empty when its type is not TypeHttpChaineBrute or its value is not a
    // string.
    GetVariable(variable, u"", TypeHttpChaineBrute, AValeur);
    return true;
}

}  // namespace vx
