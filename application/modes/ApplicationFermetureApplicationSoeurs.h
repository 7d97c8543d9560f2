#pragma once
// The mode that closes the other running copies of this program (first
// word "FERMETUREAPPSOEURS", used before an update or a reinstallation), or
// only counts them with the switch "RechercherUniquement". The caller (a
// setup or update program) reads the exit code: 2 when copies were found
// while only counting, 1 otherwise; -500, -501 and -502 when phase 1, 2 or
// 3 failed. Nothing is shown.
//
// Only the user's own copies are reached, with no extra privilege: each is
// asked to stop with the stop message of its path, asked again if it has
// not ended within the delay, then asked by the system (SIGTERM), and
// forced (SIGKILL) only when it still runs after that. The product writes
// its settings by atomic replacement, so even a forced end leaves no
// half-written file.

#include <cstdint>

#include "application/phases/ApplicationVelmont.h"

namespace vx {

inline constexpr std::int32_t kCodeSortieSoeursTrouvees = 2;
inline constexpr std::int32_t kCodeSortieSoeursAucune = 1;
inline constexpr std::int32_t kCodeSortieErreurInitialisation = -500;
inline constexpr std::int32_t kCodeSortieErreurExecution = -501;
inline constexpr std::int32_t kCodeSortieErreurTerminaison = -502;

struct TypeDelaisFermetureSoeurs {
    // Each of the two stop requests, then the system's request.
    std::uint32_t DemandeArretMs = 10000;
    std::uint32_t TerminaisonMs = 10000;
};

// The number of the user's other processes running the executable AChemin
// (the same path exactly); unless AChercherSeulement, each is closed as said
// above.
std::int32_t FermerApplicationsSoeurs(const String& AChemin, bool AChercherSeulement,
                                      const TypeDelaisFermetureSoeurs& ADelais = {});

class TApplicationFermetureApplicationSoeurs : public TApplicationVelmont {
public:
    TApplicationFermetureApplicationSoeurs();

    const String& GetCheminCompletApplication() const { return FCheminCompletApplication; }
    bool GetChercherSeulement() const { return FChercherSeulement; }
    // The delays of the closing (tests shorten them).
    void SetDelais(const TypeDelaisFermetureSoeurs& ADelais) { FDelais = ADelais; }

protected:
    // The running executable's full path.
    virtual String CheminApplication();
    void Initialiser() override;
    void Executer() override;
    void ErreurInitialisation(const String& AClasse, const String& AMessage) override;
    void ErreurExecution(const String& AClasse, const String& AMessage) override;
    void ErreurTerminaison(const String& AClasse, const String& AMessage) override;

private:
    String FCheminCompletApplication;
    bool FChercherSeulement = false;
    TypeDelaisFermetureSoeurs FDelais;
};

}  // namespace vx
