#include "http/client/CoucheWinhttp.h"

#include <atomic>

namespace vx {

namespace {

// The system's service, call for call.
class TCoucheWinhttpSysteme final : public ICoucheWinhttp {
public:
    HINTERNET Open(const char16_t* AAgent, std::uint32_t ATypeAcces, const char16_t* AProxy,
                   const char16_t* AExceptions, std::uint32_t AFlags) override {
        return winhttp::WinHttpOpen(AAgent, ATypeAcces, AProxy, AExceptions, AFlags);
    }
    HINTERNET Connect(HINTERNET ASession, const char16_t* AServeur, std::uint16_t APort) override {
        return winhttp::WinHttpConnect(ASession, AServeur, APort, 0);
    }
    HINTERNET OpenRequest(HINTERNET AConnexion, const char16_t* AVerbe, const char16_t* AObjet,
                          const char16_t* AVersion, std::uint32_t AFlags) override {
        return winhttp::WinHttpOpenRequest(AConnexion, AVerbe, AObjet, AVersion, nullptr, nullptr,
                                           AFlags);
    }
    bool SetOption(HINTERNET AHandle, std::uint32_t AOption, const void* ATampon,
                   std::uint32_t ALongueur) override {
        return winhttp::WinHttpSetOption(AHandle, AOption, ATampon, ALongueur);
    }
    WINHTTP_STATUS_CALLBACK SetStatusCallback(HINTERNET AHandle, WINHTTP_STATUS_CALLBACK ACallback,
                                              std::uint32_t AMasque) override {
        return winhttp::WinHttpSetStatusCallback(AHandle, ACallback, AMasque, 0);
    }
    bool SendRequest(HINTERNET ARequete, const char16_t* AEntetes, std::uint32_t ALongueurEntetes,
                     const void* AOptionnel, std::uint32_t ALongueurOptionnelle,
                     std::uint32_t ALongueurTotale) override {
        return winhttp::WinHttpSendRequest(ARequete, AEntetes, ALongueurEntetes, AOptionnel,
                                           ALongueurOptionnelle, ALongueurTotale, 0);
    }
    bool ReceiveResponse(HINTERNET ARequete) override {
        return winhttp::WinHttpReceiveResponse(ARequete, nullptr);
    }
    bool QueryDataAvailable(HINTERNET ARequete) override {
        return winhttp::WinHttpQueryDataAvailable(ARequete, nullptr);
    }
    bool ReadData(HINTERNET ARequete, void* ATampon, std::uint32_t AALire) override {
        return winhttp::WinHttpReadData(ARequete, ATampon, AALire, nullptr);
    }
    bool WriteData(HINTERNET ARequete, const void* ATampon, std::uint32_t AAEcrire) override {
        return winhttp::WinHttpWriteData(ARequete, ATampon, AAEcrire, nullptr);
    }
    bool QueryHeaders(HINTERNET ARequete, std::uint32_t ANiveau, void* ATampon,
                      std::uint32_t* ALongueurOctets) override {
        return winhttp::WinHttpQueryHeaders(ARequete, ANiveau,
                                            winhttp::WINHTTP_HEADER_NAME_BY_INDEX, ATampon,
                                            ALongueurOctets, winhttp::WINHTTP_NO_HEADER_INDEX);
    }
    bool QueryAuthSchemes(HINTERNET ARequete, std::uint32_t* ASupportes, std::uint32_t* APremier,
                          std::uint32_t* ACible) override {
        return winhttp::WinHttpQueryAuthSchemes(ARequete, ASupportes, APremier, ACible);
    }
    bool SetCredentials(HINTERNET ARequete, std::uint32_t ACible, std::uint32_t ASchema,
                        const char16_t* ANom, const char16_t* AMotDePasse) override {
        return winhttp::WinHttpSetCredentials(ARequete, ACible, ASchema, ANom, AMotDePasse,
                                              nullptr);
    }
    bool SetTimeouts(HINTERNET AHandle, int AResolution, int AConnexion, int AEnvoi,
                     int AReception) override {
        return winhttp::WinHttpSetTimeouts(AHandle, AResolution, AConnexion, AEnvoi, AReception);
    }
    bool CloseHandle(HINTERNET AHandle) override { return winhttp::WinHttpCloseHandle(AHandle); }
};

TCoucheWinhttpSysteme& CoucheSysteme() {
    static TCoucheWinhttpSysteme couche;
    return couche;
}

std::atomic<ICoucheWinhttp*> GCoucheSubstituee{nullptr};

}  // namespace

ICoucheWinhttp& CoucheWinhttp() {
    ICoucheWinhttp* substituee = GCoucheSubstituee.load();
    return substituee ? *substituee : CoucheSysteme();
}

TSubstitutionCoucheWinhttp::TSubstitutionCoucheWinhttp(ICoucheWinhttp& ACouche)
    : FPrecedente(GCoucheSubstituee.exchange(&ACouche)) {}

TSubstitutionCoucheWinhttp::~TSubstitutionCoucheWinhttp() {
    GCoucheSubstituee = FPrecedente;
}

}  // namespace vx
