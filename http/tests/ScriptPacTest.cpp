// The run of proxy auto-configuration scripts, on their own: the answer's
// conversion, the helpers, what a script can reach, and the bounds on
// time and memory. Names come from a resolver of the test's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "platform/http/ScriptPac.h"

namespace vx {
namespace {

namespace pf = plateforme;

// Knows "intra.test" and "double.test"; records every name asked.
struct TResolveurEssai {
    pf::ServicesNomsPac Services() {
        return pf::ServicesNomsPac{
            [this](const std::string& ANom, std::uint32_t) {
                std::lock_guard verrou(FVerrou);
                FDemandes.push_back(ANom);
                if (ANom == "intra.test") return std::vector<std::string>{"192.168.1.7"};
                if (ANom == "double.test")
                    return std::vector<std::string>{"2001:db8::5", "10.0.0.5"};
                return std::vector<std::string>{};
            },
            [] {
                return std::vector<std::string>{"10.9.8.7", "fe80::7"};
            }};
    }
    std::vector<std::string> Demandes() {
        std::lock_guard verrou(FVerrou);
        return FDemandes;
    }
    std::mutex FVerrou;
    std::vector<std::string> FDemandes;
};

pf::ResultatScriptPac Evaluer(const std::string& AScript, std::uint32_t ADelaiMs = 2000,
                              std::size_t AMemoire = pf::kMemoireEvaluationPacMaximum) {
    TResolveurEssai r;
    return pf::EvaluerScriptPac(AScript, "http://www.exemple.test/page", "www.exemple.test",
                                r.Services(), ADelaiMs, AMemoire);
}

TEST(ReponsePac, Conversion) {
    struct Cas {
        const char* Reponse;
        bool Utilisable;
        const char* Proxies;
        bool Direct;
    } cas[] = {
        {"PROXY a; PROXY b; DIRECT", true, "a;b", true},
        {"DIRECT", true, "", true},
        {"PROXY a:1; PROXY b:2", true, "a:1;b:2", false},
        {"  proxy x:1 ;; direct ", true, "x:1", true},
        {"HTTP h:8080", true, "h:8080", false},
        {"SOCKS s:1080; PROXY p:3128", true, "p:3128", false},
        {"SOCKS5 s:1080", false, "", false},
        {"HTTPS t:443", false, "", false},
        {"PROXY", false, "", false},
        {"DIRECT x", false, "", false},
        {"", false, "", false},
        {"n'importe quoi", false, "", false},
        // A control character inside an address (a line break would end a
        // request's header early) makes that entry unusable.
        {"PROXY a\rb:1; PROXY c:2", true, "c:2", false},
        {"PROXY a:1\x04", false, "", false},
        {"PROXY \x7f", false, "", false},
    };
    for (const Cas& c : cas) {
        std::string proxies = "avant";
        bool direct = !c.Direct;
        EXPECT_EQ(pf::ConvertirReponsePac(c.Reponse, proxies, direct), c.Utilisable) << c.Reponse;
        EXPECT_EQ(proxies, c.Proxies) << c.Reponse;
        EXPECT_EQ(direct, c.Direct) << c.Reponse;
    }
}

TEST(ScriptPac, AidesPac) {
    // Each expression's value becomes the proxy's name, so that the answer
    // shows it (a list's ";" as "|", or the answer would split it).
    struct Cas {
        const char* Expression;
        const char* Attendu;
    } cas[] = {
        {"isPlainHostName('www')", "true"},
        {"isPlainHostName('www.a.test')", "false"},
        {"dnsDomainIs('www.A.test', '.a.test')", "true"},
        {"dnsDomainIs('www.b.test', '.a.test')", "false"},
        {"localHostOrDomainIs('www', 'www.a.test')", "true"},
        {"localHostOrDomainIs('www.a.test', 'www.a.test')", "true"},
        {"localHostOrDomainIs('www.b.test', 'www.a.test')", "false"},
        {"dnsDomainLevels('a.b.c')", "2"},
        {"dnsDomainLevels('www')", "0"},
        {"shExpMatch('http://x.test/y.html', '*/y.*')", "true"},
        {"shExpMatch('a.c', 'a?c')", "true"},
        {"shExpMatch('abbc', 'a?c')", "false"},
        {"shExpMatch('a+b', 'a+b')", "true"},
        {"isInNet('10.1.2.3', '10.1.0.0', '255.255.0.0')", "true"},
        {"isInNet('10.2.2.3', '10.1.0.0', '255.255.0.0')", "false"},
        {"isInNet('intra.test', '192.168.1.0', '255.255.255.0')", "true"},
        {"isInNet('inconnu.test', '0.0.0.0', '0.0.0.0')", "false"},
        {"dnsResolve('intra.test')", "192.168.1.7"},
        {"dnsResolve('double.test')", "10.0.0.5"},
        {"dnsResolve('inconnu.test')", "null"},
        {"isResolvable('intra.test')", "true"},
        {"isResolvable('inconnu.test')", "false"},
        {"myIpAddress()", "10.9.8.7"},
        {"myIpAddressEx()", "10.9.8.7|fe80::7"},
        {"dnsResolveEx('double.test')", "2001:db8::5|10.0.0.5"},
        {"isResolvableEx('inconnu.test')", "false"},
        {"isInNetEx('2001:db8::1', '2001:db8::/32')", "true"},
        {"isInNetEx('2001:db9::1', '2001:db8::/32')", "false"},
        {"isInNetEx('10.1.2.3', '10.1.0.0/16')", "true"},
        {"isInNetEx('10.1.2.3', '10.1.0.0/40')", "false"},
        {"sortIpAddressList('10.0.0.2;10.0.0.1;::1')", "::1|10.0.0.1|10.0.0.2"},
        {"getClientVersion()", "1.0"},
        {"weekdayRange('SUN', 'SAT')", "true"},
        {"weekdayRange('XYZ')", "false"},
        {"timeRange(0, 0, 0, 23, 59, 59)", "true"},
        {"dateRange('JAN', 'DEC')", "true"},
        {"dateRange(1, 31)", "true"},
        {"dateRange(1970, 1971)", "false"},
        {"dateRange('FOO')", "false"},
    };
    for (const Cas& c : cas) {
        const pf::ResultatScriptPac r =
            Evaluer(std::string("function FindProxyForURL(u, h) {") + " return 'PROXY ' + String(" +
                    c.Expression + ").split(';').join('|'); }");
        ASSERT_EQ(r.Code, 0u) << c.Expression << ": " << r.Message;
        EXPECT_EQ(r.Proxies, c.Attendu) << c.Expression;
    }
}

TEST(ScriptPac, ArgumentsEtFormeEx) {
    const pf::ResultatScriptPac r = Evaluer(
        "function FindProxyForURL(u, h) { return 'PROXY simple:1'; }"
        "function FindProxyForURLEx(u, h) { return 'PROXY ' + h + ':2; DIRECT'; }");
    ASSERT_EQ(r.Code, 0u) << r.Message;
    EXPECT_EQ(r.Proxies, "www.exemple.test:2");
    EXPECT_TRUE(r.Direct);
}

// A script sees the language's own objects and the helpers, nothing else.
TEST(ScriptPac, GlobauxAtteignables) {
    const pf::ResultatScriptPac r = Evaluer(
        "var noms = Object.getOwnPropertyNames(this).sort().join(',');"
        "function FindProxyForURL(u, h) { return 'PROXY ' + noms; }");
    ASSERT_EQ(r.Code, 0u) << r.Message;
    std::vector<std::string> noms;
    for (std::size_t d = 0; d <= r.Proxies.size();) {
        std::size_t f = r.Proxies.find(',', d);
        if (f == std::string::npos) f = r.Proxies.size();
        noms.push_back(r.Proxies.substr(d, f - d));
        d = f + 1;
    }
    std::vector<std::string> attendus = {"Array",
                                         "Boolean",
                                         "Date",
                                         "Error",
                                         "EvalError",
                                         "FindProxyForURL",
                                         "Function",
                                         "Infinity",
                                         "JSON",
                                         "Math",
                                         "NaN",
                                         "Number",
                                         "Object",
                                         "RangeError",
                                         "ReferenceError",
                                         "RegExp",
                                         "String",
                                         "SyntaxError",
                                         "TypeError",
                                         "URIError",
                                         "dateRange",
                                         "decodeURI",
                                         "decodeURIComponent",
                                         "dnsDomainIs",
                                         "dnsDomainLevels",
                                         "dnsResolve",
                                         "dnsResolveEx",
                                         "encodeURI",
                                         "encodeURIComponent",
                                         "escape",
                                         "getClientVersion",
                                         "globalThis",
                                         "isFinite",
                                         "isInNet",
                                         "isInNetEx",
                                         "isNaN",
                                         "isPlainHostName",
                                         "isResolvable",
                                         "isResolvableEx",
                                         "localHostOrDomainIs",
                                         "myIpAddress",
                                         "myIpAddressEx",
                                         "noms",
                                         "parseFloat",
                                         "parseInt",
                                         "shExpMatch",
                                         "sortIpAddressList",
                                         "timeRange",
                                         "undefined",
                                         "unescape",
                                         "weekdayRange"};
    std::sort(attendus.begin(), attendus.end());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, attendus);
}

// A call of anything but the helpers stops the script where it stands: the
// look-up after it never happens.
TEST(ScriptPac, AppelHorsAidesRefuse) {
    const char* appels[] = {"Duktape.version",   "require('fs')",     "print('x')",
                            "new TextEncoder()", "performance.now()", "eval('1')",
                            "CBOR.encode(1)",    "new Proxy({}, {})", "Reflect.ownKeys({})",
                            "new Uint8Array(4)", "Buffer.alloc(1)",   "alert('x')"};
    for (const char* appel : appels) {
        TResolveurEssai resolveur;
        const std::string script = std::string("var x = ") + appel +
                                   "; dnsResolve('apres.test');"
                                   "function FindProxyForURL(u, h) { return 'PROXY p:1'; }";
        const pf::ResultatScriptPac r =
            pf::EvaluerScriptPac(script, "http://a.test/", "a.test", resolveur.Services(), 2000,
                                 pf::kMemoireEvaluationPacMaximum);
        EXPECT_EQ(r.Code, pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT) << appel;
        EXPECT_TRUE(r.Proxies.empty()) << appel;
        EXPECT_TRUE(resolveur.Demandes().empty()) << appel;
    }
}

TEST(ScriptPac, ErreursDuScript) {
    struct Cas {
        const char* Script;
        pf::CodeErreur Code;
    } cas[] = {
        {"function FindProxyForURL(u, h) { return 'PROXY a:1' ",
         pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT},
        {"var pasDeFonction = 1;", pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT},
        {"var FindProxyForURL = 'PROXY a:1';", pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT},
        {"function FindProxyForURL(u, h) { return 42; }", pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT},
        {"function FindProxyForURL(u, h) { throw new Error('non'); }",
         pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT},
        {"throw 1; function FindProxyForURL(u, h) { return 'DIRECT'; }",
         pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT},
        {"function FindProxyForURL(u, h) { return 'SOCKS s:1080'; }",
         pf::ERROR_WINHTTP_AUTOPROXY_SERVICE_ERROR},
        {"function FindProxyForURL(u, h) { return ''; }",
         pf::ERROR_WINHTTP_AUTOPROXY_SERVICE_ERROR},
    };
    for (const Cas& c : cas) {
        const pf::ResultatScriptPac r = Evaluer(c.Script);
        EXPECT_EQ(r.Code, c.Code) << c.Script;
        EXPECT_TRUE(r.Proxies.empty()) << c.Script;
    }
}

TEST(ScriptPac, ScriptLatin1Lu) {
    // "é" in Latin-1 inside a comment and a text: not UTF-8, still read.
    const pf::ResultatScriptPac r = Evaluer(
        "// caf\xe9\nfunction FindProxyForURL(u, h) { var s = '\xe9'; "
        "return 'PROXY l' + s.length + ':1'; }");
    ASSERT_EQ(r.Code, 0u) << r.Message;
    EXPECT_EQ(r.Proxies, "l1:1");
}

// Endless scripts end at their deadline, even one that catches every
// error it meets, whether at the top level or in the call.
TEST(ScriptPac, ScriptSansFinArrete) {
    const char* scripts[] = {
        "while (true) {} function FindProxyForURL(u, h) { return 'DIRECT'; }",
        "for (;;) { try { for (;;) {} } catch (e) {} } function FindProxyForURL() { return "
        "'DIRECT'; }",
        "function FindProxyForURL(u, h) { for (;;) { try { while (1) {} } catch (e) {} } }",
        "function f() { return f(); } function FindProxyForURL(u, h) { return f(); }",
    };
    for (const char* script : scripts) {
        const pf::ResultatScriptPac r = Evaluer(script, 200);
        EXPECT_EQ(r.Code, pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT) << script;
        EXPECT_TRUE(r.Proxies.empty());
    }
    const pf::ResultatScriptPac r = Evaluer(scripts[1], 200);
    EXPECT_NE(r.Message.find("timeout"), std::string::npos) << r.Message;
}

// The delay counts from the script's own start: with none left at all,
// the built-in helpers still load and the script is the one stopped.
TEST(ScriptPac, LeDelaiEstCeluiDuScript) {
    const pf::ResultatScriptPac r = Evaluer("function FindProxyForURL(u, h) { for (;;) {} }", 0);
    EXPECT_EQ(r.Code, pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT) << r.Message;
    EXPECT_NE(r.Message.find("timeout"), std::string::npos) << r.Message;
}

// A backtracking pattern runs inside one instruction: its own step limit
// gives the run back soon enough for the script to go on before its
// deadline (each look-up after a caught failure is one more turn).
TEST(ScriptPac, ExpressionRationnelleBornee) {
    TResolveurEssai resolveur;
    const pf::ResultatScriptPac r = pf::EvaluerScriptPac(
        "function FindProxyForURL(u, h) { for (;;) { try {"
        "  /(a+)+$/.test('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!'); } catch (e) {}"
        "  dnsResolve('tour.test'); } }",
        "http://a.test/", "a.test", resolveur.Services(), 2000, pf::kMemoireEvaluationPacMaximum);
    EXPECT_EQ(r.Code, pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT);
    EXPECT_NE(r.Message.find("timeout"), std::string::npos) << r.Message;
    EXPECT_FALSE(resolveur.Demandes().empty());
}

TEST(ScriptPac, MemoirePlafonnee) {
    const pf::ResultatScriptPac r = Evaluer(
        "var a = []; for (;;) a.push(new Array(10000).join('x') + a.length);"
        "function FindProxyForURL(u, h) { return 'DIRECT'; }",
        10000, 4u * 1024u * 1024u);
    EXPECT_EQ(r.Code, pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT);
    EXPECT_EQ(r.Message.find("timeout"), std::string::npos) << r.Message;
}

// A look-up that does not answer in time is given up, and the rest of the
// run does not wait for more of them.
TEST(ScriptPac, ResolutionsBornees) {
    std::atomic<int> appels{0};
    pf::ServicesNomsPac lent{[&](const std::string&, std::uint32_t AMs) {
                                 ++appels;
                                 std::this_thread::sleep_for(std::chrono::milliseconds(AMs));
                                 return std::vector<std::string>{};
                             },
                             {}};
    const pf::ResultatScriptPac r = pf::EvaluerScriptPac(
        "function FindProxyForURL(u, h) { for (;;) dnsResolve('lent.test'); }", "http://a.test/",
        "a.test", lent, 300, pf::kMemoireEvaluationPacMaximum);
    EXPECT_EQ(r.Code, pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT);
    EXPECT_EQ(appels.load(), 1);
}

TEST(ScriptPac, ResolveurDuSysteme) {
    const pf::ServicesNomsPac s = pf::ServicesNomsPacSysteme();
    const std::vector<std::string> a = s.Resoudre("localhost", 2000);
    EXPECT_TRUE(std::find(a.begin(), a.end(), "127.0.0.1") != a.end() ||
                std::find(a.begin(), a.end(), "::1") != a.end());
    EXPECT_TRUE(s.Resoudre("nom.invalid", 2000).empty());
    EXPECT_FALSE(s.AdressesLocales().empty());
}

}  // namespace
}  // namespace vx
