#pragma once
// What the system's XML readers and writers do with a document: create it,
// turn it into text (re-indented or not), save it, read typed values with
// defaults and append or change elements, texts and attributes. The
// readers never raise for an absent node or a malformed number: they give
// the default. Booleans are written "true"/"false" and read as True for
// "true" in any case or "1".

#include <cstdint>
#include <vector>

#include "foundation/core/DateTime.h"
#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx {

VX_RESOURCESTRING(XMLUtils_RS_ValeurIncorrecteBooleenXml_S,
                  u"%s n'est pas une valeur correcte pour un type xsd:boolean.");
VX_RESOURCESTRING(XMLUtils_RS_BaliseNonFermee, u"Balise non fermée");
VX_RESOURCESTRING(XMLUtils_RS_CommentaireNonFerme, u"Commentaire non fermé");
VX_RESOURCESTRING(XMLUtils_RS_TropDeBalisesFermantes, u"Trop de balises fermantes");

namespace XMLUtils {
// Makes the declaration of a document text state UTF-8 (adding one when
// the text has none).
String ForcerEncodageUTF8(const String& ATexte);
// The xsd:boolean texts exactly: "true"/"1" and "false"/"0"; anything else
// raises EConvertError.
bool TexteEnBooleenXml(const String& ATexte);
RefPtr<IDOMNode> SelectionnerNoeud(IDOMNode* ANoeud, const String& AXPath);
std::vector<RefPtr<IDOMNode>> SelectionnerNoeuds(IDOMNode* ANoeud, const String& AXPath);
bool NoeudExiste(IDOMNode* ANoeud, const String& AXPath);
}  // namespace XMLUtils

class TXMLUtils {
public:
    TXMLUtils() = delete;

    // Documents.
    static RefPtr<IDOMDocument> NouveauDocument();
    static RefPtr<IDOMDocument> NouveauDocumentAvecRacine(const String& ARacine);
    static String DocumentEnChaine(IDOMDocument* ADocument, bool AFormater);
    // UTF-8 with its byte-order mark, re-indented; the file is created or
    // truncated.
    static void SauverDocument(IDOMDocument* ADocument, const String& AFichier);
    // UTF-8 without byte-order mark, at the stream's position.
    static void SauverDocument(IDOMDocument* ADocument, TStream& AStream, bool AFormater);
    // One element per line, indented by one tab per depth, CR LF line
    // breaks. Only the blanks between tags move; text content is kept as
    // it is (see FormaterXml.cpp).
    static String FormaterXML(const String& AContenu);

    // Reading.
    static String ValeurAttribut(IDOMNode* ANoeud, const String& AAttributName);
    static String ValeurTexte(IDOMNode* ANoeud, const String& AXPath, const String& ADefaut);
    static bool ValeurBool(IDOMNode* ANoeud, const String& AXPath, bool ADefaut);
    static bool ValeurAttributBool(IDOMNode* ANoeud, const String& AAttributName, bool ADefaut);
    static std::int32_t ValeurInt(IDOMNode* ANoeud, const String& AXPath, std::int32_t ADefaut);
    static std::int32_t ValeurTexteInt(IDOMNode* ANoeud, std::int32_t ADefaut);
    static std::int32_t ValeurAttributInt(IDOMNode* ANoeud, const String& AAttributName,
                                          std::int32_t ADefaut);
    static std::uint32_t ValeurCardinal(IDOMNode* ANoeud, const String& AXPath,
                                        std::uint32_t ADefaut);
    static std::uint32_t ValeurTexteCardinal(IDOMNode* ANoeud, std::uint32_t ADefaut);
    static std::int64_t ValeurInt64(IDOMNode* ANoeud, const String& AXPath, std::int64_t ADefaut);

    // Writing.
    static void AffecterAttribut(IDOMNode* ANoeud, const String& AAttributName,
                                 const String& AValeur);
    static void AffecterAttributNS(IDOMNode* ANoeud, const String& ANamespace,
                                   const String& AAttributName, const String& AValeur);
    static void AffecterTexte(IDOMNode* ANoeud, const String& AValeur);
    static void AffecterBool(IDOMNode* ANoeud, bool AValeur);
    // yyyy-mm-ddThh:nn:ss.zzz, then "Z" for UTC or the local zone's offset
    // (+hh:mm) at that moment.
    static void AffecterDateTime(IDOMNode* ANoeud, TDateTime AValeur, bool AHeureLocale);
    static RefPtr<IDOMNode> AjouterNoeudFils(IDOMNode* ANoeudPere, IDOMNode* ANoeudFils);
    static RefPtr<IDOMElement> AjouterNoeudFils(IDOMNode* ANoeudPere, const String& ANomFils);
    static RefPtr<IDOMElement> AjouterNoeudFilsNS(IDOMNode* ANoeudPere, const String& ANamespace,
                                                  const String& ANomFils);
    static RefPtr<IDOMElement> AjouterNoeudTexte(IDOMNode* ANoeudPere, const String& ANomFils,
                                                 const String& AValeur);
    static RefPtr<IDOMElement> AjouterNoeudInt(IDOMNode* ANoeudPere, const String& ANomFils,
                                               std::int32_t AValeur);
    static RefPtr<IDOMElement> AjouterNoeudCard(IDOMNode* ANoeudPere, const String& ANomFils,
                                                std::uint32_t AValeur);
    static RefPtr<IDOMElement> AjouterNoeudInt64(IDOMNode* ANoeudPere, const String& ANomFils,
                                                 std::int64_t AValeur);
    static RefPtr<IDOMElement> AjouterNoeudBool(IDOMNode* ANoeudPere, const String& ANomFils,
                                                bool AValeur);
    // A date of exactly 0 leaves the element empty.
    static RefPtr<IDOMElement> AjouterNoeudDatetime(IDOMNode* ANoeudPere, const String& ANomFils,
                                                    TDateTime ADate, bool AHeureLocale);
    static void SupprimerNoeud(IDOMNode* ANoeud);

    // The text AffecterDateTime writes.
    static String TexteDateTime(TDateTime AValeur, bool AHeureLocale);
};

// The one document setting XPath with namespaces needs.
class TExtensionsMsxml {
public:
    TExtensionsMsxml() = delete;
    // Blank-separated xmlns:prefix="namespace" declarations, usable as
    // prefixes by later XPath selections on the document.
    static void SetSelectionNamespaces(IDOMDocument* ADocument, const String& AValeur);
};

namespace ExtensionsMsxml {
// The document that carries the DOM's own properties (the document itself).
IDOMDocument* DocumentMsxml(IDOMDocument* ADocument);
void AffecterProprieteMsxml(IDOMDocument* ADocument, const String& ANom, const String& AValeur);
}  // namespace ExtensionsMsxml

}  // namespace vx
