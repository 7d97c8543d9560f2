#include "updates/contrat/ParamClientSvcMaj.h"

#include <array>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

VX_RESOURCESTRING(ParamClientSvcMaj_RS_EntierIncorrect_S,
                  u"'%s' n'est pas une valeur entière correcte");
VX_RESOURCESTRING(ParamClientSvcMaj_RS_BooleenIncorrect_S,
                  u"'%s' n'est pas une valeur booléenne correcte");

const String kElement = u"TypeParamClientSvcMajV1";
const String kHeureMaj = u"HeureMaj";
const String kMajDemarrage = u"MajDemarrage";

struct AttributOption {
    TypeOptionSvcMaj Option;
    const char16_t* Nom;
};

// In the order of the enumeration.
constexpr std::array<AttributOption, 3> kAttributsOptions = {{
    {osmMajAutomatique, u"MajAutomatique"},
    {osmMajHeureFixe, u"MajHeureFixe"},
    {osmDerniereVersion, u"MajDerniereVersion"},
}};

String TexteBooleen(bool AValeur) {
    return AValeur ? u"-1" : u"0";
}

// A number reads as True when not zero; "True" and "False" are taken in
// any case, as the settings files of older programs may hold them.
bool LireBooleen(const String& ATexte) {
    std::int32_t n = 0;
    if (TryStrToInt(ATexte, n)) return n != 0;
    String minuscules = ATexte;
    for (auto& c : minuscules)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (minuscules == u"true") return true;
    if (minuscules == u"false") return false;
    throw EConvertError(ParamClientSvcMaj_RS_BooleenIncorrect_S, {ATexte});
}

std::int32_t LireEntier(const String& ATexte) {
    std::int32_t n = 0;
    if (!TryStrToInt(ATexte, n))
        throw EConvertError(ParamClientSvcMaj_RS_EntierIncorrect_S, {ATexte});
    return n;
}

}  // namespace

TypeParamClientSvcMaj ParamClientSvcMajParDefaut() {
    TypeParamClientSvcMaj param{};
    param.OptionsMaj = TypeOptionsSvcMaj{osmMajAutomatique};
    param.HeureMaj = 0;
    param.MajDemarrage = true;
    return param;
}

bool operator==(const TypeParamClientSvcMaj& A, const TypeParamClientSvcMaj& B) {
    return A.OptionsMaj == B.OptionsMaj && A.HeureMaj == B.HeureMaj &&
           A.MajDemarrage == B.MajDemarrage;
}

RefPtr<IDOMElement> SerialiserDansXml(const TypeParamClientSvcMaj& AParam, IDOMNode* ANoeud) {
    RefPtr<IDOMElement> element =
        Supports<IDOMElement>(XMLUtils::SelectionnerNoeud(ANoeud, kElement));
    if (!element) element = TXMLUtils::AjouterNoeudFils(ANoeud, kElement);
    for (const auto& attribut : kAttributsOptions)
        element->SetAttribute(attribut.Nom,
                              TexteBooleen(AParam.OptionsMaj.Contient(attribut.Option)));
    element->SetAttribute(kHeureMaj, IntToStr(AParam.HeureMaj));
    element->SetAttribute(kMajDemarrage, TexteBooleen(AParam.MajDemarrage));
    return element;
}

bool DeserialiserDepuisXml(TypeParamClientSvcMaj& AParam, IDOMNode* ANoeud) {
    RefPtr<IDOMElement> element =
        Supports<IDOMElement>(XMLUtils::SelectionnerNoeud(ANoeud, kElement));
    if (!element) return false;
    TypeParamClientSvcMaj lu{};
    for (const auto& attribut : kAttributsOptions)
        if (LireBooleen(element->GetAttribute(attribut.Nom)))
            lu.OptionsMaj.Inclure(attribut.Option);
    lu.HeureMaj = LireEntier(element->GetAttribute(kHeureMaj));
    lu.MajDemarrage = LireBooleen(element->GetAttribute(kMajDemarrage));
    AParam = lu;
    return true;
}

TypeOptionsSvcMaj OptionsEffectives(const TypeParamClientSvcMaj& AParam) {
    return AParam.OptionsMaj.Contient(osmMajAutomatique) ? AParam.OptionsMaj : TypeOptionsSvcMaj{};
}

std::int32_t HeureEffective(const TypeParamClientSvcMaj& AParam) {
    return AParam.OptionsMaj.Contient(osmMajAutomatique) ? AParam.HeureMaj : 0;
}

}  // namespace vx
