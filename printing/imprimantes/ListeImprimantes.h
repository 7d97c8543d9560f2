#pragma once
// The printers the system can print on: a list with a current index, where
// -1 stands for the default printer. Printing asks only this list, never
// the print system itself, so that tests hand it the printers they want
// (TListeImprimantesMemoire) and the program the system's
// (ChargerImprimantesSysteme, over the platform's print service).

#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"

namespace vx {

enum TPrinterOrientation : std::uint8_t { poPortrait, poLandscape };

// What a printer is set to print with. Lengths in tenths of millimetres;
// Papier is the paper's number in the usual paper numbering (9 = A4).
struct TReglagesPeripherique {
    std::int16_t Papier = 9;
    std::int32_t Longueur = 2970;
    std::int32_t Largeur = 2100;
    std::int32_t Copies = 1;
    // Dots per inch, or a negative draft-to-high quality level.
    std::int32_t Qualite = 600;
    bool Couleur = true;
    bool Assembler = false;
    TPrinterOrientation Orientation = poPortrait;
    friend bool operator==(const TReglagesPeripherique&, const TReglagesPeripherique&) = default;
};

struct TImprimante {
    String Nom;
    // Pixels per inch, horizontally and vertically.
    TSize Resolution{600, 600};
    // Where the printable area starts on the sheet, in device pixels.
    TPoint DecalagePhysique;
    // The paper numbers the printer accepts.
    std::vector<std::int16_t> Papiers;
    TReglagesPeripherique Reglages;
};

class IListeImprimantes {
public:
    virtual ~IListeImprimantes() = default;

    // May raise when the print service cannot be asked (an Exception).
    virtual int Nombre() = 0;
    // The current printer's position as set (which may be past the end);
    // set to -1, the default printer's (-1 when there is none).
    virtual int Index() = 0;
    // -1: the default printer.
    virtual void SetIndex(int AIndex) = 0;
    // The current printer (the default one at -1); nullopt when there is
    // none (empty list, no default, index outside the list). May raise.
    virtual std::optional<TImprimante> Courante() = 0;
    // The device settings of the current printer, which it keeps (changes
    // made through the pointer are the printer's); nullptr when none.
    virtual TReglagesPeripherique* ReglagesCourants() = 0;
};

// A list held in memory: the program fills it from the print system, tests
// fill it by hand.
class TListeImprimantesMemoire : public IListeImprimantes {
public:
    TListeImprimantesMemoire() = default;
    // AParDefaut: the position of the default printer, -1 for none.
    TListeImprimantesMemoire(std::vector<TImprimante> AImprimantes, int AParDefaut);

    int Nombre() override { return static_cast<int>(FImprimantes.size()); }
    int Index() override { return FIndex == -1 ? FParDefaut : FIndex; }
    void SetIndex(int AIndex) override { FIndex = AIndex; }
    std::optional<TImprimante> Courante() override;
    TReglagesPeripherique* ReglagesCourants() override;

private:
    // The position the current index stands for, or -1.
    int Position() const;

    std::vector<TImprimante> FImprimantes;
    int FParDefaut = -1;
    int FIndex = -1;
};

// The printers of the print system (the default one marked), read once.
std::unique_ptr<IListeImprimantes> ChargerImprimantesSysteme();

// The list printing uses: the one set, else the system's, read on the
// first call. Main thread only.
IListeImprimantes& ListeImprimantes();
// Replaces it (nullptr: the system's again, read on the next call).
void DefinirListeImprimantes(std::unique_ptr<IListeImprimantes> AListe);

}  // namespace vx
