#include "http/url/ParametresUrl.h"

#include "foundation/text/Collation.h"

namespace vx {

namespace {

bool MemeNom(StringView A, StringView B) {
    return ComparerSelonLocale(A, B, TOptionsComparaison{TOptionComparaison::ocIgnorerCasse}) == 0;
}

void Fusionner(std::vector<TypeParametreUrl>& AListe, String ANom, String AValeur) {
    // From the last entry back, as the newest spelling is the likeliest.
    for (auto it = AListe.rbegin(); it != AListe.rend(); ++it) {
        if (MemeNom(it->nom, ANom)) {
            it->valeur = std::move(AValeur);
            return;
        }
    }
    AListe.push_back({std::move(ANom), std::move(AValeur)});
}

}  // namespace

void TypeParametresUrl::DecoderUrl(StringView AURL) {
    Liste.clear();
    Ajouter(AURL);
}

TypeParametresUrl TypeParametresUrl::Ajouter(StringView AURL) {
    // The matches, left to right, of ("?" | "&") [^=]+ "=" [^&]+: a start
    // that cannot give a whole pair is skipped for the next "?" or "&".
    std::size_t i = 0;
    while (i < AURL.size()) {
        if (AURL[i] != u'?' && AURL[i] != u'&') {
            ++i;
            continue;
        }
        const std::size_t egal = AURL.find(u'=', i + 1);
        if (egal == StringView::npos) break;
        const std::size_t fin = std::min(AURL.find(u'&', egal + 1), AURL.size());
        if (egal == i + 1 || fin == egal + 1) {
            ++i;
            continue;
        }
        Fusionner(Liste, String(AURL.substr(i + 1, egal - i - 1)),
                  String(AURL.substr(egal + 1, fin - egal - 1)));
        i = fin;
    }
    return *this;
}

String TypeParametresUrl::EnChaine() const {
    String texte;
    for (const TypeParametreUrl& p : Liste)
        texte += (texte.empty() ? u"?" : u"&") + p.nom + u"=" + p.valeur;
    return texte;
}

String TypeParametresUrl::Valeur(StringView ANom) const {
    for (const TypeParametreUrl& p : Liste)
        if (MemeNom(p.nom, ANom)) return p.valeur;
    return {};
}

}  // namespace vx
