/*
 * Builds the mask entries a list shows and takes them apart again. The builders run through the
 * prefix lengths from 0 upwards, so an entry's index equals its length. The cutting functions rely
 * on ";" being the separator the builders write, and they work on the text alone, with no state
 * kept between calls.
 */
#include "console/adressesip/MasquesIp.h"

#include "foundation/text/ConversionsTexte.h"
#include "transport/reseau/AdresseIp.h"

namespace vx::MasquesIp {

namespace {

String TexteClasse(int APrefixe) {
    switch (APrefixe) {
        case 0:
            return ChargerChaineRessource(MasquesIp_RS_ToutesLesAdresses);
        case 8:
            return ChargerChaineRessource(MasquesIp_RS_ClasseA);
        case 16:
            return ChargerChaineRessource(MasquesIp_RS_ClasseB);
        case 24:
            return ChargerChaineRessource(MasquesIp_RS_ClasseC);
        case 32:
            return ChargerChaineRessource(MasquesIp_RS_CetteAdresseSeulement);
        default:
            // Empty means that the length names no class; the caller tests for it to leave the
            // third part out.
            return {};
    }
}

}  // namespace

std::vector<String> TextesMasquesIpv4() {
    std::vector<String> textes;
    for (int n = 0; n <= kBitsIpv4; ++n) {
        // The mask of prefix n is the first address of that block of the
        // all-ones address.
        const TypeBlocIpv4 bloc = AdresseIp::BlocIpv4(0xFFFFFFFFu, n);
        String texte = u"/" + IntToStr(n) + u";" + AdresseIp::Ipv4EnChaine(bloc.Plage.Debut);
        // Only the named classes have a third part.
        const String classe = TexteClasse(n);
        if (!classe.empty()) texte += u";" + classe;
        textes.push_back(std::move(texte));
    }
    return textes;
}

std::vector<String> TextesMasquesIpv6() {
    std::vector<String> textes;
    for (int n = 0; n <= kBitsIpv6; ++n) textes.push_back(u"/" + IntToStr(n));
    return textes;
}

std::vector<String> PartiesMasque(StringView ATexte) {
    std::vector<String> parties;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ATexte.find(u';', debut);
        parties.emplace_back(ATexte.substr(debut, fin == StringView::npos ? fin : fin - debut));
        if (fin == StringView::npos) return parties;
        debut = fin + 1;
    }
}

String TexteFerme(StringView ATexte) {
    // Without a ";" the search answers npos and the whole text is kept, as for an IPv6 entry.
    return String(ATexte.substr(0, ATexte.find(u';')));
}

std::vector<String> TextesClasses() {
    return {ChargerChaineRessource(MasquesIp_RS_CetteAdresseSeulement),
            ChargerChaineRessource(MasquesIp_RS_ClasseA),
            ChargerChaineRessource(MasquesIp_RS_ClasseB),
            ChargerChaineRessource(MasquesIp_RS_ClasseC)};
}

}  // namespace vx::MasquesIp
