#include "foundation/entities/EntiteSgml.h"

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

// A decimal number below 2^32, digits only (no sign, no blank).
bool LireNumero(StringView ATexte, std::uint32_t& AValeur) {
    if (ATexte.empty()) return false;
    std::uint64_t valeur = 0;
    for (Char c : ATexte) {
        if (c < u'0' || c > u'9') return false;
        valeur = valeur * 10 + static_cast<std::uint64_t>(c - u'0');
        if (valeur > 0xFFFFFFFFu) return false;
    }
    AValeur = static_cast<std::uint32_t>(valeur);
    return true;
}

}  // namespace

TEntiteSgml::TEntiteSgml(std::uint32_t ACaractere, StringView ANom)
    : FCaractere(ACaractere),
      FTexte(Ucs4VersUtf16(static_cast<char32_t>(ACaractere))),
      FEntiteNumerique(u"&#" + UIntToStr(ACaractere) + u";"),
      FEntite(ANom.empty() ? FEntiteNumerique : u"&" + String(ANom) + u";") {}

TEntitesSgml::TEntitesSgml() {
    Ajouter(34, u"quot");
    Ajouter(38, u"amp");
    Ajouter(60, u"lt");
    Ajouter(62, u"gt");
}

void TEntitesSgml::Ajouter(std::uint32_t ACaractere, StringView ANom) {
    RefPtr<IEntiteSgml> entite = Creer<TEntiteSgml>(ACaractere, ANom);
    FDictParCaractere[ACaractere] = entite;
    FDictParNom[String(ANom)] = entite;
}

RefPtr<IEntiteSgml> TEntitesSgml::ChercherEntiteParCaractere(std::uint32_t ACaractere) const {
    auto it = FDictParCaractere.find(ACaractere);
    if (it != FDictParCaractere.end()) return it->second;
    return Creer<TEntiteSgml>(ACaractere);
}

bool TEntitesSgml::TryChercherEntiteParNom(StringView ANom, RefPtr<IEntiteSgml>& AEntite) const {
    AEntite = nullptr;
    if (!ANom.empty() && ANom.front() == u'#') {
        std::uint32_t caractere;
        if (!LireNumero(ANom.substr(1), caractere)) return false;
        AEntite = ChercherEntiteParCaractere(caractere);
        return true;
    }
    auto it = FDictParNom.find(String(ANom));
    if (it == FDictParNom.end()) return false;
    AEntite = it->second;
    return true;
}

RefPtr<IEntiteSgml> TEntitesSgml::ChercherEntiteParNom(StringView ANom) const {
    RefPtr<IEntiteSgml> entite;
    if (!TryChercherEntiteParNom(ANom, entite))
        throw EConvertError(EntiteSgml_RS_EntiteInconnue_S, {ANom});
    return entite;
}

TEntitesXml::TEntitesXml() {
    Ajouter(39, u"apos");
}

}  // namespace vx
