#include "foundation/entities/FragmentSgml.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"

namespace vx::FragmentSgml {

namespace {

struct EntiteXml {
    StringView Entite;
    Char Caractere;
};
// In the order in which they are undone; "&amp;" last.
constexpr EntiteXml kEntitesXml[] = {
    {u"&quot;", u'"'}, {u"&gt;", u'>'}, {u"&lt;", u'<'}, {u"&amp;", u'&'}};

}  // namespace

String EchapperCaracteresXml(StringView ATexte, bool AAvecGuillemets) {
    // One pass gives what replacing "&" first, then "<", ">" and '"' would.
    String r;
    r.reserve(ATexte.size() + ATexte.size() / 8);
    for (Char c : ATexte) {
        switch (c) {
            case u'&':
                r += u"&amp;";
                break;
            case u'<':
                r += u"&lt;";
                break;
            case u'>':
                r += u"&gt;";
                break;
            case u'"':
                if (AAvecGuillemets)
                    r += u"&quot;";
                else
                    r += c;
                break;
            default:
                r += c;
        }
    }
    return r;
}

String DesechapperCaracteresXml(StringView ATexte, bool AAvecGuillemets) {
    // Each entity starts with the only "&" it holds, and what replaces it
    // holds none, so one pass over the entities gives what replacing them
    // one after the other ("&amp;" last) would: "&amp;lt;" gives "&lt;".
    String r;
    r.reserve(ATexte.size());
    for (std::size_t i = 0; i < ATexte.size();) {
        const EntiteXml* trouvee = nullptr;
        if (ATexte[i] == u'&') {
            for (const EntiteXml& e : kEntitesXml) {
                if (e.Caractere == u'"' && !AAvecGuillemets) continue;
                if (ATexte.substr(i, e.Entite.size()) == e.Entite) {
                    trouvee = &e;
                    break;
                }
            }
        }
        if (trouvee) {
            r += trouvee->Caractere;
            i += trouvee->Entite.size();
        } else {
            r += ATexte[i++];
        }
    }
    return r;
}

String SautsDeLigneEnBr(StringView ATexte) {
    return RemplacerTout(ATexte, u"\r\n", u"<br>\r\n");
}

String TexteEnHtml(StringView ATexte) {
    return SautsDeLigneEnBr(EchapperCaracteresXml(ATexte, false));
}

String DecoderEntites(StringView ATexte, const TEntitesSgml& AEntites, bool ANonAsciiSeulement) {
    if (ATexte.find(u'&') == StringView::npos) return String(ATexte);

    // Every "&" starts an entity that ends at the first ";" after it, and
    // the scan goes on after that ";": the entities never overlap and no
    // "&" lies outside one. Replacing each entity where it stands therefore
    // gives what replacing every written-out entity through the whole text
    // would, with "&amp;" decoded last: a decoded "&" is never read again.
    // Each name is looked up once; nullopt keeps the entity as written.
    std::unordered_map<String, std::optional<String>> decodage(10);
    String r;
    r.reserve(ATexte.size());
    std::size_t i = 0;
    while (i < ATexte.size()) {
        const std::size_t debut = ATexte.find(u'&', i);
        if (debut == StringView::npos) break;
        const std::size_t fin = ATexte.find(u';', debut + 1);
        if (fin == StringView::npos)
            throw EConvertError(FragmentSgml_RS_EntiteNonTerminee_S, {ATexte});
        const String nom(ATexte.substr(debut + 1, fin - debut - 1));
        auto it = decodage.find(nom);
        if (it == decodage.end()) {
            RefPtr<IEntiteSgml> entite = AEntites.ChercherEntiteParNom(nom);
            std::optional<String> texte;
            if (!ANonAsciiSeulement || entite->GetCaractere() > 127) texte = entite->GetTexte();
            it = decodage.emplace(nom, std::move(texte)).first;
        }
        r.append(ATexte.substr(i, debut - i));
        if (it->second)
            r += *it->second;
        else
            r.append(ATexte.substr(debut, fin + 1 - debut));
        i = fin + 1;
    }
    r.append(ATexte.substr(i));
    return r;
}

String EncoderEntitesNonRepresentables(StringView ATexte, const TEncodage& AEncodage,
                                       const TEntitesHtml& AEntites) {
    // Each pass writes one distinct character as its entity, until the text
    // survives the encoding. A character blamed twice (its entity did not
    // help) or one that cannot be found in the text ends the search with
    // the conversion error rather than looping.
    String texte(ATexte);
    std::unordered_set<char32_t> remplaces;
    for (;;) {
        const String converti = ConvertirParEncodage(texte, AEncodage);
        if (converti == texte) return texte;

        const std::u32string avant = Utf16VersUcs4(texte);
        const std::u32string apres = Utf16VersUcs4(converti);
        const std::size_t n = std::min(avant.size(), apres.size());
        std::size_t k = 0;
        while (k < n && avant[k] == apres[k]) ++k;
        if (k == n) throw EConvertError(FragmentSgml_RS_DifferenceNonTrouvee);

        const char32_t fautif = avant[k];
        if (!remplaces.insert(fautif).second)
            throw EConvertError(FragmentSgml_RS_DifferenceNonTrouvee);
        const String caractere = Ucs4VersUtf16(fautif);
        if (texte.find(caractere) == String::npos)
            throw EConvertError(FragmentSgml_RS_DifferenceNonTrouvee);
        texte = RemplacerTout(
            texte, caractere,
            AEntites.ChercherEntiteParCaractere(static_cast<std::uint32_t>(fautif))->GetEntite());
    }
}

}  // namespace vx::FragmentSgml
