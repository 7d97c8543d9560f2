#pragma once
// TFormateurXml: every structure is an element and every value the text
// between its tags. The stream starts with the UTF-8 byte-order mark and
// the declaration; tokens follow each other with no separator. Reading
// loads the whole stream into a document once and walks its elements and
// texts in document order.
//
// Text values are escaped (&, <, >) and CR is written as "&#13;" so that
// it survives the parser's line-end normalisation; characters that XML
// cannot carry are refused (EDOMError) rather than written into a document
// that no reader would accept.

#include <memory>
#include <vector>

#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/formatters/CustomFormateurTexte.h"

namespace vx {

VX_RESOURCESTRING(FormateurXml_RS_BalisesDiscordantes,
                  u"Des balises XML ouvrantes et fermantes ne concordent pas.");
VX_RESOURCESTRING(FormateurXml_RS_XmlMalForme, u"XML mal formé");
VX_RESOURCESTRING(FormateurXml_RS_TypeNoeudInattendu, u"Type de noeud inattendu");

class TFormateurXml : public TCustomFormateurTexte {
    VX_CLASSE(TFormateurXml, TCustomFormateurTexte)

public:
    // AFlux is borrowed (nullptr: a new in-memory stream, owned).
    explicit TFormateurXml(TStream* AFlux);
    // The stream handed over: the formatter frees it.
    explicit TFormateurXml(std::unique_ptr<TStream> AFlux);

    void WriteString(StringView AValeur) override;
    void WriteChar(Char AValeur) override;
    String LireTexte() override;

    void DebutEcritureStructure(StringView ANom) override;
    void FinEcritureStructure() override;
    // The element at the reading position must be named ANom exactly;
    // otherwise, and past the end, "Type de noeud inattendu".
    void DebutLectureStructure(StringView ANom) override;
    void FinLectureStructure() override {}

    // The escaped form of a text value.
    static String EchapperTexte(StringView AValeur);

private:
    void Analyser();

    std::vector<String> FOuverts;
    bool FAnalyse = false;
    std::size_t FPosition = 0;
    RefPtr<IDOMDocument> FDocument;
    std::vector<RefPtr<IDOMNode>> FNoeuds;
};

}  // namespace vx
