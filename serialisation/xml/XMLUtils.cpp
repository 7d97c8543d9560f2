#include "serialisation/xml/XMLUtils.h"

#include <cmath>

#include "foundation/streams/FileStream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"

namespace vx {

namespace {

IDOMNode* Requis(IDOMNode* ANoeud) {
    if (!ANoeud) throw EDOMError(DOM_RS_OperationImpossible);
    return ANoeud;
}

// The document through which ANoeud makes new nodes.
RefPtr<IDOMDocument> DocumentDe(IDOMNode* ANoeud) {
    if (auto d = Supports<IDOMDocument>(ANoeud)) return d;
    auto d = ANoeud->GetOwnerDocument();
    if (!d) throw EDOMError(DOM_RS_OperationImpossible);
    return d;
}

bool TexteEnBool(const String& ATexte, bool ADefaut) {
    if (ATexte.empty()) return ADefaut;
    return SameText(ATexte, u"true") || ATexte == u"1";
}

}  // namespace

namespace XMLUtils {

bool TexteEnBooleenXml(const String& ATexte) {
    if (ATexte == u"false" || ATexte == u"0") return false;
    if (ATexte == u"true" || ATexte == u"1") return true;
    throw EConvertError(XMLUtils_RS_ValeurIncorrecteBooleenXml_S, {ATexte});
}

RefPtr<IDOMNode> SelectionnerNoeud(IDOMNode* ANoeud, const String& AXPath) {
    return Requis(ANoeud)->SelectSingleNode(AXPath);
}

std::vector<RefPtr<IDOMNode>> SelectionnerNoeuds(IDOMNode* ANoeud, const String& AXPath) {
    return Requis(ANoeud)->SelectNodes(AXPath);
}

bool NoeudExiste(IDOMNode* ANoeud, const String& AXPath) {
    return static_cast<bool>(SelectionnerNoeud(ANoeud, AXPath));
}

}  // namespace XMLUtils

RefPtr<IDOMDocument> TXMLUtils::NouveauDocument() {
    return CreerDocumentDOM();
}

RefPtr<IDOMDocument> TXMLUtils::NouveauDocumentAvecRacine(const String& ARacine) {
    auto d = CreerDocumentDOM();
    d->AppendChild(
        d->CreateProcessingInstruction(u"xml", u"version=\"1.0\" encoding=\"UTF-8\"").get());
    d->AppendChild(d->CreateElement(ARacine).get());
    return d;
}

String TXMLUtils::DocumentEnChaine(IDOMDocument* ADocument, bool AFormater) {
    Requis(ADocument);
    String texte = ADocument->GetXml();
    if (AFormater) texte = FormaterXML(texte);
    return XMLUtils::ForcerEncodageUTF8(texte);
}

void TXMLUtils::SauverDocument(IDOMDocument* ADocument, const String& AFichier) {
    Octets octets = {0xEF, 0xBB, 0xBF};
    AjouterUtf8(DocumentEnChaine(ADocument, true), octets);
    TFileStream f(AFichier, fmCreate);
    f.WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
}

void TXMLUtils::SauverDocument(IDOMDocument* ADocument, TStream& AStream, bool AFormater) {
    Octets octets;
    AjouterUtf8(DocumentEnChaine(ADocument, AFormater), octets);
    if (!octets.empty())
        AStream.WriteBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
}

String TXMLUtils::ValeurAttribut(IDOMNode* ANoeud, const String& AAttributName) {
    auto e = Supports<IDOMElement>(ANoeud);
    return e ? e->GetAttribute(AAttributName) : String();
}

String TXMLUtils::ValeurTexte(IDOMNode* ANoeud, const String& AXPath, const String& ADefaut) {
    if (!ANoeud) return ADefaut;
    RefPtr<IDOMNode> n =
        AXPath.empty() ? RefPtr<IDOMNode>(ANoeud) : ANoeud->SelectSingleNode(AXPath);
    if (!n) return ADefaut;
    if (n->GetNodeType() != TypeNoeudDOM::Element) return n->GetNodeValue();
    for (const auto& fils : n->GetChildNodes())
        if (fils->GetNodeType() == TypeNoeudDOM::Texte) return fils->GetNodeValue();
    return ADefaut;
}

bool TXMLUtils::ValeurBool(IDOMNode* ANoeud, const String& AXPath, bool ADefaut) {
    return TexteEnBool(ValeurTexte(ANoeud, AXPath, String()), ADefaut);
}

bool TXMLUtils::ValeurAttributBool(IDOMNode* ANoeud, const String& AAttributName, bool ADefaut) {
    return TexteEnBool(ValeurAttribut(ANoeud, AAttributName), ADefaut);
}

std::int32_t TXMLUtils::ValeurInt(IDOMNode* ANoeud, const String& AXPath, std::int32_t ADefaut) {
    std::int32_t v;
    return TryStrToInt(ValeurTexte(ANoeud, AXPath, String()), v) ? v : ADefaut;
}

std::int32_t TXMLUtils::ValeurTexteInt(IDOMNode* ANoeud, std::int32_t ADefaut) {
    return ValeurInt(ANoeud, String(), ADefaut);
}

std::int32_t TXMLUtils::ValeurAttributInt(IDOMNode* ANoeud, const String& AAttributName,
                                          std::int32_t ADefaut) {
    std::int32_t v;
    return TryStrToInt(ValeurAttribut(ANoeud, AAttributName), v) ? v : ADefaut;
}

std::uint32_t TXMLUtils::ValeurCardinal(IDOMNode* ANoeud, const String& AXPath,
                                        std::uint32_t ADefaut) {
    // Read wide, so that a negative text or one beyond 32 bits gives the
    // default rather than a wrapped value.
    std::int64_t v;
    const String t = ValeurTexte(ANoeud, AXPath, String());
    if (!TryStrToInt64(t, v) || v < 0 || v > 0xFFFFFFFFLL) return ADefaut;
    return static_cast<std::uint32_t>(v);
}

std::uint32_t TXMLUtils::ValeurTexteCardinal(IDOMNode* ANoeud, std::uint32_t ADefaut) {
    return ValeurCardinal(ANoeud, String(), ADefaut);
}

std::int64_t TXMLUtils::ValeurInt64(IDOMNode* ANoeud, const String& AXPath, std::int64_t ADefaut) {
    std::int64_t v;
    return TryStrToInt64(ValeurTexte(ANoeud, AXPath, String()), v) ? v : ADefaut;
}

void TXMLUtils::AffecterAttribut(IDOMNode* ANoeud, const String& AAttributName,
                                 const String& AValeur) {
    // Only elements carry attributes in this DOM; an empty value is never
    // written.
    auto e = Supports<IDOMElement>(Requis(ANoeud));
    if (!e) throw EDOMError(DOM_RS_OperationImpossible);
    if (AValeur.empty())
        e->RemoveAttribute(AAttributName);
    else
        e->SetAttribute(AAttributName, AValeur);
}

void TXMLUtils::AffecterAttributNS(IDOMNode* ANoeud, const String& ANamespace,
                                   const String& AAttributName, const String& AValeur) {
    auto e = Supports<IDOMElement>(Requis(ANoeud));
    if (!e) throw EDOMError(DOM_RS_OperationImpossible);
    if (AValeur.empty())
        e->RemoveAttribute(AAttributName);
    else
        e->SetAttributeNS(ANamespace, AAttributName, AValeur);
}

void TXMLUtils::AffecterTexte(IDOMNode* ANoeud, const String& AValeur) {
    Requis(ANoeud);
    for (const auto& fils : ANoeud->GetChildNodes()) {
        if (fils->GetNodeType() != TypeNoeudDOM::Texte) continue;
        if (AValeur.empty())
            ANoeud->RemoveChild(fils.get());
        else
            fils->SetNodeValue(AValeur);
        return;
    }
    if (!AValeur.empty()) ANoeud->AppendChild(DocumentDe(ANoeud)->CreateTextNode(AValeur).get());
}

void TXMLUtils::AffecterBool(IDOMNode* ANoeud, bool AValeur) {
    AffecterTexte(ANoeud, AValeur ? u"true" : u"false");
}

String TXMLUtils::TexteDateTime(TDateTime AValeur, bool AHeureLocale) {
    std::int64_t jours, ms;
    Calendrier::DecouperDateTime(AValeur, jours, ms);
    const auto date = Calendrier::DateDepuisJours(jours);
    String texte = Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3d",
                          {date.Annee, date.Mois, date.Jour, static_cast<int>(ms / 3600000),
                           static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                           static_cast<int>(ms % 1000)});
    if (!AHeureLocale) return texte + u"Z";
    // The value is a local time: its offset at that wall-clock moment.
    const std::int64_t decalage =
        FuseauHoraire::DecalageDepuisLocal(jours * Calendrier::kMsParJour + ms) / 60000;
    const std::int64_t absolu = decalage < 0 ? -decalage : decalage;
    return texte +
           Format(u"%s%.2d:%.2d", {String(decalage < 0 ? u"-" : u"+"),
                                   static_cast<int>(absolu / 60), static_cast<int>(absolu % 60)});
}

void TXMLUtils::AffecterDateTime(IDOMNode* ANoeud, TDateTime AValeur, bool AHeureLocale) {
    AffecterTexte(ANoeud, TexteDateTime(AValeur, AHeureLocale));
}

RefPtr<IDOMNode> TXMLUtils::AjouterNoeudFils(IDOMNode* ANoeudPere, IDOMNode* ANoeudFils) {
    return Requis(ANoeudPere)->AppendChild(ANoeudFils);
}

RefPtr<IDOMElement> TXMLUtils::AjouterNoeudFils(IDOMNode* ANoeudPere, const String& ANomFils) {
    auto e = DocumentDe(Requis(ANoeudPere))->CreateElement(ANomFils);
    ANoeudPere->AppendChild(e.get());
    return e;
}

RefPtr<IDOMElement> TXMLUtils::AjouterNoeudFilsNS(IDOMNode* ANoeudPere, const String& ANamespace,
                                                  const String& ANomFils) {
    auto e = DocumentDe(Requis(ANoeudPere))->CreateElementNS(ANamespace, ANomFils);
    ANoeudPere->AppendChild(e.get());
    return e;
}

RefPtr<IDOMElement> TXMLUtils::AjouterNoeudTexte(IDOMNode* ANoeudPere, const String& ANomFils,
                                                 const String& AValeur) {
    auto e = AjouterNoeudFils(ANoeudPere, ANomFils);
    if (!AValeur.empty()) AffecterTexte(e.get(), AValeur);
    return e;
}

RefPtr<IDOMElement> TXMLUtils::AjouterNoeudInt(IDOMNode* ANoeudPere, const String& ANomFils,
                                               std::int32_t AValeur) {
    return AjouterNoeudTexte(ANoeudPere, ANomFils, IntToStr(AValeur));
}

RefPtr<IDOMElement> TXMLUtils::AjouterNoeudCard(IDOMNode* ANoeudPere, const String& ANomFils,
                                                std::uint32_t AValeur) {
    return AjouterNoeudTexte(ANoeudPere, ANomFils, UIntToStr(AValeur));
}

RefPtr<IDOMElement> TXMLUtils::AjouterNoeudInt64(IDOMNode* ANoeudPere, const String& ANomFils,
                                                 std::int64_t AValeur) {
    return AjouterNoeudTexte(ANoeudPere, ANomFils, IntToStr(AValeur));
}

RefPtr<IDOMElement> TXMLUtils::AjouterNoeudBool(IDOMNode* ANoeudPere, const String& ANomFils,
                                                bool AValeur) {
    return AjouterNoeudTexte(ANoeudPere, ANomFils, AValeur ? u"true" : u"false");
}

RefPtr<IDOMElement> TXMLUtils::AjouterNoeudDatetime(IDOMNode* ANoeudPere, const String& ANomFils,
                                                    TDateTime ADate, bool AHeureLocale) {
    auto e = AjouterNoeudFils(ANoeudPere, ANomFils);
    if (ADate != 0) AffecterDateTime(e.get(), ADate, AHeureLocale);
    return e;
}

void TXMLUtils::SupprimerNoeud(IDOMNode* ANoeud) {
    if (auto pere = Requis(ANoeud)->GetParentNode()) pere->RemoveChild(ANoeud);
}

void TExtensionsMsxml::SetSelectionNamespaces(IDOMDocument* ADocument, const String& AValeur) {
    ExtensionsMsxml::AffecterProprieteMsxml(ExtensionsMsxml::DocumentMsxml(ADocument),
                                            u"SelectionNamespaces", AValeur);
}

namespace ExtensionsMsxml {

IDOMDocument* DocumentMsxml(IDOMDocument* ADocument) {
    Requis(ADocument);
    return ADocument;
}

void AffecterProprieteMsxml(IDOMDocument* ADocument, const String& ANom, const String& AValeur) {
    Requis(ADocument);
    ADocument->SetProperty(ANom, AValeur);
}

}  // namespace ExtensionsMsxml

}  // namespace vx
