#pragma once
// The XML form of a client's update settings, kept in the program's
// settings file: one element "TypeParamClientSvcMajV1" whose attributes are
// "MajAutomatique", "MajHeureFixe", "MajDerniereVersion" (one per option,
// "-1" when set, "0" otherwise), "HeureMaj" (decimal) and "MajDemarrage"
// ("-1" or "0").

#include "serialisation/dom/InterfacesDOM.h"
#include "updates/contrat/IntfSvcMaj.vxd.h"

namespace vx {

// The settings a console and the update mode start from: automatic
// updates as soon as possible, proposed at each start.
TypeParamClientSvcMaj ParamClientSvcMajParDefaut();

bool operator==(const TypeParamClientSvcMaj& A, const TypeParamClientSvcMaj& B);

// The element under ANoeud (created and appended when absent) takes the
// settings; the element is returned.
RefPtr<IDOMElement> SerialiserDansXml(const TypeParamClientSvcMaj& AParam, IDOMNode* ANoeud);
// False, AParam unchanged, when ANoeud has no such element. An attribute
// that cannot be read as its value raises EConvertError; AParam is then
// unchanged too. A missing attribute reads as an empty text, hence as a
// conversion error.
bool DeserialiserDepuisXml(TypeParamClientSvcMaj& AParam, IDOMNode* ANoeud);

// The settings in force: the settings themselves when automatic updating
// is on, otherwise no option and hour 0 (what the service is told).
TypeOptionsSvcMaj OptionsEffectives(const TypeParamClientSvcMaj& AParam);
std::int32_t HeureEffective(const TypeParamClientSvcMaj& AParam);

}  // namespace vx
