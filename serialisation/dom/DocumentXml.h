#pragma once
// The DOM document over a libxml2 document. It owns every node made for it:
// the tree, the nodes created or removed and not (or no longer) attached,
// and the trees of earlier loads that wrappers may still reach.

#include <libxml/tree.h>

#include <vector>

#include "serialisation/dom/NoeudXml.h"

namespace vx::DOM {

class TDocumentXml : public TNoeudXmlBase<IDOMDocument> {
public:
    TDocumentXml();
    ~TDocumentXml() override;

    RefPtr<IDOMElement> GetDocumentElement() override;
    RefPtr<IDOMElement> CreateElement(const String& ANom) override;
    RefPtr<IDOMElement> CreateElementNS(const String& ANamespace,
                                        const String& ANomQualifie) override;
    RefPtr<IDOMNode> CreateTextNode(const String& ATexte) override;
    RefPtr<IDOMNode> CreateProcessingInstruction(const String& ACible,
                                                 const String& ADonnees) override;
    String GetXml() override;
    void LoadXML(const String& ATexte) override;
    void Load(const Octets& AOctets) override;
    void LoadFile(const String& AFichier) override;
    Octets Save() override;
    void SaveFile(const String& AFichier) override;
    void SetProperty(const String& ANom, const String& AValeur) override;
    String GetProperty(const String& ANom) override;

    xmlDocPtr Doc() const { return FDoc; }
    // Takes ADoc as its tree (the former one kept for its wrappers, as a
    // load does).
    void Adopter(xmlDocPtr ADoc);
    // A node unlinked from its tree, freed with the document unless it is
    // attached again by then.
    void NoterDetache(xmlNodePtr ANoeud);
    // Prefix and namespace pairs of "SelectionNamespaces".
    const std::vector<std::pair<std::string, std::string>>& PrefixesXPath() const {
        return FPrefixes;
    }

protected:
    TDocumentXml& Document() override { return *this; }
    xmlNodePtr Natif() override { return reinterpret_cast<xmlNodePtr>(FDoc); }

private:
    void Charger(const char* AOctets, std::size_t ATaille, const char* AEncodage);

    xmlDocPtr FDoc;
    std::vector<xmlDocPtr> FAnciens;
    std::vector<xmlNodePtr> FDetaches;
    String FSelectionNamespaces;
    bool FPreserverBlancs = false;
    std::vector<std::pair<std::string, std::string>> FPrefixes;
};

template <class I>
RefPtr<IDOMDocument> TNoeudXmlBase<I>::GetOwnerDocument() {
    // The document has no owner document.
    if (Natif()->type == XML_DOCUMENT_NODE) return nullptr;
    return RefPtr<IDOMDocument>(&Document());
}

template <class I>
TNoeudDeDocument<I>::TNoeudDeDocument(TDocumentXml& ADocument, xmlNodePtr ANoeud)
    : FDocumentRef(&ADocument), FDocument(&ADocument), FNoeud(ANoeud) {}

}  // namespace vx::DOM
