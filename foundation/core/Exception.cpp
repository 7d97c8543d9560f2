#include "foundation/core/Exception.h"

#include <utility>

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"

namespace vx {

Exception::Exception(String AMessage) {
    SetMessage(std::move(AMessage));
}

Exception::Exception(const ChaineRessource& ARes) {
    SetMessage(ChargerChaineRessource(ARes));
}

Exception::Exception(const ChaineRessource& ARes, ArgsFormat AArgs) {
    SetMessage(Format(ChargerChaineRessource(ARes), AArgs));
}

Exception::Exception(const String& AFormat, ArgsFormat AArgs) {
    SetMessage(Format(AFormat, AArgs));
}

void Exception::SetMessage(String AMessage) {
    FMessage = std::move(AMessage);
    FMessageUtf8 = Utf16VersUtf8(FMessage);
}

}  // namespace vx
