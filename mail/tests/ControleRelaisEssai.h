#pragma once
// The OAuth peer's relay checks the control digest the mail accounts'
// requests carry: this system's own (EmpreinteControle).

#include "foundation/text/Utf.h"
#include "testing/ServeurOAuthEssai.h"
#include "transport/hachage/EmpreinteControle.h"

namespace vx::tests {

inline TServeurOAuthEssai::TControle ControleRelais() {
    return [](const std::string& AUrl, const std::string& AParametre) {
        return Utf16VersUtf8(EmpreinteControle(Utf8VersUtf16(AUrl), Utf8VersUtf16(AParametre)));
    };
}

}  // namespace vx::tests
