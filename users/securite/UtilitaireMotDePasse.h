#pragma once
// The check of a candidate password against the password rules of a users
// database, the minimum lengths the rules frame offers, and the test of
// the current recommendations that the frame shows advice for.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "transport/aleatoire/Codage.h"
#include "users/sessions/Type_OptionsGenerationMotDePasse.vxd.h"

namespace vx {

VX_RESOURCESTRING(Type_OptionsGenerationMotDePasse_RS_ConseilRecommandations,
                  u"Les dernières recommandations de la CNIL indiquent qu'il est préférable "
                  u"d'imposer aux utilisateurs au moins 3 critères de complexité et au moins %d "
                  u"caractères pour leur mot de passe.");

// The recommendations: at least this minimum length and this many options.
inline constexpr std::int32_t kTailleMinRecommandee = 10;
inline constexpr std::int32_t kNombreOptionsRecommande = 3;

// True when the minimum length is at least 10 and at least 3 options are
// set (any of the five counts).
bool RespecteRecommandations(std::int32_t ATailleMinMotDePasse,
                             const TypeOptionsGenerationMotDePasse& AOptions);
// The advice the rules frame shows when RespecteRecommandations fails.
String TexteConseilRecommandations();

struct TypeParametresSaisieMotsDePasse {
    std::int32_t TailleMin = 0;
    TypeOptionsGenerationMotDePasse CaracteresObligatoires{};
};

class TUtilitaireMotDePasse : public TClasseNonInstanciable {
public:
    // True when the password has at least ATailleMinMotDePasse UTF-16 code
    // units, holds a character of each kind the options require (letter,
    // digit, special, lower and upper case for the mix; only a to z and
    // A to Z are letters, an accented letter is special), equals none of the
    // forbidden strings once both are in lower case, and is not refused as
    // identical to the previous one (AInterdireMDPIdentique and
    // AMotDePasseIdentique). That last refusal sets no output. The option
    // "identifier different" adds no kind: the caller puts the identifier
    // among the forbidden strings. Repetitions are not checked
    // (AErrRepetitions is always False).
    static bool VerifContrainte(std::int32_t ATailleMinMotDePasse,
                                const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse,
                                StringView AMotDePasse,
                                const std::vector<String>& AChainesInterdites,
                                bool AInterdireMDPIdentique, bool AMotDePasseIdentique,
                                TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt,
                                bool& AErrRepetitions, bool& AErrChaines);

    // (8, 10, 12, 14, 16, 18, 20).
    static std::vector<std::int32_t> TaillesPossiblesMinMotDePasse();

    // The kinds of characters the options require.
    static TypesPwdChar TypesObligatoires(const TypeOptionsGenerationMotDePasse& AOptions);
};

}  // namespace vx
