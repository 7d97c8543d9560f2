#pragma once
// Small routines many screens of the console share: showing a result,
// checking that the product's controller is reachable, the initial path of
// a database-opening dialog and the main window's minimum size.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "invocation/erreurs/IResultat.h"

namespace vx {

VX_RESOURCESTRING(RoutinesCommunes_RS_ControleurDesactive, u"Le controleur est désactivé");
VX_RESOURCESTRING(RoutinesCommunes_RS_ModificationImpossible, u"Modification impossible !");
VX_RESOURCESTRING(RoutinesCommunes_RS_NePlusAfficher, u"Ne plus afficher ce message");

// The peers' functions that name the product's controller, directly or
// behind a relay.
inline constexpr std::int32_t kFonctionControleur = 8;
inline constexpr std::int32_t kFonctionRelaisControleur = 4;

// A result that knows how to show itself (its own dialog); True when it did.
class IResultatAffichable : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B61E0F3C-7A29-4D85-9E14-52C8A3D7F690}");
    virtual bool Afficher(const String& ATitre, bool AOptionCase) = 0;
};

// The databases opened last, the most recent first.
class IGestionDernieresBasesOuvertes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3F8A6D21-C5B4-4E07-A19D-6E2B0C7F4D58}");
    virtual std::vector<String> GetDernieresBases() = 0;
};

// With ALaisserAfficher, a result that shows itself does (answer 1);
// otherwise a box with its text and details, information for a success and
// error for a failure, one close button; answers the box's button.
// AOptionCase adds the check box "Ne plus afficher ce message" under the
// text (its state when closed goes to ACaseCochee when given, which also
// gives its state when shown), AOptionLargeur the content's width in
// 96-DPI pixels (0: the box's own). Both need boxes that have them (the
// skinned ones, IAfficheurBoitesMessagesOptions); other boxes show the
// text alone.
std::int32_t AfficherResultat(IResultat* AResultat, const String& ATitre, bool ALaisserAfficher,
                              bool AOptionCase = false, std::int32_t AOptionLargeur = 0,
                              bool* ACaseCochee = nullptr);

// True when the controller's peer is found; otherwise says so in an
// information box ("Le controleur est désactivé", "Modification
// impossible !") and answers False.
bool VerifierControleurActif();

// The initial path of a dialog opening a database file of extension
// AExtension (".ext"): the most recent database, or "*.ext" in its folder
// when it is gone and has another extension, or "*.ext" in the documents'
// ASousDossier, or "*.ext" alone when that folder is missing. A generic
// path ("*") is given as the empty text with AVideSiGenerique.
String CheminParDefautOuvertureBase(const String& AExtension, const String& ASousDossier,
                                    bool AVideSiGenerique);

// 750 and 1110 pixels at 96 DPI, scaled to APixelsParPouce.
std::int32_t HauteurMinimaleFenetrePrincipale(std::int32_t APixelsParPouce);
std::int32_t LargeurMinimaleFenetrePrincipale(std::int32_t APixelsParPouce);

}  // namespace vx
