#pragma once
// How each showcase is captured without a hand on it: what it plays (a
// focus, a key, an open list), then the picture saved and the window
// closed; and the screen the offscreen platform is given before the
// application starts.

#include <QString>
#include <filesystem>

namespace vx {

class TForm;
class TFicheDemo;
class TVitrine;
class TVitrineSaisies;
class TVitrineControles;
class TVitrineGrille;
class TVitrineFiltreListe;
class TVitrineEntrees;
class TVitrineDessines;
class TVitrineDeveloppeur;
class TVitrineDialogues;

// Prints whether the picture was saved (the tests look for it).
void Ecrire(bool AEcrit, const QString& AFichier);

// Saves the screen after ADelai ms (an open menu with it) and closes the form.
void EnregistrerEcran(TForm& AFiche, const QString& AFichier, int ADelai);

void CapturerDemo(TFicheDemo& AFiche, const QString& AFichier);
void CapturerVitrine(TVitrine& AVitrine, const QString& AFichier);
void CapturerSaisies(TVitrineSaisies& AVitrine, const QString& AFichier);
void CapturerControles(TVitrineControles& AVitrine, const QString& AFichier);
void CapturerGrille(TVitrineGrille& AVitrine, const QString& AFichier);
void CapturerFiltre(TVitrineFiltreListe& AVitrine, const QString& AFichier);
void CapturerEntrees(TVitrineEntrees& AVitrine, const QString& AFichier);
void CapturerDessines(TVitrineDessines& AVitrine, const QString& AFichier);
void CapturerDeveloppeur(TVitrineDeveloppeur& AVitrine, const QString& AFichier);
void CapturerDialogues(TVitrineDialogues& AVitrine, const QString& AFichier);

// The showcase focused by its own MontrerFocus (its list, its first
// field); then the window's picture. Taken by any form.
void CapturerApresFocus(TForm& AVitrine, void (*AMontrerFocus)(TForm&), const QString& AFichier);
// The same with the other top-level windows (a dialog opened beside a
// control) painted over the showcase where they stand.
void CapturerAvecFenetresHautes(TForm& AVitrine, void (*AMontrer)(TForm&), const QString& AFichier);

// Without a display the window system's screen is 800 × 600. Before the
// application starts, an offscreen screen is asked as big as the showcase
// at the font DPI; the answer is the file that asks it, for the caller to
// remove once the application runs (empty on a real display).
std::filesystem::path EcranHorsAffichage(int ALargeur, int AHauteur);

// Once the window layer runs, without a display: the screen made as big as
// the showcase, so that its pop-up windows open where they would.
void EcranFictifALaTaille(int ALargeur, int AHauteur);

}  // namespace vx
