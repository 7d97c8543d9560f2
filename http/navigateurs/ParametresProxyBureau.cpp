#include "http/navigateurs/ParametresProxyBureau.h"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

TypeListeNoms Decouper(StringView ATexte, Char ASeparateur) {
    TypeListeNoms r;
    std::size_t debut = 0;
    while (debut <= ATexte.size()) {
        const std::size_t fin = std::min(ATexte.find(ASeparateur, debut), ATexte.size());
        const String piece = Trim(ATexte.substr(debut, fin - debut));
        if (!piece.empty()) r.push_back(piece);
        debut = fin + 1;
    }
    return r;
}

void AjouterProxy(TypeParamProxyBureau& AParam, StringView AValeur) {
    const String adresse = NettoyerAdresseProxy(AValeur);
    if (!adresse.empty()) AParam.Proxies.push_back(adresse);
}

std::string VariableSysteme(const char* ANom) {
    const char* v = std::getenv(ANom);
    return v ? v : "";
}

// The first of the two spellings that is set.
String Variable(const TLecteurVariable& ALire, const char* AMinuscules, const char* AMajuscules) {
    std::string v = ALire(AMinuscules);
    if (v.empty()) v = ALire(AMajuscules);
    return Utf8VersUtf16(v);
}

String TexteGSettings(GSettings* AReglages, const char* ACle) {
    gchar* v = g_settings_get_string(AReglages, ACle);
    const String r = Utf8VersUtf16(v ? v : "");
    g_free(v);
    return r;
}

// host and port of one protocol's child schema ("http", "https").
void AjouterProxyGnome(TypeParamProxyBureau& AParam, GSettingsSchemaSource* ASource,
                       const char* ASchema) {
    GSettingsSchema* schema = g_settings_schema_source_lookup(ASource, ASchema, TRUE);
    if (!schema) return;
    GSettings* reglages = g_settings_new_full(schema, nullptr, nullptr);
    const String hote = TexteGSettings(reglages, "host");
    const int port = g_settings_get_int(reglages, "port");
    if (!hote.empty() && port > 0)
        AjouterProxy(AParam, hote + u":" + Utf8VersUtf16(std::to_string(port)));
    g_object_unref(reglages);
    g_settings_schema_unref(schema);
}

}  // namespace

void TypeParamProxyBureau::Ajouter(const TypeParamProxyBureau& AAutre) {
    UrlsConfig.insert(UrlsConfig.end(), AAutre.UrlsConfig.begin(), AAutre.UrlsConfig.end());
    Proxies.insert(Proxies.end(), AAutre.Proxies.begin(), AAutre.Proxies.end());
    Exceptions.insert(Exceptions.end(), AAutre.Exceptions.begin(), AAutre.Exceptions.end());
}

String NettoyerAdresseProxy(StringView AValeur) {
    String r = Trim(AValeur);
    const std::size_t schema = r.find(u"://");
    if (schema != String::npos) r.erase(0, schema + 3);
    // The authority ends at the path; credentials end at its last "@".
    const std::size_t chemin = r.find(u'/');
    if (chemin != String::npos) r.erase(chemin);
    const std::size_t arobase = r.rfind(u'@');
    if (arobase != String::npos) r.erase(0, arobase + 1);
    return Trim(r);
}

TypeParamProxyBureau LireParamProxyEnvironnement(const TLecteurVariable& AVariable) {
    TypeParamProxyBureau r;
    AjouterProxy(r, Variable(AVariable, "http_proxy", "HTTP_PROXY"));
    AjouterProxy(r, Variable(AVariable, "https_proxy", "HTTPS_PROXY"));
    r.Exceptions = Decouper(Variable(AVariable, "no_proxy", "NO_PROXY"), u',');
    return r;
}

TypeParamProxyBureau LireKioslaverc(StringView ATexte) {
    TypeParamProxyBureau r;
    bool section = false;
    bool variables = false;  // ProxyType 4: the proxy keys name variables
    TypeListeNoms proxies;
    for (const String& brute : Decouper(ATexte, u'\n')) {
        const String ligne = Trim(brute);
        if (ligne.empty() || ligne[0] == u'#') continue;
        if (ligne[0] == u'[') {
            section = ligne == u"[Proxy Settings]";
            continue;
        }
        const std::size_t egal = ligne.find(u'=');
        if (!section || egal == String::npos) continue;
        const String cle = Trim(ligne.substr(0, egal));
        const String valeur = Trim(ligne.substr(egal + 1));
        if (cle == u"httpProxy" || cle == u"httpsProxy") {
            // "http://host port" as the settings dialog writes it.
            String adresse = NettoyerAdresseProxy(valeur);
            const std::size_t blanc = adresse.find(u' ');
            if (blanc != String::npos)
                adresse = adresse.substr(0, blanc) + u":" + Trim(adresse.substr(blanc + 1));
            if (!adresse.empty()) proxies.push_back(adresse);
        } else if (cle == u"NoProxyFor") {
            r.Exceptions = Decouper(valeur, u',');
        } else if (cle == u"Proxy Config Script") {
            if (!valeur.empty()) r.UrlsConfig.push_back(valeur);
        } else if (cle == u"ProxyType") {
            variables = valeur == u"4";
        }
    }
    if (!variables) r.Proxies = std::move(proxies);
    return r;
}

TypeParamProxyBureau LireParamProxyGnome() {
    TypeParamProxyBureau r;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return r;
    GSettingsSchema* schema =
        g_settings_schema_source_lookup(source, "org.gnome.system.proxy", TRUE);
    if (!schema) return r;
    GSettings* reglages = g_settings_new_full(schema, nullptr, nullptr);
    const String url = TexteGSettings(reglages, "autoconfig-url");
    if (!url.empty()) r.UrlsConfig.push_back(url);
    gchar** hotes = g_settings_get_strv(reglages, "ignore-hosts");
    for (gchar** h = hotes; h && *h; ++h) r.Exceptions.push_back(Utf8VersUtf16(*h));
    g_strfreev(hotes);
    g_object_unref(reglages);
    g_settings_schema_unref(schema);
    AjouterProxyGnome(r, source, "org.gnome.system.proxy.http");
    AjouterProxyGnome(r, source, "org.gnome.system.proxy.https");
    return r;
}

TypeParamProxyBureau LireParamProxyUtilisateur() {
    TypeParamProxyBureau r = LireParamProxyEnvironnement(VariableSysteme);
    r.Ajouter(LireParamProxyGnome());
    std::string dossier = VariableSysteme("XDG_CONFIG_HOME");
    if (dossier.empty()) {
        const std::string maison = VariableSysteme("HOME");
        if (maison.empty()) return r;
        dossier = maison + "/.config";
    }
    std::ifstream fichier(std::filesystem::path(dossier) / "kioslaverc");
    if (!fichier) return r;
    std::stringstream texte;
    texte << fichier.rdbuf();
    r.Ajouter(LireKioslaverc(Utf8VersUtf16(texte.str())));
    return r;
}

}  // namespace vx
