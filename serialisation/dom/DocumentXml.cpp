#include "serialisation/dom/DocumentXml.h"

#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

#include "foundation/streams/FileStream.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "serialisation/dom/OutilsDOM.h"
#include "serialisation/dom/VerificationTexteXml.h"

namespace vx::DOM {

namespace {

const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

void InitialiserBibliotheque() {
    static std::once_flag fait;
    std::call_once(fait, [] { xmlInitParser(); });
}

// A document type declaration stops the parse before any of its
// declarations is read: no entity of ours is ever expanded.
void RefuserDTD(void* AContexte, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* ctx = static_cast<xmlParserCtxtPtr>(AContexte);
    *static_cast<bool*>(ctx->_private) = true;
    xmlStopParser(ctx);
}

bool EstBlanc(const xmlChar* s) {
    if (!s) return true;
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n') return false;
    return true;
}

// Blank text beside other nodes is layout between elements; blank text that
// is an element's whole content, or under xml:space="preserve", is data.
void RetirerBlancs(xmlNodePtr N) {
    for (xmlNodePtr c = N->children; c;) {
        xmlNodePtr suivant = c->next;
        if (c->type == XML_TEXT_NODE && (c->prev || c->next) && EstBlanc(c->content) &&
            xmlNodeGetSpacePreserve(c->parent) != 1) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            RetirerBlancs(c);
        }
        c = suivant;
    }
}

String MessageErreur(xmlParserCtxtPtr ctx) {
    const xmlError* e = xmlCtxtGetLastError(ctx);
    String m =
        e && e->message ? DepuisUtf8(reinterpret_cast<const xmlChar*>(e->message)) : String();
    while (!m.empty() && (m.back() == u'\n' || m.back() == u' ')) m.pop_back();
    if (e) m += u" (ligne " + IntToStr(e->line) + u")";
    return m;
}

}  // namespace

TDocumentXml::TDocumentXml() {
    InitialiserBibliotheque();
    FDoc = xmlNewDoc(X("1.0"));
    if (!FDoc) throw std::bad_alloc();
}

TDocumentXml::~TDocumentXml() {
    // Read every parent before freeing anything: a detached node may have
    // been attached under another detached node since.
    std::vector<xmlNodePtr> racines;
    for (xmlNodePtr n : FDetaches)
        if (!n->parent) racines.push_back(n);
    std::sort(racines.begin(), racines.end());
    racines.erase(std::unique(racines.begin(), racines.end()), racines.end());
    for (xmlNodePtr n : racines) xmlFreeNode(n);
    for (xmlDocPtr d : FAnciens) xmlFreeDoc(d);
    xmlFreeDoc(FDoc);
}

void TDocumentXml::NoterDetache(xmlNodePtr ANoeud) {
    FDetaches.push_back(ANoeud);
}

RefPtr<IDOMElement> TDocumentXml::GetDocumentElement() {
    xmlNodePtr r = xmlDocGetRootElement(FDoc);
    if (!r) return nullptr;
    return RefPtr<IDOMElement>(Creer<TElementXml>(*this, r));
}

RefPtr<IDOMElement> TDocumentXml::CreateElement(const String& ANom) {
    VerifierNom(ANom);
    const std::string n = EnUtf8(ANom);
    xmlNodePtr e = xmlNewDocNode(FDoc, nullptr, X(n), nullptr);
    if (!e) throw std::bad_alloc();
    NoterDetache(e);
    return RefPtr<IDOMElement>(Creer<TElementXml>(*this, e));
}

RefPtr<IDOMElement> TDocumentXml::CreateElementNS(const String& ANamespace,
                                                  const String& ANomQualifie) {
    if (ANamespace.empty()) return CreateElement(ANomQualifie);
    VerifierNom(ANomQualifie);
    VerifierTexte(ANamespace);
    const std::size_t deuxPoints = ANomQualifie.find(u':');
    const String local =
        deuxPoints == String::npos ? ANomQualifie : ANomQualifie.substr(deuxPoints + 1);
    const std::string l = EnUtf8(local), u = EnUtf8(ANamespace);
    xmlNodePtr e = xmlNewDocNode(FDoc, nullptr, X(l), nullptr);
    if (!e) throw std::bad_alloc();
    NoterDetache(e);
    std::string p;
    if (deuxPoints != String::npos) p = EnUtf8(ANomQualifie.substr(0, deuxPoints));
    xmlNsPtr ns = xmlNewNs(e, X(u), p.empty() ? nullptr : X(p));
    if (!ns) throw EDOMError(DOM_RS_NomIncorrect_S, {ANomQualifie});
    xmlSetNs(e, ns);
    return RefPtr<IDOMElement>(Creer<TElementXml>(*this, e));
}

RefPtr<IDOMNode> TDocumentXml::CreateTextNode(const String& ATexte) {
    VerifierTexte(ATexte);
    const std::string t = EnUtf8(ATexte);
    xmlNodePtr n = xmlNewDocText(FDoc, X(t));
    if (!n) throw std::bad_alloc();
    NoterDetache(n);
    return RefPtr<IDOMNode>(Creer<TNoeudXml>(*this, n));
}

RefPtr<IDOMNode> TDocumentXml::CreateProcessingInstruction(const String& ACible,
                                                           const String& ADonnees) {
    VerifierNom(ACible);
    VerifierTexte(ADonnees);
    if (ADonnees.find(u"?>") != String::npos) throw EDOMError(DOM_RS_OperationImpossible);
    const std::string c = EnUtf8(ACible), d = EnUtf8(ADonnees);
    xmlNodePtr n = xmlNewDocPI(FDoc, X(c), X(d));
    if (!n) throw std::bad_alloc();
    NoterDetache(n);
    return RefPtr<IDOMNode>(Creer<TNoeudXml>(*this, n));
}

Octets TDocumentXml::Save() {
    xmlBufferPtr buf = xmlBufferCreate();
    if (!buf) throw std::bad_alloc();
    std::unique_ptr<xmlBuffer, void (*)(xmlBufferPtr)> garde(buf, xmlBufferFree);
    xmlSaveCtxtPtr s = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
    if (!s) throw std::bad_alloc();
    xmlSaveDoc(s, FDoc);
    xmlSaveClose(s);
    const auto* debut = xmlBufferContent(buf);
    return Octets(debut, debut + xmlBufferLength(buf));
}

String TDocumentXml::GetXml() {
    const Octets o = Save();
    return Utf8VersUtf16(std::string_view(reinterpret_cast<const char*>(o.data()), o.size()));
}

void TDocumentXml::SaveFile(const String& AFichier) {
    const Octets o = Save();
    TFileStream f(AFichier, fmCreate);
    f.WriteBuffer(o.data(), static_cast<std::int64_t>(o.size()));
}

void TDocumentXml::Charger(const char* AOctets, std::size_t ATaille, const char* AEncodage) {
    if (ATaille > static_cast<std::size_t>(INT_MAX))
        throw EDOMError(DOM_RS_XmlMalForme_S, {String(u"taille")});
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctx(xmlNewParserCtxt(),
                                                                   xmlFreeParserCtxt);
    if (!ctx) throw std::bad_alloc();
    bool dtd = false;
    ctx->_private = &dtd;
    ctx->sax->internalSubset = RefuserDTD;
    xmlDocPtr d =
        xmlCtxtReadMemory(ctx.get(), ATaille ? AOctets : "", static_cast<int>(ATaille), nullptr,
                          AEncodage, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (dtd || !d || !ctx->wellFormed) {
        const String message = MessageErreur(ctx.get());
        if (d) xmlFreeDoc(d);
        if (dtd) throw EDOMError(DOM_RS_DTDInterdite);
        throw EDOMError(DOM_RS_XmlMalForme_S, {message});
    }
    if (!FPreserverBlancs) RetirerBlancs(reinterpret_cast<xmlNodePtr>(d));
    Adopter(d);
}

void TDocumentXml::Adopter(xmlDocPtr ADoc) {
    // Wrappers of the former tree stay valid until the document goes.
    FAnciens.push_back(FDoc);
    FDoc = ADoc;
}

void TDocumentXml::LoadXML(const String& ATexte) {
    VerifierTexte(ATexte);
    const std::string t = EnUtf8(ATexte);
    // The text is already decoded: a declared encoding no longer applies.
    Charger(t.data(), t.size(), "UTF-8");
}

void TDocumentXml::Load(const Octets& AOctets) {
    Charger(reinterpret_cast<const char*>(AOctets.data()), AOctets.size(), nullptr);
}

void TDocumentXml::LoadFile(const String& AFichier) {
    TFileStream f(AFichier, fmOpenRead);
    Octets o(static_cast<std::size_t>(f.GetSize()));
    if (!o.empty()) f.ReadBuffer(o.data(), static_cast<std::int64_t>(o.size()));
    Load(o);
}

void TDocumentXml::SetProperty(const String& ANom, const String& AValeur) {
    if (ANom == u"PreserveWhiteSpace") {
        FPreserverBlancs = AValeur == u"true";
        return;
    }
    if (ANom != u"SelectionNamespaces") throw EDOMError(DOM_RS_ProprieteInconnue_S, {ANom});
    // xmlns:prefix="uri" (or 'uri'), separated by blanks.
    std::vector<std::pair<std::string, std::string>> prefixes;
    std::size_t i = 0;
    auto erreur = [&] { return EDOMError(DOM_RS_SelectionNamespaces_S, {AValeur}); };
    while (true) {
        while (i < AValeur.size() && (AValeur[i] == u' ' || AValeur[i] == u'\t' ||
                                      AValeur[i] == u'\r' || AValeur[i] == u'\n'))
            ++i;
        if (i >= AValeur.size()) break;
        if (AValeur.compare(i, 6, u"xmlns:") != 0) throw erreur();
        i += 6;
        const std::size_t egal = AValeur.find(u'=', i);
        if (egal == String::npos || egal + 1 >= AValeur.size()) throw erreur();
        const String prefixe = AValeur.substr(i, egal - i);
        const Char guillemet = AValeur[egal + 1];
        if (guillemet != u'"' && guillemet != u'\'') throw erreur();
        const std::size_t fin = AValeur.find(guillemet, egal + 2);
        if (fin == String::npos || prefixe.empty() || prefixe.find(u':') != String::npos)
            throw erreur();
        VerifierNom(prefixe);
        const String uri = AValeur.substr(egal + 2, fin - egal - 2);
        VerifierTexte(uri);
        prefixes.emplace_back(EnUtf8(prefixe), EnUtf8(uri));
        i = fin + 1;
    }
    FPrefixes = std::move(prefixes);
    FSelectionNamespaces = AValeur;
}

String TDocumentXml::GetProperty(const String& ANom) {
    if (ANom == u"PreserveWhiteSpace") return FPreserverBlancs ? u"true" : u"false";
    if (ANom != u"SelectionNamespaces") throw EDOMError(DOM_RS_ProprieteInconnue_S, {ANom});
    return FSelectionNamespaces;
}

}  // namespace vx::DOM

namespace vx {

RefPtr<IDOMDocument> CreerDocumentDOM() {
    return RefPtr<IDOMDocument>(Creer<DOM::TDocumentXml>());
}

RefPtr<IDOMDocument> CopierDocumentDOM(IDOMDocument* ASource) {
    if (!ASource) throw EDOMError(DOM_RS_OperationImpossible);
    RefPtr<DOM::TDocumentXml> copie = Creer<DOM::TDocumentXml>();
    // The library copies the tree node by node, far cheaper than writing
    // the document out and parsing it again.
    xmlDocPtr d = xmlCopyDoc(static_cast<xmlDocPtr>(ASource->NoeudNatif()), 1);
    if (!d) throw std::bad_alloc();
    copie->Adopter(d);
    return RefPtr<IDOMDocument>(copie.get());
}

}  // namespace vx
