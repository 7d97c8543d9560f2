#pragma once
// The showcases the demonstration program can open, one row each: the
// option that asks for it, what must be set before the application object
// or the first window, how the form is made and how it is captured. A new
// showcase is one more row in TableVitrines.cpp.

#include <QString>
#include <filesystem>
#include <memory>
#include <string_view>

namespace vx {

class TForm;

struct TVitrineInscrite {
    // "--vitrine…" as given on the command line.
    const char* Option;
    // Before the application object exists: the offscreen screen's file to
    // remove once it runs (EcranHorsAffichage), or nothing.
    std::filesystem::path (*AvantApplication)() = nullptr;
    // Once the window layer runs, before the form: options read as windows
    // are made, the screen at the showcase's size.
    void (*Preparer)() = nullptr;
    std::unique_ptr<TForm> (*Creer)() = nullptr;
    // --capture FILE: plays what the showcase shows, saves it, closes.
    void (*Capturer)(TForm&, const QString&) = nullptr;
    // --ecran FILE MS: what to show before the screen is saved.
    void (*AvantEcran)(TForm&) = nullptr;
};

// The row of AOption, or nullptr when none is a showcase's.
const TVitrineInscrite* TrouverVitrine(std::string_view AOption);

// The plain demonstration form, when no showcase is asked for.
const TVitrineInscrite& DemonstrationSimple();

}  // namespace vx
