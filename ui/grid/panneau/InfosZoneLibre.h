#pragma once
// TInfosZoneLibre: the free caption zone a list panel shows under its grid
// (a line of explanation, a count, a warning). The zone takes room only
// while it is visible and has a caption; a change that alters what shows
// lays the panel out again, as long as the panel is shown.
//
//   liste->GetZoneLibre()->SetCaption(u"Aucun élément ne correspond");
//   liste->GetZoneLibre()->SetVisible(true);

#include "foundation/core/Types.h"

namespace vx {

class TVXCustomSkinListe;

class TInfosZoneLibre {
public:
    explicit TInfosZoneLibre(TVXCustomSkinListe* ASkinListe) : FSkinListe(ASkinListe) {}

    const String& Caption() const { return FCaption; }
    // Stored trimmed of leading and trailing blanks.
    void SetCaption(const String& AValue);
    bool Visible() const { return FVisible; }
    void SetVisible(bool AValue);
    // Visible with something to show: the zone takes room.
    bool Occupee() const { return FVisible && !FCaption.empty(); }

private:
    void Relayout();

    TVXCustomSkinListe* FSkinListe;  // the owner
    bool FVisible = false;
    String FCaption;
};

}  // namespace vx
