#pragma once
// The DOM's node objects over libxml2. A wrapper is made each time a node is
// handed out (two wrappers of one node compare with EstMemeNoeud); it holds
// its document, which owns every node, attached or not.

#include <libxml/tree.h>

#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx::DOM {

class TDocumentXml;

// The wrapper of ANoeud: the document itself, an element, or another node;
// nil for nodes the DOM does not expose (namespace declarations).
RefPtr<IDOMNode> Envelopper(TDocumentXml& ADocument, xmlNodePtr ANoeud);

// What every node does, whatever its interface.
namespace OperationsNoeud {
String NomNoeud(xmlNodePtr N);
TypeNoeudDOM TypeNoeud(xmlNodePtr N);
String ValeurNoeud(xmlNodePtr N);
void AffecterValeurNoeud(xmlNodePtr N, const String& AValeur);
RefPtr<IDOMNode> Parent(TDocumentXml& D, xmlNodePtr N);
RefPtr<IDOMNode> PremierFils(TDocumentXml& D, xmlNodePtr N);
std::vector<RefPtr<IDOMNode>> Fils(TDocumentXml& D, xmlNodePtr N);
RefPtr<IDOMNode> AjouterFils(TDocumentXml& D, xmlNodePtr N, IDOMNode* AFils);
void SupprimerFils(TDocumentXml& D, xmlNodePtr N, IDOMNode* AFils);
std::vector<RefPtr<IDOMNode>> Selectionner(TDocumentXml& D, xmlNodePtr N, const String& AXPath,
                                           bool APremier);
}  // namespace OperationsNoeud

template <class I>
class TNoeudXmlBase : public Implements<TObjetInterfacable, I> {
public:
    String GetNodeName() override { return OperationsNoeud::NomNoeud(Natif()); }
    TypeNoeudDOM GetNodeType() override { return OperationsNoeud::TypeNoeud(Natif()); }
    String GetNodeValue() override { return OperationsNoeud::ValeurNoeud(Natif()); }
    void SetNodeValue(const String& AValeur) override {
        OperationsNoeud::AffecterValeurNoeud(Natif(), AValeur);
    }
    RefPtr<IDOMNode> GetParentNode() override {
        return OperationsNoeud::Parent(Document(), Natif());
    }
    RefPtr<IDOMDocument> GetOwnerDocument() override;
    RefPtr<IDOMNode> GetFirstChild() override {
        return OperationsNoeud::PremierFils(Document(), Natif());
    }
    std::vector<RefPtr<IDOMNode>> GetChildNodes() override {
        return OperationsNoeud::Fils(Document(), Natif());
    }
    bool HasChildNodes() override {
        return Natif()->type != XML_ATTRIBUTE_NODE && Natif()->children != nullptr;
    }
    RefPtr<IDOMNode> AppendChild(IDOMNode* ANoeud) override {
        return OperationsNoeud::AjouterFils(Document(), Natif(), ANoeud);
    }
    void RemoveChild(IDOMNode* ANoeud) override {
        OperationsNoeud::SupprimerFils(Document(), Natif(), ANoeud);
    }
    RefPtr<IDOMNode> SelectSingleNode(const String& AXPath) override {
        auto noeuds = OperationsNoeud::Selectionner(Document(), Natif(), AXPath, true);
        return noeuds.empty() ? nullptr : noeuds.front();
    }
    std::vector<RefPtr<IDOMNode>> SelectNodes(const String& AXPath) override {
        return OperationsNoeud::Selectionner(Document(), Natif(), AXPath, false);
    }
    bool EstMemeNoeud(IDOMNode* AAutre) override {
        return AAutre && AAutre->NoeudNatif() == NoeudNatif();
    }
    void* NoeudNatif() override { return Natif(); }

protected:
    virtual TDocumentXml& Document() = 0;
    virtual xmlNodePtr Natif() = 0;
};

// A node other than the document: it keeps its document alive.
template <class I>
class TNoeudDeDocument : public TNoeudXmlBase<I> {
public:
    TNoeudDeDocument(TDocumentXml& ADocument, xmlNodePtr ANoeud);

protected:
    TDocumentXml& Document() override { return *FDocument; }
    xmlNodePtr Natif() override { return FNoeud; }

private:
    RefPtr<IDOMDocument> FDocumentRef;
    TDocumentXml* FDocument;
    xmlNodePtr FNoeud;
};

class TNoeudXml : public TNoeudDeDocument<IDOMNode> {
public:
    using TNoeudDeDocument<IDOMNode>::TNoeudDeDocument;
};

class TElementXml : public TNoeudDeDocument<IDOMElement> {
public:
    using TNoeudDeDocument<IDOMElement>::TNoeudDeDocument;

    String GetTagName() override { return GetNodeName(); }
    String GetAttribute(const String& ANom) override;
    bool HasAttribute(const String& ANom) override;
    void SetAttribute(const String& ANom, const String& AValeur) override;
    void RemoveAttribute(const String& ANom) override;
    void SetAttributeNS(const String& ANamespace, const String& ANomQualifie,
                        const String& AValeur) override;

private:
    xmlAttrPtr TrouverAttribut(const String& ANom);
};

}  // namespace vx::DOM
