// The machine's full DNS name: the host name, then its domain when the
// machine has one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "foundation/text/Utf.h"
#include "platform/reseau/Resolution.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"

namespace vx {
namespace {

TEST(UtilitairesIpHlpApi, NomCompletDeLaMachine) {
    char tampon[256] = {};
    ASSERT_EQ(::gethostname(tampon, sizeof tampon - 1), 0);
    const std::string hote(tampon);
    const std::string court = hote.substr(0, hote.find('.'));
    const std::string domaine = plateforme::NomDomaineHote();

    const std::string complet = Utf16VersUtf8(UtilitairesIpHlpApi::GetNomCompletMachine());
    EXPECT_EQ(complet, domaine.empty() ? court : court + "." + domaine);
    EXPECT_NE(complet.back(), '.');
    EXPECT_EQ(complet.find(".."), std::string::npos);
    // A host name that holds its domain gives that domain.
    if (hote.find('.') != std::string::npos) {
        EXPECT_EQ(court + "." + domaine, hote);
    }
}

}  // namespace
}  // namespace vx
