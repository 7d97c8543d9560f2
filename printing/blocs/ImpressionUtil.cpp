/*
 * Decides, from the class of an exception, whether and how the user hears about a printing
 * failure, and puts a changed font back at the end of a scope.
 */
#include "printing/blocs/ImpressionUtil.h"

#include "printing/ChainesImpression.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

EExceptionImpressionAucuneDonnee::EExceptionImpressionAucuneDonnee()
    : EExceptionImpressionAnnoncee(ChainesImpression_RS_AucuneDonneeAImprimer) {}

// The tests go from the derived classes to EExceptionImpressionAnnoncee, since a dynamic_cast to a
// base also accepts what derives from it.
bool TExceptionImpression::Traiter(const std::exception& E) {
    if (dynamic_cast<const EExceptionImpressionInterruption*>(&E) != nullptr) return true;
    if (const auto* e = dynamic_cast<const EExceptionImpressionAucuneDonnee*>(&E)) {
        I_MessageSimple::AfficherErreurAvecTitre(e->Message(), String());
        return true;
    }
    if (const auto* e = dynamic_cast<const EExceptionImpressionImpossibleEspace*>(&E)) {
        String texte = ChargerChaineRessource(ChainesImpression_RS_EspaceRestreint);
        if (!e->Message().empty()) texte += u"\r\n" + e->Message();
        I_MessageSimple::AfficherErreurAvecTitre(
            texte, ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible));
        return true;
    }
    // Tested before its base class below, otherwise a failure already told would be shown a second
    // time.
    if (dynamic_cast<const EExceptionImpressionErreur*>(&E) != nullptr) return true;
    if (const auto* e = dynamic_cast<const EExceptionImpressionAnnoncee*>(&E)) {
        I_MessageSimple::AfficherErreurAvecTitre(e->Message(), String());
        return true;
    }
    return false;
}

TFontSauvegarde::TFontSauvegarde(TFont& AFont)
    : FFontSauvegarde(AFont.PixelsPerInch()), FFontReference(&AFont) {
    FFontSauvegarde.Assign(AFont);
}

TFontSauvegarde::~TFontSauvegarde() {
    if (FFontReference != nullptr) FFontReference->Assign(FFontSauvegarde);
}

}  // namespace vx
