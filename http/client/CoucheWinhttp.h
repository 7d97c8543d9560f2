#pragma once
// The HTTP service the sessions, clients and requests call: the system's
// one (platform/http/Winhttp.h) unless a test puts a scripted one in its
// place for the length of a test (TSubstitutionCoucheWinhttp), to play
// notifications no real peer sends on demand (a re-send asked again and
// again, an error of an unknown operation).
//
// Every method has the meaning and the failure value of the call of the
// same name in platform/http/Winhttp.h.

#include <cstdint>

#include "platform/http/Winhttp.h"

namespace vx {

namespace winhttp = plateforme::winhttp;

class ICoucheWinhttp {
public:
    using HINTERNET = winhttp::HINTERNET;
    using WINHTTP_STATUS_CALLBACK = winhttp::WINHTTP_STATUS_CALLBACK;

    virtual ~ICoucheWinhttp() = default;

    virtual HINTERNET Open(const char16_t* AAgent, std::uint32_t ATypeAcces, const char16_t* AProxy,
                           const char16_t* AExceptions, std::uint32_t AFlags) = 0;
    virtual HINTERNET Connect(HINTERNET ASession, const char16_t* AServeur,
                              std::uint16_t APort) = 0;
    virtual HINTERNET OpenRequest(HINTERNET AConnexion, const char16_t* AVerbe,
                                  const char16_t* AObjet, const char16_t* AVersion,
                                  std::uint32_t AFlags) = 0;
    virtual bool SetOption(HINTERNET AHandle, std::uint32_t AOption, const void* ATampon,
                           std::uint32_t ALongueur) = 0;
    virtual WINHTTP_STATUS_CALLBACK SetStatusCallback(HINTERNET AHandle,
                                                      WINHTTP_STATUS_CALLBACK ACallback,
                                                      std::uint32_t AMasque) = 0;
    virtual bool SendRequest(HINTERNET ARequete, const char16_t* AEntetes,
                             std::uint32_t ALongueurEntetes, const void* AOptionnel,
                             std::uint32_t ALongueurOptionnelle, std::uint32_t ALongueurTotale) = 0;
    virtual bool ReceiveResponse(HINTERNET ARequete) = 0;
    virtual bool QueryDataAvailable(HINTERNET ARequete) = 0;
    virtual bool ReadData(HINTERNET ARequete, void* ATampon, std::uint32_t AALire) = 0;
    virtual bool WriteData(HINTERNET ARequete, const void* ATampon, std::uint32_t AAEcrire) = 0;
    virtual bool QueryHeaders(HINTERNET ARequete, std::uint32_t ANiveau, void* ATampon,
                              std::uint32_t* ALongueurOctets) = 0;
    virtual bool QueryAuthSchemes(HINTERNET ARequete, std::uint32_t* ASupportes,
                                  std::uint32_t* APremier, std::uint32_t* ACible) = 0;
    virtual bool SetCredentials(HINTERNET ARequete, std::uint32_t ACible, std::uint32_t ASchema,
                                const char16_t* ANom, const char16_t* AMotDePasse) = 0;
    virtual bool SetTimeouts(HINTERNET AHandle, int AResolution, int AConnexion, int AEnvoi,
                             int AReception) = 0;
    virtual bool CloseHandle(HINTERNET AHandle) = 0;
};

// The service in use now: the system's, or the one a test put in its place.
ICoucheWinhttp& CoucheWinhttp();

// Puts ACouche in the system's place until the object goes. For tests; the
// objects made under a substitution must go before it ends.
class TSubstitutionCoucheWinhttp {
public:
    explicit TSubstitutionCoucheWinhttp(ICoucheWinhttp& ACouche);
    ~TSubstitutionCoucheWinhttp();
    TSubstitutionCoucheWinhttp(const TSubstitutionCoucheWinhttp&) = delete;
    TSubstitutionCoucheWinhttp& operator=(const TSubstitutionCoucheWinhttp&) = delete;

private:
    ICoucheWinhttp* FPrecedente;
};

}  // namespace vx
