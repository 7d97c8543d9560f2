// The configuration's section of "ConfigClientsHttp.xcfg", a file the
// product's other programs share: names, order and texts are theirs.
//
//   ROOT
//     Version1
//       UtiliserVersionsTLSDuSysteme   "true"/"false": the old-TLS flag
//       GenreConfigProxy               gcpConfigSysteme | gcpConfigVelmont | gcpUrlConfig | gcpWpad
//       ProxyHttpVelmont, ProxyHttpsVelmont
//       ExceptionsProxiesVelmont       Exception*
//       UrlConfigProxies
//       ProxiesConnus                  Proxy*
//       ExceptionsProxiesConnues       Exception*
//       UrlConfigProxiesConnues        Url*
//       UrlTest                        Url*   (the built-in page is never written)
//       InfoAuthProxies                InfoAuthProxy* @Proxy: Schema (decimal),
//                                      Identifiant, MotDePasse (enciphered, hex text)
//
// Every child is written, also empty.

#include "foundation/text/ConversionsTexte.h"
#include "http/configuration/ConfigClientsHttp.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

constexpr const char16_t* kVersion1 = u"Version1";

TypeListeNoms Textes(IDOMNode* ANoeud, const String& AXPath) {
    TypeListeNoms r;
    for (const RefPtr<IDOMNode>& n : XMLUtils::SelectionnerNoeuds(ANoeud, AXPath))
        r.push_back(n->GetNodeValue());
    return r;
}

// The text, or empty when the node is absent.
String Texte(IDOMNode* ANoeud, const String& AXPath, bool* APresent = nullptr) {
    const RefPtr<IDOMNode> n = XMLUtils::SelectionnerNoeud(ANoeud, AXPath);
    if (APresent) *APresent = n != nullptr;
    return n ? n->GetNodeValue() : String();
}

void EcrireListe(IDOMNode* APere, const String& ANom, const String& ANomFils,
                 const TypeListeNoms& AListe) {
    const RefPtr<IDOMElement> liste = TXMLUtils::AjouterNoeudFils(APere, ANom);
    for (const String& v : AListe) TXMLUtils::AjouterNoeudTexte(liste.get(), ANomFils, v);
}

// A child of an InfoAuthProxy that must be there.
RefPtr<IDOMNode> Exiger(IDOMNode* AInfoAuth, const String& ANom) {
    RefPtr<IDOMNode> n = XMLUtils::SelectionnerNoeud(AInfoAuth, ANom);
    if (!n) throw Exception(ConfigClientsHttp_RS_InfoAuthIncomplete_S, {ANom});
    return n;
}

String TexteDe(IDOMNode* ANoeud) {
    const RefPtr<IDOMNode> t = XMLUtils::SelectionnerNoeud(ANoeud, u"text ()");
    return t ? t->GetNodeValue() : String();
}

}  // namespace

void TypeConfigClientsHttp::LireXml(IDOMElement* ANoeudRacine) {
    const RefPtr<IDOMNode> v1 = XMLUtils::SelectionnerNoeud(ANoeudRacine, kVersion1);
    if (!v1) return;
    IDOMNode* n = v1.get();
    SetTabProxiesConnus(Textes(n, u"ProxiesConnus/Proxy/text ()"));
    SetTabExceptionsProxiesConnues(Textes(n, u"ExceptionsProxiesConnues/Exception/text ()"));
    SetTabUrlConfigProxiesConnues(Textes(n, u"UrlConfigProxiesConnues/Url/text ()"));
    bool present = false;
    const String tls = Texte(n, u"UtiliserVersionsTLSDuSysteme/text ()", &present);
    if (present) SetAnciennesVersionsTLS(XMLUtils::TexteEnBooleenXml(tls));
    const String genre = Texte(n, u"GenreConfigProxy/text ()", &present);
    TypeGenreConfigProxyClientsHttp valeur = gcpConfigSysteme;
    // An unknown kind (a later program's) is kept as it is: it reads as
    // direct access and is written back as the system settings.
    if (present && !TryNomEnGenreConfigProxy(genre, valeur))
        valeur = static_cast<TypeGenreConfigProxyClientsHttp>(0xFF);
    SetGenreConfigProxy(valeur);
    SetProxyHttpVelmont(Texte(n, u"ProxyHttpVelmont/text ()"));
    SetProxyHttpsVelmont(Texte(n, u"ProxyHttpsVelmont/text ()"));
    SetTabExceptionsProxiesVelmont(Textes(n, u"ExceptionsProxiesVelmont/Exception/text ()"));
    SetUrlConfigProxies(Texte(n, u"UrlConfigProxies/text ()"));
    SetTabUrlTest(Textes(n, u"UrlTest/Url/text ()"));
    LireInfosAuth(n);
}

void TypeConfigClientsHttp::LireInfosAuth(IDOMNode* AVersion1) {
    FTabProxiesAvecInfoAuth.clear();
    FTabInfoAuth.clear();
    ++FRevision;
    for (const RefPtr<IDOMNode>& noeud :
         XMLUtils::SelectionnerNoeuds(AVersion1, u"InfoAuthProxies/InfoAuthProxy")) {
        const RefPtr<IDOMNode> attribut = XMLUtils::SelectionnerNoeud(noeud.get(), u"@Proxy");
        if (!attribut) throw Exception(ConfigClientsHttp_RS_InfoAuthIncomplete_S, {u"Proxy"});
        TypeInfoAuthHttp info;
        info.Schema =
            static_cast<std::uint32_t>(StrToInt(TexteDe(Exiger(noeud.get(), u"Schema").get())));
        info.Identifiant =
            TypeLoginChiffre::CreateHexa(TexteDe(Exiger(noeud.get(), u"Identifiant").get()));
        info.MotDePasse =
            TypeMotDePasseChiffre::CreateHexa(TexteDe(Exiger(noeud.get(), u"MotDePasse").get()));
        SetInfoAuthProxy(attribut->GetNodeValue(), info);
    }
}

void TypeConfigClientsHttp::EcrireXml(IDOMElement* ANoeudRacine) const {
    if (const RefPtr<IDOMNode> ancien = XMLUtils::SelectionnerNoeud(ANoeudRacine, kVersion1))
        ANoeudRacine->RemoveChild(ancien.get());
    const RefPtr<IDOMElement> v1 = TXMLUtils::AjouterNoeudFils(ANoeudRacine, kVersion1);
    IDOMNode* n = v1.get();
    TXMLUtils::AjouterNoeudBool(n, u"UtiliserVersionsTLSDuSysteme", FAnciennesVersionsTLS);
    TXMLUtils::AjouterNoeudTexte(n, u"GenreConfigProxy", NomGenreConfigProxy(FGenreConfigProxy));
    TXMLUtils::AjouterNoeudTexte(n, u"ProxyHttpVelmont", FProxyHttpVelmont);
    TXMLUtils::AjouterNoeudTexte(n, u"ProxyHttpsVelmont", FProxyHttpsVelmont);
    EcrireListe(n, u"ExceptionsProxiesVelmont", u"Exception", FTabExceptionsProxiesVelmont);
    TXMLUtils::AjouterNoeudTexte(n, u"UrlConfigProxies", FUrlConfigProxies);
    EcrireListe(n, u"ProxiesConnus", u"Proxy", FTabProxiesConnus);
    EcrireListe(n, u"ExceptionsProxiesConnues", u"Exception", FTabExceptionsProxiesConnues);
    EcrireListe(n, u"UrlConfigProxiesConnues", u"Url", FTabUrlConfigProxiesConnues);
    EcrireListe(n, u"UrlTest", u"Url", FTabUrlTest);
    const RefPtr<IDOMElement> infos = TXMLUtils::AjouterNoeudFils(n, u"InfoAuthProxies");
    for (std::size_t i = 0; i < FTabProxiesAvecInfoAuth.size(); ++i) {
        const RefPtr<IDOMElement> info = TXMLUtils::AjouterNoeudFils(infos.get(), u"InfoAuthProxy");
        info->SetAttribute(u"Proxy", FTabProxiesAvecInfoAuth[i]);
        TXMLUtils::AjouterNoeudTexte(info.get(), u"Schema", UIntToStr(FTabInfoAuth[i].Schema));
        TXMLUtils::AjouterNoeudTexte(info.get(), u"Identifiant",
                                     FTabInfoAuth[i].Identifiant.EnHexa());
        TXMLUtils::AjouterNoeudTexte(info.get(), u"MotDePasse",
                                     FTabInfoAuth[i].MotDePasse.EnHexa());
    }
}

}  // namespace vx
