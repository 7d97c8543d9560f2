#include "transport/tcp/ConnexionsTcp.h"

#include "foundation/text/Format.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"

namespace vx {

EActivationImpossible::EActivationImpossible(std::int32_t APortNum)
    : EExceptionReseau(String()), FPortNum(APortNum) {
    SetMessage(GetTexteErreur());
}

String EActivationImpossible::GetTexteErreur() const {
    // A port outside 1..65535 cannot be held by anyone.
    const String programme =
        FPortNum > 0 && FPortNum <= 0xFFFF
            ? UtilitairesIpHlpApi::GetNomModuleSurPortTcp(static_cast<std::uint16_t>(FPortNum))
            : String();
    if (!programme.empty())
        return Format(ChargerChaineRessource(Type_CommIp_RS_ErreurActivationIpPrecis),
                      {u"TCP", FPortNum, programme});
    return Format(ChargerChaineRessource(Type_CommIp_RS_ErreurActivationIpStandard),
                  {u"TCP", FPortNum});
}

}  // namespace vx
