#pragma once
// What the application framework needs of the window system, declared here
// free of any toolkit: the program's top-level windows and how each kind is
// closed, the modal state, an open drop-down list, menus and the in-place
// entry in progress. The window layer registers its implementation at
// start-up (DefinirSystemeFenetres); until then, and in programs without
// windows, there are no windows at all.
//
// Everything here is called on the main thread.

#include <cstdint>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

using THandleFenetre = std::uintptr_t;

// Window messages and commands the closing of windows posts.
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_COMMAND = 0x0111;
inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uint32_t SC_CLOSE = 0xF060;
inline constexpr std::int32_t kResultatModalAnnuler = 2;
// The class of a menu window.
inline constexpr const Char* kClasseFenetreMenu = u"#32768";

// One top-level window of the process (a form of the program, a message
// box, a system dialog, an open menu...).
class IFenetre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9E4C1B27-5A83-4F6D-B2E0-8C7D3A6F1E59}");
    virtual THandleFenetre GetHandle() = 0;
    // The window class, or for a form of the program the form's class.
    virtual String GetNomClasse() = 0;
    virtual String GetTitre() = 0;
    // A form of the program (rather than another window).
    virtual bool EstFiche() = 0;
    // A form placed inside another control.
    virtual bool AUnParent() = 0;
    // Its Visible property, or its window shown although the property is False.
    virtual bool EstVisible() = 0;
    virtual bool GetVisibleDeclare() = 0;
    virtual void SetVisibleDeclare(bool AVisible) = 0;
    // The window that owns it (0: none).
    virtual THandleFenetre GetProprietaire() = 0;

    // Forms: a skinned form is told that it is being closed by force.
    virtual bool EstFicheHabillee() = 0;
    virtual void SignalerFermetureForcee() = 0;
    // Ends captures and drags in progress on the form.
    virtual void AnnulerMode() = 0;
    virtual bool EstModale() = 0;
    // Ends the modal loop of a modal form with that result.
    virtual void SetResultatModal(std::int32_t AResultat) = 0;
    virtual void Masquer() = 0;

    // Other windows: ends a dialog box (False when it is not one), posts a
    // message.
    virtual bool TerminerDialogue(std::int32_t AResultat) = 0;
    virtual void PosterMessage(std::uint32_t AMessage, std::uintptr_t AWParam,
                               std::intptr_t ALParam) = 0;
};

class ISystemeFenetres : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2D8F6A31-C4B7-4E92-9F05-7B1E3C8A4D66}");
    // The main form's window (0: none) and the application's hidden window.
    virtual THandleFenetre GetFichePrincipale() = 0;
    virtual THandleFenetre GetFenetreApplication() = 0;
    // The program's forms in the screen's order.
    virtual std::vector<RefPtr<IFenetre>> GetFiches() = 0;
    // The top-level windows of the main thread, then of the whole desktop
    // (as far as the platform lets the program see them).
    virtual std::vector<RefPtr<IFenetre>> GetFenetresThreadPrincipal() = 0;
    virtual std::vector<RefPtr<IFenetre>> GetFenetresBureau() = 0;
    // Closes any open menu; hides the hint; the cancel-mode notification of
    // a form given by its window.
    virtual void FermerMenus() = 0;
    virtual void AnnulerBulle() = 0;
    virtual void AnnulerModeFiche(THandleFenetre AFiche) = 0;

    // A modal window (or a nested wait) is open.
    virtual bool FenetreModaleOuverte() = 0;
    // The focused control is a combo box whose list is dropped down.
    virtual bool ListeDeroulanteOuverte() = 0;
    // Leaves the in-place entry in progress, abandoning it when it cannot be
    // validated; True when one was open.
    virtual bool SortirSiEnSaisie() = 0;
};

// The window system in place (never empty: without windows, one that has
// none), and its replacement (nullptr puts the empty one back); returns the
// one replaced.
RefPtr<ISystemeFenetres> SystemeFenetres();
RefPtr<ISystemeFenetres> DefinirSystemeFenetres(RefPtr<ISystemeFenetres> ASysteme);

}  // namespace vx
