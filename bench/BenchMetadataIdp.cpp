// The readers of an identity provider's metadata copy on a generated
// 20 MB document (2,000 descriptors, the only one the reader may take
// being the last), beside libxml2 parsing the same bytes and running the
// same XPath expressions with the same prefixes; the readers' time over
// libxml2's is printed per protocol.
//
//   build/default/bench/vx_bench_metadata_idp --benchmark_min_time=0.5

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "RapportBench.h"
#include "foundation/text/Utf.h"
#include "http/delegation/InterpreteurMetadata.h"
#include "serialisation/formatters/Base64Lignes.h"

namespace {

// Descriptors per document. Only the one at index kEntites - 1 (1999) can be chosen, so a
// selection has to get past the 1,999 others first. At roughly 10 KB per descriptor this gives the
// 20 MB, so changing it changes both the size and the search length.
constexpr int kEntites = 2000;

// Makes a self-signed certificate with the openssl command line tool, which must be on the PATH,
// then returns its DER bytes as Base64 text in UTF-8. It throws if the command fails, because no
// document can be built without a certificate that parses.
std::string Base64Certificat() {
    const auto dossier = std::filesystem::temp_directory_path();
    const auto der = dossier / "vx-bench-metadata.der";
    // -nodes leaves the key without a passphrase, so openssl never stops to prompt. The output is
    // discarded, which leaves the exit status as the one sign of failure.
    const std::string commande =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=idp -keyout '" +
        (dossier / "vx-bench-metadata.pem").string() + "' -outform DER -out '" + der.string() +
        "' >/dev/null 2>&1";
    if (std::system(commande.c_str()) != 0) throw std::runtime_error("openssl req");
    std::ifstream flux(der, std::ios::binary);
    // istreambuf_iterator copies raw bytes; a formatted read would skip those that look like white
    // space and spoil the DER.
    const vx::Octets octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
    return vx::Utf16VersUtf8(vx::Base64Lignes::Encoder(octets.data(), octets.size()));
}

// Name counts up while FriendlyName counts down: with ANombre = 60, the first element pairs the
// OID ending in 0 with attribut60 and the last pairs 59 with attribut1. The saml prefix must be
// declared by the enclosing document.
std::string Attributs(int ANombre) {
    std::string texte;
    for (int i = 0; i < ANombre; ++i)
        texte += "<saml:Attribute Name=\"urn:oid:1.3.6.1.4.1." + std::to_string(i) +
                 "\" FriendlyName=\"attribut" + std::to_string(ANombre - i) +
                 "\" NameFormat=\"urn:oasis:names:tc:SAML:2.0:attrname-format:uri\"/>";
    return texte;
}

// APrefixe includes its colon and applies to KeyDescriptor alone: "md:" gives md:KeyDescriptor,
// while "" leaves the element in the document's default namespace. The ds prefix is fixed, so the
// root element of each caller has to declare it.
std::string Cle(const char* APrefixe, const std::string& ABase64) {
    return std::string("<") + APrefixe + "KeyDescriptor use=\"signing\"><ds:KeyInfo><ds:X509Data>" +
           "<ds:X509Certificate>" + ABase64 + "</ds:X509Certificate></ds:X509Data></ds:KeyInfo></" +
           APrefixe + "KeyDescriptor>";
}

// The descriptors are alike except for their protocol and the number in their two Location values.
// All but the last announce SAML 1.1, which is what makes them unsuitable.
std::string DocumentSaml(const std::string& ABase64) {
    std::string d =
        "<md:EntityDescriptor xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\" "
        "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
        "xmlns:saml=\"urn:oasis:names:tc:SAML:2.0:assertion\" entityID=\"idp\">";
    // Built once and appended to each descriptor, as the 60 attributes do not depend on i. They
    // make up most of the document's bytes.
    const std::string attributs = Attributs(60);
    for (int i = 0; i < kEntites; ++i) {
        const bool dernier = i == kEntites - 1;
        d += std::string("<md:IDPSSODescriptor protocolSupportEnumeration=\"") +
             (dernier ? "urn:oasis:names:tc:SAML:2.0:protocol"
                      : "urn:oasis:names:tc:SAML:1.1:protocol") +
             "\">" + Cle("md:", ABase64) +
             "<md:SingleSignOnService Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-POST\" "
             "Location=\"https://idp/post/" +
             std::to_string(i) +
             "\"/>"
             "<md:SingleSignOnService "
             "Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-Redirect\" "
             "Location=\"https://idp/sso/" +
             std::to_string(i) + "\"/>" + attributs + "</md:IDPSSODescriptor>";
    }
    return d + "</md:EntityDescriptor>";
}

// The metadata namespace is the default one here, whereas DocumentSaml uses the md prefix. The
// XPath side still needs a prefix for it, since an unprefixed name in XPath 1.0 matches only
// elements in no namespace.
std::string DocumentWsFed(const std::string& ABase64) {
    std::string d =
        "<EntityDescriptor xmlns=\"urn:oasis:names:tc:SAML:2.0:metadata\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:fed=\"http://docs.oasis-open.org/wsfed/federation/200706\" "
        "xmlns:auth=\"http://docs.oasis-open.org/wsfed/authorization/200706\" "
        "xmlns:wsa=\"http://www.w3.org/2005/08/addressing\" "
        "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" entityID=\"sts\">";
    std::string claims = "<fed:ClaimTypesOffered>";
    // LecteurWsFed expects exactly these 60 claims, so the two numbers must change together.
    for (int c = 0; c < 60; ++c)
        claims += "<auth:ClaimType Uri=\"http://schemas.example/claims/" + std::to_string(c) +
                  "\"><auth:DisplayName>C" + std::to_string(c) +
                  "</auth:DisplayName>"
                  "<auth:Description>Revendication " +
                  std::to_string(60 - c) + "</auth:Description></auth:ClaimType>";
    claims += "</fed:ClaimTypesOffered>";
    for (int i = 0; i < kEntites; ++i) {
        const bool dernier = i == kEntites - 1;
        // The XPath in Libxml2WsFed compares xsi:type as plain text, prefix included, so this
        // value must keep the literal "fed:" spelling and not just the same namespace.
        d += std::string("<RoleDescriptor xsi:type=\"") +
             (dernier ? "fed:SecurityTokenServiceType" : "fed:ApplicationServiceType") +
             "\" "
             "protocolSupportEnumeration=\"http://docs.oasis-open.org/wsfed/federation/200706\">" +
             Cle("", ABase64) + claims +
             "<fed:PassiveRequestorEndpoint><wsa:EndpointReference><wsa:Address>https://sts/" +
             std::to_string(i) +
             "/</wsa:Address></wsa:EndpointReference>"
             "</fed:PassiveRequestorEndpoint></RoleDescriptor>";
    }
    return d + "</EntityDescriptor>";
}

// Owns the two generated documents on disk: the constructor writes them and the destructor removes
// them. Both embed the same certificate, so openssl runs once.
struct TFichiers {
    std::filesystem::path Saml, WsFed;
    TFichiers() {
        const std::string base64 = Base64Certificat();
        const auto dossier = std::filesystem::temp_directory_path();
        Saml = dossier / "vx-bench-saml.xml";
        WsFed = dossier / "vx-bench-federationmetadata.xml";
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before a benchmark opens it.
        std::ofstream(Saml, std::ios::binary) << DocumentSaml(base64);
        std::ofstream(WsFed, std::ios::binary) << DocumentWsFed(base64);
    }
    ~TFichiers() {
        // The error_code overloads keep a failed removal from throwing out of the destructor.
        std::error_code e;
        std::filesystem::remove(Saml, e);
        std::filesystem::remove(WsFed, e);
    }
};

// The files are made on the first call, then shared by the benchmarks and removed at normal
// program exit.
const TFichiers& Fichiers() {
    static const TFichiers fichiers;
    return fichiers;
}

const xmlChar* X(const char* ATexte) {
    return reinterpret_cast<const xmlChar*>(ATexte);
}

// libxml2 alone: the same selections, the certificates decoded and made.
struct TXPathNu {
    xmlDocPtr Doc;
    xmlXPathContextPtr Ctx;
    explicit TXPathNu(const std::filesystem::path& AFichier,
                      std::initializer_list<std::pair<const char*, const char*>> APrefixes) {
        // XML_PARSE_NONET forbids network access while parsing, and XML_PARSE_NOBLANKS drops text
        // nodes that hold only white space.
        Doc = xmlReadFile(AFichier.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        if (!Doc) throw std::runtime_error("xmlReadFile");
        Ctx = xmlXPathNewContext(Doc);
        for (const auto& [p, ns] : APrefixes) xmlXPathRegisterNs(Ctx, X(p), X(ns));
    }
    // The context refers to the document, so it is freed first.
    ~TXPathNu() {
        xmlXPathFreeContext(Ctx);
        xmlFreeDoc(Doc);
    }
    // Evaluates AXPath relative to ANoeud, or from the document node when it is null, which is how
    // the "m:EntityDescriptor/..." paths reach the root element. The caller frees the result; the
    // nodes in it belong to Doc and stay valid until this object is destroyed.
    xmlXPathObjectPtr Eval(const char* AXPath, xmlNodePtr ANoeud) {
        Ctx->node = ANoeud ? ANoeud : reinterpret_cast<xmlNodePtr>(Doc);
        return xmlXPathEvalExpression(X(AXPath), Ctx);
    }
    // Counts the signing certificates under ADescripteur that decode and parse as X.509; one that
    // does not parse is left out of the count.
    std::size_t Certificats(xmlNodePtr ADescripteur) {
        std::size_t n = 0;
        xmlXPathObjectPtr r = Eval(
            "m:KeyDescriptor[@use=\"signing\"]/dsig:KeyInfo/dsig:X509Data/dsig:X509Certificate/"
            "text()",
            ADescripteur);
        // nodesetval can be null when nothing matches, hence the test ahead of nodeNr.
        for (int i = 0; r->nodesetval && i < r->nodesetval->nodeNr; ++i) {
            xmlChar* t = xmlNodeGetContent(r->nodesetval->nodeTab[i]);
            std::string b64;
            // White space is removed because EVP_DecodeBlock does not accept it inside the text,
            // and the buffer size below assumes that four characters give three bytes.
            for (const xmlChar* c = t; *c; ++c)
                if (!std::isspace(*c)) b64 += static_cast<char>(*c);
            xmlFree(t);
            std::string der((b64.size() / 4) * 3, '\0');
            // EVP_DecodeBlock counts padding as decoded zero bytes: "QQ==" returns 3 although it
            // holds one byte. The extra zeros do no harm here, as d2i_X509 stops at the end length
            // written in the DER.
            const int lus = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(der.data()),
                                            reinterpret_cast<const unsigned char*>(b64.data()),
                                            static_cast<int>(b64.size()));
            // d2i_X509 advances the pointer it is given, so it gets a separate variable.
            const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
            if (X509* x = d2i_X509(nullptr, &p, lus)) {
                X509_free(x);
                ++n;
            }
        }
        xmlXPathFreeObject(r);
        return n;
    }
};

void LecteurSaml(benchmark::State& AEtat) {
    // The first Fichiers() call generates both documents, so making it ahead of the loop keeps
    // that work out of this timing.
    const vx::String fichier = vx::Utf8VersUtf16(Fichiers().Saml.string());
    for (auto _ : AEtat) {
        auto r = vx::TInterpreteurMetadataSaml::Interpreter(fichier, vx::String());
        // Each descriptor holds one signing certificate, so a single one is expected from the
        // single suitable descriptor.
        if (r.ServeurWsFedContacte != vx::scs_Contacte || r.CertificatsSignature.size() != 1)
            AEtat.SkipWithError("lecture");
        benchmark::DoNotOptimize(r);
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * std::filesystem::file_size(Fichiers().Saml));
}

void Libxml2Saml(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        // Built inside the loop so that each iteration pays for parsing the file as well as for
        // the queries.
        TXPathNu x(Fichiers().Saml, {{"m", "urn:oasis:names:tc:SAML:2.0:metadata"},
                                     {"dsig", "http://www.w3.org/2000/09/xmldsig#"},
                                     {"s2", "urn:oasis:names:tc:SAML:2.0:assertion"}});
        xmlXPathObjectPtr d = x.Eval("m:EntityDescriptor/m:IDPSSODescriptor", nullptr);
        xmlNodePtr choisi = nullptr;
        // Stops at the first match, which is the last of the 2,000 nodes. The attribute can list
        // several protocols, hence a substring search.
        for (int i = 0; d->nodesetval && i < d->nodesetval->nodeNr && !choisi; ++i) {
            xmlChar* p = xmlGetProp(d->nodesetval->nodeTab[i], X("protocolSupportEnumeration"));
            if (p && std::strstr(reinterpret_cast<const char*>(p),
                                 "urn:oasis:names:tc:SAML:2.0:protocol"))
                choisi = d->nodesetval->nodeTab[i];
            xmlFree(p);
        }
        // Frees the result set but not its nodes, so choisi remains usable.
        xmlXPathFreeObject(d);
        // The selected Location is dropped at once; only the cost of evaluating the expression
        // matters.
        xmlXPathFreeObject(
            x.Eval("m:SingleSignOnService[@Binding=\"urn:oasis:names:tc:SAML:2.0:bindings:HTTP-"
                   "Redirect\"]/"
                   "@Location",
                   choisi));
        if (x.Certificats(choisi) != 1) AEtat.SkipWithError("certificat");
        xmlXPathObjectPtr a = x.Eval("s2:Attribute", choisi);
        for (int i = 0; a->nodesetval && i < a->nodesetval->nodeNr; ++i) {
            // xmlGetProp returns an allocated copy, which has to be released with xmlFree.
            xmlFree(xmlGetProp(a->nodesetval->nodeTab[i], X("Name")));
            xmlFree(xmlGetProp(a->nodesetval->nodeTab[i], X("FriendlyName")));
        }
        xmlXPathFreeObject(a);
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * std::filesystem::file_size(Fichiers().Saml));
}

void LecteurWsFed(benchmark::State& AEtat) {
    const vx::String fichier = vx::Utf8VersUtf16(Fichiers().WsFed.string());
    for (auto _ : AEtat) {
        auto r = vx::TInterpreteurMetadataWsFed::Interpreter(fichier, vx::String());
        if (r.ServeurWsFedContacte != vx::scs_Contacte || r.ParamAuthWsFed.Claims.size() != 60)
            AEtat.SkipWithError("lecture");
        benchmark::DoNotOptimize(r);
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * std::filesystem::file_size(Fichiers().WsFed));
}

void Libxml2WsFed(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TXPathNu x(Fichiers().WsFed,
                   {{"m", "urn:oasis:names:tc:SAML:2.0:metadata"},
                    {"xsi", "http://www.w3.org/2001/XMLSchema-instance"},
                    {"fed", "http://docs.oasis-open.org/wsfed/federation/200706"},
                    {"dsig", "http://www.w3.org/2000/09/xmldsig#"},
                    {"a", "http://www.w3.org/2005/08/addressing"},
                    {"auth", "http://docs.oasis-open.org/wsfed/authorization/200706"}});
        // The predicate does the choosing here, so no loop over the descriptors is needed as in
        // Libxml2Saml.
        xmlXPathObjectPtr d = x.Eval(
            "m:EntityDescriptor/m:RoleDescriptor[@xsi:type=\"fed:SecurityTokenServiceType\"]",
            nullptr);
        xmlNodePtr role =
            d->nodesetval && d->nodesetval->nodeNr ? d->nodesetval->nodeTab[0] : nullptr;
        xmlXPathFreeObject(d);
        xmlXPathFreeObject(
            x.Eval("fed:PassiveRequestorEndpoint/a:EndpointReference/a:Address/text()", role));
        if (x.Certificats(role) != 1) AEtat.SkipWithError("certificat");
        xmlXPathObjectPtr o = x.Eval("fed:ClaimTypesOffered", role);
        xmlNodePtr offerts =
            o->nodesetval && o->nodesetval->nodeNr ? o->nodesetval->nodeTab[0] : nullptr;
        xmlXPathFreeObject(o);
        xmlXPathObjectPtr c = x.Eval("auth:ClaimType", offerts);
        for (int i = 0; c->nodesetval && i < c->nodesetval->nodeNr; ++i) {
            xmlFree(xmlGetProp(c->nodesetval->nodeTab[i], X("Uri")));
            // One evaluation per claim, relative to that claim's node, so 60 more in each
            // iteration.
            xmlXPathFreeObject(x.Eval("auth:Description/text ()", c->nodesetval->nodeTab[i]));
        }
        xmlXPathFreeObject(c);
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * std::filesystem::file_size(Fichiers().WsFed));
}

// ResumerRatios rebuilds these names from the part before the slash plus "/lecteur" or "/libxml2",
// so a renamed benchmark must be renamed there too.
BENCHMARK(LecteurSaml)->Name("MetadataSaml/lecteur")->Unit(benchmark::kMillisecond);
BENCHMARK(Libxml2Saml)->Name("MetadataSaml/libxml2")->Unit(benchmark::kMillisecond);
BENCHMARK(LecteurWsFed)->Name("MetadataWsFed/lecteur")->Unit(benchmark::kMillisecond);
BENCHMARK(Libxml2WsFed)->Name("MetadataWsFed/libxml2")->Unit(benchmark::kMillisecond);

void ResumerRatios(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf("\n%-16s %10s %10s %8s\n", "metadata", "reader ms", "libxml2 ms", "ratio");
    for (const char* nom : {"MetadataSaml", "MetadataWsFed"}) {
        const double lecteur = ARapport.Temps(std::string(nom) + "/lecteur");
        const double nu = ARapport.Temps(std::string(nom) + "/libxml2");
        // A reader at 60 ms against libxml2 at 40 ms prints 1.50; 0.00 means there was no positive
        // libxml2 time to divide by.
        std::printf("%-16s %10.1f %10.1f %8.2f\n", nom, lecteur, nu, nu > 0 ? lecteur / nu : 0.0);
    }
}

}  // namespace

// The BENCHMARK lines register themselves during static initialisation, so only the summary is
// passed on.
int main(int argc, char** argv) {
    return vx::bench::ExecuterAvecResume(argc, argv, ResumerRatios);
}
