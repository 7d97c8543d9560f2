#pragma once
// The answers of proxy discoveries a sessions object got, kept a short
// while per script URL and target (scheme, server, port), so that requests
// to one server do not each run a discovery: its treatment, its worker
// thread, the script run in a new sandbox. Only answers are kept (a proxy,
// or none for direct); a discovery that failed is run again at the next
// request. A script changed on its server is seen once its answers and
// its text (kept by the HTTP service) have expired.
//
//   TReponsesAutoProxy reponses;
//   String proxy;
//   if (!reponses.Trouver(cle, Horloge::now(), proxy)) { /* discover */ reponses.Garder(...); }

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

// How long an answer is kept, and how many at most (the oldest goes).
inline constexpr std::chrono::seconds kDureeReponseAutoProxy{60};
inline constexpr std::size_t kNombreReponsesAutoProxy = 256;

struct TypeCleReponseAutoProxy {
    String UrlConfig;  // "" for WPAD detection
    bool Https = false;
    String NomServeur;
    std::uint16_t PortTcp = 0;

    bool operator==(const TypeCleReponseAutoProxy&) const = default;
};

class TReponsesAutoProxy {
public:
    using Horloge = std::chrono::steady_clock;

    explicit TReponsesAutoProxy(Horloge::duration ADuree = kDureeReponseAutoProxy,
                                std::size_t ANombreMaximum = kNombreReponsesAutoProxy)
        : FDuree(ADuree), FNombreMaximum(ANombreMaximum) {}

    // True with the proxy kept for the key ("" for direct) while it is
    // younger than the lifetime; an expired answer is forgotten.
    bool Trouver(const TypeCleReponseAutoProxy& ACle, Horloge::time_point AMaintenant,
                 String& AProxy);
    // Keeps (or replaces) the key's answer, dated AMaintenant.
    void Garder(const TypeCleReponseAutoProxy& ACle, const String& AProxy,
                Horloge::time_point AMaintenant);
    void Vider();
    std::size_t Nombre() const;
    // The lifetime of the answers kept and those to come.
    void SetDuree(Horloge::duration ADuree);

private:
    struct Reponse {
        TypeCleReponseAutoProxy Cle;
        String Proxy;
        Horloge::time_point Quand;
    };

    Horloge::duration FDuree;
    std::size_t FNombreMaximum;
    mutable std::mutex FVerrou;
    // Few entries: a list searched in order is enough.
    std::vector<Reponse> FReponses;
};

}  // namespace vx
