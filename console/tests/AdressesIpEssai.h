#pragma once
// What the tests of the IP entry share: the Qt main loop and window system,
// noted simple messages, the dialog made and shown, addresses and ranges
// written as text, and the texts of a list as UTF-8.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/adressesip/FicheAjoutePlageIP.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "transport/reseau/AdresseIp.h"
#include "ui/forms/tests/MessagesNotes.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

inline TypeIpv4 Ipv4(const char* ATexte) {
    TypeIpv4 a{};
    EXPECT_TRUE(AdresseIp::ChaineEnIpv4(Utf8VersUtf16(ATexte), a)) << ATexte;
    return a;
}
inline TypeIpv6 Ipv6(const char* ATexte) {
    TypeIpv6 a{};
    EXPECT_TRUE(AdresseIp::ChaineEnIpv6(Utf8VersUtf16(ATexte), a)) << ATexte;
    return a;
}
inline TypePlageIpv4 PlageIpv4(const char* ADebut, const char* AFin) {
    return {Ipv4(ADebut), Ipv4(AFin)};
}
inline TypePlageIpv6 PlageIpv6(const char* ADebut, const char* AFin) {
    return {Ipv6(ADebut), Ipv6(AFin)};
}
// "a-b" for each range, IPv4 dotted, IPv6 compressed.
inline std::vector<std::string> Textes(const std::vector<TypePlageIpv4>& APlages) {
    std::vector<std::string> r;
    for (const auto& p : APlages)
        r.push_back(Utf16VersUtf8(AdresseIp::Ipv4EnChaine(p.Debut) + u"-" +
                                  AdresseIp::Ipv4EnChaine(p.Fin)));
    return r;
}
inline std::vector<std::string> Textes(const std::vector<TypePlageIpv6>& APlages) {
    using AdresseIp::TypeFormeIpv6;
    std::vector<std::string> r;
    for (const auto& p : APlages)
        r.push_back(Utf16VersUtf8(AdresseIp::Ipv6EnChaine(p.Debut, TypeFormeIpv6::fiCompressee) +
                                  u"-" +
                                  AdresseIp::Ipv6EnChaine(p.Fin, TypeFormeIpv6::fiCompressee)));
    return r;
}
inline std::vector<std::string> Textes(const std::vector<String>& ATextes) {
    std::vector<std::string> r;
    for (const String& t : ATextes) r.push_back(Utf16VersUtf8(t));
    return r;
}

class AdressesIpEssai : public TestReglagesRestaures {
protected:
    AdressesIpEssai() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
    }
    ~AdressesIpEssai() override {
        Fiche.reset();
        Pomper();
    }

    // A new dialog, shown (not modally).
    TFicheAjoutePlageIP& Ouvrir() {
        Fiche.reset(CreerVXForm<TFicheAjoutePlageIP>(nullptr));
        Fiche->Show();
        Pomper();
        return *Fiche;
    }

    RefPtr<TBoucleQt> Boucle;
    TMessagesNotesInscrits Messages;
    std::unique_ptr<TFicheAjoutePlageIP> Fiche;
};

}  // namespace vx::tests
