#pragma once
// A scripted HTTP service for the request's tests: it answers each call at
// once, inside the call (as the system's service may), from a script of
// answers and send outcomes, and notes every call in a transcript. The
// test reads the transcript to see what the request asked, in what order.
//
// Each request opened starts the script again. Sends: each SendRequest
// takes the next outcome of Envois (Complete once
// they are used up): completed (the next answer of Reponses becomes the
// current one; the last is repeated), an error notified for an operation,
// a failure of the call itself, or nothing at all (a server that never
// answers). The closing notification comes at once, or from another thread
// after a pause (FermetureDifferee).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/text/Utf.h"
#include "http/client/CoucheWinhttp.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx::tests {

namespace wh = plateforme::winhttp;

struct ReponseScriptee {
    String Statut = u"200";
    String Version = u"HTTP/1.1";
    String Texte = u"OK";
    std::map<std::uint32_t, String> Entetes;  // by query code (raw headers: 22)
    std::string Corps;
    // The Content-Length asked for as a number (none when absent), true
    // or not.
    std::optional<std::uint32_t> LongueurAnnoncee;
    std::uint32_t Schemas = 0;
    std::uint32_t PremierSchema = 0;
};

struct EnvoiScripte {
    enum Genre { Complete, ErreurNotifiee, EchecAppel, SansReponse };
    Genre Issue = Complete;
    std::uintptr_t Api = 0;
    std::uint32_t Code = 0;
};

class TCoucheWinhttpScriptee final : public ICoucheWinhttp {
public:
    std::vector<ReponseScriptee> Reponses{ReponseScriptee{}};
    std::vector<EnvoiScripte> Envois;
    // The call that fails on its first use, with this code ("" for none).
    std::string AppelEnEchec;
    std::uint32_t CodeEchec = 0;
    bool FermetureDifferee = false;
    std::atomic<bool> FermetureNotifiee{false};
    // Also notified to the request: foreign handles and no context.
    bool NotificationsEtrangeres = false;
    // Reads past this many are left pending (a peer gone silent); the test
    // may complete the first of them late with CompleterLectureEnSuspens.
    std::size_t LecturesServies = static_cast<std::size_t>(-1);
    // Read bytes come in a buffer of the service's own, not the caller's.
    bool LectureDansSonTampon = false;
    // At most this many bytes per read, in turn (empty: as many as asked),
    // as a service gives what it has of a body that comes in pieces.
    std::vector<std::uint32_t> TaillesLues;

    std::vector<std::string> Appels;

    ~TCoucheWinhttpScriptee() override {
        if (FFermeture.joinable()) FFermeture.join();
    }

    // The calls of the transcript whose name starts with APrefixe.
    std::vector<std::string> AppelsDe(const std::string& APrefixe) const {
        std::vector<std::string> r;
        for (const auto& a : Appels)
            if (a.rfind(APrefixe, 0) == 0) r.push_back(a);
        return r;
    }
    std::size_t Nombre(const std::string& APrefixe) const { return AppelsDe(APrefixe).size(); }

    HINTERNET Open(const char16_t* AAgent, std::uint32_t ATypeAcces, const char16_t* AProxy,
                   const char16_t* AExceptions, std::uint32_t AFlags) override {
        Appels.push_back(
            "Open " + Utf16VersUtf8(AAgent ? AAgent : u"") + " " + std::to_string(ATypeAcces) +
            " " + (AProxy ? Utf16VersUtf8(AProxy) : "(rien)") + " " +
            (AExceptions ? Utf16VersUtf8(AExceptions) : "(rien)") + " " + std::to_string(AFlags));
        return Echoue("Open") ? nullptr : Poignee(1);
    }
    HINTERNET Connect(HINTERNET, const char16_t* AServeur, std::uint16_t APort) override {
        Appels.push_back("Connect " + Utf16VersUtf8(AServeur) + " " + std::to_string(APort));
        return Echoue("Connect") ? nullptr : Poignee(2);
    }
    HINTERNET OpenRequest(HINTERNET, const char16_t* AVerbe, const char16_t* AObjet,
                          const char16_t* AVersion, std::uint32_t AFlags) override {
        Appels.push_back("OpenRequest " + Utf16VersUtf8(AVerbe) + " " + Utf16VersUtf8(AObjet) +
                         " " + Utf16VersUtf8(AVersion) + " " + std::to_string(AFlags));
        FEnvoi = 0;
        FReponse = 0;
        FReponsesServies = 0;
        FCallback = nullptr;
        return Echoue("OpenRequest") ? nullptr : Poignee(3);
    }
    bool SetOption(HINTERNET AHandle, std::uint32_t AOption, const void* ATampon,
                   std::uint32_t ALongueur) override {
        std::string valeur;
        if (AOption == wh::WINHTTP_OPTION_CONTEXT_VALUE && ATampon)
            std::memcpy(&FContexte, ATampon, sizeof FContexte);
        else if ((AOption == wh::WINHTTP_OPTION_SECURE_PROTOCOLS ||
                  AOption == wh::WINHTTP_OPTION_DISABLE_FEATURE) &&
                 ATampon) {
            std::uint32_t v = 0;
            std::memcpy(&v, ATampon, sizeof v);
            valeur = " " + std::to_string(v);
        } else if (AOption == wh::WINHTTP_OPTION_PROXY && ATampon) {
            const auto* info = static_cast<const wh::WINHTTP_PROXY_INFO*>(ATampon);
            valeur = " " + std::to_string(info->dwAccessType) + " " +
                     (info->lpszProxy ? Utf16VersUtf8(info->lpszProxy) : "(rien)") + " " +
                     (info->lpszProxyBypass ? Utf16VersUtf8(info->lpszProxyBypass) : "(rien)");
        }
        if (AOption == wh::WINHTTP_OPTION_AUTORITES_PEM) return true;
        Appels.push_back("SetOption " + std::to_string(Numero(AHandle)) + " " +
                         std::to_string(AOption) + " " + std::to_string(ALongueur) + valeur);
        return !Echoue("SetOption " + std::to_string(AOption));
    }
    WINHTTP_STATUS_CALLBACK SetStatusCallback(HINTERNET, WINHTTP_STATUS_CALLBACK ACallback,
                                              std::uint32_t AMasque) override {
        Appels.push_back("SetStatusCallback " + std::to_string(AMasque));
        if (Echoue("SetStatusCallback")) return wh::WINHTTP_INVALID_STATUS_CALLBACK;
        FCallback = ACallback;
        return nullptr;
    }
    bool SendRequest(HINTERNET, const char16_t* AEntetes, std::uint32_t ALongueurEntetes,
                     const void*, std::uint32_t ALongueurOptionnelle,
                     std::uint32_t ALongueurTotale) override {
        Appels.push_back(
            "SendRequest " + (AEntetes ? Utf16VersUtf8(String(AEntetes, ALongueurEntetes)) : "") +
            " " + std::to_string(ALongueurOptionnelle) + " " + std::to_string(ALongueurTotale));
        const EnvoiScripte envoi = FEnvoi < Envois.size() ? Envois[FEnvoi] : EnvoiScripte{};
        ++FEnvoi;
        switch (envoi.Issue) {
            case EnvoiScripte::EchecAppel:
                plateforme::DefinirDerniereErreur(envoi.Code);
                return false;
            case EnvoiScripte::ErreurNotifiee:
                NotifierErreur(envoi.Api, envoi.Code);
                return true;
            case EnvoiScripte::SansReponse:
                return true;
            case EnvoiScripte::Complete:
                break;
        }
        FReponse = std::min(FReponsesServies++, Reponses.size() - 1);
        FLu = 0;
        Notifier(wh::WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE, nullptr, 0);
        return true;
    }
    bool ReceiveResponse(HINTERNET) override {
        Appels.push_back("ReceiveResponse");
        Notifier(wh::WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE, nullptr, 0);
        return true;
    }
    bool QueryDataAvailable(HINTERNET) override {
        Appels.push_back("QueryDataAvailable");
        std::uint32_t reste = static_cast<std::uint32_t>(Actuelle().Corps.size() - FLu);
        Notifier(wh::WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE, &reste, sizeof reste);
        return true;
    }
    bool ReadData(HINTERNET, void* ATampon, std::uint32_t AALire) override {
        Appels.push_back("ReadData " + std::to_string(AALire));
        if (Echoue("ReadData")) return false;
        if (FLectures++ >= LecturesServies) {
            if (!FLectureEnSuspens) {
                FLectureEnSuspens = ATampon;
                FALireEnSuspens = AALire;
            }
            return true;
        }
        const std::string& corps = Actuelle().Corps;
        std::size_t n = std::min<std::size_t>(AALire, corps.size() - FLu);
        if (!TaillesLues.empty())
            n = std::min<std::size_t>(n, TaillesLues[(FLectures - 1) % TaillesLues.size()]);
        void* vers = ATampon;
        if (LectureDansSonTampon) {
            FSonTampon.assign(AALire, '\0');
            vers = FSonTampon.data();
        }
        std::memcpy(vers, corps.data() + FLu, n);
        FLu += n;
        Notifier(wh::WINHTTP_CALLBACK_STATUS_READ_COMPLETE, vers, static_cast<std::uint32_t>(n));
        return true;
    }
    // Completes the read left pending, as a service would after the
    // caller gave up: its bytes go where the read asked for them.
    void CompleterLectureEnSuspens(char AOctet) {
        if (!FLectureEnSuspens) return;
        std::memset(FLectureEnSuspens, AOctet, FALireEnSuspens);
        void* tampon = FLectureEnSuspens;
        FLectureEnSuspens = nullptr;
        Notifier(wh::WINHTTP_CALLBACK_STATUS_READ_COMPLETE, tampon, FALireEnSuspens);
    }
    bool WriteData(HINTERNET, const void*, std::uint32_t AAEcrire) override {
        Appels.push_back("WriteData " + std::to_string(AAEcrire));
        Notifier(wh::WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE, &AAEcrire, sizeof AAEcrire);
        return true;
    }
    bool QueryHeaders(HINTERNET, std::uint32_t ANiveau, void* ATampon,
                      std::uint32_t* ALongueurOctets) override {
        const ReponseScriptee& r = Actuelle();
        String valeur;
        if (ANiveau == (wh::WINHTTP_QUERY_CONTENT_LENGTH | wh::WINHTTP_QUERY_FLAG_NUMBER)) {
            if (!r.LongueurAnnoncee || *ALongueurOctets < sizeof(std::uint32_t)) {
                plateforme::DefinirDerniereErreur(plateforme::ERROR_WINHTTP_HEADER_NOT_FOUND);
                return false;
            }
            std::memcpy(ATampon, &*r.LongueurAnnoncee, sizeof(std::uint32_t));
            *ALongueurOctets = sizeof(std::uint32_t);
            return true;
        }
        if (ANiveau == wh::WINHTTP_QUERY_STATUS_CODE) {
            valeur = r.Statut;
        } else if (ANiveau == wh::WINHTTP_QUERY_VERSION) {
            valeur = r.Version;
        } else if (ANiveau == wh::WINHTTP_QUERY_STATUS_TEXT) {
            valeur = r.Texte;
        } else if (const auto it = r.Entetes.find(ANiveau); it != r.Entetes.end()) {
            valeur = it->second;
        } else {
            plateforme::DefinirDerniereErreur(plateforme::ERROR_WINHTTP_HEADER_NOT_FOUND);
            return false;
        }
        const auto besoin = static_cast<std::uint32_t>((valeur.size() + 1) * sizeof(char16_t));
        if (*ALongueurOctets < besoin) {
            *ALongueurOctets = besoin;
            plateforme::DefinirDerniereErreur(plateforme::ERROR_INSUFFICIENT_BUFFER);
            return false;
        }
        std::memcpy(ATampon, valeur.c_str(), besoin);
        *ALongueurOctets = besoin - sizeof(char16_t);
        return true;
    }
    bool QueryAuthSchemes(HINTERNET, std::uint32_t* ASupportes, std::uint32_t* APremier,
                          std::uint32_t* ACible) override {
        Appels.push_back("QueryAuthSchemes");
        *ASupportes = Actuelle().Schemas;
        *APremier = Actuelle().PremierSchema;
        *ACible = wh::WINHTTP_AUTH_TARGET_PROXY;
        return Actuelle().Schemas != 0;
    }
    bool SetCredentials(HINTERNET, std::uint32_t ACible, std::uint32_t ASchema,
                        const char16_t* ANom, const char16_t* AMotDePasse) override {
        Appels.push_back("SetCredentials " + std::to_string(ACible) + " " +
                         std::to_string(ASchema) + " " + Utf16VersUtf8(ANom) + " " +
                         Utf16VersUtf8(AMotDePasse));
        return true;
    }
    bool SetTimeouts(HINTERNET, int AResolution, int AConnexion, int AEnvoi,
                     int AReception) override {
        Appels.push_back("SetTimeouts " + std::to_string(AResolution) + " " +
                         std::to_string(AConnexion) + " " + std::to_string(AEnvoi) + " " +
                         std::to_string(AReception));
        return true;
    }
    bool CloseHandle(HINTERNET AHandle) override {
        Appels.push_back("CloseHandle " + std::to_string(Numero(AHandle)));
        if (Numero(AHandle) != 3 || !FCallback) return true;
        if (!FermetureDifferee) {
            Notifier(wh::WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING, nullptr, 0);
            return true;
        }
        FFermeture = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            FermetureNotifiee = true;
            Notifier(wh::WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING, nullptr, 0);
        });
        return true;
    }

    void NotifierErreur(std::uintptr_t AApi, std::uint32_t ACode) {
        wh::WINHTTP_ASYNC_RESULT resultat{AApi, ACode};
        Notifier(wh::WINHTTP_CALLBACK_STATUS_REQUEST_ERROR, &resultat, sizeof resultat);
    }

private:
    static HINTERNET Poignee(std::uintptr_t ANumero) {
        return reinterpret_cast<HINTERNET>(ANumero * 16);
    }
    static std::uintptr_t Numero(HINTERNET AHandle) {
        return reinterpret_cast<std::uintptr_t>(AHandle) / 16;
    }
    bool Echoue(const std::string& AAppel) {
        if (AppelEnEchec != AAppel) return false;
        AppelEnEchec.clear();
        plateforme::DefinirDerniereErreur(CodeEchec);
        return true;
    }
    const ReponseScriptee& Actuelle() const { return Reponses[FReponse]; }
    void Notifier(std::uint32_t AStatut, void* AInfo, std::uint32_t ALongueur) {
        if (!FCallback) return;
        if (NotificationsEtrangeres) {
            FCallback(Poignee(9), FContexte, AStatut, AInfo, ALongueur);
            FCallback(Poignee(3), 0, AStatut, AInfo, ALongueur);
        }
        FCallback(Poignee(3), FContexte, AStatut, AInfo, ALongueur);
    }

    WINHTTP_STATUS_CALLBACK FCallback = nullptr;
    std::uintptr_t FContexte = 0;
    std::size_t FEnvoi = 0;
    std::size_t FReponse = 0;
    std::size_t FReponsesServies = 0;
    std::size_t FLu = 0;
    std::size_t FLectures = 0;
    void* FLectureEnSuspens = nullptr;
    std::uint32_t FALireEnSuspens = 0;
    std::string FSonTampon;
    std::thread FFermeture;
};

}  // namespace vx::tests
