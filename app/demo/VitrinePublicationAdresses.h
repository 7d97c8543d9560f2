#pragma once
// The showcases of the web server's publication addresses page: a window,
// designed at 96 DPI, holding the page over a users base of this process
// with one web server, local, its publication free, seen by a super
// administrator. --vitrine-publication-adresses: the machine has one
// network card (its address, port, name and root in two columns);
// --vitrine-publication-adresses-cartes: three cards (the list of local
// addresses, the listening address chosen among them). A protocol button
// or the listening choice takes the focus once shown (MontrerFocus,
// called by the capture).

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameParametresPublicationServeurSecondaire;

class TVitrinePublicationAdressesBase : public TForm {
public:
    static constexpr int kLargeur = 740;
    static constexpr int kHauteur = 470;

    TVitrinePublicationAdressesBase(TComponent* AOwner, bool APlusieursCartes);
    ~TVitrinePublicationAdressesBase() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameParametresPublicationServeurSecondaire* FFrame = nullptr;
    bool FPlusieursCartes;
};

class TVitrinePublicationAdresses : public TVitrinePublicationAdressesBase {
public:
    explicit TVitrinePublicationAdresses(TComponent* AOwner)
        : TVitrinePublicationAdressesBase(AOwner, false) {}
};

class TVitrinePublicationAdressesCartes : public TVitrinePublicationAdressesBase {
public:
    explicit TVitrinePublicationAdressesCartes(TComponent* AOwner)
        : TVitrinePublicationAdressesBase(AOwner, true) {}
};

}  // namespace vx
