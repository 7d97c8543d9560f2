#include "ui/window/systeme/FichesApplication.h"

#include <exception>
#include <utility>

#include "foundation/text/Utf.h"
#include "ui/window/Application.h"
#include "ui/window/Dpi.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

namespace {

// The standard font of forms: Arial 8 pt, that is 11 pixels of em height
// at 96 DPI.
constexpr const char16_t* kPoliceStandard = u"Arial";
constexpr int kHauteurPoliceStandard96 = -11;

std::function<void(TCustomForm&)>& Defauts() {
    static std::function<void(TCustomForm&)> defauts;
    return defauts;
}

}  // namespace

TComponent& ProprietaireFiches() {
    static TComponent* proprietaire = new TComponent(nullptr);  // lives as long as the process
    return *proprietaire;
}

void FicheCreee(TCustomForm& AFiche) {
    AFiche.Font().SetName(kPoliceStandard);
    AFiche.Font().SetHeight(MulDiv(kHauteurPoliceStandard96, AFiche.CurrentPPI(), kDpiReference));
    AFiche.FontChanged();
    if (Defauts()) Defauts()(AFiche);
    if (!FichePrincipale()) DefinirFichePrincipale(&AFiche);
}

void DefinirDefautsFiche(std::function<void(TCustomForm&)> ADefauts) {
    Defauts() = std::move(ADefauts);
}

void DetruireFichesApplication() {
    DefinirFichePrincipale(nullptr);
    ProprietaireFiches().DestroyComponents();
}

void InstallerGestionRapportErreur(RefPtr<IGestionRapportErreur> AGestion) {
    if (!AGestion) {
        Application().DefinirTraitementException(nullptr);
        return;
    }
    Application().DefinirTraitementException(
        [gestion = std::move(AGestion)](const std::exception_ptr& AErreur) {
            try {
                std::rethrow_exception(AErreur);
            } catch (const Exception& e) {
                gestion->TraiterException(nullptr, e);
            } catch (const std::exception& e) {
                gestion->TraiterException(nullptr, Exception(Utf8VersUtf16(e.what())));
            }
        });
}

}  // namespace vx
