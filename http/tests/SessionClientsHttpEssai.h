#pragma once
// A session for the request's tests: it names the proxy it was given, gives
// the stored credentials it holds before the first send, and the
// credentials of a list one by one at each 407, and notes every question
// it was asked.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "http/client/SessionClientsHttp.h"

namespace vx::tests {

class TSessionClientsHttpEssai : public TSessionClientsHttp {
public:
    struct Question {
        String Proxy;
        std::uint32_t Schemas;
        std::uint32_t PremierSchema;
        String IdentifiantRecu;  // the login the record held when asked ("" for none)
    };

    explicit TSessionClientsHttpEssai(const TypeInfoCreationSessionClientsHttp& AInfo = {},
                                      String AProxy = u"")
        : TSessionClientsHttp(AInfo), FProxy(std::move(AProxy)) {}

    // Credentials given before the first send.
    void Stocker(const std::string& ALogin, const std::string& AMotDePasse, std::uint32_t ASchema) {
        FStockes = Info(ALogin, AMotDePasse, ASchema);
        FAvecStockes = true;
    }
    // Credentials given at the next 407s, in that order.
    void AjouterPourRefus(const std::string& ALogin, const std::string& AMotDePasse,
                          std::uint32_t ASchema) {
        FPourRefus.push_back(Info(ALogin, AMotDePasse, ASchema));
    }

    void DebutRequete() override { ++Debuts; }
    void FinRequete() override { ++Fins; }
    bool TryGetProxy(const String& ANomServeur, std::uint16_t APortTcp, bool AHttps, IAttente*,
                     String& AProxy) override {
        ProxyDemande = Utf16VersUtf8(ANomServeur) + ":" + std::to_string(APortTcp) +
                       (AHttps ? " https" : " http");
        if (FProxy.empty()) return false;
        AProxy = FProxy;
        return true;
    }
    bool TryGetInfoAuthProxy(const String& AProxy, std::uint32_t ASchemas,
                             std::uint32_t APremierSchema, TypeInfoAuthHttp& AInfoAuth) override {
        Questions.push_back({AProxy, ASchemas, APremierSchema,
                             AInfoAuth.Identifiant.FValeurChiffree.empty()
                                 ? String()
                                 : AInfoAuth.Identifiant.EnClair()});
        if (ASchemas == 0 && APremierSchema == 0) {
            if (!FAvecStockes) return false;
            AInfoAuth = FStockes.Dupliquer();
            return true;
        }
        if (FDonnes >= FPourRefus.size()) return false;
        AInfoAuth = FPourRefus[FDonnes++].Dupliquer();
        return true;
    }

    int Debuts = 0;
    int Fins = 0;
    std::string ProxyDemande;
    std::vector<Question> Questions;

private:
    static TypeInfoAuthHttp Info(const std::string& ALogin, const std::string& AMotDePasse,
                                 std::uint32_t ASchema) {
        TypeInfoAuthHttp info;
        info.Schema = ASchema;
        info.Identifiant.AffecterEnClair(Utf8VersUtf16(ALogin));
        info.MotDePasse.AffecterEnClair(Utf8VersUtf16(AMotDePasse));
        return info;
    }

    String FProxy;
    TypeInfoAuthHttp FStockes;
    bool FAvecStockes = false;
    std::vector<TypeInfoAuthHttp> FPourRefus;
    std::size_t FDonnes = 0;
};

}  // namespace vx::tests
