#pragma once
// The tick count, moved by hand for the life of the object: delays and
// deadlines measured on VXTickCount pass when the test says so, and no test
// ever sleeps to see one expire.

#include <atomic>
#include <cstdint>

#include "foundation/time/VXTickCount.h"

namespace vx::tests {

class TTickCountManuel {
public:
    explicit TTickCountManuel(std::int64_t ADepart = 1000000) {
        Valeur().store(ADepart);
        FAncienne = VXTickCount::DefinirSourceTickCount([] { return Valeur().load(); });
    }
    ~TTickCountManuel() { VXTickCount::DefinirSourceTickCount(FAncienne); }
    TTickCountManuel(const TTickCountManuel&) = delete;
    TTickCountManuel& operator=(const TTickCountManuel&) = delete;

    void Avancer(std::int64_t AMs) { Valeur() += AMs; }
    std::int64_t Maintenant() const { return Valeur().load(); }

private:
    static std::atomic<std::int64_t>& Valeur() {
        static std::atomic<std::int64_t> valeur{0};
        return valeur;
    }
    VXTickCount::TSourceTickCount FAncienne;
};

}  // namespace vx::tests
