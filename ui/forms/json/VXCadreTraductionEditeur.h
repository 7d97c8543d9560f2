#pragma once
// TVXTraductionEditeur: a help or explanation box described by one of the
// program's resources of type RT_HTML, a JSON object in UTF-8:
//
//   {"html":    {"_T": 23, "V": "<p>…</p>"},   the text, HTML as stored
//    "titre":   "Caption",                     general box and help sheet
//    "type":    4,                             1 general, 2 information,
//                                              3 confirmation, 4 help sheet
//    "width":   500,                           width of the text at 96 DPI
//    "height":  300,                           read, not used
//    "boutons": {"_T": 18, "V": "66"}}         bit n = button n (general
//                                              box and confirmation)
//
// A key that is missing or of the wrong kind reads as empty ('', 0, no
// button); only the low byte of "type" counts.
//
//   std::unique_ptr<TVXTraductionEditeur> editeur(new TVXTraductionEditeur(proprietaire));
//   editeur->Charger(u"AIDE_SAUVEGARDE");       // EResNotFound when absent
//   if (TVXCustomBoiteDeDialogue* boite = editeur->BoiteDialogue()) {
//       boite->Afficher(true);
//       resultat = boite->BoutonVersModalResult(boite->BoutonClique());
//   }
//
// The object itself is never shown: it holds the HTML viewer (its own
// component) and the box built around it, and frees both. The box is made
// with the form in front as owner; should that owner free it first, the
// object forgets it.

#include <cstdint>
#include <memory>

#include "foundation/core/Types.h"
#include "ui/controls/conteneurs/PanneauSkin.h"

namespace vx {

class TStream;
class TVXHTMLViewer;
class TVXCustomBoiteDeDialogue;

// The height above which the text scrolls, at 96 DPI.
inline constexpr int kHauteurMaxTraduction = 768;

class TVXTraductionEditeur : public TVXSkinPanel {
public:
    explicit TVXTraductionEditeur(TComponent* AOwner);
    ~TVXTraductionEditeur() override;

    // Reads the resource ANomRessource of type RT_HTML and builds the
    // viewer and the box from it, in place of those of an earlier load;
    // EResNotFound when the program has no such resource.
    void Charger(StringView ANomRessource);

    // 1 to 4 as read from "type" (its low byte); 4 before loading and for
    // an empty resource.
    std::uint8_t GenreBoite() const { return FGenreBoite; }
    TVXHTMLViewer* Viewer() const { return FViewer; }
    // nullptr when the kind has no box or nothing was loaded.
    TVXCustomBoiteDeDialogue* BoiteDialogue() const { return FBoiteDialogue; }
    const String& NomRessource() const { return FNomRessource; }

protected:
    void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
    void ConstruireDepuisFlux(TStream& AFlux);
    void Liberer();
    void CreerBoite(const String& ATitre, std::uint32_t ABoutons);

    std::uint8_t FGenreBoite = 4;
    TVXHTMLViewer* FViewer = nullptr;                    // owned as a component
    TVXCustomBoiteDeDialogue* FBoiteDialogue = nullptr;  // freed by this object
    String FNomRessource;
};

}  // namespace vx
