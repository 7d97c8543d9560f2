#pragma once
// A new PIN for a user of the users base: asked of the server, then handed
// to the administrator in the message exchange box (copy, e-mail, PDF,
// SMS). Only a super-administrator may ask, only for a user who chose the
// PIN strategy. The PIN is never traced nor journaled: it lives in the
// call's answer and the box's texts only.
//
//   if (ReInitialiserCodePIN(base, information, numero)) rafraichirLaLigne();

#include <cstdint>
#include <functional>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "printing/echange/EchangeMessage.h"

namespace vx {

class TBaseXiUTI;

VX_RESOURCESTRING(SupAffUtilisateurs_RS_SeulZIRPeutReInitialiserCodePIN,
                  u"Seul un superadministrateur peut réinitialiser un code PIN");
VX_RESOURCESTRING(SupAffUtilisateurs_RS_PasDeStrategieCodePIN,
                  u"La réinitialisation du code PIN est impossible car cet utilisateur n'a pas "
                  u"choisi la stratégie de saisie d'un code PIN.");
VX_RESOURCESTRING(SupAffUtilisateurs_RS_ConfirmerNouveauCodePIN,
                  u"Confirmez-vous la génération d'un nouveau code PIN pour l'utilisateur "
                  u"sélectionné ?");

// The recipient's kind for a user of the product.
inline constexpr std::int32_t kGenreDestinataireUtilisateur = 12;

// What the renewal asks the administrator and shows him; the default
// (nil members) is the confirmation with its check box and the exchange
// box of the printing layer.
struct TypeDialoguesCodePIN {
    // True on Yes; AEffacerSources: the check box.
    std::function<bool(const String& AQuestion, bool& AEffacerSources)> Confirmer;
    std::function<void(const String& ACodePIN, const typeInfoDestinataireEchange& ADestinataire,
                       RefPtr<IInformationApplication> AInformationApplication)>
        Afficher;
};

// True once the server gave a new PIN and it was shown.
bool ReInitialiserCodePIN(TBaseXiUTI& ABase,
                          RefPtr<IInformationApplication> AInformationApplication,
                          std::uint32_t ANumeroUtilisateur,
                          const TypeDialoguesCodePIN& ADialogues = {});

}  // namespace vx
