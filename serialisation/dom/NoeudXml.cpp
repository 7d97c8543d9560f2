/*
 * Carries out the DOM's node operations directly on the libxml2 tree. The methods of TNoeudXmlBase
 * pass their native node to OperationsNoeud, which wraps the nodes it finds through Envelopper;
 * TElementXml adds the work on attributes. Texts are checked and turned into UTF-8 before they are
 * stored. A removed node is unlinked and noted in the document instead of being freed, because a
 * wrapper may still point to it. TexteElementEnfant takes a shorter way and reads the children
 * without making any wrapper.
 */
#include "serialisation/dom/NoeudXml.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <memory>
#include <string>
#include <string_view>

#include "serialisation/dom/DocumentXml.h"
#include "serialisation/dom/OutilsDOM.h"
#include "serialisation/dom/VerificationTexteXml.h"

namespace vx::DOM {

namespace {

const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

String NomQualifie(const xmlChar* APrefixe, const xmlChar* ANom) {
    if (APrefixe && *APrefixe) return DepuisUtf8(APrefixe) + u":" + DepuisUtf8(ANom);
    return DepuisUtf8(ANom);
}

// xmlNodeGetContent allocates a string that the caller owns, hence the xmlFree after the
// conversion. For an attribute it joins the texts stored below it.
String Contenu(xmlNodePtr N) {
    xmlChar* c = xmlNodeGetContent(N);
    String r = DepuisUtf8(c);
    xmlFree(c);
    return r;
}

// A null argument raises EDOMError here, so AjouterFils and SupprimerFils need no test of their
// own.
xmlNodePtr NatifDe(IDOMNode* ANoeud) {
    if (!ANoeud) throw EDOMError(DOM_RS_OperationImpossible);
    return static_cast<xmlNodePtr>(ANoeud->NoeudNatif());
}

// The kinds AjouterFils accepts as a child. Attributes are left out because libxml2 keeps them in
// a separate list (properties), not among the children.
bool Attachable(xmlNodePtr N) {
    switch (N->type) {
        case XML_ELEMENT_NODE:
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_PI_NODE:
        case XML_COMMENT_NODE:
            return true;
        default:
            return false;
    }
}

// Silences the library's report of an XPath error; the caller raises its own.
void IgnorerErreur(void*, xmlErrorPtr) {}

// Runs whenever Selectionner is left, also when it throws on a bad expression.
struct LibererContexte {
    void operator()(xmlXPathContextPtr c) const { xmlXPathFreeContext(c); }
};
struct LibererResultat {
    void operator()(xmlXPathObjectPtr o) const { xmlXPathFreeObject(o); }
};

}  // namespace

RefPtr<IDOMNode> Envelopper(TDocumentXml& ADocument, xmlNodePtr ANoeud) {
    if (!ANoeud) return nullptr;
    switch (ANoeud->type) {
        case XML_DOCUMENT_NODE:
            // After a new load, a node of the former tree can still climb to its old root. That
            // root is no longer Doc(), so the answer is nil rather than a document with other
            // content.
            if (reinterpret_cast<xmlDocPtr>(ANoeud) != ADocument.Doc()) return nullptr;
            return RefPtr<IDOMNode>(static_cast<IDOMDocument*>(&ADocument));
        case XML_ELEMENT_NODE:
            return RefPtr<IDOMElement>(Creer<TElementXml>(ADocument, ANoeud));
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_PI_NODE:
        case XML_COMMENT_NODE:
        case XML_ATTRIBUTE_NODE:
            return RefPtr<IDOMNode>(Creer<TNoeudXml>(ADocument, ANoeud));
        default:
            return nullptr;
    }
}

namespace OperationsNoeud {

String NomNoeud(xmlNodePtr N) {
    switch (N->type) {
        case XML_ELEMENT_NODE:
            return NomQualifie(N->ns ? N->ns->prefix : nullptr, N->name);
        case XML_ATTRIBUTE_NODE:
            return NomQualifie(N->ns ? N->ns->prefix : nullptr, N->name);
        case XML_TEXT_NODE:
            return u"#text";
        case XML_CDATA_SECTION_NODE:
            return u"#cdata-section";
        case XML_COMMENT_NODE:
            return u"#comment";
        case XML_DOCUMENT_NODE:
            return u"#document";
        case XML_PI_NODE:
            return DepuisUtf8(N->name);
        default:
            return {};
    }
}

TypeNoeudDOM TypeNoeud(xmlNodePtr N) {
    switch (N->type) {
        case XML_ELEMENT_NODE:
            return TypeNoeudDOM::Element;
        case XML_ATTRIBUTE_NODE:
            return TypeNoeudDOM::Attribut;
        case XML_TEXT_NODE:
            return TypeNoeudDOM::Texte;
        case XML_CDATA_SECTION_NODE:
            return TypeNoeudDOM::CData;
        case XML_PI_NODE:
            return TypeNoeudDOM::InstructionTraitement;
        case XML_COMMENT_NODE:
            return TypeNoeudDOM::Commentaire;
        case XML_DOCUMENT_NODE:
            return TypeNoeudDOM::Document;
        default:
            return TypeNoeudDOM::Autre;
    }
}

String ValeurNoeud(xmlNodePtr N) {
    switch (N->type) {
        case XML_ATTRIBUTE_NODE:
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_PI_NODE:
        case XML_COMMENT_NODE:
            return Contenu(N);
        default:
            return {};
    }
}

void AffecterValeurNoeud(xmlNodePtr N, const String& AValeur) {
    // Checked before the node is touched: a forbidden character raises and leaves the old value in
    // place.
    VerifierTexte(AValeur);
    const std::string v = EnUtf8(AValeur);
    switch (N->type) {
        case XML_ATTRIBUTE_NODE:
            // Through the owner: xmlNodeSetContent would read entities in it.
            if (!N->parent) throw EDOMError(DOM_RS_OperationImpossible);
            // The attribute found by name and namespace is updated in place, so its wrappers stay
            // valid. One that was removed has no parent any more and was refused above.
            xmlSetNsProp(N->parent, N->ns, N->name, X(v));
            return;
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_PI_NODE:
        case XML_COMMENT_NODE:
            xmlNodeSetContent(N, X(v));
            return;
        default:
            throw EDOMError(DOM_RS_OperationImpossible);
    }
}

RefPtr<IDOMNode> Parent(TDocumentXml& D, xmlNodePtr N) {
    // libxml2 gives an attribute its element as parent, but in the W3C DOM an attribute has no
    // parent.
    if (N->type == XML_ATTRIBUTE_NODE) return nullptr;
    return Envelopper(D, N->parent);
}

RefPtr<IDOMNode> PremierFils(TDocumentXml& D, xmlNodePtr N) {
    // libxml2 stores an attribute's value as child text nodes; they are hidden here and in Fils,
    // and the value is read with ValeurNoeud.
    if (N->type == XML_ATTRIBUTE_NODE) return nullptr;
    return Envelopper(D, N->children);
}

std::vector<RefPtr<IDOMNode>> Fils(TDocumentXml& D, xmlNodePtr N) {
    std::vector<RefPtr<IDOMNode>> r;
    if (N->type == XML_ATTRIBUTE_NODE) return r;
    // Kinds that Envelopper does not expose, such as entity references, are left out of the list.
    for (xmlNodePtr c = N->children; c; c = c->next)
        if (auto w = Envelopper(D, c)) r.push_back(std::move(w));
    return r;
}

RefPtr<IDOMNode> AjouterFils(TDocumentXml&, xmlNodePtr N, IDOMNode* AFils) {
    xmlNodePtr f = NatifDe(AFils);
    if (N->type != XML_ELEMENT_NODE && N->type != XML_DOCUMENT_NODE)
        throw EDOMError(DOM_RS_OperationImpossible);
    // Both nodes must have the same xmlDoc. A node kept from before a reload therefore cannot join
    // the new tree, even though its wrapper names the same document object.
    if (!Attachable(f) || f->doc != N->doc) throw EDOMError(DOM_RS_OperationImpossible);
    // Climbs from N to the root: a node put under itself or under one of its descendants would
    // make a loop in the tree.
    for (xmlNodePtr a = N; a; a = a->parent)
        if (a == f) throw EDOMError(DOM_RS_OperationImpossible);
    // A document holds one element, instructions and comments, no text.
    if (N->type == XML_DOCUMENT_NODE &&
        ((f->type == XML_ELEMENT_NODE && xmlDocGetRootElement(N->doc)) ||
         f->type == XML_TEXT_NODE || f->type == XML_CDATA_SECTION_NODE))
        throw EDOMError(DOM_RS_OperationImpossible);
    // Must come before N->last is read below. If f is already the last child of N, unlinking moves
    // N->last back to its predecessor; otherwise f would become its own neighbour.
    if (f->parent) xmlUnlinkNode(f);
    // Linked by hand: xmlAddChild merges adjacent texts and frees the node
    // that a wrapper still designates.
    f->parent = N;
    f->next = nullptr;
    f->prev = N->last;
    if (N->last)
        N->last->next = f;
    else
        N->children = f;
    N->last = f;
    return RefPtr<IDOMNode>(AFils);
}

void SupprimerFils(TDocumentXml& D, xmlNodePtr N, IDOMNode* AFils) {
    xmlNodePtr f = NatifDe(AFils);
    // The type is tested as well as the parent, because an attribute's parent is its element
    // although it is not one of the children.
    if (f->parent != N || f->type == XML_ATTRIBUTE_NODE)
        throw EDOMError(DOM_RS_OperationImpossible);
    xmlUnlinkNode(f);
    // Once unlinked, the node is out of reach from the tree, so the document must take note of it
    // to free it later.
    D.NoterDetache(f);
}

std::vector<RefPtr<IDOMNode>> Selectionner(TDocumentXml& D, xmlNodePtr N, const String& AXPath,
                                           bool APremier) {
    VerifierTexte(AXPath);
    std::unique_ptr<xmlXPathContext, LibererContexte> ctx(xmlXPathNewContext(N->doc));
    if (!ctx) throw std::bad_alloc();
    // Relative paths start from this node; a path beginning with "/" starts from the root of its
    // document.
    ctx->node = N;
    ctx->error = IgnorerErreur;
    // The context is new for each call, so a change of prefixes counts from the next selection.
    // Prefixes declared in the document itself are not consulted: to find p:x, p must be
    // registered here.
    for (const auto& [prefixe, uri] : D.PrefixesXPath())
        xmlXPathRegisterNs(ctx.get(), X(prefixe), X(uri));
    const std::string expr = EnUtf8(AXPath);
    std::unique_ptr<xmlXPathObject, LibererResultat> res(
        xmlXPathEvalExpression(X(expr), ctx.get()));
    if (!res) throw EDOMError(DOM_RS_XPathIncorrect_S, {AXPath});
    std::vector<RefPtr<IDOMNode>> r;
    // A valid expression that gives a number, a string or a boolean, such as count(a), yields an
    // empty list and no error.
    if (res->type != XPATH_NODESET || !res->nodesetval) return r;
    for (int i = 0; i < res->nodesetval->nodeNr; ++i) {
        if (auto w = Envelopper(D, res->nodesetval->nodeTab[i])) {
            r.push_back(std::move(w));
            // Tested after wrapping, so a namespace node, which has no wrapper, does not count as
            // the first result.
            if (APremier) break;
        }
    }
    return r;
}

}  // namespace OperationsNoeud

// Compares the name as written, prefix included, and not the namespace: "a:x" does not find "b:x"
// even if both prefixes stand for one URI.
xmlAttrPtr TElementXml::TrouverAttribut(const String& ANom) {
    for (xmlAttrPtr a = Natif()->properties; a; a = a->next)
        if (NomQualifie(a->ns ? a->ns->prefix : nullptr, a->name) == ANom) return a;
    return nullptr;
}

// An absent attribute and an empty one both give an empty string; HasAttribute tells them apart.
String TElementXml::GetAttribute(const String& ANom) {
    xmlAttrPtr a = TrouverAttribut(ANom);
    return a ? Contenu(reinterpret_cast<xmlNodePtr>(a)) : String();
}

bool TElementXml::HasAttribute(const String& ANom) {
    return TrouverAttribut(ANom) != nullptr;
}

void TElementXml::SetAttribute(const String& ANom, const String& AValeur) {
    VerifierNom(ANom);
    VerifierTexte(AValeur);
    const std::string v = EnUtf8(AValeur);
    // An existing attribute keeps its namespace and its node; only the value changes.
    if (xmlAttrPtr a = TrouverAttribut(ANom)) {
        xmlSetNsProp(Natif(), a->ns, a->name, X(v));
        return;
    }
    const std::string n = EnUtf8(ANom);
    // The name is stored whole, without a namespace, even if it holds a prefix. TrouverAttribut
    // still finds it, since it compares complete names.
    xmlNewProp(Natif(), X(n), X(v));
}

void TElementXml::RemoveAttribute(const String& ANom) {
    // Unlinked, not freed: a wrapper of the attribute may still be held.
    if (xmlAttrPtr a = TrouverAttribut(ANom)) {
        xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(a));
        Document().NoterDetache(reinterpret_cast<xmlNodePtr>(a));
    }
}

void TElementXml::SetAttributeNS(const String& ANamespace, const String& ANomQualifie,
                                 const String& AValeur) {
    VerifierNom(ANomQualifie);
    VerifierTexte(ANamespace);
    VerifierTexte(AValeur);
    // "xlink:href" has its colon at 5, which gives the prefix "xlink" and the local name "href";
    // without a colon the prefix is empty.
    const std::size_t deuxPoints = ANomQualifie.find(u':');
    const String prefixe =
        deuxPoints == String::npos ? String() : ANomQualifie.substr(0, deuxPoints);
    const String local =
        deuxPoints == String::npos ? ANomQualifie : ANomQualifie.substr(deuxPoints + 1);
    const std::string v = EnUtf8(AValeur), l = EnUtf8(local), p = EnUtf8(prefixe),
                      u = EnUtf8(ANamespace);
    // Decided before the test for an empty namespace, as ANamespace plays no part in a
    // declaration: for "xmlns:p", p is the prefix and AValeur its URI.
    if (prefixe == u"xmlns") {
        // A namespace declaration.
        for (xmlNsPtr ns = Natif()->nsDef; ns; ns = ns->next) {
            // Changed in place because nodes point to this xmlNs; those that use it take the new
            // URI with it.
            if (ns->prefix && l == reinterpret_cast<const char*>(ns->prefix)) {
                xmlFree(const_cast<xmlChar*>(ns->href));
                ns->href = xmlStrdup(X(v));
                return;
            }
        }
        xmlNewNs(Natif(), X(v), X(l));
        return;
    }
    if (ANamespace.empty()) {
        SetAttribute(ANomQualifie, AValeur);
        return;
    }
    // Searches this element and its ancestors by URI. If the URI is bound to "a" and the call asks
    // for "b:x", the prefixes differ and "b" is declared on this element.
    xmlNsPtr ns = xmlSearchNsByHref(Natif()->doc, Natif(), X(u));
    if (!ns ||
        (!prefixe.empty() && (!ns->prefix || p != reinterpret_cast<const char*>(ns->prefix))))
        ns = xmlNewNs(Natif(), X(u), prefixe.empty() ? nullptr : X(p));
    // xmlNewNs fails when this element already binds the prefix to another URI, for instance "a"
    // to urn:1 when urn:2 is asked for.
    if (!ns) throw EDOMError(DOM_RS_NomIncorrect_S, {ANomQualifie});
    xmlSetNsProp(Natif(), ns, X(l), X(v));
}

}  // namespace vx::DOM

namespace vx {

namespace {

// Whether the element's qualified name (prefix:local) is ANom.
bool ANomQualifie(xmlNodePtr AElement, std::string_view ANom) {
    const auto* local = reinterpret_cast<const char*>(AElement->name);
    if (AElement->ns && AElement->ns->prefix && *AElement->ns->prefix) {
        const std::string_view prefixe(reinterpret_cast<const char*>(AElement->ns->prefix));
        // For "soap:Body" and the prefix "soap", 9 > 4, position 4 holds the colon and the rest is
        // "Body". The size test comes first so that the index stays in range. "Body" alone does
        // not match a prefixed element.
        return ANom.size() > prefixe.size() && ANom.substr(0, prefixe.size()) == prefixe &&
               ANom[prefixe.size()] == ':' && ANom.substr(prefixe.size() + 1) == local;
    }
    return ANom == local;
}

}  // namespace

String TexteElementEnfant(IDOMNode* APere, StringView ANom, bool ADernier) {
    if (!APere) return {};
    auto* pere = static_cast<xmlNodePtr>(APere->NoeudNatif());
    if (!pere || pere->type == XML_ATTRIBUTE_NODE) return {};
    const std::string nom = DOM::EnUtf8(ANom);
    xmlNodePtr trouve = nullptr;
    for (xmlNodePtr c = pere->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || !ANomQualifie(c, nom)) continue;
        // Without ADernier the first match ends the loop; with it, later matches overwrite earlier
        // ones.
        trouve = c;
        if (!ADernier) break;
    }
    if (!trouve) return {};
    // What GetNodeValue gives of each child: the content of a text, CDATA,
    // comment or instruction, nothing for an element.
    String r;
    for (xmlNodePtr c = trouve->children; c; c = c->next) {
        // Direct children only: an element holding "a", then a child element with "c", then "d"
        // gives "ad".
        switch (c->type) {
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
            case XML_PI_NODE:
            case XML_COMMENT_NODE:
                r += DOM::DepuisUtf8(c->content);
                break;
            default:
                break;
        }
    }
    return r;
}

}  // namespace vx
