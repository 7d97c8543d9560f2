/*
 * Writes a property tree as child elements of a DOM node and reads it back. The element name gives
 * the kind and the "nom" attribute the property's name; simple values go into "val", while
 * strings, sets and blobs go into the element's text. A nested tree becomes the children of its
 * own element, through a recursive call of EcrireXML or LireXML that builds a new TSauvegardeurXML
 * on that element. Numbers pass through the same invariant settings in both directions, and an
 * unknown kind raises in both.
 */
#include "serialisation/xml/SauvegardeurXML.h"

#include <algorithm>
#include <array>
#include <memory>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Hexa.h"
#include "foundation/text/RetourChariot.h"
#include "foundation/text/TexteReel.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

const String kNom = u"nom";
const String kVal = u"val";

// Element names by kind number; the names are the file format.
constexpr std::array<const Char*, kNbTypesProp> kNomsElements = {
    u"Integer", u"Cardinal",   u"Int64", u"Double", u"String",
    u"Boolean", u"Proprietes", u"Set",   u"Blob",   u"TDateTime",
};

// Numbers are written and read with "." whatever the user's settings, so a
// file reads the same on every machine.
const TFormatSettings& ParametresInvariants() {
    static const TFormatSettings parametres = TFormatSettings::Invariant();
    return parametres;
}

// The kind an element name stands for; "Extended" is an older name of the
// doubles. Names are compared exactly.
bool GenreDepuisNom(StringView ANom, TypeTypeProp& AGenre) {
    for (int k = 0; k < kNbTypesProp; ++k)
        if (ANom == kNomsElements[static_cast<std::size_t>(k)]) {
            AGenre = static_cast<TypeTypeProp>(k);
            return true;
        }
    // Accepted on reading only: a value read from such an element is written back as "Double".
    if (ANom == u"Extended") {
        AGenre = TypeTypeProp::tvDouble;
        return true;
    }
    return false;
}

// The name without its namespace prefix.
StringView NomLocal(const String& ANom) {
    // The cut is at the first colon, so "p:Integer" gives "Integer" and a name without a colon is
    // returned whole. The result is a view into ANom, which must outlive it.
    const auto deuxPoints = ANom.find(u':');
    StringView nom(ANom);
    return deuxPoints == String::npos ? nom : nom.substr(deuxPoints + 1);
}

std::uint32_t LireCardinal(const String& ATexte) {
    // Read as exactly 32 bits unsigned: a negative value or one beyond
    // 2^32 - 1 is refused instead of being wrapped.
    std::uint32_t v;
    if (!TryStrToUInt(ATexte, v))
        throw EConvertError(SauvegardeurXML_RS_CardinalIncorrect_S, {ATexte});
    return v;
}

// Every hexadecimal digit pair of ATexte, which must hold an even number of
// digits and nothing else, and at most ATailleMax bytes.
Octets LireHexa(const String& ATexte, std::size_t ATailleMax) {
    // Both limits are checked before the buffer is allocated. "0A1F" gives two bytes, "0A1" is
    // refused for its odd length, and an empty text gives no bytes.
    if (ATexte.size() % 2 != 0 || ATexte.size() / 2 > ATailleMax)
        throw EConvertError(Hexa_RS_ValeurHexaIncorrecte);
    Octets octets(ATexte.size() / 2);
    if (!octets.empty()) Hexa::HexaEnOctets(ATexte, octets.data(), static_cast<int>(octets.size()));
    return octets;
}

// Kinds stored as text or as children give an empty string here, which tells Ecrire to leave out
// "val".
String TexteValeur(const TypeValeurProp& AValeur) {
    switch (AValeur.TypeProp) {
        case TypeTypeProp::tvInteger:
            return IntToStr(AValeur.VInteger);
        case TypeTypeProp::tvCardinal:
            return UIntToStr(AValeur.VCardinal);
        case TypeTypeProp::tvInt64:
            return IntToStr(AValeur.VInt64);
        case TypeTypeProp::tvDouble:
            return FloatToStr(AValeur.VDouble, ParametresInvariants());
        case TypeTypeProp::tvTDateTime:
            return FloatToStr(AValeur.VTDateTime, ParametresInvariants());
        case TypeTypeProp::tvBoolean:
            return TSauvegardeurXML::TexteBooleen(AValeur.VBoolean);
        default:
            return String();
    }
}

}  // namespace

String TSauvegardeurXML::TexteBooleen(bool AValeur) {
    return AValeur ? u"-1" : u"0";
}

// Numbers are tried before words, so that any nonzero number counts as true: "-1", "2" and "0.5"
// are true, "0" and "0.0" are false. The words are compared without regard to case.
bool TSauvegardeurXML::LireBooleen(StringView ATexte) {
    std::int64_t entier;
    if (TryStrToInt64(ATexte, entier)) return entier != 0;
    double reel;
    if (TryStrToFloat(ATexte, reel, ParametresInvariants())) return reel != 0;
    if (SameText(ATexte, u"true")) return true;
    if (SameText(ATexte, u"false")) return false;
    throw EConvertError(SauvegardeurXML_RS_BooleenIncorrect_S, {String(ATexte)});
}

std::int32_t TSauvegardeurXML::LireXML(TProprietes& AProps, IDOMNode* ANode) {
    TSauvegardeurXML sauvegardeur(ANode);
    return sauvegardeur.Lire(AProps);
}

void TSauvegardeurXML::EcrireXML(const TProprietes* AProps, IDOMNode* ANode) {
    TSauvegardeurXML sauvegardeur(ANode);
    sauvegardeur.Ecrire(AProps);
}

void TSauvegardeurXML::Ecrire(const TProprietes* AProps) {
    if (!AProps) return;
    for (std::int32_t k = 0; k < AProps->NbProprietes(); ++k) {
        String nom;
        TypeValeurProp v;
        AProps->GetPropNumero(k, nom, v);
        // The unsigned cast lets the single test below refuse a number outside the table at either
        // end, before it is used as an index.
        const auto genre = static_cast<std::size_t>(v.TypeProp);
        if (genre >= kNomsElements.size())
            throw EExceptionSauvegardeurXML(SauvegardeurXML_RS_TagInconnu_S,
                                            {IntToStr(static_cast<int>(genre))});
        auto element = TXMLUtils::AjouterNoeudFils(FNode.get(), kNomsElements[genre]);
        switch (v.TypeProp) {
            case TypeTypeProp::tvString:
                TXMLUtils::AffecterTexte(element.get(), v.VersString());
                break;
            case TypeTypeProp::tvSet:
                // All 32 bytes are written, giving 64 digits, even when the last ones are zero.
                TXMLUtils::AffecterTexte(element.get(),
                                         Hexa::OctetsEnHexa(v.VSet.data(), 32, true));
                break;
            case TypeTypeProp::tvBlob:
                TXMLUtils::AffecterTexte(element.get(),
                                         Hexa::OctetsEnHexa(v.VBuffer(), v.VTaille(), true));
                break;
            case TypeTypeProp::tvProprietes:
                // A null tree writes nothing into the element. Since Lire creates a tree for each
                // such element, it comes back as an empty tree, not as null.
                EcrireXML(v.VProprietes.get(), element.get());
                break;
            default:
                break;
        }
        TXMLUtils::AffecterAttribut(element.get(), kNom, nom);
        const String val = TexteValeur(v);
        if (!val.empty()) TXMLUtils::AffecterAttribut(element.get(), kVal, val);
    }
}

std::int32_t TSauvegardeurXML::Lire(TProprietes& AProps) {
    // The tree is emptied before the node is checked, so a null node raises with AProps already
    // empty. On a later failure AProps keeps the entries stored before it.
    AProps.Vider();
    if (!FNode) throw EDOMError(DOM_RS_OperationImpossible);
    for (const auto& noeud : FNode->GetChildNodes()) {
        const String nomNoeud = noeud->GetNodeName();
        TypeTypeProp genre;
        // Texts, comments and instructions are named "#text" and the like,
        // which no kind matches.
        if (noeud->GetNodeType() != TypeNoeudDOM::Element ||
            !GenreDepuisNom(NomLocal(nomNoeud), genre))
            throw EExceptionSauvegardeurXML(SauvegardeurXML_RS_TagInconnu_S, {nomNoeud});

        const String val = TXMLUtils::ValeurAttribut(noeud.get(), kVal);
        // XML parsers turn CR LF into a single LF, so line ends are brought back to CR LF before a
        // string is built from the text.
        const String texte = RetourChariot::AjusterFinsDeLigne(
            TXMLUtils::ValeurTexte(noeud.get(), String(), String()),
            RetourChariot::TStyleFinDeLigne::sflCRLF);

        // Owns the value until SetValeur receives it, so that an exception between the two frees
        // it.
        std::unique_ptr<TValeurProp> porteur;
        switch (genre) {
            case TypeTypeProp::tvInteger:
                porteur = TValeurProp::Create(TypeValeurProp::DepuisInteger(StrToInt(val)));
                break;
            case TypeTypeProp::tvCardinal:
                porteur = TValeurProp::Create(TypeValeurProp::DepuisCardinal(LireCardinal(val)));
                break;
            case TypeTypeProp::tvInt64:
                porteur = TValeurProp::Create(TypeValeurProp::DepuisInt64(StrToInt64(val)));
                break;
            case TypeTypeProp::tvDouble:
                porteur = TValeurProp::Create(
                    TypeValeurProp::DepuisDouble(StrToFloat(val, ParametresInvariants())));
                break;
            case TypeTypeProp::tvTDateTime:
                porteur = TValeurProp::Create(
                    TypeValeurProp::DepuisTDateTime(StrToFloat(val, ParametresInvariants())));
                break;
            case TypeTypeProp::tvBoolean:
                porteur = TValeurProp::Create(TypeValeurProp::DepuisBoolean(LireBooleen(val)));
                break;
            case TypeTypeProp::tvString:
                porteur = TValeurProp::Create(TypeValeurProp::DepuisString(texte));
                break;
            case TypeTypeProp::tvSet: {
                // A shorter text gives the first bytes, the others zero.
                TypeByteSet ensemble{};
                // The limit of 32 bytes keeps the copy below inside ensemble.
                const Octets octets = LireHexa(texte, ensemble.size());
                std::copy(octets.begin(), octets.end(), ensemble.begin());
                porteur = TValeurProp::CreateSet(32, ensemble.data());
                break;
            }
            case TypeTypeProp::tvBlob: {
                // A blob has no size limit of its own: half the text's length never exceeds the
                // bound passed here, so only an odd length or a wrong digit is refused.
                const Octets octets = LireHexa(texte, texte.size());
                porteur = octets.empty()
                              ? TValeurProp::CreateBlobVide()
                              : TValeurProp::CreateBlob(octets.data(),
                                                        static_cast<std::int32_t>(octets.size()));
                break;
            }
            case TypeTypeProp::tvProprietes: {
                // The tree is filled after the value has been made from it, which relies on the
                // value sharing fils and not copying it. The nested call empties and fills only
                // fils, never AProps.
                auto fils = std::make_shared<TProprietes>();
                porteur = TValeurProp::Create(TypeValeurProp::DepuisProprietes(fils));
                LireXML(*fils, noeud.get());
                break;
            }
        }
        AProps.SetValeur(TXMLUtils::ValeurAttribut(noeud.get(), kNom), std::move(porteur), false);
    }
    // An unknown kind raises above and is never passed over, so there are no skipped entries to
    // count and the answer is 0 whenever reading succeeds.
    return 0;
}

}  // namespace vx
