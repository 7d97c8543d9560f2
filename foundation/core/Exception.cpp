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

String MessageDException(const std::exception_ptr& AErreur) {
    if (!AErreur) return {};
    try {
        std::rethrow_exception(AErreur);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return Utf8VersUtf16(e.what());
    } catch (...) {
        return {};
    }
}

}  // namespace vx
