#pragma once
// TApplicationVelmontVcl: the application of a program with a main loop
// (the window system's, or ours for programs without windows), named after
// the window-system application class it stands for. Phase 1 sets the
// four-digit-year date format, registers the main thread's waiter IAttente
// (a nested run of the loop) and says that the main loop runs the
// main-loop services; phase 2 lets the derived class build its window
// (PreparerExecution), runs the loop until it is ended, and stops the
// application services (FinExecution); phase 3 removes what phase 1 added.

#include "application/phases/ApplicationVelmont.h"
#include "foundation/services/BouclePrincipale.h"

namespace vx {

// The short date format with a four-digit year, in the order of the first
// "D", "M" and "Y" of AFormat (case ignored): "yyyy/mm/dd" for Y-M-D,
// "dd/mm/yyyy" for D-M-Y, "mm/dd/yyyy" for any other order or a missing
// letter. The "/" is the locale's date separator when dates are written.
String FormatDateCourteQuatreChiffres(StringView AFormat);

// Window messages the application itself looks at.
inline constexpr std::uint32_t WM_ENDSESSION = 22;
inline constexpr std::uint32_t WM_SETTINGCHANGE = 26;

class TApplicationVelmontVcl : public TApplicationVelmont {
public:
    // ABoucle: the loop to run; when empty, the process's registered loop,
    // else a loop without windows made and registered for the run.
    TApplicationVelmontVcl(StringView ANom, IInformationApplication* AInformationApplication,
                           IContexteExecution* AContexteExecution,
                           RefPtr<IBouclePrincipale> ABoucle = nullptr,
                           bool AOrdreStrictSuppressions = false);
    ~TApplicationVelmontVcl() override;

    // A message of the window system: True when it is handled here (the end
    // of the session); a change of the system's settings reloads the date
    // format and is left to others.
    bool TraiterMessageApplication(std::uint32_t AMessage);
    // Sets the process's short date format (FormatDateCourteQuatreChiffres).
    static void ChargerParametresRegionaux();

    // Ends the main loop (from any thread).
    void TerminerApplication();
    // The loop of the run (empty before phase 1).
    const RefPtr<IBouclePrincipale>& GetBouclePrincipale() const { return FBoucle; }

protected:
    void Initialiser() override;
    void Executer() override;
    void Terminer() override;
    // An information box with the message, when there is one.
    void ErreurInitialisation(const String& AClasse, const String& AMessage) override;
    void ErreurExecution(const String& AClasse, const String& AMessage) override;
    // A failure while closing has nobody left to tell.
    void ErreurTerminaison(const String& /*AClasse*/, const String& /*AMessage*/) override {}

    // The derived application builds its main window here. EAbort ends the
    // program silently; another Exception is shown in an error box (when it
    // has a message) and ends it.
    virtual void PreparerExecution() {}
    // Runs last in phase 2, whatever happened: stops the application services.
    virtual void FinExecution();

    void AfficherInformation(const String& AMessage);
    void AfficherErreur(const String& AMessage);

private:
    RefPtr<IBouclePrincipale> FBoucle;
    // The process's loop before this run, put back in phase 3 when the run
    // registered its own.
    RefPtr<IBouclePrincipale> FBoucleAnterieure;
    bool FBoucleEnregistree = false;
};

}  // namespace vx
