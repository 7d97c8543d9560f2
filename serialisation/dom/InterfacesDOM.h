#pragma once
// A small W3C-style DOM (level 2 with namespaces, plus XPath selection) with
// UTF-16 text at its surface. The objects are counted; every node keeps its
// document alive, so a node may outlive the reference to its document.
//
// Texts and names are checked on the way in: a character that XML 1.0 cannot
// carry (control characters other than tab, LF and CR, lone surrogates,
// U+FFFE and U+FFFF) or a name that is not an XML name raises EDOMError, so
// that a document written by this DOM always reads back.

#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(DOM_RS_XmlMalForme_S, u"Document XML mal formé : %s");
VX_RESOURCESTRING(DOM_RS_CaractereInterdit_X, u"Caractère interdit dans un document XML : U+%.4x");
VX_RESOURCESTRING(DOM_RS_NomIncorrect_S, u"Nom XML incorrect : \"%s\"");
VX_RESOURCESTRING(DOM_RS_XPathIncorrect_S, u"Expression XPath incorrecte : \"%s\"");
VX_RESOURCESTRING(DOM_RS_OperationImpossible, u"Opération impossible sur ce noeud XML");
VX_RESOURCESTRING(DOM_RS_DTDInterdite,
                  u"Les déclarations de type de document (DTD) ne sont pas acceptées");
VX_RESOURCESTRING(DOM_RS_ProprieteInconnue_S, u"Propriété de document XML inconnue : \"%s\"");
VX_RESOURCESTRING(DOM_RS_SelectionNamespaces_S,
                  u"Déclarations d'espaces de noms incorrectes : \"%s\"");

// Errors of the DOM itself (malformed text, a node of the wrong kind).
class EDOMError : public Exception {
public:
    using Exception::Exception;
};

// W3C node types.
enum class TypeNoeudDOM : int {
    Element = 1,
    Attribut = 2,
    Texte = 3,
    CData = 4,
    InstructionTraitement = 7,
    Commentaire = 8,
    Document = 9,
    Autre = 0,
};

class IDOMDocument;

class IDOMNode : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5C0E3B61-8F2A-4D47-9E0B-2A61C7D4E915}");

    virtual String GetNodeName() = 0;
    virtual TypeNoeudDOM GetNodeType() = 0;
    // Text of a text, CDATA, comment, attribute or processing instruction;
    // empty for elements and documents.
    virtual String GetNodeValue() = 0;
    virtual void SetNodeValue(const String& AValeur) = 0;

    virtual RefPtr<IDOMNode> GetParentNode() = 0;
    virtual RefPtr<IDOMDocument> GetOwnerDocument() = 0;
    virtual RefPtr<IDOMNode> GetFirstChild() = 0;
    virtual std::vector<RefPtr<IDOMNode>> GetChildNodes() = 0;
    virtual bool HasChildNodes() = 0;

    // Appends ANoeud (moved from where it was) and returns it; the node must
    // belong to the same document.
    virtual RefPtr<IDOMNode> AppendChild(IDOMNode* ANoeud) = 0;
    virtual void RemoveChild(IDOMNode* ANoeud) = 0;

    // XPath from this node, with the prefixes of the document's
    // "SelectionNamespaces". An invalid expression raises EDOMError.
    virtual RefPtr<IDOMNode> SelectSingleNode(const String& AXPath) = 0;
    virtual std::vector<RefPtr<IDOMNode>> SelectNodes(const String& AXPath) = 0;

    // Two wrappers of one node answer True.
    virtual bool EstMemeNoeud(IDOMNode* AAutre) = 0;
    // The library's node (xmlNodePtr); for the DOM's own implementation.
    virtual void* NoeudNatif() = 0;

protected:
    ~IDOMNode() = default;
};

class IDOMElement : public IDOMNode {
public:
    static constexpr TGUID IID = Guid("{A7D24F0C-61B3-4E8A-B5C9-0E3F72A1D648}");
    using Ancetre = IDOMNode;

    virtual String GetTagName() = 0;
    // By qualified name; empty when absent.
    virtual String GetAttribute(const String& ANom) = 0;
    virtual bool HasAttribute(const String& ANom) = 0;
    virtual void SetAttribute(const String& ANom, const String& AValeur) = 0;
    virtual void RemoveAttribute(const String& ANom) = 0;
    // An attribute in the namespace ANamespace under the qualified name
    // ANomQualifie (prefix:local); "xmlns:p" declares a namespace.
    virtual void SetAttributeNS(const String& ANamespace, const String& ANomQualifie,
                                const String& AValeur) = 0;

protected:
    ~IDOMElement() = default;
};

class IDOMDocument : public IDOMNode {
public:
    static constexpr TGUID IID = Guid("{2F9B8E47-C35D-4A10-8B6E-D41A0C7F3B52}");
    using Ancetre = IDOMNode;

    virtual RefPtr<IDOMElement> GetDocumentElement() = 0;
    virtual RefPtr<IDOMElement> CreateElement(const String& ANom) = 0;
    virtual RefPtr<IDOMElement> CreateElementNS(const String& ANamespace,
                                                const String& ANomQualifie) = 0;
    virtual RefPtr<IDOMNode> CreateTextNode(const String& ATexte) = 0;
    virtual RefPtr<IDOMNode> CreateProcessingInstruction(const String& ACible,
                                                         const String& ADonnees) = 0;

    // The document's text: its children in order, no declaration of its own
    // (a processing instruction "xml" among the children is written as is).
    virtual String GetXml() = 0;

    // Loading replaces the content. Malformed text, a document type
    // declaration or an unreadable file raises EDOMError; nothing is fetched
    // from outside (no external entity, no DTD, no network). Blank text
    // between elements is dropped (unless "PreserveWhiteSpace" is "true");
    // the blank content of an element that holds nothing else stays.
    virtual void LoadXML(const String& ATexte) = 0;
    virtual void Load(const Octets& AOctets) = 0;
    virtual void LoadFile(const String& AFichier) = 0;
    // GetXml in UTF-8, without byte-order mark.
    virtual Octets Save() = 0;
    virtual void SaveFile(const String& AFichier) = 0;

    // "SelectionNamespaces": blank-separated xmlns:prefix="uri" declarations
    // used by XPath. "PreserveWhiteSpace": "true" keeps every blank text of
    // later loads. Other names raise EDOMError.
    virtual void SetProperty(const String& ANom, const String& AValeur) = 0;
    virtual String GetProperty(const String& ANom) = 0;

protected:
    ~IDOMDocument() = default;
};

// A new empty document.
RefPtr<IDOMDocument> CreerDocumentDOM();

}  // namespace vx
