#include "ui/html/DecodageEntites.h"

#include <algorithm>

#include "foundation/entities/EntitesHtml.h"

namespace vx {

String DecoderEntitesTolerant(StringView ATexte, std::size_t* ACaracteresLus) {
    const TEntitesHtml& table = TEntitesHtmlParDefaut::GetEntitesHtml();
    std::size_t lus = 0;
    String r;
    r.reserve(ATexte.size());
    std::size_t i = 0;
    while (i < ATexte.size()) {
        const std::size_t et = std::min(ATexte.find(u'&', i), ATexte.size());
        r.append(ATexte.substr(i, et - i));
        lus += et - i;
        if (et == ATexte.size()) break;
        ++lus;
        // Only the units that could hold this entity's name are read, and
        // no further than the next "&": no entity's name holds one, so what
        // follows it is that "&"'s business. Each unit is thus read by one
        // "&" at most, however many "&" the text holds without a ";".
        const StringView suite = ATexte.substr(et + 1, kEcartMaxEntite);
        const std::size_t k = suite.find_first_of(u"&;");
        lus += k == StringView::npos ? suite.size() : k + 1;
        RefPtr<IEntiteSgml> entite;
        if (k != StringView::npos && suite[k] == u';') {
            const StringView nom = suite.substr(0, k);
            lus += nom.size();
            if (table.TryChercherEntiteParNom(nom, entite)) {
                r += entite->GetTexte();
                i = et + 1 + k + 1;
                continue;
            }
        }
        r += u'&';
        i = et + 1;
    }
    if (ACaracteresLus) *ACaracteresLus = lus;
    return r;
}

}  // namespace vx
